/*
 * Opens the push-button function editor as a modal dialog, either in button mode or in press-time
 * mode. Each call builds a new editor, prepares its mode and then runs exec.
 */
#include "actions/ButtonEditorLaunch.h"

#include "actions/PushButtonFunctionEditor.h"

void OpenButtonEditor(ModuleStore& store, const ButtonEditorHost& host, QWidget* parent)
{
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
