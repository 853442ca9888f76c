// The diagnostics window on a module link in memory: its pages, its tests'
// starts and ends, the frames it writes and the detector lists.

#include "FakeDiagnosticsLink.h"
#include "diagnostics/DetectorSettings.h"
#include "diagnostics/DiagnosticsPlan.h"
#include "diagnostics/DiagnosticsWindow.h"
#include "link/decoders/RecordingLinkView.h"
#include "link/dispatch/AnswerDispatcher.h"
#include "link/image/ModuleStore.h"
#include "link/image/ModuleType.h"
#include "platform/MessageBox.h"
#include "support/TestInstallFolder.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The main window's side of the answer handling, with the diagnostics window open.
struct WindowLinkView : RecordingLinkView {
    // The observer the answer dispatcher feeds; answer() points it at the open window.
    DiagnosticsObserver* window = nullptr;
    DiagnosticsObserver* diagnostics() override { return window; }
};

// Each test builds the window straight on a ModuleStore and a FakeDiagnosticsLink, which records
// what the window starts, stops and writes. Module answers come through a real AnswerDispatcher.
class DiagnosticsWindowTest : public ::testing::Test {
protected:
    // A window opened as the panel button of the kind opens it.
    DiagnosticsWindow& open(int type, int language = 1, Cell version = Cell(79))
    {
        // The store gets the kind, language and version the way the panel leaves them, since the
        // window reads the store while it runs.
        store.ModuleTypeCode = type;
        store.settings.LanguageCode = language;
        store.ModuleVersion = version;
        diagnostics::Opening o;
        o.typeCode = type;
        o.language = language;
        o.moduleVersion = version;
        // The alarm plan goes by the alarm image's version cell, which is why openDetectorPage
        // sets that cell before calling open.
        o.alarmVersion = store.AlarmImage[detectors::VersionCell];
        o.address = "C";
        // A new window replaces and destroys the previous one, so tests that loop over kinds or
        // languages get a fresh window on each pass.
        window = std::make_unique<DiagnosticsWindow>(store, link);
        window->prepare(type == ModuleType::Alarm ? diagnostics::planAlarmDiagnostics(o)
                                                  : diagnostics::planDiagnostics(o));
        // The window's clock returns pcClock, Sunday 2014-02-02 at 09:05:30, which fixes the clock
        // texts.
        window->setClock([this] { return pcClock; });
        window->show();
        return *window;
    }

    // An alarm module of version 6.5 with `count` detectors, its detector page shown.
    DiagnosticsWindow& openDetectorPage(int count = 5, int version = 65)
    {
        // The version and detector count must be in the alarm image before open builds the plan
        // and the window.
        store.AlarmImage.set(detectors::VersionCell, Cell(version));
        store.AlarmImage.set(detectors::DetectorCountCell, Cell(count));
        DiagnosticsWindow& w = open(ModuleType::Alarm);
        // Command4 opens the fourth page, which for an alarm is the detector page.
        w.Command4->click();
        return w;
    }

    // The module's answer lines, through the real answer handling, into the window.
    void answer(std::initializer_list<const char*> lines)
    {
        // Set on each call, because open may have replaced the window since the last one.
        view.window = window.get();
        // A new dispatcher on each call; beginTransfer starts a fresh transfer for
        // store.PendingCommand, which the test sets beforehand.
        AnswerDispatcher dispatcher(store, view);
        dispatcher.setClock([this] { return pcClock.time(); });
        // Deferred work is dropped, so only what the dispatcher does at once reaches the window.
        dispatcher.setDeferral([](std::function<void()>) {});
        dispatcher.beginTransfer();
        for (const char* l : lines) dispatcher.handleAnswerLine(QString::fromLatin1(l));
    }

    bool menuEnabled() const
    {
        const DiagnosticsWindow& w = *window;
        // The menu counts as enabled when its frame, the close button and the first page button
        // all are.
        return w.Frame2->isEnabled() && w.Command1->isEnabled() && w.Command2->isEnabled();
    }

    static void pick(QComboBox* list, int index)
    {
        // setCurrentIndex alone does not emit activated, which Qt keeps for a user's choice, so
        // the signal is sent by hand to act like a pick.
        list->setCurrentIndex(index);
        emit list->activated(index);
    }

    ModuleStore store;
    FakeDiagnosticsLink link;
    WindowLinkView view;
    // The fixed PC time falls on a Sunday, so the weekday texts are 1.
    QDateTime pcClock{QDate(2014, 2, 2), QTime(9, 5, 30)};
    std::unique_ptr<DiagnosticsWindow> window;
};

TEST_F(DiagnosticsWindowTest, LoadStepFillsTheListsAndShowsNoPage)
{
    DiagnosticsWindow& w = open(ModuleType::Relay);
    EXPECT_EQ(w.objectName(), "Form5");
    EXPECT_TRUE(w.Label3->isVisible());
    EXPECT_EQ(w.Label3->text(), "Diagnose");
    for (QGroupBox* page : {w.Frame3, w.Frame4, w.Frame5, w.Frame6, w.Frame9, w.Frame10})
        EXPECT_FALSE(page->isVisible());
    EXPECT_TRUE(w.Text1->text().isEmpty());
    EXPECT_TRUE(w.Text1->isReadOnly());
    EXPECT_FALSE(w.ProgressBar1->isVisible());
    // Row n uses level list Combo(n+13), condition list Combo(n+1), number label Label(26+n),
    // state Label(38+n) and measured value Label(50+n). Row 1 is therefore Combo14, Combo2,
    // Label27, Label39 and Label51.
    for (int n = 1; n <= 12; ++n) {
        auto* level = w.findChild<QComboBox*>(QStringLiteral("Combo%1").arg(n + 13));
        auto* condition = w.findChild<QComboBox*>(QStringLiteral("Combo%1").arg(n + 1));
        ASSERT_TRUE(level && condition) << n;
        // Each level list holds 410 levels, with 500 at item 184, and each condition list holds
        // "<" and ">".
        EXPECT_EQ(level->count(), 410);
        EXPECT_EQ(level->itemText(184), "500");
        EXPECT_EQ(condition->count(), 2);
        EXPECT_EQ(condition->itemText(1), ">");
        // Every list stays disabled until its detector's settings have come.
        EXPECT_FALSE(level->isEnabled());
        EXPECT_FALSE(condition->isEnabled());
        EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Label%1").arg(26 + n))->text(), QString::number(n));
        EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Label%1").arg(38 + n))->text(), "---");
        EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Label%1").arg(50 + n))->text(), "-");
    }
    EXPECT_TRUE(link.writes.empty());  // opening sends nothing
    EXPECT_TRUE(link.started.isEmpty());
}

TEST_F(DiagnosticsWindowTest, NeitherEscNorTheWindowCloseCloseIt)
{
    DiagnosticsWindow& w = open(ModuleType::Master);
    // Esc and close() both leave the window open, and its frame has no close button; only Command1
    // closes it.
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
    w.close();
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.windowFlags() & Qt::WindowCloseButtonHint);
    w.Command1->click();
    EXPECT_FALSE(w.isVisible());
}

TEST_F(DiagnosticsWindowTest, EveryCaptionHasRoomInBothLanguages)
{
    // The longest captions: the master's menu and clock page, in French too.
    for (int language : {1, 2}) {
        DiagnosticsWindow& w = open(ModuleType::Master, language);
        for (int page : {3, 4, 5}) {
            w.ShowDiagnosticsPage(page);
            QApplication::processEvents();
            // Every visible button must be at least 16 pixels wider than its caption;
            // processEvents first lets the page's layout take effect.
            for (QPushButton* b : w.findChildren<QPushButton*>()) {
                if (!b->isVisible()) continue;
                const int caption = b->fontMetrics().horizontalAdvance(b->text());
                EXPECT_GE(b->width(), caption + 16) << language << " " << b->objectName().toStdString();
            }
        }
    }
}

TEST_F(DiagnosticsWindowTest, OutputPageShowsTheOutputsOfTheKind)
{
    struct Case {
        int type;
        int shown;
    } cases[] = {{ModuleType::Relay, 12}, {ModuleType::DcRelay, 12}, {ModuleType::Dimmer, 4}, {ModuleType::Lumora, 8}};
    for (const Case& c : cases) {
        DiagnosticsWindow& w = open(c.type);
        w.Command4->click();
        EXPECT_TRUE(w.Frame9->isVisible());
        EXPECT_FALSE(w.Label3->isVisible());
        // All twelve buttons exist for every kind, but only as many as the kind has are shown, and
        // none can be pressed before a test starts.
        for (int k = 0; k < 12; ++k) {
            EXPECT_EQ(w.OutputButtons[k]->isVisible(), k < c.shown) << c.type << " " << k;
            EXPECT_FALSE(w.OutputButtons[k]->isEnabled());
        }
        EXPECT_FALSE(w.Command27->isEnabled());
    }
}

TEST_F(DiagnosticsWindowTest, HistoryBoxKeepsItsHeading)
{
    for (int language : {1, 2}) {
        DiagnosticsWindow& w = open(ModuleType::Master, language);
        const QString heading = language == 1 ? "Historiek" : "Historique";
        w.Command3->click();
        w.Command7->click();
        EXPECT_EQ(w.Combo1->currentText(), heading);
        // The event goes into the list, while the current text stays the heading.
        w.addButtonEvent("Tijd: 10:00:00  Knop: 3", 3);
        EXPECT_EQ(w.Combo1->currentText(), heading);
        // Typing into the editable list and then deleting its text both leave the heading in place
        // and add no entry.
        QTest::keyClicks(w.Combo1->lineEdit(), "xyz");
        EXPECT_EQ(w.Combo1->currentText(), heading);
        w.Combo1->lineEdit()->selectAll();
        QTest::keyClick(w.Combo1->lineEdit(), Qt::Key_Delete);
        EXPECT_EQ(w.Combo1->currentText(), heading);
        EXPECT_EQ(w.Combo1->count(), 1);

        // Showing the page again empties the history, its text and the number.
        w.StopButtonTest();
        w.Command3->click();
        EXPECT_EQ(w.Combo1->count(), 0);
        EXPECT_TRUE(w.Combo1->currentText().isEmpty());
        EXPECT_TRUE(w.Label5->text().isEmpty());
    }
}

TEST_F(DiagnosticsWindowTest, LineStatusTestLocksTheWindowUntilItsEnd)
{
    DiagnosticsWindow& w = open(ModuleType::Relay);
    w.Command2->click();
    w.Command6->click();
    // The line status test starts its transfer with T80100.
    EXPECT_EQ(link.started, QStringList{"T80100"});
    EXPECT_FALSE(w.Command6->isEnabled());
    EXPECT_FALSE(menuEnabled());

    // The bar's maximum is the count passed with the status text.
    w.showTestStatus("Scanning ingangslijn...", 11);
    EXPECT_TRUE(w.ProgressBar1->isVisible());
    EXPECT_EQ(w.ProgressBar1->maximum(), 11);
    store.PendingCommand = "T80100";
    // Two readings: the label shows the last one, and the bar stands at 2, one step per reading.
    answer({"M80000", "T10345", "T09990"});
    EXPECT_EQ(w.Label1->text(), "-10");
    EXPECT_EQ(w.ProgressBar1->value(), 2);
    // Stepping past the maximum leaves the bar at 11.
    for (int i = 0; i < 20; ++i) w.stepProgress();  // more readings than the bar counts
    EXPECT_EQ(w.ProgressBar1->value(), 11);

    // The module's "STOP" ends the test and unlocks the window.
    answer({"STOP"});
    EXPECT_EQ(w.Text1->text(), "Ready");
    EXPECT_FALSE(w.ProgressBar1->isVisible());
    EXPECT_TRUE(w.Command6->isEnabled());
    EXPECT_TRUE(menuEnabled());
    w.transferEnded(false);  // the end of that transfer changes nothing more
    EXPECT_EQ(w.Text1->text(), "Ready");
}

TEST_F(DiagnosticsWindowTest, TestWhoseTransferEndsWithoutItsEndIsGivenUp)
{
    using W = DiagnosticsWindow;
    struct Case {
        int type;
        int page;
        QPushButton* W::*start;
        QPushButton* W::*stop;  // what the test's end must leave disabled
    } cases[] = {
        {ModuleType::Relay, 2, &W::Command6, &W::Command27},   {ModuleType::Relay, 3, &W::Command7, &W::Command8},
        {ModuleType::Master, 4, &W::Command9, &W::Command8},   {ModuleType::Master, 5, &W::Command10, &W::Command12},
        {ModuleType::Lumora, 4, &W::Command14, &W::Command27}, {ModuleType::Alarm, 4, &W::Command28, &W::Command29},
    };
    for (const Case& c : cases) {
        DiagnosticsWindow& w = open(c.type);
        w.ShowDiagnosticsPage(c.page);
        QPushButton* start = w.*c.start;
        start->click();
        // The click must have started a test, or the rest of the case would prove nothing.
        ASSERT_NE(w.runningTest(), DiagnosticsWindow::Test::None) << start->objectName().toStdString();
        // A time-out, a refused module or a lost port: the link's transfer is over.
        w.transferEnded(false);
        EXPECT_EQ(w.runningTest(), DiagnosticsWindow::Test::None);
        EXPECT_TRUE(start->isEnabled()) << start->objectName().toStdString();
        EXPECT_TRUE(menuEnabled()) << start->objectName().toStdString();
        EXPECT_EQ(w.Text1->text(), "Test afgebroken");
        // The test's stop button is disabled again, along with the detector update and every
        // output button.
        EXPECT_FALSE((w.*c.stop)->isEnabled()) << start->objectName().toStdString();
        EXPECT_FALSE(w.Command30->isEnabled());
        for (QPushButton* b : w.OutputButtons) EXPECT_FALSE(b->isEnabled());
    }
}

TEST_F(DiagnosticsWindowTest, TestTheUserEndsOutlivesTheModulesEndOfReading)
{
    DiagnosticsWindow& w = open(ModuleType::Relay);
    w.Command3->click();
    w.Command7->click();
    // enableStop marks that the module took the test, which leaves its end to the user's stop.
    w.enableStop(DiagnosticStop::ButtonTest);
    w.transferEnded(true);  // the module said "STOP"; the port is open
    EXPECT_EQ(w.runningTest(), DiagnosticsWindow::Test::ButtonTest);
    EXPECT_TRUE(w.Command8->isEnabled());
    EXPECT_FALSE(menuEnabled());
    w.Command8->click();
    // The stop writes fifty stop frames, each as its own write.
    EXPECT_EQ(link.bytes(), QByteArray("T99999\n\r").repeated(50));
    EXPECT_EQ(link.writes.size(), 50u);
    EXPECT_TRUE(menuEnabled());
    EXPECT_EQ(w.Text1->text(), "Ready");
}

TEST_F(DiagnosticsWindowTest, PortThatWillNotOpenLeavesTheWindowIdle)
{
    // The fake link refuses to start, so the click must leave no test running.
    link.startSucceeds = false;
    DiagnosticsWindow& w = open(ModuleType::Master);
    w.Command2->click();
    w.Command6->click();
    EXPECT_EQ(w.runningTest(), DiagnosticsWindow::Test::None);
    EXPECT_TRUE(w.Command6->isEnabled());
    EXPECT_TRUE(menuEnabled());
}

TEST_F(DiagnosticsWindowTest, EscGivesUpATestThatHasNoStopYet)
{
    DiagnosticsWindow& w = open(ModuleType::Relay);
    w.Command3->click();
    w.Command7->click();
    ASSERT_TRUE(link.running);
    // Before enableStop, Esc stops the link once and gives up the test, while the window stays
    // open.
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_EQ(link.stops, 1);
    EXPECT_EQ(w.runningTest(), DiagnosticsWindow::Test::None);
    EXPECT_TRUE(w.Command7->isEnabled());
    EXPECT_TRUE(w.isVisible());

    // Once the module took it, its own "Stop" ends it; Esc does nothing.
    w.Command7->click();
    w.enableStop(DiagnosticStop::ButtonTest);
    // After enableStop, Esc neither stops the link again nor ends the test.
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_EQ(link.stops, 1);
    EXPECT_EQ(w.runningTest(), DiagnosticsWindow::Test::ButtonTest);
}

TEST_F(DiagnosticsWindowTest, OutputTestSwitchesOutputsAndStopsWithTwentyFrames)
{
    // A pacing of 150 makes the waits inside a switch 151 microseconds.
    link.pacing = 150;
    DiagnosticsWindow& w = open(ModuleType::Dimmer);
    w.Command4->click();
    w.Command14->click();
    EXPECT_EQ(link.started, QStringList{"T80300"});
    for (QPushButton* b : w.OutputButtons) EXPECT_TRUE(b->isEnabled());  // the hidden ones too
    EXPECT_FALSE(w.Command27->isEnabled());
    w.OutputButtons[2]->click();  // before the acknowledgement
    w.enableStop(DiagnosticStop::OutputTest);
    EXPECT_TRUE(w.Command27->isEnabled());
    // Index 9 goes out as three pieces after the three from the earlier click, making six writes.
    w.SendOutputToggle(9);
    ASSERT_EQ(link.writes.size(), 6u);
    EXPECT_EQ(link.writes[3].piece.bytes, "T");
    EXPECT_EQ(link.writes[4].piece.bytes, "0");
    EXPECT_EQ(link.writes[5].piece.bytes, "9\n\r");
    EXPECT_EQ(link.writes[4].piece.waitAfterUs, 151);

    link.writes.clear();
    w.Command27->click();
    // The output stop goes out as one hundred single-byte writes, and the link's transfer is then
    // stopped once.
    EXPECT_EQ(link.writes.size(), 100u);
    EXPECT_EQ(link.bytes(), QByteArray("T99\n\r").repeated(20));
    EXPECT_EQ(link.stops, 1);
    EXPECT_EQ(w.Text1->text(), "Ready");
    EXPECT_TRUE(w.Command14->isEnabled());
    EXPECT_FALSE(w.Command27->isEnabled());
    for (QPushButton* b : w.OutputButtons) EXPECT_FALSE(b->isEnabled());
    EXPECT_TRUE(menuEnabled());
}

TEST_F(DiagnosticsWindowTest, DirectFrameOnAClosedPortSaysSo)
{
    MessageCapture messages;
    DiagnosticsWindow& w = open(ModuleType::Relay);
    w.Command4->click();
    w.Command14->click();
    // With the port reported closed, pressing an output button gives a single message about the
    // port not being open.
    link.portOpen = false;
    w.OutputButtons[0]->click();
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].contains("niet open"));
}

// --- clock page

TEST_F(DiagnosticsWindowTest, ClockRequestShowsTheMastersClockAndKeepsThePageUntilLeft)
{
    DiagnosticsWindow& w = open(ModuleType::Master);
    w.Command5->click();
    // A fresh clock page offers only the request button.
    EXPECT_TRUE(w.Command10->isEnabled());
    EXPECT_FALSE(w.Command11->isEnabled());
    w.Command10->click();
    EXPECT_EQ(link.started, QStringList{"T80300"});
    // Leaving with Command12 is possible as soon as the request runs, while the menu stays locked.
    EXPECT_TRUE(w.Command12->isEnabled());
    EXPECT_FALSE(menuEnabled());
    w.showTestStatus("Opvragen klok...", 2);
    store.PendingCommand = "T80300";
    // The third clock line goes beyond the two lines the bar counts and leaves the bar at 2;
    // "STOP" ends the request.
    answer({"M80000", "T0905", "T02021401", "T9999", "STOP"});
    EXPECT_EQ(w.Label11->text(), "09:05");
    EXPECT_EQ(w.Label12->text(), "02-02-2014");
    EXPECT_EQ(w.Label13->text(), "1");
    EXPECT_EQ(w.ProgressBar1->value(), 2);  // a third line does not overrun the bar
    EXPECT_EQ(w.Text1->text(), "Ready");
    EXPECT_TRUE(w.Command11->isEnabled());
    EXPECT_FALSE(w.Command10->isEnabled());
    // After the answer, the page stays locked until it is left or synchronised.
    EXPECT_FALSE(menuEnabled());

    // Command11 enables the synchronisation, and ShowPcClockTick then fills the PC clock labels
    // from pcClock.
    w.Command11->click();
    EXPECT_TRUE(w.Command13->isEnabled());
    w.ShowPcClockTick();
    EXPECT_EQ(w.Label14->text(), "09:05:30");
    EXPECT_EQ(w.Label15->text(), "02-02-2014");
    EXPECT_EQ(w.Label16->text(), "1");

    // Synchronising unlocks the menu at once. The test waits for the caption "OK" before checking
    // the time frame and the date frame at least 15 ms after it.
    w.Command13->click();
    EXPECT_TRUE(menuEnabled());
    EXPECT_TRUE(w.Command10->isEnabled());
    EXPECT_FALSE(w.Command12->isEnabled());
    EXPECT_EQ(w.Text1->text(), "Versturen klok...");
    ASSERT_TRUE(waitUntil([&] { return w.Command13->text() == "OK"; }, 2000));
    ASSERT_EQ(link.writes.size(), 2u);
    EXPECT_EQ(link.writes[0].piece.bytes, "T09051\n\r");
    EXPECT_EQ(link.writes[1].piece.bytes, "T020214\n\r");
    EXPECT_GE(link.writes[1].atMs - link.writes[0].atMs, 15);
    EXPECT_FALSE(w.Command13->isEnabled());
    EXPECT_FALSE(w.ProgressBar1->isVisible());
    // The PC clock timer has stopped once the clock has been sent.
    EXPECT_FALSE(w.Timer2->isActive());
    EXPECT_EQ(w.Text1->text(), "Ready");

    // Showing the page again empties it.
    w.Command5->click();
    for (QLabel* l : {w.Label11, w.Label12, w.Label13, w.Label14, w.Label15, w.Label16})
        EXPECT_TRUE(l->text().isEmpty());
    // The synchronise button gets its caption back.
    EXPECT_EQ(w.Command13->text(), "Synchroniseren");
    EXPECT_FALSE(w.Command11->isEnabled());
}

TEST_F(DiagnosticsWindowTest, LeavingTheClockPageEndsTheRequestAndStopsTheMaster)
{
    DiagnosticsWindow& w = open(ModuleType::Master);
    w.Command5->click();
    w.Command10->click();
    ASSERT_TRUE(link.running);
    // Leaving while the request runs stops that transfer first and reopens the link once. It then
    // writes fifty stop frames, each followed by a 1000 µs wait.
    w.Command12->click();
    EXPECT_EQ(link.stops, 1);  // the request first
    EXPECT_EQ(link.reopens, 1);
    ASSERT_EQ(link.writes.size(), 50u);
    for (const auto& write : link.writes) {
        EXPECT_EQ(write.piece.bytes, "T99999\n\r");
        EXPECT_EQ(write.piece.waitAfterUs, 1000);
    }
    EXPECT_TRUE(menuEnabled());
    EXPECT_TRUE(w.Command10->isEnabled());
    EXPECT_FALSE(w.Frame6->isVisible());
    // The plan's info text takes the place of the page.
    EXPECT_TRUE(w.Label3->isVisible());
    EXPECT_EQ(w.runningTest(), DiagnosticsWindow::Test::None);
}

// --- detector page

TEST_F(DiagnosticsWindowTest, FirstDetectorLineFillsItsRowWithoutAMark)
{
    for (int language : {1, 2}) {
        DiagnosticsWindow& w = openDetectorPage();
        // The language is changed after opening, because the state texts are picked in the store's
        // language as each line comes.
        store.settings.LanguageCode = language;
        EXPECT_FALSE(w.Command29->isEnabled());
        EXPECT_FALSE(w.Label65->isVisible());
        w.Command28->click();
        EXPECT_EQ(link.started.last(), "T80400");
        // The legend and the stop button appear when the test starts.
        EXPECT_TRUE(w.Label65->isVisible());
        EXPECT_TRUE(w.Command29->isEnabled());
        store.PendingCommand = "T80400";
        // The line for detector index 3 fills row 4: state Label42, measured Label54, condition
        // Combo5 and level Combo17.
        answer({"M80000", "D0300012301611"});
        QLabel* state = w.findChild<QLabel*>("Label42");
        EXPECT_EQ(state->text(), language == 1 ? "Rust" : "Fermé");
        EXPECT_EQ(state->palette().color(QPalette::Window), QColor(192, 255, 192));
        EXPECT_EQ(w.findChild<QLabel*>("Label54")->text(), "123");
        QComboBox* condition = w.findChild<QComboBox*>("Combo5");
        QComboBox* level = w.findChild<QComboBox*>("Combo17");
        EXPECT_EQ(condition->currentText(), ">");
        EXPECT_EQ(level->currentText(), "160");
        EXPECT_TRUE(condition->isEnabled());
        EXPECT_TRUE(level->isEnabled());
        // The store keeps the twelve levels at 0 to 11 and the twelve codes at 12 to 23, so row 4
        // has its level at 3 and its code at 15.
        EXPECT_EQ(store.DetectorTestSettings[3], 160);
        EXPECT_EQ(store.DetectorTestSettings[15], 11);
        // Values the module sent count as no change, so neither list is marked.
        EXPECT_FALSE(DiagnosticsWindow::hasChangedMark(condition));
        EXPECT_FALSE(DiagnosticsWindow::hasChangedMark(level));
        // Later lines refresh state and value only.
        answer({"D0310045002500"});
        EXPECT_EQ(state->text(), language == 1 ? "TRIGGER!" : "Ouvert");
        // A triggered state turns the label red, where rest was green.
        EXPECT_EQ(state->palette().color(QPalette::Window), QColor(255, 128, 128));
        EXPECT_EQ(w.findChild<QLabel*>("Label54")->text(), "450");
        EXPECT_EQ(level->currentText(), "160");
        // The test is stopped before the next pass opens a new window.
        w.StopDetectorTest();
    }
}

TEST_F(DiagnosticsWindowTest, PicksMoveTheCodeAndMarkTheList)
{
    DiagnosticsWindow& w = openDetectorPage();
    w.Command28->click();
    store.PendingCommand = "T80400";
    answer({"M80000", "D0000012301611"});
    QComboBox* condition = w.ConditionLists[0];
    QComboBox* level = w.LevelLists[0];

    // Picking level 40 stores it and turns the code from 11 to 1. In these cases the code's first
    // digit follows the level's range (0 for 40, 1 for 160, 2 for 520) and its last digit the
    // condition.
    pick(level, level->findText("40"));
    EXPECT_EQ(store.DetectorTestSettings[0], 40);
    EXPECT_EQ(store.DetectorTestSettings[12], 1);
    EXPECT_TRUE(DiagnosticsWindow::hasChangedMark(level));
    // A changed list is marked with a pink base colour.
    EXPECT_EQ(level->palette().color(QPalette::Base), QColor(255, 192, 192));
    EXPECT_FALSE(DiagnosticsWindow::hasChangedMark(condition));
    pick(level, level->findText("520"));
    EXPECT_EQ(store.DetectorTestSettings[12], 21);
    pick(condition, 0);
    // Picking "<" clears the last digit, so 21 becomes 20.
    EXPECT_EQ(store.DetectorTestSettings[12], 20);
    EXPECT_TRUE(DiagnosticsWindow::hasChangedMark(condition));

    // Typing puts the stored values back.
    QTest::keyClicks(level->lineEdit(), "7");
    // The stored level 520 comes back at once.
    EXPECT_EQ(level->currentText(), "520");
    QTest::keyClicks(condition->lineEdit(), "x");
    EXPECT_EQ(condition->currentText(), "<");

    // A row whose settings have not come: the pick changes the code, no mark.
    pick(w.ConditionLists[1], 1);
    EXPECT_EQ(store.DetectorTestSettings[13], 1);
    EXPECT_FALSE(DiagnosticsWindow::hasChangedMark(w.ConditionLists[1]));
    QTest::keyClicks(w.LevelLists[1]->lineEdit(), "12");
    // Typing into that row's level list brings back its empty text.
    EXPECT_TRUE(w.LevelLists[1]->currentText().isEmpty());
}

TEST_F(DiagnosticsWindowTest, LevelOnARangeBorderKeepsTheCodeOnAConditionPick)
{
    DiagnosticsWindow& w = openDetectorPage();
    w.Command28->click();
    store.PendingCommand = "T80400";
    answer({"M80000", "D0200012303111"});       // level 310, ">"
    // A level of 155 sits on a range border, so picking "<" leaves the code at 11.
    store.DetectorTestSettings[2] = Cell(155);  // only a module sends such a level
    pick(w.ConditionLists[2], 0);
    EXPECT_EQ(store.DetectorTestSettings[14], 11);
}

TEST_F(DiagnosticsWindowTest, UpdateWaitsForEveryRowItSendsThenSendsThemTimed)
{
    DiagnosticsWindow& w = openDetectorPage(5);
    w.Command28->click();
    EXPECT_FALSE(w.Command30->isEnabled());  // nothing of this module yet
    store.PendingCommand = "T80400";
    answer({"M80000", "D0000010001611", "D0100010001500", "D0200010002021", "D0300010000400"});
    EXPECT_FALSE(w.Command30->isEnabled());  // detector 5 still missing
    answer({"D0400010015001"});
    ASSERT_TRUE(w.Command30->isEnabled());
    // A changed level on row 2, for the update to send.
    pick(w.LevelLists[1], w.LevelLists[1]->findText("500"));
    ASSERT_TRUE(DiagnosticsWindow::hasChangedMark(w.LevelLists[1]));

    link.writes.clear();
    // Update locks its own button, the stop button, the legend and the lists. It shows the bar for
    // five rows and writes the fifty update frames at once.
    w.Command30->click();
    EXPECT_FALSE(w.Command30->isEnabled());
    EXPECT_FALSE(w.Command29->isEnabled());
    EXPECT_FALSE(w.Label65->isVisible());
    EXPECT_TRUE(w.ProgressBar1->isVisible());
    EXPECT_EQ(w.ProgressBar1->maximum(), 5);
    EXPECT_EQ(w.Text1->text(), "Update condities en niveau's...");
    for (QComboBox* list : w.ConditionLists) EXPECT_FALSE(list->isEnabled());
    ASSERT_EQ(link.writes.size(), 50u);
    for (const auto& write : link.writes) EXPECT_EQ(write.piece.bytes, "T88888\n\r");

    // The five setting frames follow on a timer.
    ASSERT_TRUE(waitUntil([&] { return !w.updatingDetectors(); }, 5000));
    ASSERT_EQ(link.writes.size(), 55u);
    // Row 2 carries the picked level 500 as "A0105010", and the other rows repeat what the module
    // sent.
    const char* expected[] = {"A0001611\n\r", "A0105010\n\r", "A0202021\n\r", "A0300400\n\r", "A0415001\n\r"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(link.writes[50 + i].piece.bytes, expected[i]);
    // Each setting frame comes at least 95 ms after the one before it, and the first at least 95
    // ms after the update burst.
    for (int i = 1; i < 5; ++i) EXPECT_GE(link.writes[50 + i].atMs - link.writes[49 + i].atMs, 95) << i;
    EXPECT_GE(link.writes[50].atMs - link.writes[49].atMs, 95);  // the first tick 100 ms after the press

    // After the update the marks are gone, and the lists of the five counted detectors are enabled
    // again. Every detector state is back to 0.
    EXPECT_FALSE(DiagnosticsWindow::hasChangedMark(w.LevelLists[1]));
    for (int n = 1; n <= 12; ++n) EXPECT_EQ(w.LevelLists[n - 1]->isEnabled(), n <= 5) << n;
    for (const Cell& state : store.DetectorStates) EXPECT_EQ(state, 0);
    EXPECT_TRUE(w.Command29->isEnabled());
    EXPECT_TRUE(w.Label65->isVisible());
    EXPECT_FALSE(w.ProgressBar1->isVisible());
    EXPECT_EQ(w.Text1->text(), "Detectoren test...");
    // "Update" again once the module has sent what it holds now.
    EXPECT_FALSE(w.Command30->isEnabled());
    answer({"D0000010001611", "D0100010001500", "D0200010002021", "D0300010000400", "D0400010015001"});
    EXPECT_TRUE(w.Command30->isEnabled());

    w.Command29->click();
    // Stopping adds fifty stop frames to the 55 writes, making 105.
    EXPECT_EQ(link.writes.size(), 105u);
    EXPECT_EQ(w.Text1->text(), "Ready");
    EXPECT_TRUE(w.Command28->isEnabled());
    EXPECT_FALSE(w.Command29->isEnabled());
    EXPECT_FALSE(w.Command30->isEnabled());
    EXPECT_FALSE(w.Label65->isVisible());
    EXPECT_TRUE(menuEnabled());
}

TEST_F(DiagnosticsWindowTest, FirstLineCutShortIsNoArrivalOfItsRow)
{
    DiagnosticsWindow& w = openDetectorPage(5);
    // Row 5 settings left in the store by another module: the level at 4 and the code at 16.
    store.DetectorTestSettings[4] = Cell(40);  // left by another module
    store.DetectorTestSettings[16] = Cell(1);
    w.Command28->click();
    store.PendingCommand = "T80400";
    answer({"M80000", "D0000010001611", "D0100010001500", "D0200010002021", "D0300010000400"});
    // Detector 5's first line stops after its state: no condition, no level.
    answer({"D04000"});
    EXPECT_FALSE(w.Command30->isEnabled()) << "Update would send what detector 5 never sent";
    // The leftover level is not shown before the row's own settings come.
    EXPECT_TRUE(w.LevelLists[4]->currentText().isEmpty());

    // Its next whole line fills the row; then every row has come.
    answer({"D0400012315001"});
    EXPECT_EQ(w.LevelLists[4]->currentText(), "150");
    EXPECT_EQ(w.ConditionLists[4]->currentText(), ">");
    EXPECT_EQ(store.DetectorTestSettings[4], 150);
    EXPECT_EQ(store.DetectorTestSettings[16], 1);
    // The whole line also sets the row's state to 1.
    EXPECT_EQ(store.DetectorStates[4], 1);
    EXPECT_FALSE(DiagnosticsWindow::hasChangedMark(w.LevelLists[4]));
    ASSERT_TRUE(w.Command30->isEnabled());
    // Later lines of the row leave its settings alone again.
    answer({"D0400077000000"});
    EXPECT_EQ(w.LevelLists[4]->currentText(), "150");
    EXPECT_EQ(w.MeasuredLabels[4]->text(), "770");
    EXPECT_TRUE(w.Command30->isEnabled());
    w.StopDetectorTest();
}

TEST_F(DiagnosticsWindowTest, DetectorCountOutsideTheTableNeverOverrunsIt)
{
    // No detectors: nothing to send, "Update" never offered.
    {
        DiagnosticsWindow& w = openDetectorPage(0);
        w.Command28->click();
        store.PendingCommand = "T80400";
        answer({"M80000", "D0000010001611"});
        EXPECT_FALSE(w.Command30->isEnabled());
        w.StopDetectorTest();
    }
    // Above twelve counts as twelve.
    DiagnosticsWindow& w = openDetectorPage(40);
    w.Command28->click();
    store.PendingCommand = "T80400";
    for (int d = 0; d < 12; ++d) {
        // Builds one line per row with the index in two digits (100 + 5 gives "105", cut to "05")
        // and a last digit that alternates between 0 and 1.
        const QByteArray line = "D" + QByteArray::number(100 + d).right(2) + "000100016" + (d % 2 ? "11" : "10");
        answer({line.constData()});
    }
    ASSERT_TRUE(w.Command30->isEnabled());
    link.writes.clear();
    w.Command30->click();
    ASSERT_TRUE(waitUntil([&] { return !w.updatingDetectors(); }, 5000));
    // Fifty update frames and twelve setting frames make 62 writes, and the last is for index 11.
    EXPECT_EQ(link.writes.size(), 62u);
    EXPECT_EQ(link.writes.back().piece.bytes.left(3), "A11");
}

TEST_F(DiagnosticsWindowTest, OlderAlarmModulesShowTheStatesOnly)
{
    DiagnosticsWindow& w = openDetectorPage(5, 64);
    EXPECT_FALSE(w.Frame11->isVisible());
    EXPECT_FALSE(w.Command30->isVisible());
    w.Command28->click();
    // Version 6.4 starts the state-only test with T80300.
    EXPECT_EQ(link.started.last(), "T80300");
    store.PendingCommand = "T80300";
    answer({"M80000", "D001"});
    EXPECT_EQ(w.StateLabels[0]->text(), "TRIGGER!");
    // A state-only line brings no measured value, so the label keeps "-".
    EXPECT_EQ(w.MeasuredLabels[0]->text(), "-");
    EXPECT_TRUE(w.Command29->isEnabled());
}

TEST_F(DiagnosticsWindowTest, DetectorOutsideTheTableChangesNothing)
{
    DiagnosticsWindow& w = openDetectorPage();
    w.Command28->click();
    // Rows are numbered 1 to 12 here, so 0, 13 and -1 name none of them; every row keeps its first
    // state and stays disabled.
    for (int n : {0, 13, -1}) {
        w.showDetectorState(n, "Rust", Qt::green);
        w.showDetectorMeasured(n, 5);
        w.selectDetectorCondition(n, 1);
        w.showDetectorLevel(n, 160);
        w.enableDetectorLists(n);
    }
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(w.StateLabels[i]->text(), "---");
        EXPECT_FALSE(w.LevelLists[i]->isEnabled());
    }
}


}  // namespace
