#pragma once

#include "actions/Describers.h"
#include "editors/alarm/DetectorSettings.h"

#include <QDialog>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class ActionPicker;
class DescriptionTimer;
class ModuleStore;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// What the detector editor needs of the main window. Any member may be
// left empty; the editor then skips that step.
struct AlarmEditorHost {
    // The text of the main window's alarm address list (Combo5): the alarm
    // module's own letter.
    std::function<QString()> ownAddress;
    // Enables the main window's send button (Command2).
    std::function<void()> enableSend;
    // Selects an entry of the main window's module kind list (Combo1).
    std::function<void(const QString&)> selectModuleKind;
};

// The alarm detector editor (Form13): the alarm module's twelve detectors,
// each with its service state, the action on trigger and its light and
// time condition, and the action at the end of the trigger with its delay.
// Every edit writes AlarmImage at once; the image is always sent whole, so
// there is no changed flag. However the window is closed, it enables the
// main window's send button.
//
// The window is made fresh for every opening (OpenAlarmDetectorEditor).
// Its handlers follow the editor's event rules: picks come from
// `activated`, typing from `textEdited`, and a box or option that a
// handler changes runs its own handler, nested, unless a detector is being
// shown.
class DetectorEditor : public QDialog {
    Q_OBJECT
public:
    // `timer` empties the description line; none: a real timer.
    DetectorEditor(ModuleStore& store, AlarmEditorHost host, std::unique_ptr<DescriptionTimer> timer = {},
                   QWidget* parent = nullptr);
    ~DetectorEditor() override;

    // The opening's part before the window is shown: the module kind list,
    // the detector list, captions, value lists, title and the no-detector
    // state.
    void prepare();

    // The detector chosen in Combo1 (0..11), -1 while none is.
    int selectedDetector() const;

    // --- detector selection and closing ---
    void LoadDetector();
    void ResetDetectorChoice();
    void CloseAlarmDetectorEditor();

    // --- conditions, delay and service state ---
    void ToggleDetectorNoCondition();
    void ToggleNoLightCondition();
    void ToggleNoPeriod();
    void ToggleNoSecondPeriod();
    void ToggleImmediateAction();
    void ToggleDetectorInService();
    void StoreLightThreshold();
    void StorePeriodStart(int period);  // 0 period 1, 1 period 2
    void StorePeriodEnd(int period);
    void StoreEndDelay();
    void StoreConditionCombination(int andOr);
    void RestoreConditionField(QComboBox* list);

    // --- the actions ---
    void EditDetectorAction(DetectorSettings::Action action);
    void ToggleDetectorNoAction();
    void StoreDetectorAction();
    void LeaveDetectorActionEditor();
    // The action the frame was opened for (none before the first opening).
    std::optional<DetectorSettings::Action> editedAction() const { return editedAction_; }

    // --- descriptions ---
    void ShowActionDescription(DetectorSettings::Action action);  // click on Label1 or Label13
    void ChooseTargetModuleType();
    void DescribeAsChosenType(DescribedKind kind);
    void LeaveTypeChooser();
    void ClearDescription();  // tick of Timer1
    DescriptionTimer& timer() { return *timer_; }

    // Every way of closing comes here: the send button is enabled.
    void done(int result) override;

    // --- controls, by the names the program knows them by ---
    QGroupBox* Frame1 = nullptr;   // "Detectoren:"
    QComboBox* Combo1 = nullptr;   // detector list
    QCheckBox* Check6 = nullptr;   // in service
    QGroupBox* Frame20 = nullptr;  // "Instellingen:"
    QGroupBox* Frame9 = nullptr;   // "Omschrijving:"
    QLabel* Label16 = nullptr;     // the sentence
    QGroupBox* Frame10 = nullptr;  // kind chooser
    QRadioButton *Option4 = nullptr, *Option3 = nullptr, *Option15 = nullptr, *Option16 = nullptr, *Option18 = nullptr,
                 *Option7 = nullptr;
    QPushButton* Command4 = nullptr;  // leaves the chooser

    QGroupBox* Frame3 = nullptr;  // action on trigger and the condition
    QLabel* Label2 = nullptr;
    QLabel* Label1 = nullptr;     // code text of the action on trigger
    QCheckBox* Check1 = nullptr;  // "Geen conditie"
    QGroupBox* Frame5 = nullptr;  // "Licht:"
    QCheckBox* Check2 = nullptr;
    QLabel* Label3 = nullptr;
    QComboBox* Combo2 = nullptr;  // light threshold
    QGroupBox* Frame6 = nullptr;  // "Tijd:"
    QCheckBox* Check3 = nullptr;  // no period
    QLabel* Label8 = nullptr;
    QLabel* Label4 = nullptr;
    QComboBox* Combo3 = nullptr;  // period 1 from
    QLabel* Label5 = nullptr;
    QComboBox* Combo4 = nullptr;  // period 1 to
    QCheckBox* Check7 = nullptr;  // no period 2
    QLabel* Label9 = nullptr;
    QLabel* Label6 = nullptr;
    QComboBox* Combo5 = nullptr;  // period 2 from
    QLabel* Label7 = nullptr;
    QComboBox* Combo6 = nullptr;  // period 2 to
    QGroupBox* Frame7 = nullptr;
    QRadioButton* Option1 = nullptr;  // "EN"
    QRadioButton* Option2 = nullptr;  // "OF"

    QGroupBox* Frame4 = nullptr;  // action at the end of the trigger and the delay
    QLabel* Label10 = nullptr;
    QLabel* Label13 = nullptr;    // code text of the end action
    QCheckBox* Check5 = nullptr;  // "Onmiddellijke actie"
    QLabel* Label11 = nullptr;
    QComboBox* Combo7 = nullptr;  // delay in minutes
    QLabel* Label12 = nullptr;

    QGroupBox* Frame14 = nullptr;      // action editor
    ActionPicker* Pickers = nullptr;   // Label32, Combo24, Combo21, ... Frame18, Frame2, Frame8
    QCheckBox* Check4 = nullptr;       // "Geen actie"
    QPushButton* Command24 = nullptr;  // store
    QPushButton* Command3 = nullptr;   // leave the action editor

    QPushButton* Command1 = nullptr;  // close

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int lang() const;
    void buildWindow();
    QGroupBox* buildConditionFrame();
    QGroupBox* buildEndFrame();
    QGroupBox* buildActionEditor();
    QGroupBox* buildChooser();
    void connectHandlers();
    void setCaptions();
    void fillValueLists();
    void showNoDetector();
    void showDetector(int d);
    void applyConditionEnabling();
    void setServiceCaption();
    void emptyConditionLists();
    // A list's text set by the program: no entry chosen, no handler run.
    static void showText(QComboBox* list, const QString& text);
    void selectCombination(int andOr);  // selects Option1 or Option2 (the handler runs)
    void restartTimer();
    void setChooserCaptions();
    void reserveChooserRoom();
    void placeChooser();
    bool handlersAsleep() const;
    std::array<QRadioButton*, 6> chooserOptions() const;

    ModuleStore& store_;
    AlarmEditorHost host_;
    std::unique_ptr<DescriptionTimer> timer_;
    bool loadingDetector_ = false;
    std::optional<DetectorSettings::Action> editedAction_;
    QString describedCode_;
    bool sendEnabledOnClose_ = false;
};

// The alarm panel's Command4: prepares a fresh window and shows it modally.
void OpenAlarmDetectorEditor(ModuleStore& store, const AlarmEditorHost& host, QWidget* parent);
