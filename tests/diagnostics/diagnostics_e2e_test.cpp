// The diagnostics window in the running program: the real main window and
// module link over the module simulator on a pseudo-terminal.

#include "app/panels/ModulePanels.h"
#include "diagnostics/DiagnosticsWindow.h"
#include "link/dispatch/AnswerDispatcher.h"
#include "support/LinkedWindowTest.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTimer>

namespace {

// The eight bytes that end a running test on the module, with the line feed before the carriage
// return; the stop checks below expect fifty of them in a row.
const QByteArray StopFrame = "T99999\n\r";

// Each test loads one module kind into the simulator and scripts its answers to the diagnostic
// commands. It then opens the window from the main window's panel and drives it, and the
// simulator's received bytes show what the window wrote.
class DiagnosticsLinkTest : public LinkedWindowTest {
protected:
    void SetUp() override
    {
        // The search time-out equals the simulator's FoundWithinMs, so a module that answers the
        // way the simulator does is found before the link gives up; the 1200 ms silence time-out
        // is the one the button test outwaits.
        TransferTimings t;
        t.searchTimeoutMs = ModuleSimulator::FoundWithinMs;
        t.silenceTimeoutMs = 1200;
        t.closingLineWaitMs = 300;
        // ASSERT_NO_FATAL_FAILURE carries a failed assertion inside startWindow out of SetUp, so
        // no test body runs on a half-started window.
        ASSERT_NO_FATAL_FAILURE(startWindow(t));
        // The answer dispatcher reads its time from eventClock, fixed at 14:03:07, which is the
        // time the button test expects in its history entry.
        link->dispatch().setClock([this] { return eventClock; });
    }

    // Loads a module of the kind; `edit` changes its image first.
    void load(int type, const std::function<void(std::vector<int>&)>& edit = nullptr)
    {
        // The kind's default image, changed by `edit`, becomes the data lines the simulator sends
        // when the program loads the module.
        std::vector<int> image = ModuleSimulator::defaultImage(type);
        if (edit) edit(image);
        ModuleSimulator::Config c;
        c.typeCode = type;
        c.loadLines = ModuleSimulator::dataLines(image);
        c.answerDelayMs = AnswerDelayMs;
        sim.setConfig(c);
        // The store's module type code matches only once the load went through, so a test never
        // runs on the previous kind.
        ASSERT_TRUE(connectAndWait());
        ASSERT_EQ(store.ModuleTypeCode, type);
    }

    // An alarm module of the version (65 is 6.5) with `detectors` detectors.
    void loadAlarm(int version, int detectors)
    {
        // Cell 148 takes the alarm version and cell 123 the detector count before the image is
        // turned into load lines.
        load(ModuleType::Alarm, [=](std::vector<int>& image) {
            image[148] = version;
            image[123] = detectors;
        });
    }

    // The module's answers to the tests, on top of the kind loaded.
    void script(const std::function<void(ModuleSimulator::Config&)>& edit)
    {
        // Starting from the current configuration keeps the type, load lines and answer delay that
        // load set; only the test answers change.
        ModuleSimulator::Config c = sim.config();
        edit(c);
        sim.setConfig(c);
        // Bytes received during the load are dropped, so received() and receivedAfter() see only
        // what the window writes from here on.
        sim.clearReceived();
    }

    // Opens the window with the panel's diagnostics button and runs `body`
    // in it; the window is closed afterwards whatever happened.
    void inWindow(const std::function<void(DiagnosticsWindow&)>& body)
    {
        // The click below opens the window modally and returns only once it is closed, so `body`
        // is queued first on a zero-delay timer and runs inside the window's own event loop.
        bool ran = false;
        QTimer::singleShot(0, [&] {
            auto* w = qobject_cast<DiagnosticsWindow*>(QApplication::activeModalWidget());
            ran = w != nullptr;
            if (w) body(*w);
            // If the active modal widget is not a diagnostics window there is nothing to close;
            // `ran` stays false and the expectation after the click fails.
            if (!w) return;
            // The window's own close button is used when it is enabled; while a test locks it,
            // done(QDialog::Rejected) closes the window anyway so that the click can return.
            if (w->Command1->isEnabled()) w->Command1->click();
            else w->done(QDialog::Rejected);
        });
        // An alarm module's panel opens diagnostics with Command3, and every other kind's panel
        // with Command12.
        QPushButton* open = store.ModuleTypeCode == ModuleType::Alarm ? form->panels->Command3
                                                                      : form->panels->Command12;
        ASSERT_TRUE(open->isEnabled());
        open->click();
        EXPECT_TRUE(ran);
        EXPECT_EQ(link->view().diagnostics(), nullptr);  // nothing writes into a closed window
    }

    static bool idle(const DiagnosticsWindow& w)
    {
        // Idle means no test running, with the menu frame and the close button enabled again.
        return w.runningTest() == DiagnosticsWindow::Test::None && w.Frame2->isEnabled() && w.Command1->isEnabled();
    }

    // What the module received after the command code `code`.
    QByteArray receivedAfter(const QByteArray& code) const
    {
        const QByteArray all = sim.received();
        // Finds the last place the code was sent, followed by a carriage return. For "T80300"
        // found at position p, the bytes from p + 7 on are returned; if the code was never sent,
        // the result is an empty array.
        const qsizetype at = all.lastIndexOf(code + "\r");
        return at < 0 ? QByteArray() : all.mid(at + code.size() + 1);
    }

    QTime eventClock{14, 3, 7};
    // The module thinks a little before it answers: its identification
    // never comes while the program is still writing its connect request,
    // however loaded the machine.
    static constexpr int AnswerDelayMs = 30;
};

// Cell 163 gets 79, the version value that keeps all three relay pages in the plan tests.
void relayBeforeVersionEight(std::vector<int>& image) { image[163] = 79; }

TEST_F(DiagnosticsLinkTest, LineStatusShowsTheLevelOfEveryReading)
{
    ASSERT_NO_FATAL_FAILURE(load(ModuleType::Relay, relayBeforeVersionEight));
    inWindow([&](DiagnosticsWindow& w) {
        EXPECT_EQ(w.windowTitle(), "Relaismodule KM2697 <adres = C>");
        EXPECT_EQ(form->Combo1->currentText(), "KM2697/KM3697");
        w.Command2->click();
        // Each reading line is paired with the text the level label must show for it.
        for (auto [reading, shown] : {std::pair{"T10345", "345"}, std::pair{"T09990", "-10"}}) {
            // The answer is scripted again on each pass, so the second run gets a different
            // reading after the same "M80000".
            script([&](ModuleSimulator::Config& c) { c.linesByCommand["T80100"] = {"M80000", reading}; });
            w.Command6->click();
            // The close button is locked as soon as the test starts, before any answer has come.
            EXPECT_FALSE(w.Command1->isEnabled());
            // Waiting for the link as well keeps the next pass from starting while the last
            // transfer is still ending.
            ASSERT_TRUE(waitUntil([&] { return idle(w) && !link->busy(); }, 15000)) << reading;
            EXPECT_EQ(w.Label1->text(), shown);
            EXPECT_EQ(w.Text1->text(), "Ready");
            EXPECT_FALSE(w.ProgressBar1->isVisible());
            // While the window is open, the main window's status reads "Diagnose"; closing it puts
            // "Edit mode" back.
            EXPECT_EQ(form->Text1->text(), "Diagnose");
        }
        EXPECT_TRUE(messages.texts.isEmpty());
    });
    EXPECT_EQ(form->Text1->text(), "Edit mode");
}

TEST_F(DiagnosticsLinkTest, ButtonTestShowsOneEventASecondAndStopsTheModule)
{
    ASSERT_NO_FATAL_FAILURE(load(ModuleType::Master));
    script([](ModuleSimulator::Config& c) {
        // Two identical button lines arrive while the dispatcher's clock stands still, so only one
        // history entry is expected.
        c.linesByCommand["T80200"] = {"M80000", "T19", "T19"};
        // The simulator keeps this test open until it receives a stop frame, and its count of
        // stopped tests shows whether the window's stop got there.
        c.openTests["T80200"] = StopFrame;
    });
    inWindow([&](DiagnosticsWindow& w) {
        w.Command3->click();
        w.Command7->click();
        ASSERT_TRUE(waitUntil([&] { return w.Command8->isEnabled() && w.Combo1->count() > 0; }, 15000));
        // The module waits for pushes: the link's silence ends nothing.
        QTest::qWait(link->engine().timings().silenceTimeoutMs + 400);
        EXPECT_EQ(link->engine().state(), EngineState::Listening);
        ASSERT_EQ(w.Combo1->count(), 1);
        EXPECT_EQ(w.Combo1->itemText(0), "Tijd: 14:03:07  Knop: 20");
        EXPECT_EQ(w.Label5->text(), "20");
        // The history list keeps its heading as its current text; events only go into the list.
        EXPECT_EQ(w.Combo1->currentText(), "Historiek");
        EXPECT_EQ(w.Text1->text(), "Drukknoppen test...");
        EXPECT_FALSE(w.Command1->isEnabled());

        w.Command8->click();
        EXPECT_TRUE(idle(w));
        EXPECT_EQ(w.Text1->text(), "Ready");
        // The stop is fifty stop frames written right after the test's command, and nothing else.
        ASSERT_TRUE(sim.waitForReceived([](const QByteArray& b) { return b.endsWith(StopFrame.repeated(50)); }, 5000));
        EXPECT_EQ(receivedAfter("T80200"), StopFrame.repeated(50));
        EXPECT_TRUE(waitUntil([&] { return sim.testsStopped() == 1; }, 2000));
        // The stop ends the transfer but leaves the port open for the next test.
        EXPECT_FALSE(link->busy());
        EXPECT_TRUE(link->engine().line().isOpen());
    });
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join('|').toStdString();
}

TEST_F(DiagnosticsLinkTest, OutputTestSwitchesAnOutputAndStopsWithTwentyFrames)
{
    ASSERT_NO_FATAL_FAILURE(load(ModuleType::Relay, relayBeforeVersionEight));
    script([](ModuleSimulator::Config& c) {
        c.linesByCommand["T80300"] = {"M80000", "T0001001"};  // a stray line: no cell of the image
        // On the simulator, this test ends when it receives the five-byte output stop.
        c.openTests["T80300"] = "T99\n\r";
    });
    // A copy of the image before the test, used afterwards to show that the stray answer line
    // changed no cell.
    const Table before = store.ModuleImage;
    inWindow([&](DiagnosticsWindow& w) {
        w.Command4->click();
        w.Command14->click();
        ASSERT_TRUE(waitUntil([&] { return w.Command27->isEnabled(); }, 15000));
        w.OutputButtons[9]->click();  // "10"
        w.Command27->click();
        ASSERT_TRUE(sim.waitForReceived(
            [](const QByteArray& b) { return b.endsWith(QByteArray("T99\n\r").repeated(20)); }, 5000));
        // A short pause lets any further bytes arrive before the exact comparison.
        QTest::qWait(100);
        // The switch of output index 9 goes out as "T09\n\r", followed by twenty output stops.
        EXPECT_EQ(receivedAfter("T80300"), "T09\n\r" + QByteArray("T99\n\r").repeated(20));
        EXPECT_TRUE(idle(w));
        EXPECT_EQ(w.Text1->text(), "Ready");
        // Once the test has stopped, no output can be switched.
        for (QPushButton* b : w.OutputButtons) EXPECT_FALSE(b->isEnabled());
    });
    for (int i = 0; i < before.size(); ++i) ASSERT_EQ(store.ModuleImage[i], before[i]) << i;
}

TEST_F(DiagnosticsLinkTest, ClockRequestFillsTheMastersClockAndLeavingStopsIt)
{
    ASSERT_NO_FATAL_FAILURE(load(ModuleType::Master));
    // The time line and the date line of the master's clock, given as the answer to the clock
    // request.
    script([](ModuleSimulator::Config& c) { c.linesByCommand["T80300"] = {"M80000", "T0905", "T02021401"}; });
    inWindow([&](DiagnosticsWindow& w) {
        EXPECT_EQ(w.windowTitle(), "Mastermodule KM2514");
        w.Command5->click();
        w.Command10->click();
        ASSERT_TRUE(waitUntil([&] { return w.Command11->isEnabled(); }, 15000));
        EXPECT_EQ(w.Label11->text(), "09:05");
        EXPECT_EQ(w.Label12->text(), "02-02-2014");
        EXPECT_EQ(w.Label13->text(), "1");
        EXPECT_EQ(w.Text1->text(), "Ready");
        // The menu stays locked after the request: the clock page holds until Command12 leaves it.
        EXPECT_FALSE(w.Frame2->isEnabled());
        // The request's transfer must be over before the page is left, or the stop burst would be
        // written into it.
        ASSERT_TRUE(waitUntil([&] { return !link->busy(); }, 3000));

        sim.clearReceived();
        w.Command12->click();
        EXPECT_TRUE(idle(w));
        // Fifty eight-byte stop frames make 400 bytes; the exact comparison shows that leaving the
        // page wrote no command along with them.
        ASSERT_TRUE(sim.waitForReceived([](const QByteArray& b) { return b.size() >= 400; }, 5000));
        QTest::qWait(100);
        EXPECT_EQ(sim.received(), StopFrame.repeated(50));
    });
}

TEST_F(DiagnosticsLinkTest, LightSensorShowsTheReadingAsTheModuleSendsIt)
{
    ASSERT_NO_FATAL_FAILURE(load(ModuleType::Master));
    // Two readings: the label keeps the last one, and the bar takes one step per reading.
    script([](ModuleSimulator::Config& c) { c.linesByCommand["T80500"] = {"M80000", "T12", "T07"}; });
    inWindow([&](DiagnosticsWindow& w) {
        w.Command4->click();
        // For a master, the fourth page is the light sensor page.
        ASSERT_TRUE(w.Frame5->isVisible());
        w.Command9->click();
        EXPECT_FALSE(w.Command1->isEnabled());
        ASSERT_TRUE(waitUntil([&] { return idle(w) && !link->busy(); }, 15000));
        EXPECT_EQ(w.Label8->text(), "07");  // the leading zero kept
        EXPECT_EQ(w.ProgressBar1->value(), 2);
        EXPECT_FALSE(w.ProgressBar1->isVisible());
        EXPECT_EQ(w.Text1->text(), "Ready");
        EXPECT_TRUE(w.Command9->isEnabled());
    });
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join('|').toStdString();
}

TEST_F(DiagnosticsLinkTest, SynchronisationSendsThePcClockInTwoFrames)
{
    ASSERT_NO_FATAL_FAILURE(load(ModuleType::Master));
    script([](ModuleSimulator::Config& c) { c.linesByCommand["T80300"] = {"M80000", "T2359", "T31121307"}; });
    inWindow([&](DiagnosticsWindow& w) {
        // What the synchronisation sends comes from the window's own clock, not the machine's.
        w.setClock([] { return QDateTime(QDate(2014, 2, 2), QTime(9, 5, 30)); });
        w.Command5->click();
        w.Command10->click();
        ASSERT_TRUE(waitUntil([&] { return w.Command11->isEnabled() && !link->busy(); }, 15000));
        EXPECT_EQ(w.Label11->text(), "23:59");
        EXPECT_EQ(w.Label12->text(), "31-12-2013");
        EXPECT_EQ(w.Label13->text(), "7");
        w.Command11->click();
        // Command11 starts the PC clock display, and its first tick fills Label14.
        ASSERT_TRUE(waitUntil([&] { return !w.Label14->text().isEmpty(); }, 3000));
        EXPECT_EQ(w.Label14->text(), "09:05:30");

        sim.clearReceived();
        // The click time is taken on the simulator's clock, the same clock its received byte times
        // use.
        const qint64 clickedAtUs = sim.nowUs();
        w.Command13->click();
        ASSERT_TRUE(waitUntil([&] { return w.Command13->text() == "OK"; }, 3000));
        // The time frame is eight bytes and the date frame nine, 17 in all.
        ASSERT_TRUE(sim.waitForReceived([](const QByteArray& b) { return b.size() >= 17; }, 3000));
        QTest::qWait(100);
        // The seconds are left out of the time frame, which ends with the weekday digit, 1 for
        // this Sunday.
        EXPECT_EQ(sim.received(), "T09051\n\rT020214\n\r");
        const auto bytes = sim.receivedWithTimes();
        // Byte 8 is the first byte of the date frame, right after the eight bytes of the time
        // frame.
        ASSERT_EQ(bytes.size(), 17u);
        // The date 20 ms after the time: it cannot have come sooner after the
        // click (the module may read both frames late, in one go).
        EXPECT_GE(bytes[8].atUs - clickedAtUs, 15000);
        // After synchronising, the module's labels show the PC time and date that were sent.
        EXPECT_EQ(w.Label11->text(), "09:05");
        EXPECT_EQ(w.Label12->text(), "02-02-2014");
        EXPECT_TRUE(idle(w));
        EXPECT_EQ(w.Text1->text(), "Ready");
    });
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join('|').toStdString();
}

TEST_F(DiagnosticsLinkTest, OlderAlarmModuleShowsTheContactStatesOnly)
{
    // Version 6.4 with five detectors, which is too old for the detector settings.
    ASSERT_NO_FATAL_FAILURE(loadAlarm(64, 5));
    script([](ModuleSimulator::Config& c) {
        c.linesByCommand["T80300"] = {"M80000", "D001", "D120", "D110"};  // detector 13 does not exist
        c.openTests["T80300"] = StopFrame;
    });
    inWindow([&](DiagnosticsWindow& w) {
        w.Command4->click();
        // Below version 6.5, neither the settings frame nor its update button is shown.
        EXPECT_FALSE(w.Frame11->isVisible());
        EXPECT_FALSE(w.Command30->isVisible());
        w.Command28->click();
        // Waits until the twelfth row shows the state the script gives it.
        ASSERT_TRUE(waitUntil([&] { return w.StateLabels[11]->text() == "Rust"; }, 15000));
        EXPECT_EQ(w.StateLabels[0]->text(), "TRIGGER!");
        for (int n = 1; n < 11; ++n) EXPECT_EQ(w.StateLabels[static_cast<std::size_t>(n)]->text(), "---") << n;
        // The older module's detector test is started with T80300, not the T80400 of version 6.5.
        EXPECT_EQ(sim.commands().back(), "T80300");
        EXPECT_TRUE(w.Command29->isEnabled());
        EXPECT_FALSE(w.Command1->isEnabled());

        sim.clearReceived();
        w.Command29->click();
        EXPECT_TRUE(idle(w));
        EXPECT_TRUE(waitUntil([&] { return sim.testsStopped() == 1; }, 3000));
        // The module has its stop at the first frame; the other 49 may still be on their way.
        ASSERT_TRUE(sim.waitForReceived([](const QByteArray& b) { return b.size() >= StopFrame.size() * 50; }, 5000));
        QTest::qWait(100);
        // Only the fifty stop frames arrive after the stop click.
        EXPECT_EQ(sim.received(), StopFrame.repeated(50));
    });
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join('|').toStdString();
}

TEST_F(DiagnosticsLinkTest, DetectorUpdateSendsTheSettingsOneEveryHundredMilliseconds)
{
    ASSERT_NO_FATAL_FAILURE(loadAlarm(65, 5));
    script([](ModuleSimulator::Config& c) {
        // One line for each of the five detectors; each becomes one setting frame on Update.
        c.linesByCommand["T80400"] = {"M80000",         "D0000012301611", "D0110012301500",
                                      "D0200012302021", "D0300012300400", "D0400012315001"};
        c.openTests["T80400"] = StopFrame;
    });
    inWindow([&](DiagnosticsWindow& w) {
        EXPECT_EQ(w.windowTitle(), "Alarm KM2584 <adres = C>");
        w.Command4->click();
        w.Command28->click();
        // Update is offered only once a line has come for every detector.
        ASSERT_TRUE(waitUntil([&] { return w.Command30->isEnabled(); }, 15000));
        EXPECT_EQ(w.StateLabels[0]->text(), "Rust");
        EXPECT_EQ(w.StateLabels[1]->text(), "TRIGGER!");
        EXPECT_EQ(w.MeasuredLabels[0]->text(), "123");
        EXPECT_EQ(w.LevelLists[0]->currentText(), "160");
        EXPECT_EQ(w.ConditionLists[0]->currentText(), ">");
        EXPECT_EQ(w.Text1->text(), "Detectoren test...");

        sim.clearReceived();
        w.Command30->click();
        // updatingDetectors() stays true until the last setting frame has gone out.
        ASSERT_TRUE(waitUntil([&] { return !w.updatingDetectors(); }, 5000));
        // Fifty eight-byte update frames and five ten-byte setting frames make 450 bytes.
        ASSERT_TRUE(sim.waitForReceived([](const QByteArray& b) { return b.size() >= 450; }, 3000));
        QTest::qWait(150);
        const QByteArray got = sim.received();
        // The update frames go out as one burst, followed by the settings of detectors 0 to 4 in
        // order, each taken from the level and condition its line brought.
        EXPECT_EQ(got, QByteArray("T88888\n\r").repeated(50)
                           + "A0001611\n\rA0101500\n\rA0202021\n\rA0300400\n\rA0415001\n\r");
        // Each setting frame 100 ms after the one before (the first 100 ms after the burst).
        const auto bytes = sim.receivedWithTimes();
        // Each setting frame starts with 'A', and no other received byte is an 'A', so that byte's
        // time marks when its frame was sent.
        std::vector<qint64> starts;
        for (std::size_t i = 0; i < bytes.size(); ++i)
            if (bytes[i].byte == 'A') starts.push_back(bytes[i].atUs);
        ASSERT_EQ(starts.size(), 5u);
        // 90 ms leaves slack under the 100 ms pacing for timer and pipe delays.
        for (std::size_t i = 1; i < starts.size(); ++i) EXPECT_GE(starts[i] - starts[i - 1], 90000) << i;

        w.Command29->click();
        EXPECT_TRUE(idle(w));
        EXPECT_TRUE(waitUntil([&] { return sim.testsStopped() == 1; }, 3000));
    });
    EXPECT_TRUE(messages.texts.isEmpty());
}

// Whatever goes wrong with a test's transfer, the window comes back to its
// idle state and says what happened.
struct SilentCase {
    int type;
    int page;
    // The start button, as a pointer to member, is read from whichever window the case opens.
    QPushButton* DiagnosticsWindow::*start;
};

TEST_F(DiagnosticsLinkTest, SilentModuleDuringEachTestGivesTheWindowBack)
{
    // One case per test start: line status, buttons, light sensor and clock on a master, outputs
    // on a relay and detectors on an alarm.
    const SilentCase cases[] = {
        {ModuleType::Master, 2, &DiagnosticsWindow::Command6}, {ModuleType::Master, 3, &DiagnosticsWindow::Command7},
        {ModuleType::Master, 4, &DiagnosticsWindow::Command9}, {ModuleType::Master, 5, &DiagnosticsWindow::Command10},
        {ModuleType::Relay, 4, &DiagnosticsWindow::Command14}, {ModuleType::Alarm, 4, &DiagnosticsWindow::Command28},
    };
    for (const SilentCase& c : cases) {
        ASSERT_NO_FATAL_FAILURE(load(c.type, c.type == ModuleType::Relay ? relayBeforeVersionEight : nullptr));
        script([](ModuleSimulator::Config& config) {
            // The simulator answers the connect request and then stays silent.
            config.misbehaviour = ModuleSimulator::Misbehaviour::SilentAfterHandshake;
        });
        // The previous case's messages are dropped, so each case is checked for exactly one
        // message.
        messages.texts.clear();
        inWindow([&](DiagnosticsWindow& w) {
            w.ShowDiagnosticsPage(c.page);
            QPushButton* start = w.*c.start;
            start->click();
            ASSERT_TRUE(waitUntil([&] { return idle(w); }, 15000)) << start->objectName().toStdString();
            EXPECT_TRUE(start->isEnabled());
            EXPECT_EQ(w.Text1->text(), "Test afgebroken");
            // The message box may come after the window is idle again, so it gets its own wait.
            EXPECT_TRUE(waitUntil([&] { return !messages.texts.isEmpty(); }, 1000));
        });
        ASSERT_EQ(messages.texts.size(), 1) << c.type;
        // A module that takes the connect request and says no more; on a
        // loaded machine its last "M" may come after the request and send
        // the link looking for it again, until the search time is up.
        TransferFailure silent, notFound;
        silent.kind = TransferFailure::Kind::ModuleSilent;
        notFound.kind = TransferFailure::Kind::NoModuleFound;
        EXPECT_TRUE(messages.texts[0] == transferFailureText(silent, 1)
                    || messages.texts[0] == transferFailureText(notFound, 1))
            << c.type << messages.texts[0].toStdString();
        store.ModuleTypeCode = ModuleType::None;  // the next case loads another kind
        // The panels go back to showing the relay frame before the next case loads its kind.
        form->panels->showOnly(panels::panelFrameOf(ModuleType::Relay));
    }
}

TEST_F(DiagnosticsLinkTest, MissingStopAndRefusedModuleGiveTheWindowBack)
{
    ASSERT_NO_FATAL_FAILURE(load(ModuleType::Relay, relayBeforeVersionEight));
    inWindow([&](DiagnosticsWindow& w) {
        w.Command2->click();
        // The readings come, the "STOP" never does.
        script([](ModuleSimulator::Config& c) {
            c.linesByCommand["T80100"] = {"M80000", "T10345"};
            // The simulator waits for these bytes to end the test, and the window never writes
            // them, so the link's silence time-out is what ends the transfer.
            c.openTests["T80100"] = "never";
        });
        w.Command6->click();
        ASSERT_TRUE(waitUntil([&] { return idle(w); }, 15000));
        // The reading that came before the time-out stays on show.
        EXPECT_EQ(w.Label1->text(), "345");
        EXPECT_TRUE(w.Command6->isEnabled());
        ASSERT_TRUE(waitUntil([&] { return messages.texts.size() == 1; }, 1000));

        // An alarm module where a relay module was loaded.
        script([](ModuleSimulator::Config& c) {
            // A fresh configuration with only the alarm type and the answer delay: the next
            // connect finds an alarm module.
            c = ModuleSimulator::Config{};
            c.typeCode = ModuleType::Alarm;
            c.answerDelayMs = AnswerDelayMs;
        });
        w.Command6->click();
        ASSERT_TRUE(waitUntil([&] { return idle(w); }, 15000));
        ASSERT_TRUE(waitUntil([&] { return messages.texts.size() == 2; }, 1000));
        EXPECT_EQ(messages.texts[1], "De gevonden module is niet van het juiste type !");
        // The refused module does not replace the relay in the store.
        EXPECT_EQ(store.ModuleTypeCode, ModuleType::Relay);
    });
}

TEST_F(DiagnosticsLinkTest, RelayFromVersionEightOffersTheLineStatusOnly)
{
    ASSERT_NO_FATAL_FAILURE(load(ModuleType::Dimmer));  // the simulator's image carries version 8.0
    inWindow([&](DiagnosticsWindow& w) {
        EXPECT_EQ(w.windowTitle(), "Dimmodule KM27XX <adres = C>");
        EXPECT_TRUE(w.Command2->isVisible());
        // From version eight, only the line status button is offered.
        for (QPushButton* b : {w.Command3, w.Command4, w.Command5}) EXPECT_FALSE(b->isVisible());
        EXPECT_EQ(w.Label3->text(), "Gebruik de Brisken voor diagnose van knoppen en uitgangen aub!");
        // The notice is highlighted with a light green background.
        EXPECT_EQ(w.Label3->palette().color(QPalette::Window), QColor(192, 255, 192));
    });
    EXPECT_TRUE(sim.commands().size() == 1);  // opening and closing sent nothing
}

}  // namespace
