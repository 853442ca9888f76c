/*
 * Opens the output function editor for the module type that the store currently holds. Types
 * outside the relay family are refused before anything is shown. Otherwise the main window's kind
 * list is pointed at the module's kind, a fresh dialog picks its view by type, gets its close text
 * and title, and runs modally until it is closed.
 */
#include "editors/outputs/OutputEditorLaunch.h"

#include "editors/outputs/OutputFunctionEditor.h"
#include "link/image/ModuleKinds.h"
#include "link/image/ModuleStore.h"
#include "link/image/ModuleType.h"
#include "texts/Texts.h"

#include <QPushButton>

bool OpenOutputFunctionEditor(ModuleStore& store, const OutputEditorHost& host, QWidget* parent)
{
    const int type = store.ModuleTypeCode;
    // Refusing here means the caller learns from the return value that nothing was opened.
    if (!ModuleType::isRelayFamily(type)) return false;
    const int lang = store.settings.LanguageCode;
    // Every host callback is optional. An empty one is skipped, and so is a type with no kind
    // entry.
    if (host.selectModuleKind) {
        if (const ModuleKind* kind = findModuleKindByType(type))
            host.selectModuleKind(QString::fromLatin1(kind->entry));
    }

    OutputFunctionEditor editor(store, host.enableSend, parent);
    // Relay and DC relay get the output function view. Every other relay-family type gets the
    // start level view.
    if (type == ModuleType::Relay || type == ModuleType::DcRelay) editor.PrepareOutputFunctionView();
    else editor.PrepareStartLevelView();
    editor.Command1->setText(say(lang, "Verlaten", "Quitter"));
    const QString address = host.addressText ? host.addressText() : QString();
    // No title is set when editorTitle gives none, so the window keeps its default title.
    if (const auto title = outputs::editorTitle(type, lang, address)) editor.setWindowTitle(*title);
    editor.exec();
    return true;
}
