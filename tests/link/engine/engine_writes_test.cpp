// The engine's writes and reads, one call at a time, on a line in memory.

#include "EngineFixture.h"
#include "support/FakeSerialLine.h"

class EngineWritesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Without pacing, no write waits. Tests that need the writes held back by the timer set
        // PacingCount to 3000 themselves before starting.
        store.settings.PacingCount = 0;
        engine = std::make_unique<TransferEngine>(store, line, host);
        TransferTimings t;
        t.searchTimeoutMs = ModuleSimulator::FoundWithinMs;
        // A one-second silence time-out keeps the time-out tests short.
        // TestNotYetAcknowledgedStillTimesOut waits silenceTimeoutMs plus 2000 ms.
        t.silenceTimeoutMs = 1000;
        t.closingLineWaitMs = 300;
        engine->setTimings(t);
    }

    // Runs the event loop until the engine is in `state`.
    bool reach(EngineState state, int ms = 2000)
    {
        // Returns false if `state` is not reached within `ms`, and callers wrap it in ASSERT_TRUE.
        // A call that starts a session and then reaches the same state at once would pass without
        // any progress.
        return waitUntil([&] { return engine->state() == state; }, ms);
    }

    // Start, "M", identification accepted: the engine reads answer lines.
    void startAnswering(const QString& code = QStringLiteral("T80000"))
    {
        ASSERT_TRUE(engine->startSession(code));
        // The "M" is fed only after the first flush, so it answers a handshake already under way.
        ASSERT_TRUE(waitUntil([&] { return line.flushes >= 1; }, 1000));  // the handshake tick began
        line.feed("M");
        ASSERT_TRUE(reach(EngineState::Identifying));
        QTest::qWait(20);
        line.feed("DISPL0\r");
        // Answering is reached only after the command code and its CR have been written, as the
        // first test shows.
        ASSERT_TRUE(reach(EngineState::Answering));
    }

    ModuleStore store;
    FakeSerialLine line;
    // Declared after store because it is built from it, and members are built in declaration
    // order.
    RecordingHost host{store};
    std::unique_ptr<TransferEngine> engine;
};

TEST_F(EngineWritesTest, EveryCharacterOfTheConnectRequestAndCommandIsItsOwnWrite)
{
    ASSERT_TRUE(engine->startSession("T80000"));
    EXPECT_EQ(line.opens, 1);
    ASSERT_TRUE(waitUntil([&] { return line.flushes >= 1; }, 1000));
    // The "x" and "y" before the "M" are skipped, and only the "M" moves the engine on.
    line.feed("xyM");
    ASSERT_TRUE(reach(EngineState::Identifying));
    // 22 separate one-byte writes of "D", none merged.
    ASSERT_EQ(line.writes.size(), 22);
    for (const QByteArray& w : line.writes) EXPECT_EQ(w, "D");
    EXPECT_EQ(line.flushes, 2);  // at the handshake and after the "D"s

    // Cleared, so only the command's writes are compared below.
    line.writes.clear();
    QTest::qWait(20);
    line.feed("DISPL0\r");
    ASSERT_TRUE(reach(EngineState::Answering));
    // Six command characters and the CR each go out as their own write.
    EXPECT_EQ(line.writes, (QList<QByteArray>{"T", "8", "0", "0", "0", "0", "\r"}));
}

TEST_F(EngineWritesTest, AnswerLineKeepsEveryCharacterButTheCarriageReturn)
{
    startAnswering();
    line.feed("T00");
    // A line may arrive split over several reads. An LF is kept as an ordinary character, and only
    // a CR ends a line.
    line.feed("01\n042");
    EXPECT_TRUE(host.answers.isEmpty());  // no CR yet: no line
    // The first CR ends "T0001\n042". The second CR, right after it, gives an empty answer.
    // "STOP\r" is the closing line and ends the transfer.
    line.feed("\r\rSTOP\r");
    ASSERT_TRUE(reach(EngineState::Idle));
    EXPECT_EQ(host.answers, (QStringList{"T0001\n042", "", "STOP"}));
}

TEST_F(EngineWritesTest, CharactersAfterTheIdentificationWaitForTheAnswerRead)
{
    ASSERT_TRUE(engine->startSession("T80000"));
    ASSERT_TRUE(waitUntil([&] { return line.flushes >= 1; }, 1000));
    line.feed("M");
    ASSERT_TRUE(reach(EngineState::Identifying));
    QTest::qWait(20);
    // One read carries the identification and two answers. The bytes after the first CR are kept
    // and handed on as answers once the engine reads them.
    line.feed("DISPL1\rT0121065\rSTOP\r");
    ASSERT_TRUE(reach(EngineState::Idle));
    EXPECT_EQ(host.identifications, QStringList{"DISPL1"});
    EXPECT_EQ(host.answers, (QStringList{"T0121065", "STOP"}));
}

TEST_F(EngineWritesTest, EmptyIdentificationLineReachesTheHost)
{
    ASSERT_TRUE(engine->startSession("T80000"));
    ASSERT_TRUE(waitUntil([&] { return line.flushes >= 1; }, 1000));
    line.feed("M");
    ASSERT_TRUE(reach(EngineState::Identifying));
    QTest::qWait(20);
    // A lone CR is an identification of zero characters. It is passed on as "" and the transfer
    // ends without a failure.
    line.feed("\r");
    ASSERT_TRUE(reach(EngineState::Idle));
    EXPECT_EQ(host.identifications, QStringList{""});
    EXPECT_TRUE(host.failures.empty());
}

TEST_F(EngineWritesTest, RelayRecordIsSevenWritesOtherRecordsOne)
{
    // With no first delay the records follow the acknowledgement at once.
    host.plan.firstDelayMs = 0;
    host.plan.records.push_back({"T005042", true, 0});
    host.plan.records.push_back({"T006002\n\r", false, 0});
    startAnswering(QStringLiteral("T70000"));
    line.writes.clear();
    // "M70000" acknowledges the send and starts the plan. The record flagged true goes out one
    // character per write (7 writes), and the other record goes out in one write, "\n\r" included.
    line.feed("M70000\r");
    ASSERT_TRUE(reach(EngineState::Idle));
    EXPECT_EQ(line.writes, (QList<QByteArray>{"T", "0", "0", "5", "0", "4", "2", "T006002\n\r"}));
    EXPECT_EQ(host.plansFinished, 1);
}

TEST_F(EngineWritesTest, LineLostMidSendStopsThePlan)
{
    // 50 records 20 ms apart take about a second, so breaking the line after the third lands in
    // the middle of the plan.
    for (int i = 0; i < 50; ++i) host.plan.records.push_back({"T000000\n\r", false, 20});
    host.plan.records.back().delayAfterMs = 0;
    startAnswering(QStringLiteral("T70000"));
    line.feed("M70000\r");
    ASSERT_TRUE(waitUntil([&] { return host.recordsSent.size() >= 3; }, 2000));
    line.breakLine();
    ASSERT_TRUE(reach(EngineState::Idle));
    ASSERT_EQ(host.failures.size(), 1u);
    EXPECT_EQ(host.failures[0].kind, TransferFailure::Kind::PortLost);
    EXPECT_EQ(host.failures[0].during, EngineState::Sending);
    // The plan never reports finished after a loss, and the port is closed.
    EXPECT_EQ(host.plansFinished, 0);
    EXPECT_LT(host.recordsSent.size(), 50u);
    EXPECT_FALSE(line.isOpen());
}

TEST_F(EngineWritesTest, ChainedStartKeepsTheAnswerLine)
{
    store.ReceiveLine = "STOP";
    ASSERT_TRUE(engine->startChainedSession("T71000"));
    // A chained start leaves ReceiveLine as it was but still sets PendingCommand.
    EXPECT_EQ(store.ReceiveLine, "STOP");
    EXPECT_EQ(store.PendingCommand, "T71000");
    // Ends the chained session; otherwise the next start would be refused as a second transfer.
    engine->cancel();
    ASSERT_TRUE(engine->startSession("T80000"));
    EXPECT_TRUE(store.ReceiveLine.isEmpty());
    // The port is closed and opened again at every start.
    EXPECT_EQ(line.opens, 2);
}

// --- tests the user ends -----------------------------------------------------

TEST_F(EngineWritesTest, AcknowledgedTestIsReadWithoutTimeOutUntilStopped)
{
    // With ackOpensTest the module's "M80000" puts the engine in Listening rather than ending the
    // transfer.
    host.ackOpensTest = true;
    startAnswering(QStringLiteral("T80200"));
    line.feed("M80000\r");
    ASSERT_TRUE(reach(EngineState::Listening));
    // Far longer than the silence time-out: the module waits for a push.
    QTest::qWait(engine->timings().silenceTimeoutMs + 300);
    EXPECT_EQ(engine->state(), EngineState::Listening);
    line.feed("T19\r");
    // The acknowledgement "M80000" was the first answer, so "T19" makes two.
    ASSERT_TRUE(waitUntil([&] { return host.answers.size() == 2; }, 1000));
    EXPECT_EQ(host.answers.back(), "T19");

    engine->stopTest();
    // stopTest() ends the read at once, without waiting for the event loop, and does not count as
    // a failure.
    EXPECT_EQ(engine->state(), EngineState::Idle);
    EXPECT_EQ(host.stopped, 1);
    EXPECT_TRUE(host.failures.empty());
    EXPECT_TRUE(line.isOpen());  // for the test's stop frames
    line.feed("T05\r");
    QTest::qWait(50);
    EXPECT_EQ(host.answers.size(), 2);  // nothing is read any more
}

TEST_F(EngineWritesTest, TestNotYetAcknowledgedStillTimesOut)
{
    host.ackOpensTest = true;
    startAnswering(QStringLiteral("T80200"));
    // Only the acknowledgement lifts the silence time-out. Without "M80000" the transfer fails as
    // ModuleSilent after about silenceTimeoutMs.
    ASSERT_TRUE(reach(EngineState::Idle, engine->timings().silenceTimeoutMs + 2000));
    ASSERT_EQ(host.failures.size(), 1u);
    EXPECT_EQ(host.failures[0].kind, TransferFailure::Kind::ModuleSilent);
}

TEST_F(EngineWritesTest, ModuleEndingAnOpenTestEndsTheTransferWithThePortOpen)
{
    host.ackOpensTest = true;
    startAnswering(QStringLiteral("T80300"));
    // The module's own "STOP" ends the test before any stopTest(). host.stopped stays 0, and the
    // port stays open.
    line.feed("M80000\rSTOP\r");
    ASSERT_TRUE(reach(EngineState::Idle));
    EXPECT_TRUE(host.failures.empty());
    EXPECT_EQ(host.stopped, 0);
    EXPECT_TRUE(line.isOpen());
    engine->stopTest();  // nothing left to stop
    EXPECT_EQ(host.stopped, 0);
}

TEST_F(EngineWritesTest, StopBeforeTheModuleAnsweredEndsTheSearchQuietly)
{
    ASSERT_TRUE(engine->startSession("T80200"));
    ASSERT_TRUE(reach(EngineState::Searching));
    // Stopping while Searching ends the session and reports a stop, with no failure.
    engine->stopTest();
    EXPECT_EQ(engine->state(), EngineState::Idle);
    EXPECT_EQ(host.stopped, 1);
    EXPECT_TRUE(host.failures.empty());
    line.feed("M");
    QTest::qWait(50);
    // An "M" arriving after the stop triggers no 22 "D"s.
    EXPECT_TRUE(line.writes.isEmpty());  // no connect request any more
}

// --- direct frames ------------------------------------------------------------

TEST_F(EngineWritesTest, DirectFrameWaitsForTheCommandCodeBeingWritten)
{
    // Pacing waits long enough to go to the timer: the command code is
    // still going out when the frame is asked for.
    store.settings.PacingCount = 3000;
    ASSERT_TRUE(engine->startSession("T80300"));
    ASSERT_TRUE(waitUntil([&] { return line.flushes >= 1; }, 1000));
    line.feed("M");
    ASSERT_TRUE(reach(EngineState::Identifying, 3000));
    QTest::qWait(20);
    line.writes.clear();
    line.feed("DISPL0\r");
    // The first command character is out, but with pacing the rest is still waiting on the timer.
    ASSERT_TRUE(waitUntil([&] { return !line.writes.isEmpty(); }, 2000));
    ASSERT_EQ(engine->state(), EngineState::Commanding);
    bool done = false;
    // Asked for while the command is half written, the frame is queued behind it. The callback
    // gets true once the last piece is written.
    ASSERT_TRUE(engine->writeDirect({{"T", 3001}, {"0", 3001}, {"9\n\r", 0}}, [&](bool ok) { done = ok; }));
    ASSERT_TRUE(reach(EngineState::Answering, 3000));
    ASSERT_TRUE(waitUntil([&] { return done; }, 2000));
    // The whole command and its CR come first, then the frame's three pieces, with nothing
    // interleaved.
    EXPECT_EQ(line.writes, (QList<QByteArray>{"T", "8", "0", "3", "0", "0", "\r", "T", "0", "9\n\r"}));
}

TEST_F(EngineWritesTest, EngineWritesWaitForADirectBurstBeingWritten)
{
    ASSERT_TRUE(engine->startSession("T80300"));
    ASSERT_TRUE(waitUntil([&] { return line.flushes >= 1; }, 1000));
    std::vector<WritePiece> burst;
    for (int i = 0; i < 10; ++i) burst.push_back({"T", 5000});
    ASSERT_TRUE(engine->writeDirect(burst));
    // The connect request triggered by this "M" must queue behind the ten "T"s already waiting.
    line.feed("M");  // the connect request must not cut into the burst
    ASSERT_TRUE(reach(EngineState::Identifying, 3000));
    // 10 burst writes plus 22 "D"s make 32 writes.
    ASSERT_TRUE(waitUntil([&] { return line.writes.size() == 32; }, 3000));
    EXPECT_EQ(line.writes.mid(0, 10), QList<QByteArray>(10, "T"));
    EXPECT_EQ(line.writes.mid(10), QList<QByteArray>(22, "D"));
}

TEST_F(EngineWritesTest, StopFramesOutliveTheTestTheyEnd)
{
    host.ackOpensTest = true;
    store.settings.PacingCount = 3000;
    startAnswering(QStringLiteral("T80300"));
    line.feed("M80000\r");
    ASSERT_TRUE(reach(EngineState::Listening));
    line.writes.clear();
    std::vector<WritePiece> burst;
    for (int i = 0; i < 20; ++i)
        for (const char* c : {"T", "9", "9", "\n", "\r"}) burst.push_back({c, 3001});
    // -1 means the callback has not run yet. The bool result then stores 0 or 1.
    int outcome = -1;
    ASSERT_TRUE(engine->writeDirect(burst, [&](bool ok) { outcome = ok; }));
    engine->stopTest();
    // Stopping the test does not drop the queued frames. They keep going out and still report
    // success.
    EXPECT_TRUE(engine->writesPending());
    ASSERT_TRUE(waitUntil([&] { return outcome >= 0; }, 5000));
    EXPECT_EQ(outcome, 1);
    EXPECT_EQ(line.writes.size(), 100);
    EXPECT_EQ(line.writes.join(), QByteArray("T99\n\r").repeated(20));
}

TEST_F(EngineWritesTest, DirectFrameNeedsAnOpenPort)
{
    EXPECT_FALSE(line.isOpen());
    // Refused while the port is closed: the engine opens it only at a session start or through
    // reopenPort().
    EXPECT_FALSE(engine->writeDirect({{"T99999\n\r", 0}}));
    EXPECT_TRUE(engine->reopenPort());
    EXPECT_EQ(line.opens, 1);
    EXPECT_TRUE(engine->writeDirect({{"T99999\n\r", 0}}));
    // With pacing 0 and piece 0 the frame is written before writeDirect() returns.
    EXPECT_EQ(line.writes, QList<QByteArray>{"T99999\n\r"});

    ASSERT_TRUE(engine->startSession("T80100"));
    // reopenPort() is refused while a transfer holds the port.
    EXPECT_FALSE(engine->reopenPort());  // not under a running transfer
    engine->stopTest();
}

TEST_F(EngineWritesTest, LineFailingUnderADirectFrameBetweenTransfersClosesThePort)
{
    ASSERT_TRUE(engine->reopenPort());
    std::vector<WritePiece> burst(5, WritePiece{"T", 5000});
    int outcome = -1;
    ASSERT_TRUE(engine->writeDirect(burst, [&](bool ok) { outcome = ok; }));
    line.breakLine();
    // A break under the burst reports false to the callback, closes the port and empties the
    // queue.
    ASSERT_TRUE(waitUntil([&] { return outcome >= 0; }, 2000));
    EXPECT_EQ(outcome, 0);
    EXPECT_FALSE(line.isOpen());
    EXPECT_FALSE(engine->writesPending());
    // Outside a transfer the host gets no failure.
    EXPECT_TRUE(host.failures.empty());  // no transfer ran
}

TEST_F(EngineWritesTest, OnlyAStreamOfDataLinesIsReadOnATimer)
{
    // The image and the blocks: read on a timer while their lines come, at
    // once again when the transfer ends. A diagnostics test and a send
    // (whose acknowledgement starts the records) are read at each character.
    struct Case {
        const char* code;
        bool stream;
    };
    // line.readLatencies lists, in order, each read latency the engine set on the line.
    const std::vector<int> streamed{TransferTiming::StreamReadLatencyMs};
    // For a stream the engine first sets the timer latency, then 0 once the transfer ends.
    const std::vector<int> streamedThenAtOnce{TransferTiming::StreamReadLatencyMs, 0};
    auto latencies = [&] { return std::vector<int>(line.readLatencies.cbegin(), line.readLatencies.cend()); };
    for (const Case c : {Case{"T80000", true}, Case{"T81000", true}, Case{"T85000", true}, Case{"T80100", false},
                         Case{"T80400", false}, Case{"T70000", false}}) {
        SCOPED_TRACE(c.code);
        line.readLatencies.clear();
        // Each pass starts a new session on the same line. Without this reset, the earlier pass's
        // flushes would let startAnswering() feed "M" too early.
        line.flushes = 0;  // startAnswering() waits for the handshake's flush
        startAnswering(QString::fromLatin1(c.code));
        // T80000, T81000 and T85000 are streams. T80100, T80400 and T70000 never set a latency, so
        // they are read at each character.
        EXPECT_EQ(latencies(), c.stream ? streamed : std::vector<int>{});
        line.feed("STOP\r");
        ASSERT_TRUE(reach(EngineState::Idle));
        EXPECT_EQ(latencies(), c.stream ? streamedThenAtOnce : std::vector<int>{});
    }
}
