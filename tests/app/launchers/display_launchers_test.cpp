// The display module's block buttons end to end: the real main window and
// module link, offscreen, against the module simulator on a pseudo-terminal.

#include "app/panels/ModulePanels.h"
#include "editors/display/DisplayPageEditor.h"
#include "editors/display/WeekdayNameEditor.h"
#include "support/DisplayPageCells.h"
#include "support/LinkedWindowTest.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTimer>
#include <functional>

namespace {

using Sim = ModuleSimulator;

// Drives the display module's three block buttons against the simulator. Each test connects as a
// type 3 module, then presses a button and handles the modal editor through a polling timer.
class DisplayBlocks : public LinkedWindowTest {
protected:
    void SetUp() override
    {
        // These timings go to startWindow. The search wait comes from the simulator's own
        // FoundWithinMs constant, and the silence and closing-line waits are given in
        // milliseconds.
        TransferTimings t;
        t.searchTimeoutMs = ModuleSimulator::FoundWithinMs;
        t.silenceTimeoutMs = 1500;
        t.closingLineWaitMs = 500;
        ASSERT_NO_FATAL_FAILURE(startWindow(t));
    }

    void TearDown() override
    {
        // The polling timer is freed before the base tear-down; if no window was ever awaited it
        // is null, and deleting null does nothing.
        delete driver_;
        LinkedWindowTest::TearDown();
    }

    static std::vector<QByteArray> lines(int addressBase, const std::vector<int>& values)
    {
        // Sim::dataLines takes the values first and the address base second; this helper takes
        // them the other way round.
        return Sim::dataLines(values, addressBase);
    }

    // Display pages of type 3 (see displayPageCells).
    static std::vector<int> pages() { return displayPageCells(3); }

    // T80000 answers two values at base 1000, T81000 answers the display pages at base 2000, and
    // T85000 answers 21 character codes at base 6000, three per weekday, so the first name read is
    // ZON.
    Sim::Config display(Sim::Misbehaviour blockRead = Sim::Misbehaviour::None)
    {
        Sim::Config c;
        c.typeCode = 3;
        c.linesByCommand["T80000"] = lines(1000, {67, 12});
        c.linesByCommand["T81000"] = lines(2000, pages());
        const char* days = "ZONMAADINWOEDONVRIZAT";
        std::vector<int> names;
        for (int i = 0; i < 21; ++i) names.push_back(days[i]);
        c.linesByCommand["T85000"] = lines(6000, names);
        c.misbehaviour = blockRead;
        c.cutAfterLines = 10;
        return c;
    }

    void connectDisplay()
    {
        // Each test starts from a type 3 module with Command38 enabled, so a failed connect stops
        // the test before any press.
        sim.setConfig(display());
        ASSERT_TRUE(connectAndWait());
        ASSERT_EQ(store.ModuleTypeCode, 3);
        ASSERT_TRUE(form->panels->Command38->isEnabled());
    }

    // Runs `act` once on the modal window of type W, as soon as `ready`
    // holds for it; the polling goes on inside the window's own loop.
    template <typename W>
    void whenWindow(std::function<bool(W*)> ready, std::function<void(W*)> act)
    {
        // Any earlier timer is dropped and the done flag cleared, so each call waits for its own
        // window.
        delete driver_;
        driver_ = new QTimer;
        driverDone_ = false;
        // A press opens a modal window whose loop blocks the test, so the timer polls from inside
        // that loop every 20 ms for a modal widget of type W that is ready.
        QObject::connect(driver_, &QTimer::timeout, [this, ready, act] {
            auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
            if (driverDone_ || !w || !ready(w)) return;
            // The flag is set and the timer stopped before act runs, so an event loop entered by
            // act cannot fire the action a second time.
            driverDone_ = true;
            driver_->stop();
            act(w);
        });
        driver_->start(20);
    }

    bool windowDone(int timeoutMs)
    {
        // Succeeds once the action has run and no modal widget remains open.
        return waitUntil([this] { return driverDone_ && !QApplication::activeModalWidget(); }, timeoutMs);
    }

    void press(QPushButton* button)
    {
        // A click on a disabled button does nothing, so the test would otherwise only fail later
        // on a timeout.
        ASSERT_TRUE(button->isEnabled()) << button->objectName().toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }

    bool blockButtonsEnabled() const
    {
        return form->panels->Command38->isEnabled() && form->panels->Command39->isEnabled()
               && form->panels->Command40->isEnabled();
    }

    QTimer* driver_ = nullptr;
    bool driverDone_ = false;
};

// Read display 1, rename page 1, leave, send: "T71000" carries the whole
// block with the new title.
TEST_F(DisplayBlocks, ReadEditAndSendDisplayOne)
{
    ASSERT_NO_FATAL_FAILURE(connectDisplay());
    // Before any read, Command38 carries the not-loaded mark.
    EXPECT_TRUE(ModulePanels::hasNotLoadedMark(form->panels->Command38));
    QString title, status;
    bool viewSet = false;
    whenWindow<DisplayPageEditor>([](DisplayPageEditor* w) { return !w->waitingForBlock(); },
                                  [&](DisplayPageEditor* w) {
                                      title = w->windowTitle();
                                      status = w->Text11->text();
                                      viewSet = link->view().displayPageWindow() == w;
                                      EXPECT_EQ(w->Text1->text(), "Woonkamer   ");
                                      EXPECT_EQ(w->Combo2->currentText(), "Verlichting AAN/UIT");
                                      w->Text1->selectAll();
                                      QTest::keyClicks(w->Text1, "Keuken");
                                      QTest::mouseClick(w->Command1, Qt::LeftButton);
                                  });
    press(form->panels->Command38);
    // The press returns with the read still running: all three block buttons are taken, the mark
    // is already gone and the block already counts as loaded.
    EXPECT_FALSE(form->panels->Command40->isEnabled()) << "a press takes all three block buttons";
    EXPECT_FALSE(ModulePanels::hasNotLoadedMark(form->panels->Command38));
    EXPECT_EQ(store.loaded.DisplayNr1Loaded, 1);
    // The 30000 ms cover the block read as well as the edit done in the window.
    ASSERT_TRUE(windowDone(30000));
    ASSERT_TRUE(settle(5000));
    EXPECT_EQ(title, "Displaymodule KM2814 <adres = C>  -  Configuratie Display Nr1");
    EXPECT_EQ(status, "Edit mode");
    EXPECT_TRUE(viewSet);
    // Once the window has closed, the view no longer points at it.
    EXPECT_EQ(link->view().displayPageWindow(), nullptr);
    EXPECT_EQ(store.loaded.DisplayNr1Loaded, 1);
    EXPECT_EQ(store.changed.DisplayNr1Changed, 1);
    EXPECT_TRUE(blockButtonsEnabled());
    EXPECT_TRUE(controlsBack());
    ASSERT_TRUE(form->Command2->isEnabled());
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join("|").toStdString();

    // Earlier traffic is cleared so that only the send's bytes are parsed.
    sim.clearReceived();
    QTest::mouseClick(form->Command2, Qt::LeftButton);
    ASSERT_TRUE(settle(90000));
    const QByteArray got = sim.received();
    const int at = got.indexOf("T71000\r");
    ASSERT_GE(at, 0);
    // The records start right after the 7 bytes of "T71000\r".
    const QString records = QString::fromLatin1(got.mid(at + 7));
    // Each record is T, a three-digit address, a three-digit value and "\n\r"; only the value is
    // kept.
    static const QRegularExpression record(QStringLiteral("T(\\d{3})(\\d{3})\n\r"));
    std::vector<int> values;
    for (auto it = record.globalMatch(records); it.hasNext();) values.push_back(it.next().captured(2).toInt());
    ASSERT_EQ(values.size(), 1020u);
    const char* sent = "Keuken      ";
    // Replacing "Woonkamer   " with "Keuken" is sent padded with spaces to 12 characters, one
    // value per character.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(values[static_cast<std::size_t>(i)], sent[i]) << i;
    EXPECT_EQ(values[695], 3);
    EXPECT_EQ(values[1019], 0);
    // A completed send clears the changed flag and leaves the status at Ready.
    EXPECT_EQ(store.changed.DisplayNr1Changed, 0);
    EXPECT_EQ(form->Text1->text(), "Ready");
}

TEST_F(DisplayBlocks, WeekdayNamesReadThenHeld)
{
    ASSERT_NO_FATAL_FAILURE(connectDisplay());
    QString sunday;
    whenWindow<WeekdayNameEditor>([](WeekdayNameEditor* w) { return !w->waitingForBlock(); },
                                  [&](WeekdayNameEditor* w) {
                                      sunday = w->nameBoxes[0]->text();
                                      EXPECT_EQ(w->windowTitle(),
                                                "Displaymodule KM2814 <adres = C>  -  Omschrijving weekdag");
                                      EXPECT_EQ(w->dayLabels[0]->text(), "Zondag");
                                      EXPECT_EQ(link->view().weekdayWindow(), w);
                                      w->nameBoxes[0]->setText("Zo");
                                      QTest::mouseClick(w->Command1, Qt::LeftButton);
                                  });
    press(form->panels->Command40);
    ASSERT_TRUE(windowDone(20000));
    ASSERT_TRUE(settle(5000));
    EXPECT_EQ(sunday, "ZON");
    // "Zo" is stored padded to three characters: code 90 for Z at position 0 and a space, 32, at
    // position 2.
    EXPECT_EQ(store.WeekdayNameImage.number(0), 90);
    EXPECT_EQ(store.WeekdayNameImage.number(2), 32);
    EXPECT_EQ(store.loaded.WeekdayNamesLoaded, 1);
    EXPECT_EQ(store.changed.WeekdayNamesChanged, 1);
    EXPECT_TRUE(blockButtonsEnabled());
    EXPECT_EQ(link->view().weekdayWindow(), nullptr);

    // Held now: the next press opens the window at once, without a transfer.
    const auto commands = sim.commands().size();
    QString shown;
    whenWindow<WeekdayNameEditor>([](WeekdayNameEditor*) { return true; },
                                  [&](WeekdayNameEditor* w) {
                                      shown = w->nameBoxes[0]->text();
                                      QTest::mouseClick(w->Command1, Qt::LeftButton);
                                  });
    press(form->panels->Command40);
    EXPECT_TRUE(driverDone_) << "the held block's window is modal inside the press";
    EXPECT_EQ(shown, "Zo ");
    EXPECT_EQ(sim.commands().size(), commands);

    // A new connect forgets the names of the module held before.
    ASSERT_TRUE(connectAndWait());
    EXPECT_EQ(store.loaded.WeekdayNamesLoaded, 0);
}

// The read stops half-way: the window offers its way out, the block stays
// unread and the block buttons come back.
TEST_F(DisplayBlocks, ReadThatStopsOffersAWayOut)
{
    ASSERT_NO_FATAL_FAILURE(connectDisplay());
    // The reconfigured simulator breaks off a line during the block read and then stays silent, so
    // the editor reaches its read-failed state.
    sim.setConfig(display(Sim::Misbehaviour::CutLineThenSilent));
    bool leaveShown = false;
    QString notice;
    whenWindow<DisplayPageEditor>([](DisplayPageEditor* w) { return w->readFailed(); },
                                  [&](DisplayPageEditor* w) {
                                      // The window's own Command1 must be usable while the read
                                      // has failed, since it is the only way out.
                                      leaveShown = w->Command1->isVisible() && w->Command1->isEnabled();
                                      notice = w->Text11->text();
                                      QTest::mouseClick(w->Command1, Qt::LeftButton);
                                  });
    press(form->panels->Command38);
    ASSERT_TRUE(windowDone(20000));
    ASSERT_TRUE(settle(5000));
    EXPECT_TRUE(leaveShown);
    EXPECT_TRUE(notice.startsWith("Inladen onderbroken")) << notice.toStdString();
    EXPECT_EQ(store.loaded.DisplayNr1Loaded, 0);
    EXPECT_EQ(store.changed.DisplayNr1Changed, 0);
    EXPECT_TRUE(store.DisplayImage1.at(0).isEmpty()) << "the lines that came are not kept";
    EXPECT_TRUE(blockButtonsEnabled());
    EXPECT_TRUE(ModulePanels::hasNotLoadedMark(form->panels->Command38));
    EXPECT_TRUE(controlsBack());
    EXPECT_FALSE(messages.texts.isEmpty()) << "the link says what went wrong";
}

// Another kind of module answers the block read: no window opens, the
// block stays unread and its button says so again.
TEST_F(DisplayBlocks, AModuleOfAnotherKindLeavesTheBlockUnread)
{
    ASSERT_NO_FATAL_FAILURE(connectDisplay());
    // A type 0 simulator with no configured lines answers the block read as another kind of
    // module.
    Sim::Config relay;
    relay.typeCode = 0;
    sim.setConfig(relay);
    press(form->panels->Command39);
    ASSERT_TRUE(settle(10000));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(store.loaded.DisplayNr2Loaded, 0);
    // The not-loaded mark may come back after the link settles, so it is awaited rather than
    // checked once.
    EXPECT_TRUE(waitUntil([this] { return ModulePanels::hasNotLoadedMark(form->panels->Command39); }, 5000));
    EXPECT_TRUE(blockButtonsEnabled());
    EXPECT_TRUE(controlsBack());
    // The refusal gives exactly one message box, with the wrong-type text.
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_EQ(messages.texts[0], "De gevonden module is niet van het juiste type !");
}

// A module that never answers: no window opens, and the buttons come back.
TEST_F(DisplayBlocks, SilentModuleGivesTheButtonsBack)
{
    ASSERT_NO_FATAL_FAILURE(connectDisplay());
    // The simulator never answers, so the read of the weekday names ends without a window, nothing
    // counts as loaded, and the buttons and controls return.
    sim.setConfig(display(Sim::Misbehaviour::Silent));
    press(form->panels->Command40);
    ASSERT_TRUE(settle(10000));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(store.loaded.WeekdayNamesLoaded, 0);
    EXPECT_TRUE(blockButtonsEnabled());
    EXPECT_TRUE(controlsBack());
}

}  // namespace
