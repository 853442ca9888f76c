#pragma once

#include "link/engine/TransferEngine.h"
#include "link/image/ModuleStore.h"
#include "platform/serial/QtSerialLine.h"
#include "support/ModuleSimulator.h"
#include "support/TestInstallFolder.h"

#include <gtest/gtest.h>
#include <QStringList>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

// A host that records what the engine tells it and answers as the program
// does: "DISPL<n>" accepted as kind n, "STOP" ends, "M70000" starts the sender.
struct RecordingHost : TransferHost {
    explicit RecordingHost(ModuleStore& s) : store(s) {}

    ModuleStore& store;
    bool acceptIdentification = true;
    int lastDataAtLine = -1;    // answer LastData at this line (0-based)
    int unexpectedAtLine = -1;  // answer Unexpected at this line (0-based)
    bool ackOpensTest = false;  // "M80000" answers OpenEnded, as for a test the user ends
    SendPlan plan;
    std::function<void()> onPlanFinished;

    QStringList sessions;
    QStringList identifications;
    QStringList answers;
    QStringList receiveLineSeen;
    std::vector<TransferFailure> failures;
    std::vector<int> recordsSent;
    int plansFinished = 0;
    int endedWithoutClose = 0;
    int stopped = 0;
    std::vector<int> searchElapsed;

    void sessionStarted(const QString& code, bool chained) override
    {
        sessions << (chained ? QStringLiteral("chained ") : QString()) + code;
    }
    void searchProgress(int elapsedMs, int) override { searchElapsed.push_back(elapsedMs); }
    bool identificationLine(const QString& line) override
    {
        identifications << line;
        receiveLineSeen << store.ReceiveLine;
        if (!acceptIdentification || !line.startsWith(QLatin1String("DISPL"))) return false;
        store.ModuleTypeCode = line.mid(5).toInt();
        return true;
    }
    AnswerVerdict answerLine(const QString& line) override
    {
        answers << line;
        receiveLineSeen << store.ReceiveLine;
        if (line.startsWith(QLatin1String("STOP"))) return AnswerVerdict::EndTransfer;
        if (line.startsWith(QLatin1String("M70000"))) return AnswerVerdict::StartSender;
        if (ackOpensTest && line.startsWith(QLatin1String("M80000"))) return AnswerVerdict::OpenEnded;
        if (answers.size() - 1 == lastDataAtLine) return AnswerVerdict::LastData;
        if (answers.size() - 1 == unexpectedAtLine) return AnswerVerdict::Unexpected;
        return AnswerVerdict::KeepReading;
    }
    SendPlan sendPlan() override { return plan; }
    void recordSent(int index, int) override { recordsSent.push_back(index); }
    void planFinished() override
    {
        ++plansFinished;
        if (onPlanFinished) onPlanFinished();
    }
    void endedWithoutClosingLine() override { ++endedWithoutClose; }
    void transferStopped() override { ++stopped; }
    void transferFailed(const TransferFailure& failure) override
    {
        failures.push_back(failure);
        // Shown with a failing test's output; the failure tests expect some.
        qInfo("transfer failed while %s: %s", qPrintable(engineStateName(failure.during)),
              qPrintable(transferFailureText(failure, 1)));
    }
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(sim.start(&error)) << error.toStdString();
        ASSERT_TRUE(sim.installAsComPort(1, home.path()));
        store.settings.ComPort = 1;
        store.settings.PacingCount = 0;
        engine = std::make_unique<TransferEngine>(store, line, host);
        TransferTimings t;
        t.searchTimeoutMs = ModuleSimulator::FoundWithinMs;
        // Short enough for quick failure tests, long enough for a busy machine.
        t.silenceTimeoutMs = 1000;
        t.closingLineWaitMs = 500;
        engine->setTimings(t);
    }
    void TearDown() override
    {
        engine.reset();
        sim.stop();
    }

    // Starts a transfer and runs the event loop until it is over.
    bool run(const QString& code = QStringLiteral("T80000"), int timeoutMs = 8000)
    {
        if (!engine->startSession(code)) return false;
        return waitUntil([&] { return !engine->isBusy(); }, timeoutMs);
    }

    static QByteArray ds() { return QByteArray(22, 'D'); }

    TestInstallFolder home;
    ModuleSimulator sim;
    ModuleStore store;
    QtSerialLine line;
    RecordingHost host{store};
    std::unique_ptr<TransferEngine> engine;
};
