#pragma once

#include "editors/programs/ProgramKind.h"
#include "link/dispatch/EditorFills.h"

#include <QDialog>
#include <functional>

class ModuleStore;
class ProgramEntryEditor;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;
class Table;

// What a program editor needs of the main window.
struct ProgramWindowHost {
    std::function<void()> enableSend;  // the main window's send button (Command2)
};

// The master's time programs (Form11) or light programs (Form12): the list
// of entries in a grid (Grid5 / Grid6) with the free count, the sentence of
// the selected action, the delete question and the entry frame. A double
// click on a row in use asks whether to delete it; on an empty row it opens
// the entry frame, whose store goes into the first free entry. Every store
// and delete writes the table at once, marks the block changed and enables
// the main window's send button.
//
// A window is made fresh for every opening; OpenProgramWindow shows it.
class ProgramListWindow : public QDialog {
    Q_OBJECT
public:
    ProgramListWindow(ModuleStore& store, programs::ProgramKind kind, ProgramWindowHost host,
                      QWidget* parent = nullptr);
    ~ProgramListWindow() override;

    // The rows a read has just brought (the end of the block's read).
    void showFill(const ProgramEditorFill& fill);
    // The rows of the table held (a later press of the panel button).
    void showTable();

    // --- handlers ---
    void EditProgramRow();         // double click on the grid
    void CancelProgramDelete();    // "Nee"
    void DeleteProgram();          // "Ja": the entry of the current row
    void CancelProgramEdit();      // "Verlaten" of the entry frame
    void StoreProgram();           // "Bevestigen"
    void DescribeProgramAction();  // the grid's selection events
    void CloseProgramEditor();     // Command1

    // --- grid: row 0 is the header row, rows 1.. the entries ---
    QString cellText(int row, int column) const;
    int rowCount() const;    // entry rows
    int currentRow() const;  // 1.., 0 when no cell is current
    int currentColumn() const;
    void setCurrentCell(int row, int column);  // runs no selection event

    programs::ProgramKind kind() const { return kind_; }

    // --- controls (object names: time / light) ---
    QGroupBox* ListFrame = nullptr;  // Frame12 / Frame13
    QTableWidget* Grid = nullptr;    // Grid5 / Grid6
    QLabel* FreeCaption = nullptr;   // Label28 / Label30
    QLabel* FreeCount = nullptr;     // Label29 / Label31
    QGroupBox* Frame3 = nullptr;     // description
    QLabel* Label3 = nullptr;
    QGroupBox* Legend = nullptr;          // Frame1 (light only): Label1, Label4
    QGroupBox* DeleteFrame = nullptr;     // Frame27 / Frame9
    QLabel* DeleteQuestion = nullptr;     // Label17 / Label18
    QPushButton* DeleteYes = nullptr;     // Command23 / Command27
    QPushButton* DeleteNo = nullptr;      // Command4 / Command15
    ProgramEntryEditor* Entry = nullptr;  // Frame14 / Frame15
    QPushButton* Command1 = nullptr;

private:
    int lang() const;
    const programs::ProgramLayout& layout() const;
    Table& table() const;
    int& changedFlag() const;
    void buildWindow();
    void connectHandlers();
    void loadTexts();
    void prepareList();
    void writeRows(const ProgramEditorFill& fill);
    void fitGrid();
    void refill();
    void finishShow(const QString& freeText, const QString& closeCaption, const QString& title);

    ModuleStore& store_;
    programs::ProgramKind kind_;
    ProgramWindowHost host_;
};

// Creates the window, lists the table held (or the rows of `fill`, at the
// end of a read) and shows it modally.
void OpenProgramWindow(ModuleStore& store, programs::ProgramKind kind, const ProgramWindowHost& host, QWidget* parent,
                       const ProgramEditorFill* fill = nullptr);
