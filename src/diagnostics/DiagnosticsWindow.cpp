/*
 * Runs the diagnostics dialog: the constructor builds the controls, wires them and runs the load
 * step, and prepare() applies a Plan's captions, title and info. Every test is started through
 * StartDiagnosticTest, which disables the start button and the menu, records the test in running_
 * and asks the link to start a transfer with the test's command code. The link then writes into
 * the window through the observer methods and reports the transfer's end through transferEnded. A
 * test ends by finishTest, by the user's stop (stop frames written, transfer ended quietly), or by
 * giveUpTest, which gives each page its buttons and the menu back. running_ and closing_ decide
 * whether the window may close, what Esc does and whether a transfer's end still matters.
 */
#include "diagnostics/DiagnosticsWindow.h"

#include "diagnostics/DiagnosticsColours.h"
#include "diagnostics/DiagnosticsPlan.h"
#include "diagnostics/DiagnosticsLink.h"
#include "diagnostics/DirectFrames.h"
#include "link/image/ModuleStore.h"
#include "platform/MessageBox.h"
#include "texts/Texts.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace {
// Room beside a button's caption, left and right together, in pixels.
constexpr int CaptionRoom = 24;
}  // namespace

DiagnosticsWindow::DiagnosticsWindow(ModuleStore& store, DiagnosticsLink& link, QWidget* parent)
    : QDialog(parent), store_(store), link_(link)
{
    setObjectName(QStringLiteral("Form5"));
    setModal(true);
    // No close box, no minimise or maximise button: "Verlaten" is the way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The controls must exist before connectHandlers and the load step use their pointers.
    buildWindow();
    connectHandlers();
    LoadDiagnosticsWindow();
}

DiagnosticsWindow::~DiagnosticsWindow()
{
    // Nothing may write into a window that is gone: a test still running
    // ends with it (its answers go nowhere from here on).
    closing_ = true;
    // Stopped first, so that no clock or detector timeout fires on a window being destroyed.
    for (QTimer* t : {Timer1, Timer2, Timer3}) t->stop();
    // running_ is cleared before stopTest, so any transferEnded call after this finds no test and
    // returns at once.
    if (running_ != Test::None) {
        running_ = Test::None;
        if (link_.testRunning()) link_.stopTest();
    }
}

int DiagnosticsWindow::lang() const { return store_.settings.LanguageCode; }

// A clock set through setClock replaces the system time, for history lines and the clock page.
QDateTime DiagnosticsWindow::now() const { return clock_ ? clock_() : QDateTime::currentDateTime(); }

void DiagnosticsWindow::connectHandlers()
{
    connect(Command1, &QPushButton::clicked, this, &DiagnosticsWindow::CloseDiagnostics);
    connect(Command2, &QPushButton::clicked, this, [this] { ShowDiagnosticsPage(2); });
    connect(Command3, &QPushButton::clicked, this, [this] { ShowDiagnosticsPage(3); });
    connect(Command4, &QPushButton::clicked, this, [this] { ShowDiagnosticsPage(4); });
    connect(Command5, &QPushButton::clicked, this, [this] { ShowDiagnosticsPage(5); });

    connect(Command6, &QPushButton::clicked, this, &DiagnosticsWindow::StartLineStatus);
    connect(Command7, &QPushButton::clicked, this, &DiagnosticsWindow::StartButtonTest);
    connect(Command8, &QPushButton::clicked, this, &DiagnosticsWindow::StopButtonTest);
    // Typing in the history box is undone at once by putting the heading back.
    connect(Combo1->lineEdit(), &QLineEdit::textEdited, this, [this] { GuardHistoryBox(); });
    connect(Command9, &QPushButton::clicked, this, &DiagnosticsWindow::StartLightSensor);

    connect(Command10, &QPushButton::clicked, this, &DiagnosticsWindow::RequestMasterClock);
    connect(Command11, &QPushButton::clicked, this, &DiagnosticsWindow::ShowPcClock);
    connect(Command13, &QPushButton::clicked, this, &DiagnosticsWindow::SynchroniseClock);
    connect(Command12, &QPushButton::clicked, this, &DiagnosticsWindow::LeaveClockPage);
    connect(Timer2, &QTimer::timeout, this, &DiagnosticsWindow::ShowPcClockTick);
    connect(Timer1, &QTimer::timeout, this, &DiagnosticsWindow::SendPcClock);

    connect(Command14, &QPushButton::clicked, this, &DiagnosticsWindow::StartOutputTest);
    connect(Command27, &QPushButton::clicked, this, &DiagnosticsWindow::StopOutputTest);
    // k is passed as the output number 0..11 to the frame builder.
    for (int k = 0; k < 12; ++k)
        connect(OutputButtons[static_cast<std::size_t>(k)], &QPushButton::clicked, this,
                [this, k] { SendOutputToggle(k); });

    connect(Command28, &QPushButton::clicked, this, &DiagnosticsWindow::StartDetectorTest);
    connect(Command29, &QPushButton::clicked, this, &DiagnosticsWindow::StopDetectorTest);
    connect(Command30, &QPushButton::clicked, this, &DiagnosticsWindow::UpdateDetectorSettings);
    connect(Timer3, &QTimer::timeout, this, &DiagnosticsWindow::SendDetectorSettings);
    // One family of reactions for the 24 lists, by row.
    for (int n = 1; n <= 12; ++n) {
        QComboBox* condition = ConditionLists[static_cast<std::size_t>(n - 1)];
        QComboBox* level = LevelLists[static_cast<std::size_t>(n - 1)];
        // The activated index of a condition list is the condition position (0 "<", 1 ">"); that
        // of a level list is an index into the level items.
        connect(condition, &QComboBox::activated, this, [this, n](int index) { PickDetectorCondition(n, index); });
        connect(level, &QComboBox::activated, this, [this, n](int index) { PickDetectorLevel(n, index); });
        connect(condition->lineEdit(), &QLineEdit::textEdited, this, [this, n] { GuardDetectorCondition(n); });
        connect(level->lineEdit(), &QLineEdit::textEdited, this, [this, n] { GuardDetectorLevel(n); });
    }
}

// ---------------------------------------------------------------- opening

void DiagnosticsWindow::prepare(const diagnostics::Plan& plan)
{
    // Plan pages 0..3 belong to Command2..Command5 in that order.
    QPushButton* pages[] = {Command2, Command3, Command4, Command5};
    for (std::size_t i = 0; i < 4; ++i) {
        pages[i]->setText(plan.pages[i].caption);
        pages[i]->setVisible(plan.pages[i].shown);
    }
    Label3->setText(plan.info);
    // Only a highlighted plan repaints the label; otherwise it keeps its palette.
    if (plan.infoHighlighted) colours::paint(Label3, colours::LightGreen, colours::DarkGrey);
    Text1->clear();
    setWindowTitle(plan.title);
    // Every button keeps some room around its caption in either language.
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setMinimumWidth(std::max(b->minimumWidth(), b->fontMetrics().horizontalAdvance(b->text()) + CaptionRoom));
    // The menu is as wide as its widest button needs, so that none is cut off.
    Frame2->setMinimumWidth(std::max(Frame2->minimumWidth(), Frame2->minimumSizeHint().width()));
}

// ---------------------------------------------------------------- pages

std::array<QGroupBox*, 6> DiagnosticsWindow::pageFrames() const
{
    return {Frame3, Frame4, Frame5, Frame6, Frame9, Frame10};
}

// Shows one page frame and hides the other five; the info label is hidden whenever a page is shown
// here.
void DiagnosticsWindow::showPage(QGroupBox* page)
{
    page->show();
    for (QGroupBox* other : pageFrames())
        if (other != page) other->hide();
    Label3->setVisible(page == nullptr);
}

void DiagnosticsWindow::ShowDiagnosticsPage(int pageButton)
{
    switch (pageButton) {
    case 2: showPage(Frame3); break;
    case 3:
        showPage(Frame4);
        // Emptying the text puts the heading back; clearing the list then
        // empties the box until the next test writes the heading.
        Combo1->setEditText(historyHeading());
        // Clears the last button number and the history lines from an earlier run on this page.
        Label5->clear();
        Combo1->clear();
        Combo1->clearEditText();
        break;
    case 5:
        showPage(Frame6);
        // The clock page opens empty: master and PC readings cleared, synchronise, leave and
        // show-PC buttons disabled until a request answers.
        for (QLabel* l : {Label11, Label12, Label13, Label14, Label15, Label16}) l->clear();
        Command12->setEnabled(false);
        Command13->setEnabled(false);
        Command13->setText(say(lang(), "Synchroniseren", "Synchroniser"));
        Command11->setEnabled(false);
        break;
    case 4:
        // Decided by the type code held at the moment of the press, not by the plan.
        switch (diagnostics::thirdPage(store_.ModuleTypeCode)) {
        case diagnostics::ThirdPage::LightSensor: showPage(Frame5); break;
        case diagnostics::ThirdPage::Detectors:
            showPage(Frame10);
            Command29->setEnabled(false);
            Command30->setEnabled(false);
            // Every detector state starts light blue until the module reports one.
            for (QLabel* state : StateLabels) colours::paint(state, colours::LightBlue, std::nullopt);
            Label65->hide();
            break;
        case diagnostics::ThirdPage::Outputs: {
            showPage(Frame9);
            Command27->setEnabled(false);
            const int shown = diagnostics::outputCount(store_.ModuleTypeCode);
            // Buttons at or beyond the kind's output count are hidden, for example 4 to 11 for a
            // dimmer.
            for (int k = 0; k < 12; ++k) OutputButtons[static_cast<std::size_t>(k)]->setVisible(k < shown);
            break;
        }
        }
        break;
    default: break;
    }
}

QString DiagnosticsWindow::historyHeading() const { return say(lang(), "Historiek", "Historique"); }

void DiagnosticsWindow::GuardHistoryBox()
{
    // Rewrites only when the text differs, so setting the same heading again is skipped.
    if (Combo1->currentText() == historyHeading()) return;
    Combo1->setEditText(historyHeading());
}

void DiagnosticsWindow::CloseDiagnostics()
{
    // Does nothing while a test runs; the window closes only between tests.
    if (running_ != Test::None) return;  // the menu is disabled meanwhile
    closing_ = true;
    for (QTimer* t : {Timer1, Timer2, Timer3}) t->stop();
    // closing_ is set first so that the close that follows is accepted by closeEvent.
    accept();
}

void DiagnosticsWindow::reject()
{
    // Esc never closes the window. It gives up a test that offers no stop
    // of its own yet (a module that does not answer is otherwise waited out).
    if (running_ == Test::None) return;
    // A test counts as having its own stop when its stop button is enabled; the detector test and
    // clock request always count, so Esc leaves them running.
    const bool ownStop = (running_ == Test::ButtonTest && Command8->isEnabled())
                         || (running_ == Test::OutputTest && Command27->isEnabled()) || running_ == Test::DetectorTest
                         || running_ == Test::ClockRequest;
    if (ownStop) return;
    if (link_.testRunning()) link_.stopTest();  // its end gives the test up
    // If stopping the transfer already gave the test up through transferEnded, running_ is None
    // and the test is not given up twice.
    if (running_ != Test::None) giveUpTest();
}

void DiagnosticsWindow::closeEvent(QCloseEvent* event)
{
    // Only closes started by CloseDiagnostics or the destructor pass; the title bar's close is
    // ignored.
    if (closing_) {
        event->accept();
        return;
    }
    event->ignore();
}

// ---------------------------------------------------------------- tests

void DiagnosticsWindow::setMenuEnabled(bool enabled)
{
    Frame2->setEnabled(enabled);
    for (QPushButton* b : {Command1, Command2, Command3, Command4, Command5}) b->setEnabled(enabled);
}

bool DiagnosticsWindow::StartDiagnosticTest(Test test, const QString& code, QPushButton* startButton)
{
    startButton->setEnabled(false);
    setMenuEnabled(false);
    // Set before startTest, because a port that fails calls transferEnded during the call, and
    // that must find this test to give it up.
    running_ = test;
    if (link_.startTest(code)) return true;
    // The port would not open: the link has said why.
    if (running_ == test) giveUpTest();
    return false;
}

void DiagnosticsWindow::setReady() { Text1->setText(QStringLiteral("Ready")); }

void DiagnosticsWindow::giveUpTest()
{
    // running_ is read and cleared first, so a second call returns at once in the None case.
    const Test test = running_;
    running_ = Test::None;
    switch (test) {
    case Test::None: return;
    case Test::LineStatus: Command6->setEnabled(true); break;
    case Test::ButtonTest:
        Command7->setEnabled(true);
        Command8->setEnabled(false);
        break;
    case Test::LightSensor: Command9->setEnabled(true); break;
    case Test::ClockRequest:
        Command10->setEnabled(true);
        Command12->setEnabled(false);
        break;
    case Test::OutputTest:
        Command14->setEnabled(true);
        Command27->setEnabled(false);
        for (QPushButton* b : OutputButtons) b->setEnabled(false);
        break;
    case Test::DetectorTest:
        Timer3->stop();
        // -1 makes updatingDetectors() false, ending any settings update.
        sendCount_ = -1;
        Command28->setEnabled(true);
        Command29->setEnabled(false);
        Command30->setEnabled(false);
        Label65->hide();
        break;
    }
    setMenuEnabled(true);
    ProgressBar1->hide();
    Text1->setText(say(lang(), "Test afgebroken", "Test interrompu"));
}

void DiagnosticsWindow::endTestQuietly()
{
    // running_ is cleared before the transfer stops, so its end is not taken as an aborted test.
    running_ = Test::None;
    if (link_.testRunning()) link_.stopTest();
}

bool DiagnosticsWindow::writeFrames(std::vector<WritePiece> pieces, std::function<void(bool)> done)
{
    // On a closed port the user is told and false is returned; the stop handlers end their tests
    // whatever the result.
    if (link_.writeDirect(std::move(pieces), std::move(done))) return true;
    showMessage(this, say(lang(), "De seriële poort is niet open: de opdracht is niet naar de module gestuurd.",
                          "Le port série n'est pas ouvert : la commande n'a pas été envoyée au module."));
    return false;
}

void DiagnosticsWindow::showTestStatus(const QString& status, std::optional<int> barMaximum)
{
    Text1->setText(status);
    // Without a maximum only the status text changes and the bar is left as it was.
    if (!barMaximum) return;
    ProgressBar1->setValue(0);
    ProgressBar1->setMaximum(*barMaximum);
    ProgressBar1->setValue(0);
    ProgressBar1->show();
}

void DiagnosticsWindow::transferEnded(bool keptOpen)
{
    if (running_ == Test::None) return;
    // A test the user ends, which the module has taken, still ends with its
    // stop button; any other test is over without its end.
    const bool userEnds = running_ == Test::ButtonTest || running_ == Test::OutputTest
                          || running_ == Test::DetectorTest;
    // For example, a button test whose module has answered ends with keptOpen true and keeps
    // running until Command8; a line status test ending the same way is given up.
    if (userEnds && keptOpen) return;
    giveUpTest();
}

// --- line status, push buttons, light sensor

void DiagnosticsWindow::StartLineStatus() { StartDiagnosticTest(Test::LineStatus, QStringLiteral("T80100"), Command6); }

void DiagnosticsWindow::StartButtonTest()
{
    // The heading is written only when the transfer actually started.
    if (StartDiagnosticTest(Test::ButtonTest, QStringLiteral("T80200"), Command7))
        Combo1->setEditText(historyHeading());
}

void DiagnosticsWindow::StopButtonTest()
{
    // The stop burst is queued before the transfer ends, so the module receives it on the still
    // open port.
    writeFrames(frames::burst(frames::StopFrame(), frames::StopBurstFrames));
    endTestQuietly();
    Command7->setEnabled(true);
    setMenuEnabled(true);
    Command8->setEnabled(false);
    setReady();
}

void DiagnosticsWindow::StartLightSensor()
{
    StartDiagnosticTest(Test::LightSensor, QStringLiteral("T80500"), Command9);
}

// --- outputs

void DiagnosticsWindow::StartOutputTest()
{
    if (!StartDiagnosticTest(Test::OutputTest, QStringLiteral("T80300"), Command14)) return;
    // All twelve, the hidden ones too: they work from the start on.
    for (QPushButton* b : OutputButtons) b->setEnabled(true);
}

void DiagnosticsWindow::SendOutputToggle(int outputNumber)
{
    // Each press writes one switch frame paced by the link's pacing count.
    writeFrames(frames::OutputSwitchFrame(outputNumber, link_.pacingCount()));
}

void DiagnosticsWindow::StopOutputTest()
{
    // Stop frames first, then the quiet end and the buttons as before the test.
    writeFrames(frames::OutputTestStopFrames(link_.pacingCount()));
    endTestQuietly();
    Command14->setEnabled(true);
    Command27->setEnabled(false);
    setMenuEnabled(true);
    setReady();
    for (QPushButton* b : OutputButtons) b->setEnabled(false);
}

// ---------------------------------------------------------------- what the module link shows

void DiagnosticsWindow::stepProgress()
{
    // More lines than the bar counts keep it full.
    if (ProgressBar1->value() < ProgressBar1->maximum()) ProgressBar1->setValue(ProgressBar1->value() + 1);
}

void DiagnosticsWindow::showLineLevel(int level) { Label1->setText(QString::number(level)); }

void DiagnosticsWindow::addButtonEvent(const QString& historyEntry, int buttonNumber)
{
    // The box keeps its text (the heading) while lines are added.
    const QString text = Combo1->currentText();
    // Adding an item can change the edit text, so the saved text is put back after.
    Combo1->addItem(historyEntry);
    Combo1->setEditText(text);
    Label5->setText(QString::number(buttonNumber));
}

void DiagnosticsWindow::showLightSensor(const QString& reading) { Label8->setText(reading); }

void DiagnosticsWindow::showMasterTime(const QString& time) { Label11->setText(time); }

void DiagnosticsWindow::showMasterDate(const QString& date, const QString& weekday)
{
    Label12->setText(date);
    Label13->setText(weekday);
}

// The link enables a stop button only once the module has taken the test.
void DiagnosticsWindow::enableStop(DiagnosticStop stop)
{
    switch (stop) {
    case DiagnosticStop::OutputTest: Command27->setEnabled(true); break;
    case DiagnosticStop::ButtonTest: Command8->setEnabled(true); break;
    case DiagnosticStop::DetectorTest: Command29->setEnabled(true); break;
    }
}

void DiagnosticsWindow::finishTest(DiagnosticFinish finish)
{
    ProgressBar1->hide();
    setReady();
    switch (finish) {
    case DiagnosticFinish::LineStatus:
        running_ = Test::None;
        Command6->setEnabled(true);
        setMenuEnabled(true);
        break;
    case DiagnosticFinish::LightSensor:
        running_ = Test::None;
        Command9->setEnabled(true);
        setMenuEnabled(true);
        break;
    // The clock case leaves the menu disabled, so the page can only be left with its own button.
    case DiagnosticFinish::Clock:
        // The request is over; the page is left with "Verlaten" or after
        // a synchronisation.
        running_ = Test::None;
        Command11->setEnabled(true);
        break;
    }
}
