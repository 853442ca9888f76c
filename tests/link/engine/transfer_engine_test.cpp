/*
 * Drives TransferEngine against a ModuleSimulator over a serial device, through the EngineTest
 * fixture's run(), sim, host, store and home. The tests check the exact bytes the module received,
 * the lines, sessions and failures handed to the recording host, the store fields a transfer
 * leaves behind, and, in some tests, when each byte arrived. EngineFailureTest makes the module or
 * port misbehave in one way per test. It checks the failure's kind, the state it came in, any
 * loaded flag cleared and whether the port was closed. Each failure test that ends with
 * expectSecondTransferWorks() then resets the simulator and host and requires a normal load to
 * succeed on the same engine.
 */
#include "EngineFixture.h"

#include "link/engine/LoadPreparation.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>

namespace {

// Decodes each byte line as Latin-1, one string per line and in order, so expected lines compare
// with host.answers. An empty vector gives an empty list.
QStringList linesOf(const std::vector<QByteArray>& lines)
{
    QStringList out;
    for (const auto& l : lines) out << QString::fromLatin1(l);
    return out;
}

}  // namespace

TEST_F(EngineTest, LoadPutsExactBytesOnTheWireAndHandsEveryLine)
{
    // Records every stateChanged emission, so the whole path of states is checked, not just the
    // final one.
    QSignalSpy states(engine.get(), &TransferEngine::stateChanged);
    ASSERT_TRUE(run());

    // The module receives only the connect characters, then the command and its CR.
    EXPECT_EQ(sim.receivedOnceConnected(), ds() + "T80000\r");
    EXPECT_EQ(host.sessions, QStringList{"T80000"});
    EXPECT_EQ(host.identifications, QStringList{"DISPL0"});
    QStringList expected = linesOf(ModuleSimulator::defaultLoadLines(0));
    // The module's default load lines, followed by the closing line.
    expected << "STOP";
    EXPECT_EQ(host.answers, expected);
    EXPECT_TRUE(host.failures.empty());
    EXPECT_EQ(store.PendingCommand, "T80000");
    // The end-of-block line stays in ReceiveLine until the next transfer.
    EXPECT_EQ(store.ReceiveLine, "STOP");
    // ReceiveLine held exactly the line while the host looked at it.
    EXPECT_EQ(host.receiveLineSeen.first(), "DISPL0");
    // The second snapshot equals the first answer, so ReceiveLine is set before the host is handed
    // each line.
    EXPECT_EQ(host.receiveLineSeen.at(1), host.answers.first());

    QList<EngineState> walked;
    for (const auto& args : states) walked << args.at(0).value<EngineState>();
    EXPECT_EQ(walked, (QList<EngineState>{EngineState::Searching, EngineState::Identifying, EngineState::Commanding,
                                          EngineState::Answering, EngineState::Idle}));
}

TEST_F(EngineTest, ReaderStopsAtTheEndOfTheTransfer)
{
    ASSERT_TRUE(run());
    const int answers = host.answers.size();
    // The module goes back to sending "M" and a stray line; nobody reads them.
    auto config = sim.config();
    config.readyAfterQuietMs = 0;
    // readyAfterQuietMs 0 makes the module send "M" again at once, with a stray data line before
    // it.
    config.garbageBeforeM = "T0001042\r";
    sim.setConfig(config);
    QTest::qWait(200);
    // No more lines reached the host: the engine stopped reading at Idle.
    EXPECT_EQ(host.answers.size(), answers);
    EXPECT_EQ(engine->state(), EngineState::Idle);
    // And the next transfer finds the module as usual.
    sim.setConfig(ModuleSimulator::Config{});
    sim.clearReceived();
    ASSERT_TRUE(run());
    EXPECT_EQ(sim.receivedOnceConnected(), ds() + "T80000\r");
    EXPECT_EQ(host.answers.last(), "STOP");
}

TEST_F(EngineTest, GarbageBeforeReadySignalIsDropped)
{
    ModuleSimulator::Config config;
    // The stray "DISPL5" before the "M" must not be taken as the identification.
    config.garbageBeforeM = "xy\rDISPL5\r";
    sim.setConfig(config);
    ASSERT_TRUE(run());
    EXPECT_EQ(sim.receivedOnceConnected(), ds() + "T80000\r");
    EXPECT_EQ(host.identifications, QStringList{"DISPL0"});
    EXPECT_TRUE(host.failures.empty());
}

TEST_F(EngineTest, LineBeginningWithMRestartsTheHandshake)
{
    ModuleSimulator::Config config;
    config.misbehaviour = ModuleSimulator::Misbehaviour::MLineBeforeIdentification;
    config.mLine = "MDISPL4";
    sim.setConfig(config);
    ASSERT_TRUE(run());
    // received() counts from the start, so this shows the whole connect request written twice: the
    // "MDISPL4" line restarted the handshake.
    EXPECT_EQ(sim.received(), ds() + ds() + "T80000\r");
    EXPECT_EQ(host.identifications, QStringList{"DISPL0"});
    EXPECT_EQ(host.answers.last(), "STOP");
}

TEST_F(EngineTest, PacingWaitsFollowTheCharacters)
{
    // 200000 steps: 200 ms after each command character, 2001 us between "D"s.
    store.settings.PacingCount = 200000;
    auto timings = engine->timings();
    // The paced command alone takes over a second, so the silence time-out is raised above the
    // default.
    timings.silenceTimeoutMs = 3000;
    engine->setTimings(timings);
    ASSERT_TRUE(run(QStringLiteral("T80000"), 15000));
    ASSERT_EQ(sim.receivedOnceConnected(), ds() + "T80000\r");

    // Times are when the module read the characters; on a busy machine a
    // read may come late, which shortens the gap after the character before
    // it. The bounds leave room for that and still tell a paced line (gaps
    // as long as the waits) from one that is not (every gap near zero) or
    // one that waits all at once.
    const auto bytes = sim.receivedWithTimes();
    // The "D"s span 21 waits of two milliseconds or more.
    EXPECT_GE(bytes[21].atUs - bytes[0].atUs, 30000);
    // Each command character is followed by its wait of 200 ms: at most two
    // of the six gaps may look short because of a late read.
    std::vector<qint64> gaps;
    // Indices 22 to 28 are "T80000\r". The gaps from index 23 to 28 are the waits after the six
    // characters from "T" through the last "0".
    for (std::size_t i = 23; i < 29; ++i) gaps.push_back(bytes[i].atUs - bytes[i - 1].atUs);
    std::sort(gaps.begin(), gaps.end());
    // Sorted, the third shortest gap must still be 150 ms or more, so at most two of the six may
    // be cut short by a late read.
    EXPECT_GE(gaps[2], 150000);
    // Six waits of 200 ms add up to 1.2 s, and the bound is 1.0 s.
    EXPECT_GE(bytes[28].atUs - bytes[22].atUs, 1000000);
    EXPECT_TRUE(host.failures.empty());
}

TEST_F(EngineTest, RefusedIdentificationEndsWithoutCommand)
{
    host.acceptIdentification = false;
    ASSERT_TRUE(run());
    // With the identification refused, only the connect request was written: no command and no
    // answers.
    EXPECT_EQ(sim.received(), ds());
    EXPECT_EQ(host.identifications, QStringList{"DISPL0"});
    EXPECT_TRUE(host.answers.isEmpty());
    EXPECT_TRUE(host.failures.empty());
    // ReceiveLine is left empty, not holding the refused identification.
    EXPECT_TRUE(store.ReceiveLine.isEmpty());
}

TEST_F(EngineTest, OnlyOneTransferAtATime)
{
    ASSERT_TRUE(engine->startSession("T80000"));
    // Both kinds of start are refused while a transfer runs, and neither touches PendingCommand or
    // the host's session list.
    EXPECT_FALSE(engine->startSession("T81000"));
    EXPECT_FALSE(engine->startChainedSession("T81000"));
    EXPECT_EQ(store.PendingCommand, "T80000");
    EXPECT_EQ(host.sessions, QStringList{"T80000"});
    ASSERT_TRUE(waitUntil([&] { return !engine->isBusy(); }, 8000));
    // Only the first command ever reached the module.
    EXPECT_EQ(sim.commands(), std::vector<QByteArray>{"T80000"});
}

TEST_F(EngineTest, LastDataEndsQuietlyWhenNoClosingLineComes)
{
    ModuleSimulator::Config config;
    config.sendStop = false;
    sim.setConfig(config);
    host.lastDataAtLine = 163;
    ASSERT_TRUE(run());
    EXPECT_EQ(host.answers.size(), 164);
    // With no closing line after the last data, the transfer ends through the host's
    // endedWithoutClose and without a failure.
    EXPECT_EQ(host.endedWithoutClose, 1);
    EXPECT_TRUE(host.failures.empty());
}

TEST_F(EngineTest, LastDataThenClosingLineEndsAtTheClosingLine)
{
    host.lastDataAtLine = 163;
    ASSERT_TRUE(run());
    EXPECT_EQ(host.answers.last(), "STOP");
    // When the closing line does come, the transfer ends there and not through the no-close path.
    EXPECT_EQ(host.endedWithoutClose, 0);
    EXPECT_TRUE(host.failures.empty());
}

TEST_F(EngineTest, SendPlaysThePlanRecordByRecord)
{
    host.plan.firstDelayMs = 20;
    host.plan.records.push_back({"T005042", true, 20});
    host.plan.records.push_back({"T001002\n\r", false, 250});
    host.plan.records.push_back({"T000065\n\r", false, 0});
    ASSERT_TRUE(run(QStringLiteral("T70000")));

    // "M70000" is the only line handed on: it acknowledges the send, and the records follow it.
    EXPECT_EQ(host.answers, QStringList{"M70000"});
    EXPECT_EQ(host.recordsSent, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(host.plansFinished, 1);
    EXPECT_TRUE(host.failures.empty());
    ASSERT_TRUE(sim.waitForReceived([](const QByteArray& b) { return b.endsWith("T000065\n\r"); }, 2000));
    EXPECT_EQ(sim.receivedOnceConnected(), ds() + "T70000\r" + "T005042" + "T001002\n\r" + "T000065\n\r");

    // The pause before the third record is kept.
    const auto bytes = sim.receivedWithTimes();
    // "T000065\n\r" is 9 bytes, so this index is the first byte of the third record. The byte
    // before it ends the second record.
    const std::size_t third = bytes.size() - 9;
    // The second record's 250 ms delay must show as a gap of at least 200 ms.
    EXPECT_GE(bytes[third].atUs - bytes[third - 1].atUs, 200000);
}

TEST_F(EngineTest, ChainedSessionStartsFromTheEndOfAPlan)
{
    host.plan.records.push_back({"T000001\n\r", false, 0});
    bool chained = false;
    host.onPlanFinished = [&] {
        // The second plan would chain again without this guard.
        if (chained) return;
        chained = true;
        store.ReceiveLine = "kept";
        // Starting a chained session from inside the plan-finished callback must be accepted. The
        // host records it as "chained T71000".
        EXPECT_TRUE(engine->startChainedSession("T71000"));
    };
    ASSERT_TRUE(engine->startSession("T70000"));
    // Two plans finish: the send's own and the chained one.
    ASSERT_TRUE(waitUntil([&] { return host.plansFinished == 2; }, 8000));
    EXPECT_EQ(host.sessions, (QStringList{"T70000", "chained T71000"}));
    EXPECT_EQ(sim.commands(), (std::vector<QByteArray>{"T70000", "T71000"}));
    EXPECT_TRUE(host.failures.empty());
}

TEST_F(EngineTest, EmptyPlanEndsTheSendAtOnce)
{
    ASSERT_TRUE(run(QStringLiteral("T70000")));
    // An empty plan still reports finished, once, with no records sent.
    EXPECT_EQ(host.plansFinished, 1);
    EXPECT_TRUE(host.recordsSent.empty());
}

// --- failures: each ends the transfer, and the next transfer works ---------

class EngineFailureTest : public EngineTest {
protected:
    // Clears the failed transfer's traces, then requires a plain T80000 load to succeed on the
    // same engine.
    void expectSecondTransferWorks()
    {
        sim.setConfig(ModuleSimulator::Config{});
        sim.clearReceived();
        host.answers.clear();
        host.failures.clear();
        // This transfer must succeed: its waits are generous, so that a slow
        // machine does not pass for a silent module.
        auto timings = engine->timings();
        // Time-outs of at least 8 s here keep a slow machine from passing for a silent or missing
        // module. Timings already longer are kept.
        timings.searchTimeoutMs = std::max(timings.searchTimeoutMs, 8000);
        timings.silenceTimeoutMs = std::max(timings.silenceTimeoutMs, 8000);
        engine->setTimings(timings);
        ASSERT_TRUE(run(QStringLiteral("T80000"), 30000));
        EXPECT_TRUE(host.failures.empty());
        EXPECT_EQ(sim.receivedOnceConnected(), ds() + "T80000\r");
        // The 164 default load lines plus the closing line make 165 answers.
        ASSERT_EQ(host.answers.size(), 165);
        EXPECT_EQ(host.answers.last(), "STOP");
    }
};

TEST_F(EngineFailureTest, NoModuleFoundWithinTheSearchTime)
{
    ModuleSimulator::Config config;
    config.misbehaviour = ModuleSimulator::Misbehaviour::Silent;
    sim.setConfig(config);
    auto timings = engine->timings();
    timings.searchTimeoutMs = 700;
    engine->setTimings(timings);
    ASSERT_TRUE(run());
    ASSERT_EQ(host.failures.size(), 1u);
    EXPECT_EQ(host.failures[0].kind, TransferFailure::Kind::NoModuleFound);
    // The host heard how the search went, a few times a second.
    ASSERT_GE(host.searchElapsed.size(), 1u);
    EXPECT_TRUE(std::is_sorted(host.searchElapsed.begin(), host.searchElapsed.end()));
    EXPECT_LE(host.searchElapsed.back(), 700);
    EXPECT_EQ(host.failures[0].during, EngineState::Searching);
    EXPECT_FALSE(line.isOpen());
    // A silent module never sends "M", so no connect request is ever written to it.
    EXPECT_TRUE(sim.received().isEmpty());
    expectSecondTransferWorks();
}

TEST_F(EngineFailureTest, UserCancelsTheSearch)
{
    ModuleSimulator::Config config;
    config.misbehaviour = ModuleSimulator::Misbehaviour::Silent;
    sim.setConfig(config);
    ASSERT_TRUE(engine->startSession("T80000"));
    QTest::qWait(50);
    engine->cancel();
    // cancel() ends the session before returning and reports it as a Cancelled failure.
    EXPECT_FALSE(engine->isBusy());
    ASSERT_EQ(host.failures.size(), 1u);
    EXPECT_EQ(host.failures[0].kind, TransferFailure::Kind::Cancelled);
    EXPECT_FALSE(line.isOpen());
    expectSecondTransferWorks();
}

TEST_F(EngineFailureTest, ModuleSilentAfterTheHandshake)
{
    ModuleSimulator::Config config;
    config.misbehaviour = ModuleSimulator::Misbehaviour::SilentAfterHandshake;
    sim.setConfig(config);
    ASSERT_TRUE(run());
    ASSERT_EQ(host.failures.size(), 1u);
    EXPECT_EQ(host.failures[0].kind, TransferFailure::Kind::ModuleSilent);
    // The handshake went through, but no identification line came, so the time-out hits in
    // Identifying.
    EXPECT_EQ(host.failures[0].during, EngineState::Identifying);
    EXPECT_TRUE(host.identifications.isEmpty());
    EXPECT_FALSE(line.isOpen());
    expectSecondTransferWorks();
}

TEST_F(EngineFailureTest, LineCutMidwayEndsOnSilenceAndClearsTheBlocksLoadedFlag)
{
    ModuleSimulator::Config config;
    config.typeCode = 9;
    config.misbehaviour = ModuleSimulator::Misbehaviour::CutLineThenSilent;
    config.cutAfterLines = 7;
    // 40 data lines for T81000, of which the module sends 7 before cutting the line and going
    // silent.
    config.linesByCommand["T81000"] = ModuleSimulator::dataLines(std::vector<int>(40, 42));
    sim.setConfig(config);
    store.ModuleTypeCode = 9;
    store.loaded.MoodsLoaded = 1;  // the moods button sets it when it starts the read
    store.loaded.TimeProgramsLoaded = 1;

    ASSERT_TRUE(run(QStringLiteral("T81000")));
    ASSERT_EQ(host.failures.size(), 1u);
    EXPECT_EQ(host.failures[0].kind, TransferFailure::Kind::ModuleSilent);
    EXPECT_EQ(host.failures[0].during, EngineState::Answering);
    // Only the flag belonging to the failed read is cleared. TimeProgramsLoaded stays 1.
    EXPECT_EQ(host.failures[0].clearedLoadedFlag, "MoodsLoaded");
    EXPECT_EQ(store.loaded.MoodsLoaded, 0);
    EXPECT_EQ(store.loaded.TimeProgramsLoaded, 1);
    // Seven whole lines; the half line is never handed on.
    EXPECT_EQ(host.answers.size(), 7);
    EXPECT_FALSE(line.isOpen());
    host.identifications.clear();
    // Put back along with identifications, so the second transfer starts from the fixture's
    // defaults.
    store.ModuleTypeCode = 0;
    expectSecondTransferWorks();
}

TEST_F(EngineFailureTest, ModuleVanishingMidLoadIsAPortLoss)
{
    ModuleSimulator::Config config;
    config.misbehaviour = ModuleSimulator::Misbehaviour::VanishMidLoad;
    config.cutAfterLines = 20;
    sim.setConfig(config);
    auto timings = engine->timings();
    // The silence time-out is raised to 5 s, and the run must end within 4 s, so the failure must
    // come from the port and not from the silence.
    timings.silenceTimeoutMs = 5000;  // the loss must be seen, not waited out
    engine->setTimings(timings);
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(run());
    EXPECT_LT(clock.elapsed(), 4000);
    ASSERT_EQ(host.failures.size(), 1u);
    EXPECT_EQ(host.failures[0].kind, TransferFailure::Kind::PortLost);
    EXPECT_EQ(host.failures[0].during, EngineState::Answering);
    EXPECT_FALSE(line.isOpen());
    // The port-loss failure has a message in language 1.
    EXPECT_FALSE(transferFailureText(host.failures[0], 1).isEmpty());

    QString error;
    // The vanished device must be brought back before a second transfer can find it.
    ASSERT_TRUE(sim.restart(&error)) << error.toStdString();
    expectSecondTransferWorks();
}

TEST_F(EngineFailureTest, PortThatWillNotOpen)
{
    // Points COM1 at a device that does not exist.
    ASSERT_TRUE(home.writeFile("com1.qcf", "/nonexistent/ttyNOPE\r\n"));
    // An open failure is reported at once: startSession() returns false, and the engine is not
    // left busy.
    EXPECT_FALSE(engine->startSession("T80000"));
    EXPECT_FALSE(engine->isBusy());
    ASSERT_EQ(host.failures.size(), 1u);
    const TransferFailure& f = host.failures[0];
    EXPECT_EQ(f.kind, TransferFailure::Kind::PortWontOpen);
    EXPECT_EQ(f.serial.kind, SerialError::Kind::NotFound);
    EXPECT_EQ(f.serial.device, "/nonexistent/ttyNOPE");
    EXPECT_EQ(f.comPort, 1);
    // The message in language 1 names the port as COM1 and gives the cause, and so does the one in
    // language 2.
    EXPECT_TRUE(transferFailureText(f, 1).contains("COM1")) << transferFailureText(f, 1).toStdString();
    EXPECT_TRUE(transferFailureText(f, 1).contains("bestaat niet"));
    EXPECT_TRUE(transferFailureText(f, 2).contains(QString::fromUtf8("n'existe pas")));

    // Points COM1 back at the simulator for the second transfer.
    ASSERT_TRUE(sim.installAsComPort(1, home.path()));
    expectSecondTransferWorks();
}

TEST_F(EngineFailureTest, BlockReadThatCannotOpenClearsItsLoadedFlag)
{
    ASSERT_TRUE(home.writeFile("com1.qcf", "/nonexistent/ttyNOPE\r\n"));
    store.ModuleTypeCode = 3;
    store.loaded.DisplayNr2Loaded = 1;
    EXPECT_FALSE(engine->startSession("T83000"));
    ASSERT_EQ(host.failures.size(), 1u);
    // Even when the port never opens, the block read's loaded flag for this module type is
    // cleared.
    EXPECT_EQ(host.failures[0].clearedLoadedFlag, "DisplayNr2Loaded");
    EXPECT_EQ(store.loaded.DisplayNr2Loaded, 0);
}

TEST_F(EngineFailureTest, BabblingModuleIsCutOff)
{
    ModuleSimulator::Config config;
    // 6000 characters with no CR, so no answer line ever ends.
    config.linesByCommand["T80000"] = {QByteArray(6000, '7')};
    sim.setConfig(config);
    ASSERT_TRUE(run());
    ASSERT_EQ(host.failures.size(), 1u);
    EXPECT_EQ(host.failures[0].kind, TransferFailure::Kind::Garbled);
    // The overlong line fails the transfer as Garbled before any of it is handed on.
    EXPECT_TRUE(host.answers.isEmpty());
    EXPECT_FALSE(line.isOpen());
    expectSecondTransferWorks();
}

TEST_F(EngineFailureTest, AnswerThatDoesNotBelongToTheTransferFailsIt)
{
    ModuleSimulator::Config config;
    config.typeCode = 9;
    config.linesByCommand["T82000"] = ModuleSimulator::dataLines(std::vector<int>(40, 42));
    sim.setConfig(config);
    store.ModuleTypeCode = 9;
    store.loaded.TimeProgramsLoaded = 1;
    // The host reports answer 5 as not belonging to this transfer.
    host.unexpectedAtLine = 5;
    ASSERT_TRUE(run(QStringLiteral("T82000")));
    ASSERT_EQ(host.failures.size(), 1u);
    EXPECT_EQ(host.failures[0].kind, TransferFailure::Kind::Garbled);
    EXPECT_EQ(host.failures[0].during, EngineState::Answering);
    EXPECT_EQ(store.loaded.TimeProgramsLoaded, 0);
    EXPECT_EQ(host.answers.size(), 6) << "no line is read after it";
    EXPECT_FALSE(line.isOpen());
    host.unexpectedAtLine = -1;
    host.identifications.clear();
    store.ModuleTypeCode = 0;
    expectSecondTransferWorks();
}

TEST_F(EngineFailureTest, ModuleUnpluggedBetweenTransfers)
{
    ASSERT_TRUE(run());
    // After a successful transfer the port stays open.
    EXPECT_TRUE(line.isOpen());  // the diagnostics window may still write to it
    sim.vanish();
    // The dead device is let go of without a message: no transfer ran.
    EXPECT_TRUE(waitUntil([&] { return !line.isOpen(); }, 3000));
    EXPECT_TRUE(host.failures.empty());
    QString error;
    ASSERT_TRUE(sim.restart(&error)) << error.toStdString();
    expectSecondTransferWorks();
}

TEST_F(EngineFailureTest, ModuleThatKeepsStartingOverIsNotLookedForBeyondTheSearchTime)
{
    // Every connect request is answered by a line beginning "M".
    ModuleSimulator::Config config;
    config.misbehaviour = ModuleSimulator::Misbehaviour::MLineBeforeIdentification;
    config.mLine = "M";
    // The module answers each connect request with a bare "M" line, far more times than the search
    // could ever use.
    config.mLineTimes = 1000000;
    sim.setConfig(config);
    auto timings = engine->timings();
    timings.searchTimeoutMs = 800;
    engine->setTimings(timings);
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(run());
    // The restarts do not extend the search: 800 ms of search time ends well within 3 s.
    EXPECT_LT(clock.elapsed(), 3000);
    ASSERT_EQ(host.failures.size(), 1u);
    EXPECT_EQ(host.failures[0].kind, TransferFailure::Kind::NoModuleFound);
    EXPECT_TRUE(host.identifications.isEmpty());
    // 44 "D"s are two full connect requests of 22.
    EXPECT_GE(sim.received().count('D'), 44);  // it did start over, more than once
    expectSecondTransferWorks();
}

TEST_F(EngineFailureTest, PortHeldByAnotherProgramSaysSo)
{
    QtSerialLine other;
    other.setDeviceOverride(sim.devicePath());
    // A second line holds the simulator's device open, so the engine's open fails.
    ASSERT_TRUE(other.open());
    EXPECT_FALSE(engine->startSession("T80000"));
    ASSERT_EQ(host.failures.size(), 1u);
    EXPECT_EQ(host.failures[0].kind, TransferFailure::Kind::PortWontOpen);
    // The failure is told apart from a missing device: InUse, with a matching message in both
    // languages.
    EXPECT_EQ(host.failures[0].serial.kind, SerialError::Kind::InUse);
    EXPECT_TRUE(transferFailureText(host.failures[0], 1).contains("in gebruik"));
    EXPECT_TRUE(transferFailureText(host.failures[0], 2).contains(QString::fromUtf8("utilisé")));
    // Released before the second transfer, which needs the device.
    other.close();
    expectSecondTransferWorks();
}
