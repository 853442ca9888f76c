#pragma once

#include "editors/pickers/ActionPicker.h"
#include "actions/ButtonFunctionEncoder.h"

#include <QWidget>
#include <functional>
#include <memory>

class ModuleStore;
class QCheckBox;
class QLabel;
class QPushButton;

// What the push-button editor window does for its pickers at Apply, in the
// order Apply uses them. Any member may be left empty.
struct PushButtonPickerHooks {
    std::function<void()> clearDescription;   // Label4 := ""
    std::function<void()> markImageChanged;   // send button enabled, ModuleImageChanged := 1
    std::function<void()> resetClearBoxes;    // Check2, Check3 unticked and enabled
    std::function<void()> showFunctionTable;  // redraws the grid from the slots
    // The main window's address list text for the edited kind; empty: the
    // letter of cell 121 of the edited image.
    std::function<QString(int moduleTypeCode)> ownAddress;
};

// The editing side of the push-button editor (Form8): the push-button
// selector Combo3, the Apply button Command13, and the pickers of the 1st
// (Frame6) and 2nd function (Frame7, with the "no second function" box
// Check1). Apply encodes the picks into the button's two function slots of
// the image chosen by ModuleTypeCode.
class PushButtonPickers : public QWidget {
    Q_OBJECT
public:
    PushButtonPickers(ModuleStore& store, PushButtonPickerHooks hooks, QWidget* parent = nullptr);
    ~PushButtonPickers() override;

    // The pickers' part of opening the window: states, captions and lists
    // as a fresh push-button mode has them (no push button chosen).
    void prepare();

    // Handlers.
    void SelectPushButton();      // pick in Combo3
    void rejectTypedButton();     // text change of Combo3
    void SecondFunctionSwitch();  // state change of Check1
    void ApplyButtonFunction();   // click of Command13
    // Chooses push button `number` (1..20) as the grid's double-click does:
    // the text first (which the list's guard clears), then the position.
    void chooseButtonByProgram(int number);

    ActionPicker& first() { return *first_; }
    ActionPicker& second() { return *second_; }
    PickList& buttonList() { return *buttons_; }
    QPushButton* applyButton() const { return apply_; }
    QCheckBox* noSecondFunctionBox() const { return check1_; }

    // The outcome of the last Apply (for the window and for tests).
    const ButtonFunctionEncoder::ApplyOutcome& lastApply() const { return lastApply_; }

private:
    int lang() const;
    void enableApply();

    ModuleStore& store_;
    PushButtonPickerHooks hooks_;
    QLabel* label10_ = nullptr;
    std::unique_ptr<PickList> buttons_;
    QPushButton* apply_ = nullptr;
    QCheckBox* check1_ = nullptr;
    ActionPicker* first_ = nullptr;
    ActionPicker* second_ = nullptr;
    ButtonFunctionEncoder::ApplyOutcome lastApply_;
};
