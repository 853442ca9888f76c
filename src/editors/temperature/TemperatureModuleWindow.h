#pragma once

#include "link/dispatch/BlockWindowViews.h"

#include <QDialog>
#include <array>
#include <functional>

class ModuleStore;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace weekprogram {
enum class LabelColour;
}

// What the temperature window needs of the main window.
struct TemperatureWindowHost {
    // EnableSendButton: the main window's Command2.
    std::function<void()> enableSend;
    // The window closes: the main window's block buttons come back.
    std::function<void()> closed;
};

// The three pages of the temperature module window, one visible at a time.
enum class TemperaturePage {
    IdsAndValves,      // Frame1: sensor and LED identifiers, valve and pump outputs
    WeekProgram,       // Frame5: six switching times and set temperatures per day
    LiveTemperatures,  // Frame10: the rooms' live readings
};

// The temperature module window (Form4). Made fresh at every opening and
// shown modally; it has no close box: the close button of the visible page
// (Command1, Command2, Command3) is the way out, enabled once the page's data
// are complete, or once the read of them has stopped.
//
// While a block loads, the temperature decoder writes it through its
// TemperatureWindowView side. Every edit is stored into the module image at
// once, sets its block's changed flag and enables the main window's send
// button.
class TemperatureModuleWindow : public QDialog, public TemperatureWindowView {
    Q_OBJECT
public:
    TemperatureModuleWindow(ModuleStore& store, TemperatureWindowHost host, QWidget* parent = nullptr);
    ~TemperatureModuleWindow() override;

    // The block button's preparation: title (with the address the main
    // window shows), the page's frame shown and the others hidden, its
    // captions and room lists (rooms 1..roomCount).
    void preparePage(TemperaturePage page, const QString& address, int roomCount);
    // The page's block is held: no progress, "Edit mode", the page usable.
    void showHeldBlock();
    // A read of the page's block runs: the progress bar at 0 of `maximum`,
    // the read's status.
    void beginRead(int maximum, const QString& status);
    // The read ended before the page's data were complete: the page can be
    // closed, the status says the data are incomplete.
    void readStopped();

    TemperaturePage page() const { return page_; }
    // The visible page is ready: its close button is enabled.
    bool pageReady() const;

    // The click of Command1, Command2 and Command3.
    void CloseTemperatureWindow();

    // --- TemperatureWindowView ---
    void stepProgress() override;
    void hideProgress() override;
    void setStatusText(const QString& text) override;
    void hideWaitNotice() override;
    void setRoomReading(int room, const QString& text) override;
    void enableIdsAndValvesPage() override;
    void enableWeekProgramPage() override;
    void enableLiveTemperatureClose() override;

    // --- identifiers ---
    void SelectIdRoom(int position);
    void ResetIdRoomPrompt(const QString& text);
    void StoreIdByte(bool led, int byte, int value);

    // --- valve and pump outputs ---
    void SelectValveItem();
    void ResetValveItemPrompt(const QString& text);
    void SelectBusConnection();
    void SelectModuleConnection();
    void StoreValveLetter(int position);
    void StoreValveOutput(int position);
    void RestoreValveLetter(const QString& text);
    void RestoreValveOutput(const QString& text);

    // --- week program ---
    void ShowDayProgram();
    void RestoreRoomPrompt(const QString& text);
    void SelectProgramRoom();
    void SelectDay(int k);           // Option1..Option7
    void EditBoundaryTime(int bar);  // VScroll1..VScroll12
    void EditSetpoint(int period);   // VScroll13..VScroll18 (period 0..5)
    void CopyDayProgram(int k);      // Check1..Check7
    bool programShown() const { return programShown_; }

    // The value a spinner shows (its upper arrow raises it), and setting it
    // as a change of the user's would.
    static int spinnerValue(const QScrollBar* bar);
    static void setSpinnerValue(QScrollBar* bar, int value);
    // A control's text colour as the window writes it ("&H00404040", ...).
    static QString colourTextOf(const QWidget* control);

    // --- controls, by the names the program knows them by ---
    QLineEdit* Text11 = nullptr;  // status
    QProgressBar* ProgressBar1 = nullptr;

    QGroupBox* Frame1 = nullptr;         // identifiers and valves
    QGroupBox* Frame3 = nullptr;         // identifiers
    QComboBox* Combo1 = nullptr;         // room of the identifiers
    QLabel* Label1 = nullptr;            // "Temp. sensor:"
    QLabel* Label2 = nullptr;            // "LED:"
    std::array<QComboBox*, 8> Combo4{};  // sensor identifier bytes 0..7
    std::array<QComboBox*, 8> Combo8{};  // LED identifier bytes 0..7
    QGroupBox* Frame4 = nullptr;         // valve outputs
    QComboBox* Combo2 = nullptr;         // rooms and the pump
    QRadioButton* Option8 = nullptr;     // a bus module's output
    QRadioButton* Option9 = nullptr;     // the module's own connection
    QGroupBox* Frame2 = nullptr;         // "     Bus:"
    QLabel* Label11 = nullptr;
    QComboBox* Combo12 = nullptr;  // module letter
    QLabel* Label12 = nullptr;
    QComboBox* Combo13 = nullptr;  // output 01..12
    QGroupBox* Frame9 = nullptr;   // "     Module:"
    QLabel* Label35 = nullptr;     // connection text
    QPushButton* Command1 = nullptr;

    QGroupBox* Frame5 = nullptr;            // week program
    QComboBox* Combo3 = nullptr;            // room
    QGroupBox* Frame6 = nullptr;            // days and copy boxes
    QLabel* Picture1 = nullptr;             // copy icon
    std::array<QRadioButton*, 7> Option{};  // Option1..Option7: Monday..Sunday
    std::array<QCheckBox*, 7> Check{};      // Check1..Check7
    QGroupBox* Frame7 = nullptr;            // periods
    QGroupBox* Frame8 = nullptr;            // set temperatures
    std::array<QScrollBar*, 18> VScroll{};  // VScroll1..VScroll18
    QPushButton* Command2 = nullptr;

    QGroupBox* Frame10 = nullptr;  // live temperatures
    QGroupBox* Frame11 = nullptr;  // wait notice
    QLabel* Label44 = nullptr;
    QPushButton* Command3 = nullptr;

    // Label3..Label43 by number (period captions, units, value labels, room readings).
    QLabel* label(int number) const;

protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    int lang() const;
    void buildWindow();
    QGroupBox* buildIdsAndValvesPage();
    QGroupBox* buildWeekProgramPage();
    QGroupBox* buildLiveTemperaturePage();
    void connectHandlers();
    void connectIdsAndValvesHandlers();
    void connectWeekProgramHandlers();
    void LoadTemperatureWindow();
    void prepareIdsAndValvesPage(int roomCount);
    void prepareWeekProgramPage(int roomCount);
    void prepareLiveTemperaturePage();
    QPushButton* closeButtonOfPage() const;
    void markChanged(int& flag);

    // The room picked in a room list, or -1.
    int pickedRoom(const QComboBox* list) const;
    void setTimeLabels(int boundary, const QString& text, weekprogram::LabelColour colour);
    void setLabelColour(int number, weekprogram::LabelColour colour);
    void clearCopyBoxes();
    void enableCopyBoxesBut(int k);

    ModuleStore& store_;
    TemperatureWindowHost host_;
    TemperaturePage page_ = TemperaturePage::LiveTemperatures;
    int roomCount_ = 0;
    std::array<QLabel*, 45> labels_{};
    QButtonGroup* valveChoice_ = nullptr;
    QButtonGroup* days_ = nullptr;
    // The week program page: the day shown (0 Monday .. 6 Sunday) and
    // whether the last refresh of the day ran to its end.
    int shownDay_ = 0;
    bool programShown_ = false;
};
