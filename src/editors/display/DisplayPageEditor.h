#pragma once

#include "editors/display/BlockEditorDialog.h"
#include "editors/display/DisplayEditorHost.h"
#include "editors/display/DisplayPage.h"
#include "link/dispatch/BlockWindowViews.h"

#include <array>
#include <functional>

class ModuleStore;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStackedLayout;

// The display page editor (Form6): the six pages of display
// Nr1 or Nr2 (DisplayImage1 or DisplayImage2, as DisplaySelector says), one
// page at a time: title, ten choices with their names and outputs, page
// type, key labels, the automation outputs of a choice, and the key labels
// of the display's main screen.
//
// A window is made fresh for every opening. It opens either on a block held
// (prepareHeldBlock) or while the block is read (prepareBlockRead; the
// decoder finishes it through DisplayPageWindowView). Edits live in the
// fields until the page is left (StorePage); the window is left only
// through Command1 - no close box, Esc does nothing - or, when the read of
// its block fails, through the way out that showReadFailed() offers.
class DisplayPageEditor : public BlockEditorDialog, public DisplayPageWindowView {
    Q_OBJECT
public:
    DisplayPageEditor(ModuleStore& store, DisplayEditorHost host, QWidget* parent = nullptr);
    ~DisplayPageEditor() override;

    // Opening on a block held: status, captions, the page list, page 1.
    void prepareHeldBlock();
    // Opening while the block is read: the bar at 0 of `barMaximum`, the
    // status, the captions; Command1 hidden, Combo1 and Frame3 disabled.
    void prepareBlockRead(const QString& status, int barMaximum);
    // The block did not arrive: nothing can be edited any more, Command1
    // leaves without storing and gives the block buttons back.
    void showReadFailed();
    // True from prepareBlockRead() until the block's end has come.
    bool waitingForBlock() const { return waiting_; }
    bool readFailed() const { return failed_; }

    // --- DisplayPageWindowView ---
    void stepProgress() override;
    void finishPageLoad(const DisplayPagesFinish& finish) override;

    // --- the window's operations ---
    void ResetPageEditor();
    void LoadPage();
    void StorePage();
    void ApplyPageType();
    void RestoreOutputField(int choice, bool numberField);
    void ValidateAutomationOutput(QComboBox* field);
    void EditAutomationOutputs(int choice);
    void ConfirmAutomationOutputs();
    void MarkDisplayChanged();
    void ClosePageEditor();

    int PageLoaded = 0;
    int CurrentPage = 0;
    int EditedChoice = 0;  // 0 until a choice's outputs were opened

    // The OK/Cancel box of incomplete automation outputs: true for OK.
    std::function<bool(const QString& title, const QString& text)> askOkCancel;

    // --- controls, by the names the program knows them by ---
    QGroupBox* Frame3 = nullptr;  // page list, title, type, main-screen keys
    QComboBox* Combo1 = nullptr;  // page list
    QLabel* Label2 = nullptr;     // "Omschrijving"
    QLineEdit* Text1 = nullptr;   // title
    QLabel* Label3 = nullptr;     // "Type scherm"
    QComboBox* Combo2 = nullptr;  // page type (picks only)
    QLabel* Label14 = nullptr;    // "Scroll" of the main screen
    QLabel* Label16 = nullptr;    // "->"
    QLineEdit* Text13 = nullptr;
    QLabel* Label17 = nullptr;  // " <-"
    QLineEdit* Text15 = nullptr;
    QGroupBox* Frame1 = nullptr;                   // the ten choices, the page keys, Frame2
    std::array<QLabel*, 10> choiceLabels{};        // Label4..Label13
    std::array<QLineEdit*, 10> nameBoxes{};        // Text2..Text10, Text12
    std::array<QComboBox*, 10> letterLists{};      // Combo3, Combo5 .. Combo21
    std::array<QComboBox*, 10> numberLists{};      // Combo4, Combo6 .. Combo22
    std::array<QPushButton*, 10> outputButtons{};  // Command2..Command11
    QLabel* Label15 = nullptr;                     // "Scroll" of the page
    QLabel* Label18 = nullptr;                     // "->"
    QLineEdit* Text14 = nullptr;
    QLabel* Label19 = nullptr;  // "<-"
    QLineEdit* Text16 = nullptr;
    QGroupBox* Frame2 = nullptr;  // automation outputs
    QLabel* Label20 = nullptr;
    QLabel* Label21 = nullptr;
    QComboBox *Combo23 = nullptr, *Combo24 = nullptr, *Combo25 = nullptr, *Combo26 = nullptr;
    QPushButton* Command12 = nullptr;  // OK
    QLineEdit* Text11 = nullptr;       // status
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* Command1 = nullptr;  // "Verlaten"

private:
    int lang() const;
    Table* image() const;
    void buildWindow();
    void connectHandlers();
    void LoadForm();
    PageFields fieldsOnScreen() const;
    std::array<QLineEdit*, 15> textFields() const;
    std::array<QComboBox*, 24> outputFields() const;
    bool setFieldText(QLineEdit* box, const QString& text);
    void fillPageList(const QStringList& pages);
    void fillOutputLists(const QString& typeText);
    void showOutputButtons(bool shown);
    void setDefaultKeys(const QString& typeText);

    ModuleStore& store_;
    DisplayEditorHost host_;
    std::array<QStackedLayout*, 10> outputStacks_{};
    bool waiting_ = false;
    bool failed_ = false;
};
