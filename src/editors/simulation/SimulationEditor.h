#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <memory>

class ActionPicker;
class ModuleStore;
class PickList;
class QCheckBox;
class QCloseEvent;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class QTableWidget;
class QWidget;

// The simulation module's window (Form15): whether the simulation is on,
// the light and time condition under which it runs, its sensitivity, and
// the list of up to 25 participating actions, with the edit frame (Frame6)
// in which new ones are picked. Every change is written into
// SimulationImage at once; leaving enables the main window's send button.
//
// A window is made fresh for every opening (the launcher sets its title
// and shows it modally).
class SimulationEditor : public QDialog {
    Q_OBJECT
public:
    explicit SimulationEditor(ModuleStore& store, QWidget* parent = nullptr);
    ~SimulationEditor() override;

    // --- what the main window provides ---
    // The text of the main window's address list (Combo3): the simulation
    // module's own address, which is refused as a target.
    std::function<QString()> ownAddress;
    // Enables the main window's send button (Command2).
    std::function<void()> enableSend;

    // --- handlers ---
    void ToggleSimulationStatus();                      // Check17
    void ToggleNoCondition();                           // Check1
    void ToggleNoLight();                               // Check2
    void ToggleNoPeriod1();                             // Check3
    void ToggleNoPeriod2();                             // Check4
    void CheckLightText();                              // text change of Combo2
    void PickLightLevel();                              // pick in Combo2
    void CheckFromHourText(int period);                 // text change of Combo3 (0), Combo5 (1)
    void PickFromHour(int period);                      // pick in Combo3, Combo5
    void CheckToHourText(int period);                   // text change of Combo4, Combo6
    void PickToHour(int period);                        // pick in Combo4, Combo6
    void StoreSensitivity();                            // the user moved Slider1
    void EditParticipatingAction(int row, int column);  // double click in Grid1
    void AddParticipatingAction();                      // Command2 of the edit frame
    void HideActionFrame();                             // Command3 of the edit frame
    void CloseSimulationEditor();                       // Command1

    QString gridText(int row, int column) const;

    // --- controls, by the names the program knows them by ---
    QGroupBox *Frame1 = nullptr, *Frame2 = nullptr, *Frame3 = nullptr, *Frame4 = nullptr, *Frame5 = nullptr,
              *Frame7 = nullptr;
    QCheckBox *Check1 = nullptr, *Check2 = nullptr, *Check3 = nullptr, *Check4 = nullptr, *Check17 = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label13 = nullptr;
    std::unique_ptr<PickList> Combo2, Combo3, Combo4, Combo5, Combo6;
    QSlider* Slider1 = nullptr;
    QTableWidget* Grid1 = nullptr;
    ActionPicker* Frame6 = nullptr;  // the edit frame: Combo7, Combo8, Check5..Check16, Combo1
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr;

protected:
    // Esc and the window's close box leave as the window's button does, so
    // every leave enables the send button.
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    int lang() const;
    void buildWindow();
    QWidget* buildConditionFrame();
    void buildEditFrame();
    void reserveRoom();
    void connectHandlers();
    void LoadSimulationEditor();
    void ShowSimulationSettings();
    void OpenActionFrame();
    void showGrid(const std::array<std::string, 25>& texts);
    void applyEnabling();
    void selectOption(QRadioButton* option);
    void storeCombination(QRadioButton* option);
    void ClearPeriod(int period);
    void setQuietly(PickList& box, const QString& text);
    PickList& fromBox(int period) const;
    PickList& toBox(int period) const;
    QCheckBox* noPeriodBox(int period) const;

    ModuleStore& store_;
    // While set, the text checks of the condition boxes test nothing: the
    // window empties or fills a box without storing.
    bool quiet_ = false;
};
