#pragma once

#include "editors/pushbuttons/ButtonEditorHost.h"
#include "editors/pushbuttons/ButtonEditorServices.h"
#include "actions/Describers.h"

#include <QDialog>
#include <array>
#include <functional>

class ModuleStore;
class PushButtonPickers;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QVBoxLayout;

// The push-button function editor (Form8): the module's 20 push buttons
// with their first and second function in a grid, the description of the
// selected function, the clear boxes and the default functions
// (push-button mode), or the press time of second functions (press-time
// mode). The function pickers with their Apply button sit in PickerHost.
//
// A window is made fresh for every opening; OpenButtonEditor and
// OpenSecondFunctionTime (ButtonEditorLaunch.h) prepare and show it.
// Every change of a function slot sets ModuleImageChanged and enables the
// main window's send button.
class PushButtonFunctionEditor : public QDialog, public ButtonEditorServices {
    Q_OBJECT
public:
    PushButtonFunctionEditor(ModuleStore& store, ButtonEditorHost host, QWidget* parent = nullptr);
    ~PushButtonFunctionEditor() override;

    // Prepares the push-button mode (headings, labels, function table,
    // captions, title), or the press-time mode. Neither shows the window.
    void prepareButtonMode();
    void preparePressTimeMode();

    // --- grid (rows 1..20 are push buttons, row 0 the headings) ---
    void ShowFunctionTable() override;
    QString cellText(int row, int column) const;
    int currentRow() const;                    // 1..20, 0 when no cell is current
    int currentColumn() const;                 // 0..2
    void setCurrentCell(int row, int column);  // runs no description

    // --- description and type chooser ---
    void ShowActionDescription();
    void ChooseTargetModuleType();
    void DescribeAsChosenType(DescribedKind kind);
    void LeaveTypeChooser();

    // --- grid operations ---
    void ClearFirstFunctions();
    void ClearSecondFunctions();
    void AskBasicFunctions();
    void AssignBasicFunctions();
    void CancelBasicFunctions();
    void ClearClickedFunction();

    // --- press time ---
    void StoreSecondFunctionTime();

    void CloseButtonEditor();

    // --- services for the pickers ---
    void markImageChanged() override;
    void resetClearBoxes() override;
    void clearDescription() override;

    // Where the function pickers (push-button selector, Apply, the frames of
    // the first and second function) are placed.
    QWidget* pickerHost() const { return PickerHost; }
    // Puts the pickers' controls in the state of a fresh opening, and
    // chooses push button b (1..20) as the selector's pick does. Both are
    // the embedded pickers' unless replaced.
    std::function<void()> preparePickers;
    std::function<void(int button)> selectPushButton;

    // --- controls, by the names the program knows them by ---
    QPushButton* Command1 = nullptr;  // close
    QGroupBox* Frame4 = nullptr;      // press-time mode
    QLabel* Label3 = nullptr;
    QComboBox* Combo14 = nullptr;
    QLabel* Label11 = nullptr;
    QGroupBox* Frame5 = nullptr;  // push-button mode
    QGroupBox* Frame3 = nullptr;
    QLabel* Label4 = nullptr;  // description line
    QTableWidget* Grid1 = nullptr;
    QWidget* PickerHost = nullptr;
    PushButtonPickers* Pickers = nullptr;  // Label10, Combo3, Command13, Frame6, Frame7, Check1
    QLabel* Label12 = nullptr;
    QCheckBox* Check2 = nullptr;
    QCheckBox* Check3 = nullptr;
    QLabel* Label47 = nullptr;
    QPushButton* Command17 = nullptr;  // default functions
    QGroupBox* Frame21 = nullptr;
    QLabel* Label27 = nullptr;
    QPushButton* Command18 = nullptr;  // yes
    QPushButton* Command22 = nullptr;  // no
    QGroupBox* Frame8 = nullptr;       // type chooser
    QRadioButton *Option13 = nullptr, *Option14 = nullptr, *Option15 = nullptr, *Option16 = nullptr,
                 *Option17 = nullptr, *Option18 = nullptr, *Option19 = nullptr, *Option24 = nullptr;
    QPushButton* Command2 = nullptr;  // leaves the chooser

private:
    int lang() const;
    QString ownAddress() const;
    QString buttonLabel(int button) const;
    void LoadButtonEditor();
    void buildWindow();
    void connectHandlers();
    void setCellText(int row, int column, const QString& text);
    void fitGrid();
    void clearColumn(QCheckBox* box, int function);
    void writeFunctionColumns(const std::array<std::string, 40>& texts);
    std::array<QRadioButton*, 8> options() const;
    void uncheckOptions();
    void setChooserCaptions();

    ModuleStore& store_;
    ButtonEditorHost host_;
};
