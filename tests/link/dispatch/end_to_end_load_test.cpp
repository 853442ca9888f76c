// Loads of every kind other than the relay family, end to end: the real main
// window (offscreen), its module link and the answer dispatcher, against the
// module simulator on a pseudo-terminal through a real QSerialPort.

#include "app/MainWindow.h"
#include "app/connect/MainLinkView.h"
#include "app/connect/ModuleLink.h"
#include "app/panels/ModulePanels.h"
#include "files/ModuleFileStore.h"
#include "files/SaveRules.h"
#include "link/decoders/RecordingLinkView.h"
#include "link/engine/TransferEngine.h"
#include "link/image/ModuleStore.h"
#include "link/image/ModuleType.h"
#include "platform/MessageBox.h"
#include "platform/ProcessStarter.h"
#include "support/ModuleSimulator.h"
#include "support/LinkedWindowTest.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

using Sim = ModuleSimulator;

// Turns address and value pairs into simulator data lines, in the given order.
std::vector<QByteArray> linesOf(const std::vector<std::pair<int, int>>& cells)
{
    std::vector<QByteArray> lines;
    for (const auto& [address, value] : cells) lines.push_back(Sim::dataLine(address, value));
    return lines;
}

class EndToEnd : public LinkedWindowTest {
protected:
    // Search time-out as short as the simulator allows, one second of silence before a read fails,
    // and 300 ms to wait for a closing line after the last data.
    void SetUp() override
    {
        TransferTimings t;
        t.searchTimeoutMs = ModuleSimulator::FoundWithinMs;
        t.silenceTimeoutMs = 1000;
        t.closingLineWaitMs = 300;
        ASSERT_NO_FATAL_FAILURE(startWindow(t));
        // The recording windows below stand in for the block windows: the
        // real ones are not opened.
        link->openBlockWindow = nullptr;
        // The recording windows are attached to the link's view, so block-read results can be read
        // from them.
        link->view().temperatureWindow_ = &temperatureWindow;
        link->view().displayPageWindow_ = &pageWindow;
        link->view().weekdayWindow_ = &weekdayWindow;
        // Each editor hook records the fill it would have opened, so tests can count editors by
        // kind.
        link->view().moodEditorHook = [this](const MoodEditorFill& f) { moodEditors.push_back(f); };
        link->view().timeProgramEditorHook = [this](const ProgramEditorFill& f) { timeEditors.push_back(f); };
        link->view().lightProgramEditorHook = [this](const ProgramEditorFill& f) { lightEditors.push_back(f); };
    }

    // Commands that are not in byCommand get whatever the simulator's defaults give for that type.
    void configure(int type, std::map<QByteArray, std::vector<QByteArray>> byCommand = {})
    {
        Sim::Config c;
        c.typeCode = type;
        c.linesByCommand = std::move(byCommand);
        sim.setConfig(c);
    }

    // Returns false at once when the link refuses to start the command; otherwise waits until the
    // link settles or the time-out passes.
    bool transferAndWait(const QString& command, int timeoutMs = 15000)
    {
        if (!link->startTransfer(command)) return false;
        return settle(timeoutMs);
    }

    // Counts cells of the table that differ from the expected image or do not hold a number; only
    // the first image.size() cells are compared.
    int wrongCells(const Table& table, const std::vector<int>& image) const
    {
        int wrong = 0;
        for (std::size_t i = 0; i < image.size(); ++i)
            if (!(table.at(static_cast<int>(i)) == image[i]) || !table.at(static_cast<int>(i)).isNumber()) ++wrong;
        return wrong;
    }

    RecordingTemperatureWindow temperatureWindow;
    RecordingPageWindow pageWindow;
    RecordingWeekdayWindow weekdayWindow;
    std::vector<MoodEditorFill> moodEditors;
    std::vector<ProgramEditorFill> timeEditors;
    std::vector<ProgramEditorFill> lightEditors;
};

// A kind whose connect load fills a single settings table.
struct SettingsKind {
    int type;
    Table ModuleStore::*table;
};

class SettingsKindLoad : public EndToEnd, public ::testing::WithParamInterface<SettingsKind> {};

// Connect finds the simulator's module, and the test expects its default image cell for cell, the
// panel controls for that kind enabled, the version label shown, edit mode and no message.
TEST_P(SettingsKindLoad, LoadsWholeAndShowsAddressAndVersion)
{
    const SettingsKind k = GetParam();
    configure(k.type);
    ASSERT_TRUE(connectAndWait());
    EXPECT_EQ(store.ModuleTypeCode, k.type);
    EXPECT_EQ(wrongCells(store.*(k.table), Sim::defaultImage(k.type)), 0);
    EXPECT_EQ(form->panels->Combo3->currentText(), "C");
    EXPECT_TRUE(form->panels->Combo3->isEnabled());
    EXPECT_TRUE(form->panels->Label6->isVisible());
    EXPECT_EQ(form->panels->Label6->text(), "Versie: 8.0");
    for (QPushButton* b : {form->panels->Command15, form->panels->Command16, form->panels->Command17})
        EXPECT_TRUE(b->isEnabled());
    EXPECT_EQ(form->Text1->text(), "Edit mode");
    EXPECT_FALSE(form->ProgressBar1->isVisible());
    EXPECT_TRUE(controlsBack());
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join("|").toStdString();
}

// The audio, simulation and IR kinds each fill their own image table.
INSTANTIATE_TEST_SUITE_P(Kinds, SettingsKindLoad,
                         ::testing::Values(SettingsKind{ModuleType::Audio, &ModuleStore::AudioImage},
                                           SettingsKind{ModuleType::Simulation, &ModuleStore::SimulationImage},
                                           SettingsKind{ModuleType::Ir, &ModuleStore::IrImage}));

TEST_F(EndToEnd, AlarmModuleLoads)
{
    configure(ModuleType::Alarm);
    ASSERT_TRUE(connectAndWait());
    EXPECT_EQ(wrongCells(store.AlarmImage, Sim::defaultImage(ModuleType::Alarm)), 0);
    EXPECT_EQ(form->panels->Combo5->currentText(), "C");
    EXPECT_EQ(form->panels->Label3->text(), "Versie: 8.0");
    EXPECT_TRUE(form->panels->Command4->isEnabled());
    EXPECT_TRUE(form->panels->Command14->isEnabled());
    EXPECT_EQ(form->Text1->text(), "Edit mode");
    EXPECT_TRUE(controlsBack());
}

// The changed mood flag set beforehand is cleared by a full connect load.
TEST_F(EndToEnd, MasterModuleLoads)
{
    configure(ModuleType::Master);
    store.changed.MoodsChanged = 1;
    ASSERT_TRUE(connectAndWait());
    EXPECT_EQ(wrongCells(store.ModuleImage, Sim::defaultImage(ModuleType::Master)), 0);
    EXPECT_EQ(form->panels->Label5->text(), "Versie: 8.0");
    for (QPushButton* b :
         {form->panels->Command7, form->panels->Command9, form->panels->Command11, form->panels->Command20})
        EXPECT_TRUE(b->isEnabled());
    EXPECT_EQ(store.changed.MoodsChanged, 0);
    EXPECT_EQ(form->Text1->text(), "Edit mode");
    EXPECT_TRUE(controlsBack());
}

TEST_F(EndToEnd, TemperatureHeaderLoads)
{
    // Header cells 1000 to 1003 carry the four header values: 67 shows as "C", 4 as the room count
    // "4", and 21 as version "2.1".
    configure(ModuleType::Temperature, {{"T80000", linesOf({{1000, 67}, {1001, 4}, {1002, 2}, {1003, 21}})}});
    ASSERT_TRUE(connectAndWait());
    EXPECT_EQ(store.TempHeader.number(0), 67);
    EXPECT_EQ(form->panels->Combo35->currentText(), "C");
    EXPECT_EQ(form->panels->Combo36->currentText(), "4");
    EXPECT_EQ(form->panels->Label34->text(), "Versie: 2.1");
    EXPECT_TRUE(form->panels->Command38->isEnabled());
    EXPECT_EQ(form->Text1->text(), "Edit mode");
    EXPECT_TRUE(controlsBack());
}

TEST_F(EndToEnd, DisplayHeaderLoads)
{
    // A display header has two cells here: 67 shows as "C" and 12 as version "1.2".
    configure(ModuleType::Display, {{"T80000", linesOf({{1000, 67}, {1001, 12}})}});
    ASSERT_TRUE(connectAndWait());
    EXPECT_EQ(form->panels->Combo35->currentText(), "C");
    EXPECT_EQ(form->panels->Label34->text(), "Versie: 1.2");
    EXPECT_TRUE(form->panels->Command38->isEnabled());
    EXPECT_TRUE(form->panels->Command39->isEnabled());
    EXPECT_EQ(form->Text1->text(), "Edit mode");
    EXPECT_TRUE(controlsBack());
}

struct MasterBlock {
    const char* command;
    Table ModuleStore::*table;
    int BlockLoadedFlags::*flag;
};

class MasterBlockRead : public EndToEnd, public ::testing::WithParamInterface<MasterBlock> {};

// Cells below 100 are zero, cell 3 = 7, and the rest are 42. Each master block read must fill its
// table exactly, keep its loaded flag and open only its own editor, once.
TEST_P(MasterBlockRead, FillsItsTableAndOpensItsEditorOnce)
{
    const MasterBlock b = GetParam();
    std::vector<int> values(1000);
    for (int i = 0; i < 1000; ++i) values[static_cast<std::size_t>(i)] = i < 100 ? 0 : 42;
    values[3] = 7;  // some non-empty cells for the time and light tables
    configure(ModuleType::Master, {{b.command, Sim::dataLines(values)}});
    // No connect precedes the read, so the module type is set directly.
    store.ModuleTypeCode = ModuleType::Master;
    store.loaded.*(b.flag) = 1;  // the block button asks for the block
    ASSERT_TRUE(transferAndWait(b.command));
    EXPECT_EQ(wrongCells(store.*(b.table), values), 0);
    EXPECT_EQ(store.loaded.*(b.flag), 1);
    const std::size_t opened = moodEditors.size() + timeEditors.size() + lightEditors.size();
    EXPECT_EQ(opened, 1u);
    if (QString(b.command) == "T81000") {
        EXPECT_EQ(moodEditors.size(), 1u);
    }
    if (QString(b.command) == "T82000") {
        EXPECT_EQ(timeEditors.size(), 1u);
    }
    if (QString(b.command) == "T83000") {
        EXPECT_EQ(lightEditors.size(), 1u);
    }
    EXPECT_EQ(form->Text1->text(), "Edit mode");
    EXPECT_TRUE(controlsBack());
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, MasterBlockRead,
    ::testing::Values(MasterBlock{"T81000", &ModuleStore::MoodImage, &BlockLoadedFlags::MoodsLoaded},
                      MasterBlock{"T82000", &ModuleStore::TimeProgramTable, &BlockLoadedFlags::TimeProgramsLoaded},
                      MasterBlock{"T83000", &ModuleStore::LightProgramTable, &BlockLoadedFlags::LightProgramsLoaded}));

// The simulator stops after 400 of the 1000 lines and then stays silent, so the read fails: the
// flag is cleared, no editor opens and a message is shown.
TEST_F(EndToEnd, MasterBlockCutShortStaysUnloadedAndOpensNoEditor)
{
    std::vector<int> values(1000, 42);
    Sim::Config c;
    c.typeCode = ModuleType::Master;
    c.linesByCommand = {{"T82000", Sim::dataLines(values)}};
    c.misbehaviour = Sim::Misbehaviour::CutLineThenSilent;
    c.cutAfterLines = 400;
    sim.setConfig(c);
    store.ModuleTypeCode = ModuleType::Master;
    store.loaded.TimeProgramsLoaded = 1;
    ASSERT_TRUE(transferAndWait("T82000"));
    EXPECT_EQ(store.loaded.TimeProgramsLoaded, 0);
    EXPECT_TRUE(timeEditors.empty());
    EXPECT_TRUE(controlsBack());
    EXPECT_FALSE(messages.texts.isEmpty());
}

// A send acknowledgement is no answer to a read: the read fails as any
// broken read does, and nothing of it stays.
TEST_F(EndToEnd, SendAcknowledgementInAReadFailsTheReadAndGivesEverythingBack)
{
    // 400 data lines and then a send acknowledgement, with no "STOP" after them.
    std::vector<QByteArray> lines = Sim::dataLines(std::vector<int>(400, 7));
    lines.push_back("M70000");
    Sim::Config c;
    c.typeCode = ModuleType::Master;
    c.linesByCommand = {{"T82000", lines}};
    c.sendStop = false;
    sim.setConfig(c);
    store.ModuleTypeCode = ModuleType::Master;
    // Every time-program cell is set to 5 beforehand, so the test can check that the failed read
    // leaves the table as it was.
    store.TimeProgramTable.fill(Cell(5));
    store.loaded.TimeProgramsLoaded = 1;
    ASSERT_TRUE(transferAndWait("T82000"));
    EXPECT_EQ(store.loaded.TimeProgramsLoaded, 0);
    EXPECT_EQ(store.TimeProgramTable.number(0), 5) << "the tables are as before the read";
    EXPECT_TRUE(timeEditors.empty());
    EXPECT_EQ(form->Text1->text(), "Edit mode");
    EXPECT_FALSE(form->ProgressBar1->isVisible());
    EXPECT_TRUE(controlsBack());
    EXPECT_EQ(messages.texts.size(), 1) << messages.texts.join("|").toStdString();
}

// A module that ends a send with "STOP" instead of acknowledging it has taken
// nothing: the send fails, its block stays to be sent and the panel comes back.
TEST_F(EndToEnd, EndOfBlockInsteadOfTheSendAcknowledgementFailsTheSend)
{
    // The simulator answers the send with "STOP" instead of an acknowledgement.
    configure(ModuleType::Master);
    ASSERT_TRUE(connectAndWait());
    Sim::Config c = sim.config();
    c.sendAck = "STOP";
    sim.setConfig(c);
    // Messages from the connect are cleared, so only the send's single failure message is counted.
    messages.texts.clear();
    store.changed.TimeProgramsChanged = 1;
    link->SendChangedBlocks();
    ASSERT_TRUE(settle(15000));
    // The changed flag stays set, so the block is still to be sent, and the operation mode is back
    // to 0.
    EXPECT_EQ(store.changed.TimeProgramsChanged, 1);
    EXPECT_EQ(store.OperationMode, 0);
    for (QPushButton* b : {form->panels->Command7, form->panels->Command10, form->panels->Command20})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_EQ(form->Text1->text(), "Edit mode");
    EXPECT_FALSE(form->ProgressBar1->isVisible());
    EXPECT_TRUE(form->Command2->isEnabled());
    EXPECT_TRUE(controlsBack());
    EXPECT_EQ(messages.texts.size(), 1) << messages.texts.join("|").toStdString();
}

// A connect clears the loaded flags for the module about to come; when no
// image comes (no module, a module of another kind) the image held, a module
// file's say, keeps its flags: it can still be saved and sent as before.
TEST_F(EndToEnd, ConnectThatLoadsNothingKeepsTheFlagsOfTheImageHeld)
{
    // Runs twice on the same fixture: once against a relay module, a kind other than master, and
    // once against no answer at all.
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "refused" : "no module");
        store.ModuleTypeCode = ModuleType::Master;
        ModuleFileStore::setAllFlagsOfKind(store, ModuleType::Master);  // as a master file leaves them
        store.ModuleFileHoldsImage = true;
        store.MoodImage.set(0, Cell(1));
        Sim::Config c;
        if (refused) c.typeCode = ModuleType::Relay;
        else c.misbehaviour = Sim::Misbehaviour::Silent;
        sim.setConfig(c);
        // A shorter search time-out keeps the silent case short.
        TransferTimings t = link->engine().timings();
        t.searchTimeoutMs = 500;
        link->engine().setTimings(t);
        // connectAndWait only returns true once the connect has settled; the failure itself shows
        // up as the single message.
        ASSERT_TRUE(connectAndWait());
        EXPECT_EQ(messages.texts.size(), 1);
        messages.texts.clear();
        EXPECT_EQ(store.loaded.MoodsLoaded, 1);
        EXPECT_EQ(store.loaded.TimeProgramsLoaded, 1);
        EXPECT_EQ(store.loaded.LightProgramsLoaded, 1);
        EXPECT_EQ(store.changed.MoodsChanged, 1);
        EXPECT_TRUE(store.ModuleFileHoldsImage);
        EXPECT_TRUE(SaveRules::imageComplete(store)) << "the image can still be saved";
        EXPECT_EQ(store.MoodImage.number(0), 1);
        EXPECT_TRUE(controlsBack());
    }
}

TEST_F(EndToEnd, ConnectThatFailsHalfWayKeepsTheFlagsOfTheImageHeld)
{
    // A complete temperature image is held, with header cell 1 = 5 as a marker.
    store.ModuleTypeCode = ModuleType::Temperature;
    ModuleFileStore::setAllFlagsOfKind(store, ModuleType::Temperature);
    store.TempHeader.set(1, Cell(5));
    Sim::Config c;
    c.typeCode = ModuleType::Temperature;
    c.linesByCommand = {{"T80000", linesOf({{1000, 67}, {1001, 4}, {1002, 2}, {1003, 21}})}};
    c.misbehaviour = Sim::Misbehaviour::CutLineThenSilent;
    // Only two of the four header lines arrive before the simulator goes silent.
    c.cutAfterLines = 2;
    sim.setConfig(c);
    ASSERT_TRUE(connectAndWait());
    EXPECT_EQ(messages.texts.size(), 1);
    EXPECT_EQ(store.TempHeader.number(1), 5) << "the tables are as before";
    EXPECT_EQ(store.changed.TempHeaderChanged, 1) << "and so are the flags";
    EXPECT_EQ(store.loaded.IdsAndValvesLoaded, 1);
    EXPECT_EQ(store.loaded.WeekProgramLoaded, 1);
    EXPECT_TRUE(SaveRules::imageComplete(store));
    EXPECT_TRUE(controlsBack());
}

// A block read clears the block's changed flag line by line; one that is cut
// short puts the edited tables back, and their changed flag with them, so that
// the next send still carries the edits.
TEST_F(EndToEnd, BlockReadCutShortKeepsTheEditsToSend)
{
    std::vector<std::pair<int, int>> ids;
    // Addresses 2000 to 2063 carry the sensor identifiers and 5000 to 5081 the LED identifiers and
    // valves.
    for (int i = 0; i < 64; ++i) ids.push_back({2000 + i, i});
    for (int i = 0; i < 82; ++i) ids.push_back({5000 + i, 100 + i});
    Sim::Config c;
    c.typeCode = ModuleType::Temperature;
    c.linesByCommand = {{"T81000", linesOf(ids)}};
    c.misbehaviour = Sim::Misbehaviour::CutLineThenSilent;
    c.cutAfterLines = 100;  // into the LED identifiers and valves
    sim.setConfig(c);
    store.ModuleTypeCode = ModuleType::Temperature;
    store.TempLedIdsAndValves.set(0, Cell(7));  // an edit not sent yet
    store.changed.IdsAndValvesChanged = 1;
    store.loaded.IdsAndValvesLoaded = 1;  // the block button asks for the block
    ASSERT_TRUE(transferAndWait("T81000"));
    EXPECT_EQ(messages.texts.size(), 1);
    EXPECT_EQ(store.loaded.IdsAndValvesLoaded, 0);
    // LED cell 0 holds 7 again and its changed flag is set, so the unsent edit survives the failed
    // read.
    EXPECT_EQ(store.TempLedIdsAndValves.number(0), 7);
    EXPECT_EQ(store.changed.IdsAndValvesChanged, 1);
    EXPECT_TRUE(controlsBack());
}

TEST_F(EndToEnd, TemperatureBlocksAndLiveReading)
{
    std::vector<std::pair<int, int>> ids;
    for (int i = 0; i < 64; ++i) ids.push_back({2000 + i, i});
    for (int i = 0; i < 82; ++i) ids.push_back({5000 + i, 100 + i});
    std::vector<std::pair<int, int>> week;
    // The week times hold i % 24, so cell 671 reads 671 % 24 = 23.
    for (int i = 0; i < 672; ++i) week.push_back({3000 + i, i % 24});
    for (int i = 0; i < 336; ++i) week.push_back({4000 + i, 20});
    std::vector<std::pair<int, int>> live;
    // Rooms 1 to 8 at 2064 to 2071; room 2 reads 98, the sensor-not-found value, and the others
    // read 21.
    for (int i = 64; i <= 71; ++i) live.push_back({2000 + i, i == 65 ? 98 : 21});
    configure(ModuleType::Temperature, {{"T80000", linesOf({{1000, 67}, {1001, 3}, {1002, 2}, {1003, 21}})},
                                        {"T81000", linesOf(ids)},
                                        {"T82000", linesOf(week)},
                                        {"T83000", linesOf(live)}});
    ASSERT_TRUE(connectAndWait());
    // Header cell 1 = 3 sets the room count, so rooms 4 to 8 will read "---".
    ASSERT_EQ(form->panels->Combo36->currentText(), "3");

    store.loaded.IdsAndValvesLoaded = 1;
    ASSERT_TRUE(transferAndWait("T81000"));
    EXPECT_EQ(store.TempSensorIds.number(63), 63);
    EXPECT_EQ(store.TempLedIdsAndValves.number(81), 181);
    EXPECT_TRUE(temperatureWindow.idsPage);
    EXPECT_EQ(temperatureWindow.status, "Edit mode");
    EXPECT_EQ(store.loaded.IdsAndValvesLoaded, 1);

    store.loaded.WeekProgramLoaded = 1;
    ASSERT_TRUE(transferAndWait("T82000"));
    EXPECT_EQ(store.TempWeekTimes.number(671), 671 % 24);
    EXPECT_EQ(store.TempWeekSetpoints.number(335), 20);
    EXPECT_TRUE(temperatureWindow.weekPage);
    EXPECT_EQ(store.loaded.WeekProgramLoaded, 1);

    ASSERT_TRUE(transferAndWait("T83000"));
    EXPECT_EQ(temperatureWindow.rooms[1], QString::fromUtf8("Ruimte 1 = 21°C"));
    EXPECT_EQ(temperatureWindow.rooms[2], "Ruimte 2 : ID nr. van Tempsensor niet juist of niet gevonden !");
    EXPECT_EQ(temperatureWindow.rooms[4], "---");
    EXPECT_TRUE(temperatureWindow.liveClose);
    EXPECT_EQ(temperatureWindow.status, "Actuele temperaturen");
    EXPECT_TRUE(controlsBack());
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join("|").toStdString();
}

TEST_F(EndToEnd, DisplayBlocks)
{
    std::vector<std::pair<int, int>> pages1, pages2, names;
    // Page cells hold c % 200, so cell 1019 reads 1019 % 200 = 19.
    for (int c = 0; c < 1020; ++c) pages1.push_back({2000 + c, c % 200});
    for (int c = 0; c < 1020; ++c) pages2.push_back({4000 + c, 65});
    const char* days = "ZONMAADINWOEDONVRIZAT";
    // The 21 character codes of the string at 6000 to 6020 split into seven three-letter names;
    // cells 18 to 20 make the seventh, "ZAT".
    for (int c = 0; c < 21; ++c) names.push_back({6000 + c, days[c]});
    configure(ModuleType::Display, {{"T80000", linesOf({{1000, 67}, {1001, 12}})},
                                    {"T81000", linesOf(pages1)},
                                    {"T83000", linesOf(pages2)},
                                    {"T85000", linesOf(names)}});
    ASSERT_TRUE(connectAndWait());

    store.loaded.DisplayNr1Loaded = 1;
    ASSERT_TRUE(transferAndWait("T81000"));
    EXPECT_EQ(store.DisplayImage1.number(1019), 1019 % 200);
    ASSERT_EQ(pageWindow.finishes.size(), 1u);
    // The first page block reports its page as "Scherm 1".
    EXPECT_EQ(pageWindow.finishes[0].currentPage, "Scherm 1");
    EXPECT_EQ(store.loaded.DisplayNr1Loaded, 1);
    EXPECT_TRUE(controlsBack()) << "the display block's STOP gives the menus back";

    store.loaded.DisplayNr2Loaded = 1;
    ASSERT_TRUE(transferAndWait("T83000"));
    EXPECT_EQ(store.DisplayImage2.number(1019), 65);
    EXPECT_EQ(pageWindow.finishes.size(), 2u);

    store.loaded.WeekdayNamesLoaded = 1;
    ASSERT_TRUE(transferAndWait("T85000"));
    ASSERT_EQ(weekdayWindow.finishes.size(), 1u);
    EXPECT_EQ(weekdayWindow.finishes[0][6], "ZAT");
    EXPECT_EQ(store.loaded.WeekdayNamesLoaded, 1);
    EXPECT_TRUE(controlsBack());
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join("|").toStdString();
}

}  // namespace
