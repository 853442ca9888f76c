#pragma once

#include "link/dispatch/EditorFills.h"

#include <QGroupBox>
#include <array>
#include <functional>

class ModuleStore;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

// The master's configuration frame (Frame11): the list of installed modules
// in Grid4 with its add and delete frames, the bus scan button and the
// monthly clock correction. It sits in the main window in place of the
// kind frame and works on the master's ModuleImage.
class MasterConfigFrame : public QGroupBox {
    Q_OBJECT
public:
    explicit MasterConfigFrame(ModuleStore& store, QWidget* parent = nullptr);

    // What the main window does for the frame.
    std::function<void()> enableSendButton;  // a hand edit is to be sent
    std::function<void()> startScan;         // start the "T80400" transfer
    std::function<bool()> transferRunning;   // another transfer holds the link: no scan
    std::function<void(bool)> setScanBusy;   // busy pointer, Frame1/Frame2 off (true) or back (false)
    std::function<void()> showKindMaster;    // the kind list shows "KM2514"
    std::function<void()> hideKindFrame;     // the frame takes the kind frame's (Frame3) place

    // Shows the frame with the list and the clock correction as they stand
    // in the image (the click of Command20).
    void showMasterConfig();

    // Rewrites the grid rows from the image: the entries up to the first
    // empty one, the rows after it emptied.
    void fillInstallationGrid();
    // The same from the rows the scan's answer lines give.
    void fillInstallationGrid(const InstallationGrid& grid);

    // The scan has ended (its "STOP", a refusal, a time-out, a cancel):
    // controls back, and the grid shows the list as it now stands.
    void scanFinished();

    // Captions in the current language.
    void retranslate();

    // The double-click on the grid at `row` (the row the user clicked).
    void editModuleEntry(int row, int column);

    void addModuleEntry();
    void deleteModuleEntry();
    void scanModules();

    QLabel* Label26 = nullptr;
    QTableWidget* Grid4 = nullptr;
    QPushButton* Command21 = nullptr;
    QGroupBox* Frame6 = nullptr;
    QLabel* Label10 = nullptr;
    std::array<QComboBox*, 2> Combo6{};
    std::array<QLabel*, 2> Label11{};
    QGroupBox* Frame23 = nullptr;
    QLabel* Label42 = nullptr;
    QComboBox* Combo54 = nullptr;
    QComboBox* Combo55 = nullptr;
    QPushButton* Command33 = nullptr;
    QPushButton* Command34 = nullptr;
    QGroupBox* Frame25 = nullptr;
    QLabel* Label52 = nullptr;
    QPushButton* Command36 = nullptr;
    QPushButton* Command37 = nullptr;

private:
    void build();
    void setHeaders();
    void emptyRows(int from);
    void writeRow(int row, const InstallationGridRow& r);
    void relist();
    void pickClockCorrection(int which, int item);
    void markChanged();
    int language() const;

    ModuleStore& store_;
    int deleteRow_ = -1;  // the row the delete frame was opened on
};
