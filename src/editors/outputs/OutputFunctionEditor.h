#pragma once

#include "editors/outputs/OutputFunctions.h"

#include <QDialog>
#include <QStringList>
#include <vector>
#include <functional>
#include <memory>

class ModuleStore;
class PickList;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;

// The output function editor (Form9) with its two views in one place:
// the output functions of a relay or DC relay module (Frame8) and the start
// levels of a dimmer or Lumora module's dim channels (Frame10). Exactly one
// view is shown. Each confirmation writes ModuleImage at once and enables
// the main window's send button; closing keeps every change.
//
// A window is made fresh for every opening; OpenOutputFunctionEditor
// (OutputEditorLaunch.h) prepares and shows it.
class OutputFunctionEditor : public QDialog {
    Q_OBJECT
public:
    // `enableSend` enables the main window's send button (Command2).
    OutputFunctionEditor(ModuleStore& store, std::function<void()> enableSend, QWidget* parent = nullptr);
    ~OutputFunctionEditor() override;

    // The two views, filled from ModuleImage in the current language.
    void PrepareOutputFunctionView();
    void PrepareStartLevelView();

    // --- output function view ---
    void ShowOutputFunctionRows(outputs::RowMoment moment);
    void ClearSameLinkedOutput();
    void SelectFunctionKind();
    void ConfirmOutputFunction();

    // --- start level view ---
    void ShowDimmerStartLevels(outputs::RowMoment moment);
    void RequireDimmerChannel();
    void ConfirmDimmerStartLevel();

    void CloseOutputFunctionEditor();

    // A grid cell's text (row 0 is the heading row).
    QString gridText(QTableWidget* grid, int row, int column) const;

    // --- controls, by the names the program knows them by ---
    QPushButton* Command1 = nullptr;  // close
    QGroupBox* Frame8 = nullptr;      // output functions
    QTableWidget* Grid2 = nullptr;
    QGroupBox* Frame24 = nullptr;
    QLabel *Label13 = nullptr, *Label14 = nullptr, *Label15 = nullptr, *Label16 = nullptr;
    std::unique_ptr<PickList> Combo15, Combo16, Combo17, Combo18;
    QPushButton* Command14 = nullptr;  // confirm a function
    QGroupBox* Frame10 = nullptr;      // start levels
    QTableWidget* Grid3 = nullptr;
    QGroupBox* Frame26 = nullptr;
    QLabel *Label25 = nullptr, *Label24 = nullptr;
    std::unique_ptr<PickList> Combo19, Combo20;
    QPushButton* Command19 = nullptr;  // confirm a start level
    // The fixed lines of a Lumora module's outputs 5 to 8: headings, numbers, functions.
    QLabel *Label5 = nullptr, *Label6 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    QLabel *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr;

private:
    int lang() const;
    void buildWindow();
    QGroupBox* buildOutputView();
    QGroupBox* buildStartLevelView();
    void connectHandlers();
    void fitGrid(QTableWidget* grid, const std::vector<int>& twips, const std::vector<QStringList>& texts);
    void setGridText(QTableWidget* grid, int row, int column, const QString& text);
    void enableSend();

    ModuleStore& store_;
    std::function<void()> enableSend_;
};
