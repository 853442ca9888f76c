#pragma once

// What the push-button function editor (Form8) offers the function pickers
// that live inside it. The pickers' Apply uses all four, in the order of
// its steps; nothing else of the window is theirs to touch.
class ButtonEditorServices {
public:
    virtual ~ButtonEditorServices() = default;

    // Redraws both function columns of the grid from the module's slots,
    // emptying every slot whose target is invalid (also "*" texts).
    virtual void ShowFunctionTable() = 0;
    // ModuleImageChanged := 1 and the main window's send button enabled.
    virtual void markImageChanged() = 0;
    // Unticks and enables the two clear boxes (Check2, Check3).
    virtual void resetClearBoxes() = 0;
    // Empties the description line (Label4).
    virtual void clearDescription() = 0;
};
