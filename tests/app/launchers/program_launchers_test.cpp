// The time and light program buttons of the master panel end to end: the
// real main window, offscreen, against the module simulator through a real
// serial line. The first press reads the block, its window opens when the
// block is in; an added entry goes back with the block's send.

#include "app/panels/ModulePanels.h"
#include "editors/pickers/picker_support.h"
#include "editors/programs/ProgramListWindow.h"
#include "support/LinkedWindowTest.h"

#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>

namespace {

using Sim = ModuleSimulator;

QByteArray three(int n) { return QByteArray::number(1000 + n).right(3); }

struct ProgramCase {
    const char* name;
    const char* button;
    const char* readCode;
    const char* sendCode;
    std::vector<int> firstEntry;  // entry 0 as the module holds it
    const char* firstCode;        // its code text in the grid
    Table ModuleStore::*table;
    int BlockLoadedFlags::*loaded;
    // Adds an entry in the open window (row 2), as a user does.
    std::function<void(QWidget*)> addEntry;
    const char* addedCode;
};

void PrintTo(const ProgramCase& c, std::ostream* os) { *os << c.name; }

using namespace picker_test;

const ProgramCase kCases[] = {
    {"time",
     "Command10",
     "T82000",
     "T72000",
     {7, 0, 9, 0, 0, 0, 65, 0, 1},
     "A0101",
     &ModuleStore::TimeProgramTable,
     &BlockLoadedFlags::TimeProgramsLoaded,
     [](QWidget* w) {
         pick(w, "Combo24", "B");
         pick(w, "Combo21", "Relaismodule");
         pick(w, "Combo25", "03");
         pick(w, "Combo26", "Aan");
         pick(w, "Combo22", "08:05");
         pick(w, "Combo23", "Elke dag");
         click(w, "Command24");
     },
     "B0301"},
    {"light",
     "Command11",
     "T83000",
     "T73000",
     {1, 25, 83, 4, 2},
     "S0502",
     &ModuleStore::LightProgramTable,
     &BlockLoadedFlags::LightProgramsLoaded,
     [](QWidget* w) {
         pick(w, "Combo27", "Z");
         pick(w, "Combo3", "12");
         pick(w, "Combo4", "05");
         find<QRadioButton>(w, "Option5")->click();
         pick(w, "Combo30", "07");
         click(w, "Command25");
     },
     "Z1205"},
};

class ProgramLaunch : public LinkedWindowTest, public ::testing::WithParamInterface<ProgramCase> {
protected:
    void SetUp() override
    {
        TransferTimings t;
        t.searchTimeoutMs = ModuleSimulator::FoundWithinMs;
        t.silenceTimeoutMs = 1000;
        t.closingLineWaitMs = 500;
        ASSERT_NO_FATAL_FAILURE(startWindow(t));
    }

    // A master loaded; the module then answers the block's read with `block`.
    void loadMaster(const std::function<void(Sim::Config&)>& shape = nullptr)
    {
        Sim::Config c;
        c.typeCode = 9;
        sim.setConfig(c);
        ASSERT_TRUE(connectAndWait());
        ASSERT_EQ(store.ModuleTypeCode, 9);
        std::vector<int> block(1000, 42);
        const auto& first = GetParam().firstEntry;
        std::copy(first.begin(), first.end(), block.begin());
        c.linesByCommand[GetParam().readCode] = Sim::dataLines(block);
        if (shape) shape(c);
        sim.setConfig(c);
    }

    QPushButton* button() { return form->panels->button(GetParam().button); }

    // Runs `drive` on the program window as soon as it is the modal window,
    // then closes it with its own button.
    void whenWindowOpens(std::function<void(ProgramListWindow&)> drive)
    {
        auto* poll = new QTimer(form.get());
        QObject::connect(poll, &QTimer::timeout, poll, [this, poll, drive] {
            auto* w = qobject_cast<ProgramListWindow*>(QApplication::activeModalWidget());
            if (!w) return;
            poll->stop();
            poll->deleteLater();
            ++windowsOpened;
            drive(*w);
            w->Command1->click();
        });
        poll->start(10);
    }

    int windowsOpened = 0;
};

}  // namespace

TEST_P(ProgramLaunch, FirstPressReadsTheBlockLaterPressesOpenOnIt)
{
    const ProgramCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(loadMaster());
    EXPECT_TRUE(ModulePanels::hasNotLoadedMark(button()));
    const auto commandsBefore = sim.commands().size();

    QString firstRow, freeCount, title, added;
    whenWindowOpens([&](ProgramListWindow& w) {
        firstRow = w.cellText(1, 1);
        freeCount = w.FreeCount->text();
        title = w.windowTitle();
        w.setCurrentCell(2, 1);
        w.EditProgramRow();
        c.addEntry(&w);
        added = w.cellText(2, 1);
    });
    QTest::mouseClick(button(), Qt::LeftButton);
    EXPECT_FALSE(ModulePanels::hasNotLoadedMark(button()));
    EXPECT_EQ(store.loaded.*c.loaded, 1);
    EXPECT_FALSE(form->panels->Command20->isEnabled()) << "the panel's buttons wait for the read";
    ASSERT_TRUE(waitUntil([&] { return windowsOpened == 1 && !link->busy() && !QApplication::activeModalWidget(); },
                          15000));
    ASSERT_EQ(sim.commands().size(), commandsBefore + 1);
    EXPECT_EQ(sim.commands().back(), c.readCode);
    EXPECT_EQ(firstRow, c.firstCode);
    EXPECT_EQ(freeCount, c.table == &ModuleStore::TimeProgramTable ? "109" : "199");
    EXPECT_EQ(title, "Mastermodule KM2514");
    EXPECT_EQ(added, c.addedCode);
    EXPECT_EQ(form->Combo1->currentText(), "KM2514");
    EXPECT_EQ(form->Text1->text(), "Edit mode");
    EXPECT_TRUE(form->panels->Command20->isEnabled());
    EXPECT_TRUE(button()->isEnabled());
    EXPECT_TRUE(form->Command2->isEnabled()) << "the edit enabled the send button";
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join("|").toStdString();

    // A later press lists the block held, with the edit, and reads nothing.
    QString again;
    whenWindowOpens([&](ProgramListWindow& w) { again = w.cellText(2, 1); });
    QTest::mouseClick(button(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return windowsOpened == 2 && !QApplication::activeModalWidget(); }, 5000));
    EXPECT_EQ(again, c.addedCode);
    EXPECT_EQ(sim.commands().size(), commandsBefore + 1);

    // The send carries the block with the new entry, up to the two free cells behind it.
    sim.clearReceived();
    QTest::mouseClick(form->Command2, Qt::LeftButton);
    ASSERT_TRUE(settle(20000));
    const Table& t = store.*c.table;
    QByteArray records;
    int last = 0;
    for (int n = 0; n < 1000; ++n)
        if (!(t.at(n) == 42)) last = n;
    for (int n = 0; n <= last + 2; ++n) records += "T" + three(n) + three(t.number(n)) + "\n\r";
    const QByteArray expected = QByteArray(c.sendCode) + "\r" + records;
    ASSERT_TRUE(sim.waitForReceived([&](const QByteArray& r) { return r.contains(expected); }, 10000))
        << sim.received().toStdString();
    EXPECT_EQ(sim.commands().back(), c.sendCode);
    EXPECT_EQ(store.changed.TimeProgramsChanged + store.changed.LightProgramsChanged, 0);
}

TEST_P(ProgramLaunch, AReadCutShortLeavesTheBlockToBeReadAgain)
{
    const ProgramCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(loadMaster([](Sim::Config& s) {
        s.misbehaviour = Sim::Misbehaviour::CutLineThenSilent;
        s.cutAfterLines = 30;
    }));
    (store.*c.table).fill(Cell(7));  // whatever the program held before
    QTest::mouseClick(button(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !link->busy() && !messages.texts.isEmpty(); }, 15000));
    waitUntil([] { return false; }, 100);
    EXPECT_EQ(windowsOpened, 0);
    EXPECT_EQ(store.loaded.*c.loaded, 0);
    EXPECT_TRUE(ModulePanels::hasNotLoadedMark(button()));
    EXPECT_TRUE(button()->isEnabled());
    EXPECT_TRUE(form->panels->Command20->isEnabled());
    EXPECT_TRUE(controlsBack());
    EXPECT_EQ((store.*c.table).number(500), 7) << "the table held stays as it was";
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramLaunch, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });
