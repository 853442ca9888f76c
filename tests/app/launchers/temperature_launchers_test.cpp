// The temperature module's block buttons end to end: the real main window,
// offscreen, against the module simulator on a pseudo-terminal; the block
// reads fill the temperature window, its edits go back with the send.

#include "app/panels/ModulePanels.h"
#include "editors/temperature/TemperatureModuleWindow.h"
#include "support/LinkedWindowTest.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <functional>

namespace {

using Sim = ModuleSimulator;

// Acts on the temperature window, which is modal, from a timer once
// `ready` holds of it. A window that never gets ready is closed when the
// time is up, so that a failing test ends.
class TemperatureModuleWindowDriver {
public:
    // Polls every 10 ms. The timer fires only while an event loop runs, which here is the modal
    // window's own loop or the wait inside press, so the check runs while the window is up.
    TemperatureModuleWindowDriver()
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
    }

    // Arms one ready/act pair and restarts the poll. acted and timedOut are reset on each call, so
    // after several calls they describe only the latest one. Call it before the press that opens
    // the window, because that press blocks until the window is closed again.
    void when(std::function<bool(TemperatureModuleWindow&)> ready, std::function<void(TemperatureModuleWindow&)> act,
              int timeoutMs = 20000)
    {
        ready_ = std::move(ready);
        act_ = std::move(act);
        acted_ = false;
        timedOut_ = false;
        deadline_ = QDeadlineTimer(timeoutMs);
        timer_.start();
    }
    void stop() { timer_.stop(); }
    bool acted() const { return acted_; }

    bool timedOut() const { return timedOut_; }

private:
    // Only the active modal widget is examined, so a non-modal temperature window or a different
    // modal dialog never counts as ready.
    void look()
    {
        auto* w = qobject_cast<TemperatureModuleWindow*>(QApplication::activeModalWidget());
        if (w && ready_(*w)) {
            // The timer stops before act runs because act usually closes the window, and a tick
            // during that close could act a second time.
            timer_.stop();
            acted_ = true;
            act_(*w);
            return;
        }
        // On timeout the window, if one is up, is closed with done(0), so the blocking press
        // returns and the test fails on acted() instead of hanging.
        if (!deadline_.hasExpired()) return;
        timer_.stop();
        timedOut_ = true;
        if (w) w->done(0);
    }

    QTimer timer_;
    QDeadlineTimer deadline_;
    std::function<bool(TemperatureModuleWindow&)> ready_;
    std::function<void(TemperatureModuleWindow&)> act_;
    bool acted_ = false;
    bool timedOut_ = false;
};

void pick(QComboBox* list, int index)
{
    // setCurrentIndex alone does not emit activated, which Qt sends only for user choices;
    // emitting it by hand makes the window run its pick handlers.
    list->setCurrentIndex(index);
    emit list->activated(index);
}

// The records a send wrote after its command code: "T", address, value.
QList<QByteArray> sentRecords(const QByteArray& wire, const QByteArray& command)
{
    // The last occurrence wins, so an earlier send of the same block in the wire log is skipped;
    // an absent command gives an empty list. Example: "...T71000\rT0001\r\n\r" splits into
    // "T0001", "\n" and "", and after trimming and dropping empties leaves just "T0001".
    const int at = wire.lastIndexOf(command + '\r');
    if (at < 0) return {};
    QList<QByteArray> records = wire.mid(at + command.size() + 1).split('\r');
    for (QByteArray& r : records) r = r.trimmed();
    records.removeAll(QByteArray());
    return records;
}

class TemperatureBlocks : public LinkedWindowTest {
protected:
    void SetUp() override
    {
        TransferTimings t;
        // The search lasts as long as the simulator's own FoundWithinMs promises.
        t.searchTimeoutMs = ModuleSimulator::FoundWithinMs;
        t.silenceTimeoutMs = 1000;
        t.closingLineWaitMs = 500;
        ASSERT_NO_FATAL_FAILURE(startWindow(t));
        // 64 sensor bytes equal to their index, except byte 8, which is 40 (hex 28). Room 2's
        // sensor lists then show bytes 8 and 9 as 28 and 09.
        for (int i = 0; i < 64; ++i) sensors.push_back(i == 8 ? 40 : i);
        // 82 LED/valve bytes counting up from 100, so byte 18 holds 118 until the first test
        // writes 167 into it.
        for (int i = 0; i < 82; ++i) ledsAndValves.push_back(100 + i);
        ledsAndValves[66] = 68;  // room 2 on the module's own connection 6
        ledsAndValves[67] = 5;
        // In each 12-value day, even slots hold 6, 8, 10, 12, 14, 16 and odd slots hold 0. Read as
        // hour/minute pairs, they give 06:00, 08:00 and so on.
        for (int i = 0; i < 672; ++i) times.push_back(i % 12 % 2 == 0 ? 6 + i % 12 : 0);
        // Every setpoint is 20, so one step up shows 21.
        for (int i = 0; i < 336; ++i) setpoints.push_back(20);
    }

    // A temperature module at "D" with `rooms` rooms, serving every block.
    Sim::Config module(int rooms = 3)
    {
        Sim::Config c;
        c.typeCode = 2;
        // The second value is the room count; the live test passes 2 and sees slots past it as
        // ---.
        c.linesByCommand["T80000"] = Sim::dataLines({68, rooms, 5, 21}, 1000);
        auto ids = Sim::dataLines(sensors, 2000);
        for (const auto& l : Sim::dataLines(ledsAndValves, 5000)) ids.push_back(l);
        // One read fills two store arrays: T81000 answers with the sensor lines followed by the
        // LED/valve lines, and T82000 with the times followed by the setpoints.
        c.linesByCommand["T81000"] = ids;
        auto week = Sim::dataLines(times, 3000);
        for (const auto& l : Sim::dataLines(setpoints, 4000)) week.push_back(l);
        c.linesByCommand["T82000"] = week;
        c.linesByCommand["T83000"] = Sim::dataLines({21, 99, 7, 0, 0, 0, 0, 0}, 2064);
        return c;
    }

    void loadModule(int rooms = 3)
    {
        sim.setConfig(module(rooms));
        // These are ASSERTs inside a void helper, which return only from the helper, so callers
        // wrap it in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(connectAndWait());
        ASSERT_EQ(store.ModuleTypeCode, 2);
        ASSERT_TRUE(form->panels->Command38->isEnabled());
    }

    // Presses a block button and waits until its transfer is over and the
    // window (when one opened) is closed again.
    bool press(QPushButton* button)
    {
        // A disabled button is not clicked and the press counts as failed, so the test never waits
        // on a transfer that cannot start.
        if (!button->isEnabled()) return false;
        QTest::mouseClick(button, Qt::LeftButton);
        return settle(20000);
    }

    bool blockButtonsEnabled() const
    {
        // After every transfer, good or failed, all three block buttons must be usable again.
        return form->panels->Command38->isEnabled() && form->panels->Command39->isEnabled()
               && form->panels->Command40->isEnabled();
    }

    std::vector<int> sensors, ledsAndValves, times, setpoints;
    TemperatureModuleWindowDriver driver;
};

}  // namespace

TEST_F(TemperatureBlocks, IdentifiersAndValvesReadEditAndSend)
{
    ASSERT_NO_FATAL_FAILURE(loadModule());
    EXPECT_TRUE(ModulePanels::hasNotLoadedMark(form->panels->Command38));
    QString title, statusAtEnd;
    int barAtEnd = 0;
    // Command1 becomes enabled once the read is over; the action records the window's end state
    // before it edits anything.
    driver.when([](TemperatureModuleWindow& w) { return w.Command1->isEnabled(); },
                [&](TemperatureModuleWindow& w) {
                    title = w.windowTitle();
                    statusAtEnd = w.Text11->text();
                    barAtEnd = w.ProgressBar1->value();
                    EXPECT_FALSE(w.ProgressBar1->isVisible());
                    EXPECT_FALSE(w.Combo3->isEnabled());
                    // Room 2: its sensor bytes, its valve on the module's own connection.
                    pick(w.Combo1, 1);
                    // Room 2's sensor lists start at byte 8 and show the bytes in hex: 40 as 28, 9
                    // as 09.
                    EXPECT_EQ(w.Combo4[0]->currentText(), "28");
                    EXPECT_EQ(w.Combo4[1]->currentText(), "09");
                    pick(w.Combo2, 1);
                    EXPECT_EQ(w.Label35->text(), "Aansluiting 2 op de temperatuurmodule");
                    // Room 3's LED byte 2 becomes A7.
                    pick(w.Combo1, 2);
                    pick(w.Combo8[2], w.Combo8[2]->findText("A7"));
                    QTest::mouseClick(w.Command1, Qt::LeftButton);
                });
    ASSERT_TRUE(press(form->panels->Command38));
    ASSERT_TRUE(driver.acted());
    EXPECT_EQ(title, "Temperatuurmodule KM2564 <adres = D>");
    EXPECT_EQ(statusAtEnd, "Edit mode");
    // 146 is the 64 sensor records plus the 82 LED/valve records of a full read.
    EXPECT_EQ(barAtEnd, 146);
    EXPECT_EQ(store.loaded.IdsAndValvesLoaded, 1);
    EXPECT_FALSE(ModulePanels::hasNotLoadedMark(form->panels->Command38));
    EXPECT_TRUE(blockButtonsEnabled());
    EXPECT_TRUE(controlsBack());
    // The A7 picked for room 3's LED byte 2 is stored in byte 18 as 167.
    EXPECT_EQ(store.TempLedIdsAndValves.at(18), 167);
    // The valve pick for room 2 turned byte 67 from 5 into 1.
    EXPECT_EQ(store.TempLedIdsAndValves.at(67), 1);
    EXPECT_EQ(store.changed.IdsAndValvesChanged, 1);
    EXPECT_TRUE(form->Command2->isEnabled());
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join('|').toStdString();

    // Held now: a press opens the window at once, with no read.
    const auto reads = sim.commands().size();
    bool readyAtOnce = false;
    driver.when([](TemperatureModuleWindow&) { return true; },
                [&](TemperatureModuleWindow& w) {
                    readyAtOnce = w.Command1->isEnabled() && w.Combo1->isEnabled() && !w.ProgressBar1->isVisible();
                    QTest::mouseClick(w.Command1, Qt::LeftButton);
                });
    ASSERT_TRUE(press(form->panels->Command38));
    EXPECT_TRUE(readyAtOnce);
    EXPECT_EQ(sim.commands().size(), reads);

    // The send carries the identifier block alone, the LED byte with it.
    QTest::mouseClick(form->Command2, Qt::LeftButton);
    ASSERT_TRUE(settle(20000));
    // The read used T81000 and the send uses T71000, so the last command alone shows which block
    // went out.
    ASSERT_EQ(sim.commands().back(), "T71000");
    const auto records = sentRecords(sim.received(), "T71000");
    // Both arrays go out, sensors first. The LED/valve records start their addresses again at 0,
    // so record 64+18 carries address 018.
    ASSERT_EQ(records.size(), 64 + 82);
    EXPECT_EQ(records[64 + 18], "T018167");
    EXPECT_EQ(records[64 + 67], "T0671");
    // A finished send clears the changed flag.
    EXPECT_EQ(store.changed.IdsAndValvesChanged, 0);
}

TEST_F(TemperatureBlocks, WeekProgramReadEditAndSend)
{
    ASSERT_NO_FATAL_FAILURE(loadModule());
    // In this window Command2 closes it; it becomes enabled once the week program is read, while
    // Combo1 stays off for this block.
    driver.when([](TemperatureModuleWindow& w) { return w.Command2->isEnabled(); },
                [&](TemperatureModuleWindow& w) {
                    EXPECT_FALSE(w.Combo1->isEnabled());
                    pick(w.Combo3, 1);  // room 2, Monday
                    // Room 2's times begin at index 84: 6,0 and 8,0 read as 06:00 and 08:00.
                    EXPECT_EQ(w.label(17)->text(), "06:00");
                    EXPECT_EQ(w.label(18)->text(), "08:00");
                    // Tuesday: the set temperature of period 3 one up.
                    w.Option[1]->click();
                    // Tuesday is 6 setpoints on from room 2's start at 42, so index 42+6+3 goes
                    // from 20 to 21.
                    w.VScroll[15]->triggerAction(QAbstractSlider::SliderSingleStepSub);
                    EXPECT_EQ(w.label(32)->text(), "21");
                    // T1 one step later.
                    w.VScroll[1]->triggerAction(QAbstractSlider::SliderSingleStepSub);
                    EXPECT_EQ(w.label(19)->text(), "08:05");
                    QTest::mouseClick(w.Command2, Qt::LeftButton);
                });
    ASSERT_TRUE(press(form->panels->Command39));
    ASSERT_TRUE(driver.acted());
    EXPECT_EQ(store.loaded.WeekProgramLoaded, 1);
    EXPECT_EQ(store.TempWeekSetpoints.at(42 + 6 + 3), 21);
    EXPECT_EQ(store.TempWeekTimes.at(84 + 12 + 3), 5);
    EXPECT_EQ(store.changed.WeekProgramChanged, 1);

    QTest::mouseClick(form->Command2, Qt::LeftButton);
    // This send waits 40 s rather than 20 s because it carries 672 + 336 = 1008 records.
    ASSERT_TRUE(settle(40000));
    ASSERT_EQ(sim.commands().back(), "T72000");
    const auto records = sentRecords(sim.received(), "T72000");
    ASSERT_EQ(records.size(), 672 + 336);
    EXPECT_EQ(records[84 + 12 + 3], "T09905");
    // The setpoints follow the 672 times with their addresses restarting, so setpoint 51 is record
    // 672+51 with address 051.
    EXPECT_EQ(records[672 + 51], "T05121");
    EXPECT_EQ(store.changed.WeekProgramChanged, 0);
}

TEST_F(TemperatureBlocks, LiveTemperaturesAreReadAtEveryPress)
{
    ASSERT_NO_FATAL_FAILURE(loadModule(2));
    QStringList rooms;
    QString status;
    // Reads the eight room labels, 36 to 43, then closes the window with Command3. Both presses
    // use this action.
    auto readRooms = [&](TemperatureModuleWindow& w) {
        rooms.clear();
        for (int n = 36; n <= 43; ++n) rooms << w.label(n)->text();
        status = w.Text11->text();
        EXPECT_FALSE(w.Frame11->isVisible());
        QTest::mouseClick(w.Command3, Qt::LeftButton);
    };
    driver.when([](TemperatureModuleWindow& w) { return w.Command3->isEnabled(); }, readRooms);
    ASSERT_TRUE(press(form->panels->Command40));
    ASSERT_TRUE(driver.acted());
    EXPECT_EQ(rooms[0], QString::fromUtf8("Ruimte 1 = 21°C"));
    EXPECT_EQ(rooms[1], "Ruimte 2 : Neg !!");
    // With 2 rooms the third value, 7, is not shown; slots past the room count read ---.
    EXPECT_EQ(rooms[2], "---");
    EXPECT_EQ(rooms[7], "---");
    EXPECT_EQ(status, "Actuele temperaturen");
    EXPECT_TRUE(blockButtonsEnabled());
    EXPECT_FALSE(ModulePanels::hasNotLoadedMark(form->panels->Command40));

    // Again, with room 1 below zero: read anew.
    Sim::Config c = module(2);
    // The second press is served new values. The texts can change only if the window reads the
    // module again.
    c.linesByCommand["T83000"] = Sim::dataLines({99, 20, 0, 0, 0, 0, 0, 0}, 2064);
    sim.setConfig(c);
    driver.when([](TemperatureModuleWindow& w) { return w.Command3->isEnabled(); }, readRooms);
    ASSERT_TRUE(press(form->panels->Command40));
    EXPECT_EQ(rooms[0], "Ruimte 1 : Negatieve temperatuur !!");
    EXPECT_EQ(rooms[1], QString::fromUtf8("Ruimte 2 = 20°C"));
    int liveReads = 0;
    // One T83000 per press: unlike the other blocks, live values are never held.
    for (const auto& cmd : sim.commands()) liveReads += cmd == "T83000";
    EXPECT_EQ(liveReads, 2);
}

TEST_F(TemperatureBlocks, AReadCutShortLetsTheWindowBeClosed)
{
    ASSERT_NO_FATAL_FAILURE(loadModule());
    Sim::Config c = module();
    // The simulator sends 30 lines, cuts the next and then stays silent, so the identifier read
    // ends without all its data.
    c.misbehaviour = Sim::Misbehaviour::CutLineThenSilent;
    c.cutAfterLines = 30;
    sim.setConfig(c);
    QString status;
    bool listsUsable = true;
    driver.when([](TemperatureModuleWindow& w) { return w.Command1->isEnabled(); },
                [&](TemperatureModuleWindow& w) {
                    status = w.Text11->text();
                    // If either list were enabled, a partial block could be edited, so both must
                    // be off.
                    listsUsable = w.Combo1->isEnabled() || w.Combo2->isEnabled();
                    QTest::mouseClick(w.Command1, Qt::LeftButton);
                });
    ASSERT_TRUE(press(form->panels->Command38));
    ASSERT_TRUE(driver.acted());
    EXPECT_EQ(status, "Niet alle gegevens ontvangen");
    EXPECT_FALSE(listsUsable);
    // A cut read loads nothing and keeps the not-loaded mark, which is why the press at the end
    // reads again.
    EXPECT_EQ(store.loaded.IdsAndValvesLoaded, 0);
    EXPECT_TRUE(ModulePanels::hasNotLoadedMark(form->panels->Command38));
    EXPECT_TRUE(blockButtonsEnabled());
    EXPECT_TRUE(controlsBack());
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].startsWith("De module antwoordt niet meer")) << messages.texts[0].toStdString();

    // The next press reads again.
    sim.setConfig(module());
    driver.when([](TemperatureModuleWindow& w) { return w.Command1->isEnabled(); },
                [](TemperatureModuleWindow& w) { QTest::mouseClick(w.Command1, Qt::LeftButton); });
    ASSERT_TRUE(press(form->panels->Command38));
    EXPECT_EQ(store.loaded.IdsAndValvesLoaded, 1);
}

TEST_F(TemperatureBlocks, ALiveReadingEndedEarlyLetsTheWindowBeClosed)
{
    ASSERT_NO_FATAL_FAILURE(loadModule());
    Sim::Config c = module();
    // The simulator sends three of the eight values and then ends the reading.
    c.linesByCommand["T83000"] = Sim::dataLines({21, 22, 23}, 2064);  // then "STOP"
    sim.setConfig(c);
    QStringList rooms;
    driver.when([](TemperatureModuleWindow& w) { return w.Command3->isEnabled(); },
                [&](TemperatureModuleWindow& w) {
                    for (int n = 36; n <= 43; ++n) rooms << w.label(n)->text();
                    QTest::mouseClick(w.Command3, Qt::LeftButton);
                });
    ASSERT_TRUE(press(form->panels->Command40));
    ASSERT_TRUE(driver.acted());
    EXPECT_EQ(rooms[2], QString::fromUtf8("Ruimte 3 = 23°C"));
    // After the early end, room 4's slot stays empty instead of showing ---.
    EXPECT_EQ(rooms[3], "");
    EXPECT_TRUE(blockButtonsEnabled());
}

TEST_F(TemperatureBlocks, AModuleOfAnotherKindGivesTheBlockButtonsBack)
{
    ASSERT_NO_FATAL_FAILURE(loadModule());
    Sim::Config c;
    c.typeCode = 0;  // a relay module answers
    sim.setConfig(c);
    // A window is not expected. Any that opens is closed at once, and the 5 s deadline keeps the
    // wait short.
    driver.when([](TemperatureModuleWindow&) { return true; }, [](TemperatureModuleWindow& w) { w.done(0); }, 5000);
    ASSERT_TRUE(press(form->panels->Command39));
    // Stops the poll, which never acted, so it cannot fire into a later window.
    driver.stop();
    EXPECT_FALSE(driver.acted());
    EXPECT_EQ(store.loaded.WeekProgramLoaded, 0);
    EXPECT_TRUE(ModulePanels::hasNotLoadedMark(form->panels->Command39));
    EXPECT_TRUE(blockButtonsEnabled());
    EXPECT_TRUE(controlsBack());
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_EQ(messages.texts[0], "De gevonden module is niet van het juiste type !");
}
