#pragma once

#include "actions/ActionDescription.h"

#include <QString>
#include <functional>

// What the push-button function editor needs of the main window, given as
// functions so that the editor does not depend on the main window itself.
// Every member may be left empty; the editor then skips that step.
struct ButtonEditorHost {
    // The current text of one of the main window's address lists.
    std::function<QString(AddressSelector)> addressText;
    // Enables the main window's send button (Command2).
    std::function<void()> enableSend;
    // Selects an entry of the main window's module kind list (Combo1).
    std::function<void(const QString&)> selectModuleKind;
    // Sets the main window's status line (Text1).
    std::function<void(const QString&)> setStatusLine;
};
