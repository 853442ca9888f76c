#pragma once

// A send as the program makes it, on the real transfer engine and serial
// line, against the module simulator at the far end of a pseudo-terminal.
// Shared by the send tests and the send benchmark.

#include "link/engine/TransferEngine.h"
#include "link/engine/TransferHost.h"
#include "link/image/ModuleStore.h"
#include "link/senders/SendSequence.h"
#include "platform/serial/QtSerialLine.h"
#include "support/ModuleSimulator.h"

#include <QCoreApplication>
#include <QTimer>
#include <QEventLoop>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class SendRig : public TransferHost {
public:
    explicit SendRig(const ModuleSimulator& simulator)
    {
        line.setDeviceOverride(simulator.devicePath());
        engine = std::make_unique<TransferEngine>(store, line, *this);
        TransferTimings t;
        // A loaded machine (parallel test runs under the sanitizers) may keep
        // the simulated module from answering for more than a second; the
        // rig's sends must succeed there, and its silent-module tests only
        // wait a little longer.
        t.searchTimeoutMs = ModuleSimulator::FoundWithinMs;
        t.silenceTimeoutMs = 4000;
        t.closingLineWaitMs = 300;
        engine->setTimings(t);
    }

    ModuleStore store;
    QtSerialLine line;
    SendSequence sequence{store};
    std::unique_ptr<TransferEngine> engine;

    // --- what the test may change ---
    // Answer lines of a load (the send acknowledgement is handled here).
    std::function<AnswerVerdict(const QString&)> loadAnswer;
    // Applied to each plan before the engine plays it (tests shorten ticks).
    std::function<void(SendPlan&)> adjustPlan;
    // Called after each record; and when a link's records are all out,
    // before the chain goes on.
    std::function<void(int index, int count)> onRecord;
    std::function<void()> onLinkWritten;

    // --- what happened ---
    bool finished = false;  // the send ended in "Ready"
    bool failed = false;
    TransferFailure failure;
    std::vector<QString> linkCommands;  // the write command of each link played
    std::vector<SendPlan> plans;        // the plans as played (adjusted)
    SendSequence::LinkEnd lastEnd;

    // The send button: false when nothing was started.
    bool send()
    {
        finished = failed = false;
        if (!sequence.start()) return false;
        engine->startSession(store.PendingCommand);
        return true;
    }

    // A plain load of the whole module, as the connect button starts it.
    bool load()
    {
        finished = failed = false;
        store.OperationMode = 0;
        return engine->startSession(QStringLiteral("T80000"));
    }

    // Runs the event loop until the engine is idle with the send or load
    // over (or failed), at most timeoutMs.
    bool waitUntilIdle(int timeoutMs)
    {
        auto over = [this] { return failed || finished || (!engine->isBusy() && !sequence.active() && idleSeen_); };
        if (over()) return true;
        // Sleeps in the event loop between events, as the program does.
        QEventLoop loop;
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (over()) loop.quit();
        });
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        poll.start();
        loop.exec();
        return over();
    }

    // --- TransferHost ---
    void sessionStarted(const QString&, bool) override { idleSeen_ = false; }

    bool identificationLine(const QString& line) override
    {
        if (!line.startsWith(QLatin1String("DISPL"))) return false;
        bool ok = false;
        const int kind = line.mid(5).toInt(&ok);
        if (!ok || !ModuleType::isKnown(kind)) return false;
        if (store.ModuleTypeCode != ModuleType::None && store.ModuleTypeCode != kind) return false;
        store.ModuleTypeCode = kind;
        return true;
    }

    AnswerVerdict answerLine(const QString& line) override
    {
        if (store.OperationMode == 1 && line.startsWith(QLatin1String("M70000"))) return AnswerVerdict::StartSender;
        if (loadAnswer) {
            const AnswerVerdict v = loadAnswer(line);
            if (v == AnswerVerdict::EndTransfer) idleSeen_ = true;
            return v;
        }
        if (line.startsWith(QLatin1String("STOP"))) {
            idleSeen_ = true;
            return AnswerVerdict::EndTransfer;
        }
        return AnswerVerdict::KeepReading;
    }

    SendPlan sendPlan() override
    {
        SendPlan plan = sequence.plan();
        if (adjustPlan) adjustPlan(plan);
        linkCommands.push_back(store.PendingCommand);
        plans.push_back(plan);
        return plan;
    }

    void recordSent(int index, int count) override
    {
        if (onRecord) onRecord(index, count);
    }

    void planFinished() override
    {
        if (onLinkWritten) onLinkWritten();
        lastEnd = sequence.linkDone();
        if (lastEnd.chained) {
            engine->startChainedSession(store.PendingCommand);
            return;
        }
        finished = true;
        idleSeen_ = true;
    }

    void endedWithoutClosingLine() override { idleSeen_ = true; }

    void transferFailed(const TransferFailure& f) override
    {
        if (sequence.active()) sequence.linkFailed();
        failure = f;
        failed = true;
        idleSeen_ = true;
    }

    // The bytes the module should have received for the links played:
    // the connect request, the command code and CR, the records.
    QByteArray expectedWire() const
    {
        QByteArray out;
        for (std::size_t i = 0; i < plans.size(); ++i) {
            out += QByteArray(22, 'D');
            out += linkCommands[i].toLatin1() + '\r';
            for (const SendRecord& r : plans[i].records) out += r.bytes;
        }
        return out;
    }

private:
    bool idleSeen_ = false;
};

// Where two wires part: empty when they are the same, else the first
// differing byte with a little of each side around it, printable.
inline std::string wireDifference(const QByteArray& got, const QByteArray& expected)
{
    if (got == expected) return {};
    qsizetype at = 0;
    while (at < got.size() && at < expected.size() && got[at] == expected[at]) ++at;
    auto around = [at](const QByteArray& b) {
        QByteArray part = b.mid(std::max<qsizetype>(0, at - 12), 32);
        part.replace('\r', "<CR>").replace('\n', "<LF>");
        return part.toStdString();
    };
    return "first difference at byte " + std::to_string(at) + " (sizes " + std::to_string(got.size()) + " and "
           + std::to_string(expected.size()) + "): got \"" + around(got) + "\" expected \"" + around(expected) + "\"";
}

// Distinct values in every cell of a table, so that a record out of place shows.
inline void fillDistinct(Table& t, int seed)
{
    for (int n = 0; n < t.size(); ++n) t.set(n, (n * 7 + seed) % 1000);
}

// An image of `cells` distinct values for a simulated module to load.
inline std::vector<int> distinctImage(int cells)
{
    std::vector<int> image(static_cast<std::size_t>(cells));
    for (int n = 0; n < cells; ++n) image[static_cast<std::size_t>(n)] = (n * 11 + 3) % 1000;
    return image;
}

// Shortens a plan's waits for tests that compare bytes, keeping their order
// (a pause stays longer than a tick).
inline void shortenWaits(SendPlan& plan)
{
    plan.firstDelayMs = 1;
    for (SendRecord& r : plan.records)
        if (r.delayAfterMs > 0) r.delayAfterMs = r.delayAfterMs >= 1000 ? 20 : 1;
}
