#pragma once

#include <QString>
#include <functional>

class ModuleStore;
class QWidget;

// What the output function editor needs of the main window. A member left
// empty is skipped.
struct OutputEditorHost {
    // The text of the main window's address list of the relay family (Combo2).
    std::function<QString()> addressText;
    // Enables the main window's send button (Command2).
    std::function<void()> enableSend;
    // Selects an entry of the main window's module kind list (Combo1).
    std::function<void(const QString&)> selectModuleKind;
};

// Command9 of the relay family's panel: the module kind list shows the
// kind, then the output function view (relay, DC relay) or the start level
// view (dimmer, Lumora) of a fresh Form9 is prepared and shown modally.
// False, with nothing shown, for every other kind.
bool OpenOutputFunctionEditor(ModuleStore& store, const OutputEditorHost& host, QWidget* parent = nullptr);
