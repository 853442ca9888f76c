#pragma once

#include "editors/pickers/ActionPickerOptions.h"
#include "actions/FunctionPicks.h"
#include "editors/pickers/PickList.h"

#include <QGroupBox>
#include <array>
#include <functional>
#include <memory>

class ModuleStore;
class QCheckBox;
class QLabel;
class QRadioButton;
class QGroupBox;
class QGridLayout;

// The pickers of one action: target letter, kind of the target module and
// the value pickers of that kind (output and action, detector, temperature
// mode with room and temperature, audio zone function and value, simulation
// on or off, mood, Marendo codes).
//
// One component serves every window that picks an action; the windows'
// differences are ActionPickerOptions. Its handlers follow the editor's
// event rules: user picks come from `activated`, typing from `textEdited`,
// and every change the handlers make themselves runs the handler of the
// changed control explicitly, nested, before they go on.
class ActionPicker : public QGroupBox {
    Q_OBJECT
public:
    ActionPicker(ModuleStore& store, ActionPickerOptions options, QWidget* parent = nullptr);
    ~ActionPicker() override;

    // --- what the owning window provides ---
    // Enables the window's apply button (only called when options.hasApply).
    std::function<void()> enableApply;
    // The text of the main window's address list for the edited kind (the
    // edited module's own address). Unset: the letter of cell 121 of the
    // edited kind's image.
    std::function<QString(int moduleTypeCode)> ownAddress;
    // Run after a type pick has set up its pickers, and after the typed-text
    // guard of the type list has hidden them: windows with extra pickers
    // (time and day, direction and level) show or hide theirs here.
    std::function<void()> afterTypePick;
    std::function<void()> afterPickersHidden;
    // Asked first on every letter pick; true ends the pick there (a window
    // that refuses a letter, such as its own module's address, does its own
    // refusal in it).
    std::function<bool()> refuseLetterPick;
    // What a letter pick ended with, for windows with extra pickers: a kind
    // known (its type pick has run), a module with no kind here ("---"),
    // the kind left to the user, a mood, a Marendo code.
    enum class LetterOutcome { Kind, NoKindHere, KindOpen, Mood, Marendo };
    std::function<void(LetterOutcome)> afterLetterPick;

    const ActionPickerOptions& options() const { return options_; }

    // --- the handlers (also called by the program, in the windows' order) ---
    void pickTargetLetter();                      // pick in the letter list
    void pickTargetType();                        // pick in the type list
    void resetTypePrompt();                       // text change of the type list
    void clearLetterPicks();                      // text change of the letter list
    void resetOutputPick();                       // text change of the number list
    void fillOutputActions();                     // pick in the number list
    void fillAudioZoneFunctions(AudioZone zone);  // click of a zone option
    void pickAudioFunction();                     // pick in the audio function list
    void pickTemperatureMode(int mode);           // click of a temperature option (0..3)
    void allOutputsSwitch();                      // change of the all-outputs box (options.allOutputsSwitch)
    static void rejectTypedText(PickList& list);  // text change of a value list

    // Sets the captions that the window's load step sets (zone and
    // simulation options, the audio label).
    void setLoadCaptions();
    // Fills the letter and type lists anew (each emptied first).
    void fillLetterAndTypeLists();
    // A fresh choice, as a window's action frame opens: the letter and type
    // lists filled anew (the type list locked until a letter is picked), the
    // header above them shown with `header`, the number and action lists
    // emptied, hidden and locked with their captions.
    void startChoice(const QString& header);
    // Fills the two code lists of the Marendo group with "01".."99" (each
    // emptied first; options.marendoGroup).
    void fillMarendoCodes();

    // What the pickers hold, for the encoders.
    FunctionPicks picks() const;
    // The type list position of a kind in this picker, -1 when not offered.
    int positionOf(TargetKind kind) const;

    // --- controls ---
    PickList& letterList() { return *letter_; }
    PickList& typeList() { return *type_; }
    PickList& numberList() { return *number_; }
    PickList& actionList() { return *action_; }
    PickList& secondCodeList() { return *secondCode_; }
    PickList& temperatureList(int i) { return *temperatureLists_[static_cast<std::size_t>(i)]; }
    PickList& zoneList() { return *zone_; }
    PickList& functionList() { return *function_; }
    PickList& valueList() { return *value_; }
    QLabel* letterLabel() const { return letterLabel_; }
    QLabel* typeLabel() const { return typeLabel_; }
    QLabel* numberLabel() const { return numberLabel_; }
    QLabel* actionLabel() const { return actionLabel_; }
    QRadioButton* temperatureOption(int i) const { return temperatureOptions_[static_cast<std::size_t>(i)]; }
    QGroupBox* audioFrame() const { return audioFrame_; }
    QLabel* audioLabel() const { return audioLabel_; }
    QRadioButton* mainZoneOption() const { return mainZone_; }
    QRadioButton* secondZoneOption() const { return secondZone_; }
    QGroupBox* simulationFrame() const { return simulationFrame_; }
    QRadioButton* simulationOnOption() const { return simulationOn_; }
    QRadioButton* simulationOffOption() const { return simulationOff_; }
    // Null unless the options ask for them.
    QCheckBox* allOutputsBox() const { return allOutputs_; }
    bool allOutputsTicked() const;
    QGroupBox* marendoFrame() const { return marendoFrame_; }
    PickList* firstCodeList() { return firstCode_.get(); }
    // The output boxes (options.outputBoxes): output 1..12, null without.
    QCheckBox* outputBox(int output) const;
    QLabel* outputCaption() const { return outputCaption_; }
    // Which of outputs 1..12 are ticked (index output - 1).
    std::array<bool, 12> outputTicks() const;
    // Shows the boxes of outputs 1..count with their caption (none for 0),
    // unticking all twelve first.
    void setOutputView(int count);

    // Places a window's own control in the picker's frame: below the letter
    // and type lists (the "no second function" box), or to the right of the
    // value pickers (the time and day lists).
    enum class FramePlace { BelowTargetLists, BesideValuePickers };
    void addFrameWidget(QWidget* w, FramePlace place = FramePlace::BelowTargetLists);
    // Places a window's own control below the value pickers, inside the
    // frame (the I.R. editor's insert button, the program editors' buttons).
    void addFooterWidget(QWidget* w);

    // Hides and disables in one go, as the window's opening and the button
    // choice do: temperature options hidden, lists hidden and disabled.
    void hideTemperaturePickers(bool disableLists);
    void hideNumberAndAction();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int lang() const;
    QString ownAddressText() const;
    // The frames that lie in front of the value pickers (audio, simulation,
    // Marendo codes) hide them while shown, so that nothing a user cannot
    // see stands under them.
    void coverValuePickers();
    void enableApplyIfAny();
    LetterOutcome noKindFound(bool offerMoodAndCode);
    void letterPicked(LetterOutcome outcome);
    void hideStandardSet();
    void hideCodePickers();
    void buildMarendoGroup();
    void buildOutputBoxes();
    void pickOutputBoxes();
    QString typePrompt() const;
    void setOutputCaptions(bool detector);
    void connectHandlers();
    void buildLayout();
    void reserveTemperatureRoom();

    ModuleStore& store_;
    ActionPickerOptions options_;

    QLabel* letterLabel_ = nullptr;
    QLabel* typeLabel_ = nullptr;
    QLabel* numberLabel_ = nullptr;
    QLabel* actionLabel_ = nullptr;
    std::unique_ptr<PickList> letter_, type_, number_, action_, secondCode_;
    std::array<QRadioButton*, 4> temperatureOptions_{};
    std::array<std::unique_ptr<PickList>, 4> temperatureLists_;
    QWidget* temperatureArea_ = nullptr;
    QWidget* valueArea_ = nullptr;  // number, action and temperature pickers
    QGroupBox* audioFrame_ = nullptr;
    QRadioButton* mainZone_ = nullptr;
    QRadioButton* secondZone_ = nullptr;
    QLabel* audioLabel_ = nullptr;
    std::unique_ptr<PickList> zone_, function_, value_;
    QGroupBox* simulationFrame_ = nullptr;
    QRadioButton* simulationOn_ = nullptr;
    QRadioButton* simulationOff_ = nullptr;
    QCheckBox* allOutputs_ = nullptr;
    QGroupBox* marendoFrame_ = nullptr;
    QLabel* marendoLabel_ = nullptr;
    std::unique_ptr<PickList> firstCode_;
    QGridLayout* layout_ = nullptr;
    QWidget* extras_ = nullptr;
    QWidget* footer_ = nullptr;
    QWidget* outputArea_ = nullptr;
    QLabel* outputCaption_ = nullptr;
    std::array<QCheckBox*, 12> outputBoxes_{};
};

// Sets every option of a group to not set (a program's change to "not set"
// runs no handler).
void clearOptions(std::initializer_list<QRadioButton*> options);
