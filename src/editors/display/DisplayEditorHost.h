#pragma once

#include <functional>

// What the display editors (Form6, Form7) need of the main window, given as
// functions so that they do not depend on it. A member left empty is skipped.
struct DisplayEditorHost {
    // Enables the display panel's block buttons Command38, Command39, Command40.
    std::function<void()> enableBlockButtons;
    // Enables the main window's send button Command2.
    std::function<void()> enableSend;
};
