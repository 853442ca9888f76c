#pragma once

#include "link/dispatch/DiagnosticsObserver.h"
#include "link/engine/WritePiece.h"

#include <QDateTime>
#include <QDialog>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class DiagnosticsLink;
namespace diagnostics {
struct Plan;
}
class ModuleStore;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;

// The diagnostics window (Form5): a menu of up to four page buttons and
// "Verlaten"/"Quitter" on the left, six pages in one place on the right
// (line status, push buttons, light sensor, master clock, outputs,
// detectors), a status line with a progress bar at the bottom. The tests
// run as transfers of the module link, whose answer handling writes into
// the window through DiagnosticsObserver; the stops, output switches,
// clock setting and detector settings are frames the window writes to the
// line itself.
//
// While a test runs its page's start button and the menu are disabled, so
// the window can neither change page nor close; every end of the test's
// transfer (its end, the user's stop, a time-out, a refused module, a port
// that fails) gives them back. There is no close box and Esc does not close
// the window: Esc cancels a test still looking for its module.
//
// A window is made fresh for every opening; the load step runs in the
// constructor, prepare() is the opening's own steps.
class DiagnosticsWindow : public QDialog, public DiagnosticsObserver {
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;

    DiagnosticsWindow(ModuleStore& store, DiagnosticsLink& link, QWidget* parent = nullptr);
    ~DiagnosticsWindow() override;

    // The opening's steps after the load step: page buttons, title, the
    // information label, the detector page's settings part.
    void prepare(const diagnostics::Plan& plan);

    // Tests: a fixed PC clock (the history lines and the clock page read it).
    void setClock(Clock clock) { clock_ = std::move(clock); }

    // The module link identified the module of a test: the window's status
    // line and, when given, its progress bar at 0 with that maximum.
    void showTestStatus(const QString& status, std::optional<int> barMaximum);
    // The link's transfer is over, whichever way. keptOpen: the module had
    // taken a test the user ends and the port is still open, so its stop
    // button still ends it; otherwise a test still running is given up.
    void transferEnded(bool keptOpen);

    // --- the window's operations (menu, pages, tests) ---
    void ShowDiagnosticsPage(int pageButton);  // 2, 3, 4 or 5: Command2 .. Command5
    void GuardHistoryBox();
    void CloseDiagnostics();

    void StartLineStatus();
    void StartButtonTest();
    void StopButtonTest();
    void StartLightSensor();

    void StartOutputTest();
    void SendOutputToggle(int outputNumber);  // 0..11
    void StopOutputTest();

    void RequestMasterClock();
    void ShowPcClock();
    void ShowPcClockTick();
    void SynchroniseClock();
    void SendPcClock();
    void LeaveClockPage();

    void StartDetectorTest();
    void StopDetectorTest();
    void UpdateDetectorSettings();
    void SendDetectorSettings();
    // The pick and guard reactions of the 24 detector lists; n is the row 1..12.
    void PickDetectorCondition(int n, int position);
    void PickDetectorLevel(int n, int index);
    void GuardDetectorCondition(int n);
    void GuardDetectorLevel(int n);

    // --- DiagnosticsObserver ---
    void stepProgress() override;
    void showLineLevel(int level) override;
    void addButtonEvent(const QString& historyEntry, int buttonNumber) override;
    void showDetectorState(int detector, const QString& caption, const QColor& background) override;
    void showDetectorMeasured(int detector, int value) override;
    void selectDetectorCondition(int detector, int item) override;
    void showDetectorLevel(int detector, int level) override;
    void enableDetectorLists(int detector) override;
    void showLightSensor(const QString& reading) override;
    void showMasterTime(const QString& time) override;
    void showMasterDate(const QString& date, const QString& weekday) override;
    void enableStop(DiagnosticStop stop) override;
    void finishTest(DiagnosticFinish finish) override;

    // The test whose transfer the window started and that has not ended.
    enum class Test { None, LineStatus, ButtonTest, LightSensor, ClockRequest, OutputTest, DetectorTest };
    Test runningTest() const { return running_; }
    bool updatingDetectors() const { return sendCount_ >= 0; }

    // --- controls, by the names the program knows them by ---
    QGroupBox* Frame1 = nullptr;  // "Diagnose:"
    QGroupBox* Frame2 = nullptr;  // DiagnosticsMenu "Keuze:"
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr, *Command5 = nullptr;
    QLabel* Label3 = nullptr;  // information in the empty page area
    QFrame* StatusBar1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QTimer *Timer1 = nullptr, *Timer2 = nullptr, *Timer3 = nullptr;

    QGroupBox* Frame3 = nullptr;  // line status
    QLabel *Label4 = nullptr, *Label2 = nullptr, *Label1 = nullptr;
    QPushButton* Command6 = nullptr;

    QGroupBox* Frame4 = nullptr;  // push buttons
    QLabel *Label7 = nullptr, *Label6 = nullptr, *Label5 = nullptr;
    QPushButton *Command7 = nullptr, *Command8 = nullptr;
    QComboBox* Combo1 = nullptr;

    QGroupBox* Frame5 = nullptr;  // light sensor
    QLabel *Label10 = nullptr, *Label9 = nullptr, *Label8 = nullptr;
    QPushButton* Command9 = nullptr;

    QGroupBox* Frame6 = nullptr;  // clock
    QGroupBox *Frame7 = nullptr, *Frame8 = nullptr;
    QPushButton *Command10 = nullptr, *Command11 = nullptr, *Command12 = nullptr, *Command13 = nullptr;
    QLabel *Label11 = nullptr, *Label12 = nullptr, *Label13 = nullptr, *Label14 = nullptr, *Label15 = nullptr,
           *Label16 = nullptr;
    QLabel *Label17 = nullptr, *Label18 = nullptr, *Label19 = nullptr, *Label20 = nullptr, *Label21 = nullptr,
           *Label22 = nullptr;

    QGroupBox* Frame9 = nullptr;  // outputs
    QLabel* Label23 = nullptr;
    QPushButton *Command14 = nullptr, *Command27 = nullptr;
    std::array<QPushButton*, 12> OutputButtons{};  // Command15 .. Command26

    QGroupBox* Frame10 = nullptr;  // detectors
    QFrame *Frame11 = nullptr, *Frame12 = nullptr, *Frame13 = nullptr;
    QPushButton *Command28 = nullptr, *Command29 = nullptr, *Command30 = nullptr;
    QLabel* Label65 = nullptr;
    QLabel *Label24 = nullptr, *Label25 = nullptr, *Label26 = nullptr, *Label63 = nullptr, *Label64 = nullptr;
    std::array<QLabel*, 12> NumberLabels{};       // Label27 .. Label38
    std::array<QLabel*, 12> StateLabels{};        // Label39 .. Label50
    std::array<QLabel*, 12> MeasuredLabels{};     // Label51 .. Label62
    std::array<QComboBox*, 12> ConditionLists{};  // Combo2 .. Combo13
    std::array<QComboBox*, 12> LevelLists{};      // Combo14 .. Combo25

    // The changed mark (light pink) of a detector list.
    static bool hasChangedMark(const QComboBox* list);

protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    int lang() const;
    QDateTime now() const;

    // Load step and building (DiagnosticsWindowBuild.cpp).
    void buildWindow();
    QGroupBox* buildLineStatusPage();
    QGroupBox* buildButtonTestPage();
    QGroupBox* buildLightSensorPage();
    QGroupBox* buildClockPage();
    QGroupBox* buildOutputTestPage();
    QGroupBox* buildDetectorPage();
    void connectHandlers();
    void LoadDiagnosticsWindow();

    // Shared by the tests.
    std::array<QGroupBox*, 6> pageFrames() const;
    void showPage(QGroupBox* page);
    void setMenuEnabled(bool enabled);
    bool StartDiagnosticTest(Test test, const QString& code, QPushButton* startButton);
    void giveUpTest();
    void endTestQuietly();
    bool writeFrames(std::vector<WritePiece> pieces, std::function<void(bool)> done = nullptr);
    void setReady();
    QString historyHeading() const;

    // The detector page (DetectorPage.cpp).
    void setChangedMark(QComboBox* list, bool marked);
    void setDetectorListsEnabled(int rows, bool enabled);
    void refreshUpdateButton();
    void endDetectorUpdate();
    static void setListText(QComboBox* list, const QString& text);

    ModuleStore& store_;
    DiagnosticsLink& link_;
    Clock clock_;
    Test running_ = Test::None;
    bool closing_ = false;

    int ClockFrameIndex = 0;    // ClockFrameIndex
    int DetectorSendIndex = 0;  // DetectorSendIndex
    int sendCount_ = -1;        // detectors an update sends; -1 while none runs
    // What of a row's settings came in this run: its condition, its level,
    // and both whole (the row counts as arrived).
    struct RowArrival {
        bool condition = false;
        bool level = false;
        bool whole = false;
    };
    std::array<RowArrival, 12> rowArrived_{};
};
