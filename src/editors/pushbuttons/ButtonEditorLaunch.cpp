/*
 * Opens the push-button function editor modally, first preparing it either for button functions or
 * for the second function's press time.
 */
#include "editors/pushbuttons/ButtonEditorLaunch.h"

#include "editors/pushbuttons/PushButtonFunctionEditor.h"

void OpenButtonEditor(ModuleStore& store, const ButtonEditorHost& host, QWidget* parent)
{
    // Each call builds a fresh editor, which lives only while exec runs.
    PushButtonFunctionEditor editor(store, host, parent);
    editor.prepareButtonMode();
    editor.exec();
}

void OpenSecondFunctionTime(ModuleStore& store, const ButtonEditorHost& host, QWidget* parent)
{
    PushButtonFunctionEditor editor(store, host, parent);
    editor.preparePressTimeMode();
    editor.exec();
}
