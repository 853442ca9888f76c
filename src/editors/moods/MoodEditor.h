#pragma once

#include <QDialog>
#include <functional>
#include <memory>

class ActionPicker;
class ModuleStore;
class PickList;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;

// The master's mood editor (Form10): a mood is chosen, its actions are
// listed as code texts in a grid of five columns with a sentence for the
// selected one, one or all of them are deleted, and new actions are picked
// (the action picker in Frame17) and stored. The window works on MoodTable
// and packs it into MoodImage after every change, sets MoodsChanged and
// enables the main window's send button; Label41 shows how many actions
// still fit.
//
// A window is made fresh for every opening; MoodEditorLaunch.h prepares
// and shows it.
class MoodEditor : public QDialog {
    Q_OBJECT
public:
    // `enableSend` enables the main window's send button (Command2).
    MoodEditor(ModuleStore& store, std::function<void()> enableSend, QWidget* parent = nullptr);
    ~MoodEditor() override;

    // What every opening sets: an empty grid, the captions, the frames
    // hidden, the mood list filled with no mood chosen.
    void prepareOpening();
    // The free count of the block (MoodFreeCount), shown in actions.
    void showFreeCount(int freeCells);
    // The last steps before the window is shown: the mood list enabled, the
    // close button's caption and the title.
    void readyForEditing(const QString& closeCaption, const QString& title);

    // --- the reactions ---
    void LoadMoodEditor();
    void ResetMoodPrompt();
    void ListMoodActions();
    void SelectMoodCell();
    void EditMoodCell();
    void DeleteMoodActions();
    void CancelMoodDelete();
    void LeaveMoodActionPicker();
    void StoreMoodAction();
    void CloseMoodEditor();

    // --- grid ---
    int chosenMood() const;  // 0..49, -1 when none is chosen
    QString cellText(int row, int column) const;
    int currentRow() const;
    int currentColumn() const;
    // Moves the current cell without the selection reaction.
    void setCurrentCell(int row, int column);
    int freeCells() const { return freeCells_; }

    // --- controls, by the names the program knows them by ---
    QGroupBox* Frame16 = nullptr;
    std::unique_ptr<PickList> Combo31;  // mood selector
    QTableWidget* Grid7 = nullptr;
    QLabel *Label40 = nullptr, *Label41 = nullptr;
    QGroupBox* Frame3 = nullptr;  // description
    QLabel* Label3 = nullptr;
    QGroupBox* Frame19 = nullptr;  // delete
    QRadioButton *Option1 = nullptr, *Option2 = nullptr;
    QPushButton *Command29 = nullptr, *Command16 = nullptr;
    QGroupBox* Frame17 = nullptr;  // action picker with its buttons
    QLabel* Label35 = nullptr;
    ActionPicker* Picker = nullptr;  // Combo32, Combo49, Check1, Combo33, Combo34 and the groups
    QPushButton *Command30 = nullptr, *Command28 = nullptr;
    QPushButton* Command1 = nullptr;  // close

private:
    int lang() const;
    void buildWindow();
    void connectHandlers();
    void emptyGrid();
    // Lists the chosen mood's actions into the grid and ends its row after
    // them; the current cell stands on the first empty cell.
    void listChosenMood();
    void markMoodsChanged();
    void openPicker();

    ModuleStore& store_;
    std::function<void()> enableSend_;
    int freeCells_ = 0;
};
