// The engine's writes and reads, one call at a time, on a line in memory.

#include "EngineFixture.h"
#include "support/FakeSerialLine.h"

class EngineWritesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        store.settings.PacingCount = 0;
        engine = std::make_unique<TransferEngine>(store, line, host);
        TransferTimings t;
        t.searchTimeoutMs = 2000;
        t.silenceTimeoutMs = 1000;
        t.closingLineWaitMs = 300;
        engine->setTimings(t);
    }

    // Runs the event loop until the engine is in `state`.
    bool reach(EngineState state, int ms = 2000)
    {
        return waitUntil([&] { return engine->state() == state; }, ms);
    }

    // Start, "M", identification accepted: the engine reads answer lines.
    void startAnswering(const QString& code = QStringLiteral("T80000"))
    {
        ASSERT_TRUE(engine->startSession(code));
        ASSERT_TRUE(waitUntil([&] { return line.flushes >= 1; }, 1000));  // the handshake tick began
        line.feed("M");
        ASSERT_TRUE(reach(EngineState::Identifying));
        QTest::qWait(20);
        line.feed("DISPL0\r");
        ASSERT_TRUE(reach(EngineState::Answering));
    }

    ModuleStore store;
    FakeSerialLine line;
    RecordingHost host{store};
    std::unique_ptr<TransferEngine> engine;
};

TEST_F(EngineWritesTest, EveryCharacterOfTheConnectRequestAndCommandIsItsOwnWrite)
{
    ASSERT_TRUE(engine->startSession("T80000"));
    EXPECT_EQ(line.opens, 1);
    ASSERT_TRUE(waitUntil([&] { return line.flushes >= 1; }, 1000));
    line.feed("xyM");
    ASSERT_TRUE(reach(EngineState::Identifying));
    ASSERT_EQ(line.writes.size(), 22);
    for (const QByteArray& w : line.writes) EXPECT_EQ(w, "D");
    EXPECT_EQ(line.flushes, 2);  // at the handshake and after the "D"s

    line.writes.clear();
    QTest::qWait(20);
    line.feed("DISPL0\r");
    ASSERT_TRUE(reach(EngineState::Answering));
    EXPECT_EQ(line.writes, (QList<QByteArray>{"T", "8", "0", "0", "0", "0", "\r"}));
}

TEST_F(EngineWritesTest, AnswerLineKeepsEveryCharacterButTheCarriageReturn)
{
    startAnswering();
    line.feed("T00");
    line.feed("01\n042");
    EXPECT_TRUE(host.answers.isEmpty());  // no CR yet: no line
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
    line.feed("\r");
    ASSERT_TRUE(reach(EngineState::Idle));
    EXPECT_EQ(host.identifications, QStringList{""});
    EXPECT_TRUE(host.failures.empty());
}

TEST_F(EngineWritesTest, RelayRecordIsSevenWritesOtherRecordsOne)
{
    host.plan.firstDelayMs = 0;
    host.plan.records.push_back({"T005042", true, 0});
    host.plan.records.push_back({"T006002\n\r", false, 0});
    startAnswering(QStringLiteral("T70000"));
    line.writes.clear();
    line.feed("M70000\r");
    ASSERT_TRUE(reach(EngineState::Idle));
    EXPECT_EQ(line.writes, (QList<QByteArray>{"T", "0", "0", "5", "0", "4", "2", "T006002\n\r"}));
    EXPECT_EQ(host.plansFinished, 1);
}

TEST_F(EngineWritesTest, LineLostMidSendStopsThePlan)
{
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
    EXPECT_EQ(host.plansFinished, 0);
    EXPECT_LT(host.recordsSent.size(), 50u);
    EXPECT_FALSE(line.isOpen());
}

TEST_F(EngineWritesTest, ChainedStartKeepsTheAnswerLine)
{
    store.ReceiveLine = "STOP";
    ASSERT_TRUE(engine->startChainedSession("T71000"));
    EXPECT_EQ(store.ReceiveLine, "STOP");
    EXPECT_EQ(store.PendingCommand, "T71000");
    engine->cancel();
    ASSERT_TRUE(engine->startSession("T80000"));
    EXPECT_TRUE(store.ReceiveLine.isEmpty());
    // The port is closed and opened again at every start.
    EXPECT_EQ(line.opens, 2);
}
