/*
 * Opens the mood editor modally in one of two ways. Each way builds a fresh editor on the stack,
 * prepares it, sets its free count and captions, and runs it until it closes. OpenMoodEditor
 * unpacks the store's moods itself. OpenMoodEditorAfterRead takes the free count, close caption
 * and title from a fill.
 */
#include "editors/moods/MoodEditorLaunch.h"

#include "editors/moods/MoodEditor.h"
#include "link/dispatch/EditorFills.h"
#include "link/dispatch/MoodUnpacking.h"
#include "link/image/ModuleStore.h"
#include "texts/Texts.h"

void OpenMoodEditor(ModuleStore& store, std::function<void()> enableSend, QWidget* parent)
{
    MoodEditor editor(store, std::move(enableSend), parent);
    editor.prepareOpening();
    // UnpackMoods fills MoodTable from the store and returns the free cell count, which the editor
    // needs before editing starts.
    editor.showFreeCount(UnpackMoods(store));
    const int lang = store.settings.LanguageCode;
    editor.readyForEditing(say(lang, "Verlaten", "Quitter"), say(lang, "Mastermodule KM2514", "Module master KM2514"));
    editor.exec();
}

void OpenMoodEditorAfterRead(ModuleStore& store, const MoodEditorFill& fill, std::function<void()> enableSend,
                             QWidget* parent)
{
    MoodEditor editor(store, std::move(enableSend), parent);
    editor.prepareOpening();
    editor.showFreeCount(fill.freeCells);
    editor.readyForEditing(fill.closeCaption, fill.title);
    // The editor is destroyed when exec returns, because it lives only in this function.
    editor.exec();
}
