// Sends of every module kind through the real engine and serial line to
// the module simulator, comparing every byte the module received.

#include "DecodedLoad.h"
#include "SendRig.h"

#include <gtest/gtest.h>

namespace {

// Pads to three digits by adding 1000 and keeping the last three characters, e.g. 42 gives "1042"
// and then "042"; a value of 1000 or more keeps only its last three digits, e.g. 1234 gives "234".
QByteArray three(int n) { return QByteArray::number(1000 + n).right(3); }
// A record is "T", a three-digit address, the value and "\n\r"; rec(5, 42) is "T005042\n\r", nine
// bytes.
QByteArray rec(int address, const QByteArray& value) { return "T" + three(address) + value + "\n\r"; }
// Integer values are padded to three digits like the address.
QByteArray rec(int address, int value) { return rec(address, three(value)); }

// Records of table elements split in segments whose addresses start at 000.
QByteArray segments(const Table& t, std::initializer_list<std::pair<int, int>> segs)
{
    // Each segment restarts its addresses at 000, and elements between segments are skipped: {{0,
    // 147}, {149, 293}} sends 148 + 145 = 293 records and leaves element 148 out.
    QByteArray out;
    for (auto [first, last] : segs)
        for (int n = first; n <= last; ++n) out += rec(n - first, t.number(n));
    return out;
}

// The bytes of one transfer as the module must receive them: 22 'D' bytes, then the command, a
// carriage return and the records.
QByteArray link(const char* command, const QByteArray& records)
{
    return QByteArray(22, 'D') + command + '\r' + records;
}

class SendEndToEnd : public ::testing::Test {
protected:
    // Configures and starts the simulator as the given kind, then builds a fresh rig on it whose
    // store has the same type. shortenWaits is applied to each plan.
    void startModule(int typeCode)
    {
        ModuleSimulator::Config c;
        c.typeCode = typeCode;
        sim.setConfig(c);
        QString error;
        ASSERT_TRUE(sim.start(&error)) << error.toStdString();
        rig = std::make_unique<SendRig>(sim);
        rig->store.ModuleTypeCode = typeCode;
        rig->adjustPlan = shortenWaits;
    }

    // Sends and waits until the module holds `expected` bytes.
    void sendAndExpect(const QByteArray& expected, int links)
    {
        // The send must start, finish within 60 s without failure and use the given number of
        // links before the bytes are checked.
        ASSERT_TRUE(rig->send());
        ASSERT_TRUE(rig->waitUntilIdle(60000));
        ASSERT_FALSE(rig->failed) << transferFailureText(rig->failure, 1).toStdString();
        ASSERT_TRUE(rig->finished);
        EXPECT_EQ(int(rig->plans.size()), links);
        // Waits until the received bytes, with repeated connect requests counted once each, are at
        // least as long as the expected bytes.
        ASSERT_TRUE(sim.waitForReceived(
            [&](const QByteArray& r) { return ModuleSimulator::oneConnectRequestEach(r).size() >= expected.size(); },
            5000));
        const QByteArray got = sim.receivedOnceConnected();
        // Checked twice: against the bytes built by hand here, and against the rig's own plans, so
        // the plan and the engine are tested apart.
        EXPECT_EQ(wireDifference(got, expected), "");
        EXPECT_EQ(wireDifference(got, rig->expectedWire()), "") << "the engine plays the plan as it is";
        // A finished send leaves the store idle, says Ready and does not enable Command2.
        EXPECT_EQ(rig->store.OperationMode, 0);
        EXPECT_EQ(rig->lastEnd.status, QString("Ready"));
        EXPECT_FALSE(rig->lastEnd.enable.contains("Command2"));
    }

    ModuleSimulator sim;
    std::unique_ptr<SendRig> rig;
};

}  // namespace

TEST_F(SendEndToEnd, RelayFamily)
{
    // Each relay-family record is built inline without "\n\r", so it is 7 bytes; 163 records,
    // elements 0 to 162.
    for (int kind : {ModuleType::Relay, ModuleType::Dimmer, ModuleType::DcRelay, ModuleType::Lumora}) {
        SCOPED_TRACE(kind);
        // The simulator is stopped and its received bytes are cleared each pass, so the previous
        // kind's bytes do not count.
        sim.stop();
        sim.clearReceived();
        startModule(kind);
        fillDistinct(rig->store.ModuleImage, kind);
        rig->store.ModuleImage.set(5, 42);
        rig->store.settings.PacingCount = 50;
        QByteArray records;
        for (int n = 0; n <= 162; ++n) records += "T" + three(n) + three(rig->store.ModuleImage.number(n));
        // Confirms that the one cell set by hand, element 5 as 42, is in the expected bytes.
        ASSERT_TRUE(records.contains("T005042"));
        sendAndExpect(link("T70000", records), 1);
    }
}

TEST_F(SendEndToEnd, Alarm)
{
    startModule(ModuleType::Alarm);
    fillDistinct(rig->store.AlarmImage, 1);
    // 293 records in two segments, element 148 not sent.
    sendAndExpect(link("T70000", segments(rig->store.AlarmImage, {{0, 147}, {149, 293}})), 1);
}

TEST_F(SendEndToEnd, AudioIn212Records)
{
    startModule(ModuleType::Audio);
    fillDistinct(rig->store.AudioImage, 2);
    // 123 + 57 + 16 + 16 = 212 records of 9 bytes; element 123 is skipped.
    const QByteArray records = segments(rig->store.AudioImage, {{0, 122}, {124, 180}, {181, 196}, {197, 212}});
    EXPECT_EQ(records.size(), 212 * 9);
    sendAndExpect(link("T70000", records), 1);
}

TEST_F(SendEndToEnd, Simulation)
{
    startModule(ModuleType::Simulation);
    fillDistinct(rig->store.SimulationImage, 3);
    // 124 + 60 = 184 records; element 124 is skipped.
    sendAndExpect(link("T70000", segments(rig->store.SimulationImage, {{0, 123}, {125, 184}})), 1);
}

TEST_F(SendEndToEnd, IrIn509Records)
{
    startModule(ModuleType::Ir);
    fillDistinct(rig->store.IrImage, 4);
    // 125 + 96 × 4 = 509 records with no element skipped; each segment still restarts at address
    // 000.
    const QByteArray records = segments(rig->store.IrImage, {{0, 124}, {125, 220}, {221, 316}, {317, 412}, {413, 508}});
    EXPECT_EQ(records.size(), 509 * 9);
    sendAndExpect(link("T70000", records), 1);
}

TEST_F(SendEndToEnd, TemperatureHeaderAndIdentifiersIn149Records)
{
    startModule(ModuleType::Temperature);
    ModuleStore& s = rig->store;
    fillDistinct(s.TempHeader, 65);
    // 72 sensor ids are set but only the first 64, elements 0 to 63, are expected on the wire.
    for (int n = 0; n < 72; ++n) s.TempSensorIds.set(n, n * 3);
    // Odd cells hold numbers, even cells text with a leading zero, e.g. cell 4 holds "04", and the
    // text is expected as written.
    for (int n = 0; n < 82; ++n) s.TempLedIdsAndValves.set(n, n % 2 ? Cell(n) : Cell("0" + std::to_string(n % 10)));
    s.changed.TempHeaderChanged = 1;
    s.changed.IdsAndValvesChanged = 1;
    QByteArray records;
    for (int n = 0; n <= 2; ++n) records += rec(n, s.TempHeader.number(n));
    for (int n = 0; n <= 63; ++n) records += rec(n, QByteArray::number(n * 3));
    for (int n = 0; n <= 81; ++n) records += rec(n, QByteArray::fromStdString(s.TempLedIdsAndValves.text(n)));
    // Header and ids changed together go as one T73000 transfer: 3 + 64 + 82 = 149 records.
    sendAndExpect(link("T73000", records), 1);
    EXPECT_EQ(rig->plans[0].records.size(), 149u);
    EXPECT_EQ(s.changed.TempHeaderChanged + s.changed.IdsAndValvesChanged + s.changed.WeekProgramChanged, 0);
}

TEST_F(SendEndToEnd, DisplayHeaderThenDisplay2AsTwoTransfers)
{
    startModule(ModuleType::Display);
    ModuleStore& s = rig->store;
    s.DisplayHeader.set(0, 68);
    fillDistinct(s.DisplayImage2, 5);
    s.changed.DisplayHeaderChanged = 1;
    s.changed.DisplayNr2Changed = 1;
    s.loaded.DisplayNr2Loaded = 1;
    // The header is one record, T000068, under T70000; display 2 follows in four segments, 72 +
    // 629 + 79 + 240 = 1020 records, under T73000.
    const QByteArray expected = link("T70000", rec(0, 68))
                                + link("T73000",
                                       segments(s.DisplayImage2, {{0, 71}, {72, 700}, {701, 779}, {780, 1019}}));
    sendAndExpect(expected, 2);
    EXPECT_EQ(sim.commands(), (std::vector<QByteArray>{"T70000", "T73000"}));
    EXPECT_EQ(s.changed.DisplayHeaderChanged + s.changed.DisplayNr2Changed, 0);
    EXPECT_TRUE(rig->lastEnd.enable.contains("Command38"));
}

TEST_F(SendEndToEnd, MasterMoodsThenLightProgramsAsAChain)
{
    startModule(ModuleType::Master);
    ModuleStore& s = rig->store;
    // Cells 0 to 99 start at 0 and 100 to 999 at 42, so only the cells set below stand out.
    s.MoodImage.fill(0, 99, 0);
    s.MoodImage.fill(100, 999, 42);
    s.MoodImage.set(0, 1);  // mood 0 at 100: one action, then the end marker
    s.MoodImage.set(100, 65);
    s.MoodImage.set(101, 2);
    s.MoodImage.set(102, 1);
    s.LightProgramTable.fill(42);
    // Cell 7 is text, "02", the rest numbers 1 to 10 in the first ten cells.
    for (int n = 0; n < 10; ++n) s.LightProgramTable.set(n, n == 7 ? Cell("02") : Cell(n + 1));
    s.changed.MoodsChanged = 1;
    s.changed.LightProgramsChanged = 1;
    QByteArray moods, lights;
    // The expected transfers carry mood records 0 to 104 and light-program records 0 to 11, not
    // the whole tables.
    for (int n = 0; n <= 104; ++n) moods += rec(n, s.MoodImage.number(n));
    for (int n = 0; n <= 11; ++n) lights += rec(n, s.LightProgramTable.number(n));
    sendAndExpect(link("T71000", moods) + link("T73000", lights), 2);
    EXPECT_EQ(s.changed.MoodsChanged + s.changed.LightProgramsChanged, 0);
}

TEST_F(SendEndToEnd, NothingChangedStartsNoTransfer)
{
    startModule(ModuleType::Master);
    // A master with no changed block starts no transfer and leaves the engine and store idle.
    EXPECT_FALSE(rig->send());
    EXPECT_FALSE(rig->engine->isBusy());
    EXPECT_EQ(rig->store.OperationMode, 0);
}

TEST_F(SendEndToEnd, RoundTripSendsBackOnlyTheChangedCell)
{
    for (int kind : {ModuleType::Relay, ModuleType::Ir}) {
        SCOPED_TRACE(kind);
        sim.stop();
        sim.clearReceived();
        // Ir loads 509 cells and relays 164; a relay send carries 163 records, as checked below.
        const int cells = kind == ModuleType::Ir ? 509 : 164;
        const std::vector<int> image = distinctImage(cells);
        ModuleSimulator::Config c;
        c.typeCode = kind;
        c.loadLines = ModuleSimulator::dataLines(image);
        sim.setConfig(c);
        ASSERT_TRUE(sim.start());
        rig = std::make_unique<SendRig>(sim);
        rig->adjustPlan = shortenWaits;
        // The load, through the answer dispatcher and the kind's decoder.
        Table& target = kind == ModuleType::Ir ? rig->store.IrImage : rig->store.ModuleImage;
        // The image is first loaded from the simulator, so the store holds exactly what the module
        // holds.
        ASSERT_TRUE(loadDecoded(*rig));
        ASSERT_FALSE(rig->failed);
        ASSERT_EQ(rig->store.ModuleTypeCode, kind);
        for (int n = 0; n < cells; ++n) ASSERT_EQ(target.number(n), image[static_cast<std::size_t>(n)]) << n;

        const int changedCell = 130;
        // One cell is changed before sending, so a correct send differs from the module's image in
        // that cell only.
        target.set(changedCell, 5);
        sim.clearReceived();
        ASSERT_TRUE(rig->send());
        ASSERT_TRUE(rig->waitUntilIdle(30000));
        ASSERT_TRUE(rig->finished);
        const QByteArray wire = rig->expectedWire();
        ASSERT_TRUE(sim.waitForReceived(
            [&](const QByteArray& r) { return ModuleSimulator::oneConnectRequestEach(r).size() >= wire.size(); },
            5000));
        const QByteArray got = sim.receivedOnceConnected();
        ASSERT_EQ(wireDifference(got, wire), "");

        // Each record against the image the module holds: only one differs.
        const QByteArray records = got.mid(22 + 7);
        // Ir records end in "\n\r" and take 9 bytes; relay records take 7.
        const int width = kind == ModuleType::Ir ? 9 : 7;
        std::vector<int> differing;
        int element = 0;
        for (qsizetype at = 0; at + width <= records.size(); at += width, ++element) {
            // The value follows "T" and the three address digits, at offset 4.
            const int value = records.mid(at + 4, 3).toInt();
            // Records carry three digits, so the loaded value is compared modulo 1000.
            if (value != image[static_cast<std::size_t>(element)] % 1000) differing.push_back(element);
        }
        EXPECT_EQ(element, kind == ModuleType::Ir ? 509 : 163);
        EXPECT_EQ(differing, std::vector<int>{changedCell});
    }
}

TEST_F(SendEndToEnd, ModuleVanishingMidSendEndsItAndKeepsTheBlockChanged)
{
    startModule(ModuleType::Master);
    ModuleStore& s = rig->store;
    fillDistinct(s.ModuleImage, 9);
    s.changed.ModuleImageChanged = 1;
    s.changed.TimeProgramsChanged = 1;
    // Called as each record is written; at record 40 the module disappears in the middle of the
    // main image.
    rig->onRecord = [&](int index, int) {
        if (index == 40) sim.vanish();
    };
    ASSERT_TRUE(rig->send());
    ASSERT_TRUE(rig->waitUntilIdle(20000));
    ASSERT_TRUE(rig->failed);
    EXPECT_FALSE(rig->finished);
    EXPECT_EQ(rig->failure.kind, TransferFailure::Kind::PortLost);
    EXPECT_FALSE(transferFailureText(rig->failure, 1).isEmpty());
    EXPECT_FALSE(rig->engine->isBusy());
    EXPECT_FALSE(rig->sequence.active());
    EXPECT_EQ(s.OperationMode, 0);
    // The main image did not arrive whole, the time programs were never sent.
    EXPECT_EQ(s.changed.ModuleImageChanged, 1);
    EXPECT_EQ(s.changed.TimeProgramsChanged, 1);
    // Only the first link was started; the time programs never got a link.
    EXPECT_EQ(rig->linkCommands, std::vector<QString>{"T70000"});
}

TEST_F(SendEndToEnd, ChainLinkThatTimesOutStopsTheChain)
{
    startModule(ModuleType::Display);
    ModuleStore& s = rig->store;
    s.DisplayHeader.set(0, 70);
    s.changed.DisplayHeaderChanged = 1;
    s.changed.DisplayNr1Changed = 1;
    s.loaded.DisplayNr1Loaded = 1;
    s.changed.WeekdayNamesChanged = 1;
    s.loaded.WeekdayNamesLoaded = 1;
    // Runs after each link is written. After the first link the module goes silent once the
    // handshake is done, so the T71000 link times out.
    rig->onLinkWritten = [&] {
        ModuleSimulator::Config c = sim.config();
        c.misbehaviour = ModuleSimulator::Misbehaviour::SilentAfterHandshake;
        sim.setConfig(c);
    };
    ASSERT_TRUE(rig->send());
    ASSERT_TRUE(rig->waitUntilIdle(20000));
    ASSERT_TRUE(rig->failed);
    EXPECT_EQ(rig->failure.commandCode, QString("T71000"));
    EXPECT_FALSE(rig->engine->isBusy());
    EXPECT_EQ(s.OperationMode, 0);
    // The header link finished before the silence, so its flag stays cleared.
    EXPECT_EQ(s.changed.DisplayHeaderChanged, 0);  // sent
    EXPECT_EQ(s.changed.DisplayNr1Changed, 1);     // its link failed
    EXPECT_EQ(s.changed.WeekdayNamesChanged, 1);   // never reached
    EXPECT_EQ(rig->linkCommands, std::vector<QString>{"T70000"});

    // Once the module answers again, sending again sends what was left.
    ModuleSimulator::Config c = sim.config();
    c.misbehaviour = ModuleSimulator::Misbehaviour::None;
    sim.setConfig(c);
    rig->onLinkWritten = nullptr;
    rig->linkCommands.clear();
    rig->plans.clear();
    ASSERT_TRUE(rig->send());
    ASSERT_TRUE(rig->waitUntilIdle(30000));
    ASSERT_TRUE(rig->finished) << transferFailureText(rig->failure, 1).toStdString();
    // The second send starts with the link that failed and goes on to the one that was never
    // reached.
    EXPECT_EQ(rig->linkCommands, (std::vector<QString>{"T71000", "T75000"}));
    EXPECT_EQ(s.changed.DisplayNr1Changed + s.changed.WeekdayNamesChanged, 0);
}

TEST_F(SendEndToEnd, SilentModuleOnTheFirstLinkGivesTheSendBack)
{
    startModule(ModuleType::Temperature);
    ModuleSimulator::Config c = sim.config();
    // The module never answers, so the first link fails before anything is sent.
    c.misbehaviour = ModuleSimulator::Misbehaviour::Silent;
    sim.setConfig(c);
    rig->store.changed.WeekProgramChanged = 1;
    ASSERT_TRUE(rig->send());
    ASSERT_TRUE(rig->waitUntilIdle(20000));
    ASSERT_TRUE(rig->failed);
    EXPECT_EQ(rig->failure.kind, TransferFailure::Kind::NoModuleFound);
    // The failed first link hands its flag back, so the week program is still to be sent.
    EXPECT_EQ(rig->store.changed.WeekProgramChanged, 1);
    EXPECT_EQ(rig->store.OperationMode, 0);
}
