// A full relay-module load from the simulated module at 9600 baud, through
// the real serial line and transfer engine. Prints the wall time, the floor
// (every character on the wire at 960 a second plus the fixed tick
// intervals of the transfer) and the CPU time of the program's thread.

#include "link/engine/TransferEngine.h"
#include "link/image/ModuleStore.h"
#include "platform/serial/QtSerialLine.h"
#include "support/ModuleSimulator.h"
#include "support/TestInstallFolder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

namespace {

// Adds user and system time from getrusage for the given scope: RUSAGE_THREAD is the calling
// thread alone, RUSAGE_SELF the whole process. Seconds and microseconds are summed separately, so
// 1 s 400000 µs of user time plus 0 s 700000 µs of system time give 1 + 1.1 = 2.1 s.
double cpuSeconds(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec
           + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Stores each data line as the relay decoder does; "STOP" ends.
struct LoadHost : TransferHost {
    // The store is held by reference and must outlive the host; main sets loop and clock for one
    // run, and the callbacks check both for null.
    explicit LoadHost(ModuleStore& s) : store(s) {}
    ModuleStore& store;
    int lines = 0;
    int failures = 0;
    QEventLoop* loop = nullptr;
    QElapsedTimer* clock = nullptr;
    qint64 identifiedNs = 0, firstLineNs = 0;

    // Only a line beginning "DISPL" is accepted; what follows those five letters becomes the type
    // code, so "DISPL0" gives 0, and text that is not a number also gives 0.
    bool identificationLine(const QString& line) override
    {
        if (!line.startsWith(QLatin1String("DISPL"))) return false;
        store.ModuleTypeCode = line.mid(5).toInt();
        if (clock) identifiedNs = clock->nsecsElapsed();
        return true;
    }
    // "STOP" quits the run's event loop so main can take its times. Any other line is counted
    // before it is parsed; characters 2 to 4 give the cell index and 5 to 7 its value, so "163080"
    // there sets cell 163 to 80. A line that fails either parse is still counted but stores
    // nothing, which is why main checks a cell as well as the count.
    AnswerVerdict answerLine(const QString& line) override
    {
        if (line.startsWith(QLatin1String("STOP"))) {
            if (loop) loop->quit();
            return AnswerVerdict::EndTransfer;
        }
        if (++lines == 1 && clock) firstLineNs = clock->nsecsElapsed();
        bool okIndex = false;
        bool okValue = false;
        const int index = line.mid(2, 3).toInt(&okIndex);
        const int value = line.mid(5, 3).toInt(&okValue);
        if (okIndex && okValue) store.ModuleImage.set(index, value);
        return AnswerVerdict::KeepReading;
    }
    // Quits the loop too, so a failed run returns to main instead of waiting for "STOP"; failures
    // is never reset, so once set, every later run counts as incomplete.
    void transferFailed(const TransferFailure& failure) override
    {
        ++failures;
        std::fprintf(stderr, "transfer failed: %s\n", qPrintable(transferFailureText(failure, 1)));
        if (loop) loop->quit();
    }
};

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // At least one run, three by default; a non-numeric argument makes atoi give 0 and so one run,
    // which keeps walls non-empty for the median.
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 3;

    TestInstallFolder home;
    ModuleSimulator::Config config;
    config.typeCode = 0;
    config.realPacing = true;
    ModuleSimulator sim(config);
    QString error;
    if (!sim.start(&error) || !sim.installAsComPort(1, home.path())) {
        std::fprintf(stderr, "no simulator: %s\n", qPrintable(error));
        return 2;
    }

    // Every character on the wire, both ways: "M", 22 "D"s, the
    // identification line, the command code, the data lines and "STOP".
    const std::vector<QByteArray> lines = ModuleSimulator::defaultLoadLines(0);
    // One "M", 22 "D"s, "DISPL" with the one-digit type code and its terminator, the six-character
    // command with its terminator, and "STOP" with its terminator; each data line then adds its
    // length plus one.
    long characters = 1 + 22 + (5 + 1 + 1) + (6 + 1) + (4 + 1);
    for (const auto& l : lines) characters += l.size() + 1;
    const TransferTimings timings;
    const double fixedTicks =
        (timings.handshakeTickMs + timings.identificationTickMs + timings.commandTickMs) / 1000.0;
    // For example, 1920 characters and 400 ms of ticks would give a floor of 1920 / 960 + 0.4 =
    // 2.4 s.
    const double floor = characters / ModuleSimulator::CharactersPerSecond + fixedTicks;

    ModuleStore store;
    store.settings.ComPort = 1;
    store.settings.PacingCount = 0;
    QtSerialLine line;
    LoadHost host(store);
    TransferEngine engine(store, line, host);

    std::printf("bench/load: relay module, %zu data lines, %ld characters on the wire at 9600 baud\n",
                lines.size(), characters);
    std::printf("floor: %.3f s (%.3f s of characters + %.3f s of fixed ticks)\n", floor,
                characters / ModuleSimulator::CharactersPerSecond, fixedTicks);

    bool met = true;
    std::vector<double> walls;
    for (int run = 0; run < runs; ++run) {
        // Let the module settle back to sending "M" between runs.
        QEventLoop settle;
        QTimer::singleShot(300, &settle, &QEventLoop::quit);
        settle.exec();

        // Cleared for each run so the completeness check sees only this run's lines and cells.
        host.lines = 0;
        store.ModuleImage.clear();
        QEventLoop loop;
        host.loop = &loop;
        // Taken before startSession so that starting the session counts; the thread figure is this
        // thread's alone, the process figure is everything in this process.
        const double threadCpu0 = cpuSeconds(RUSAGE_THREAD);
        const double processCpu0 = cpuSeconds(RUSAGE_SELF);
        QElapsedTimer wall;
        wall.start();
        host.clock = &wall;
        QMetaObject::Connection trace;
        if (qEnvironmentVariableIsSet("BENCH_VERBOSE"))
            trace = QObject::connect(&engine, &TransferEngine::stateChanged, [&](EngineState s) {
                std::printf("  %-12s at %7.1f ms\n", qPrintable(engineStateName(s)), wall.nsecsElapsed() / 1e6);
            });
        if (!engine.startSession(QStringLiteral("T80000"))) {
            std::fprintf(stderr, "the transfer did not start\n");
            return 2;
        }
        loop.exec();
        const double seconds = wall.nsecsElapsed() / 1e9;
        const double threadCpu = cpuSeconds(RUSAGE_THREAD) - threadCpu0;
        const double processCpu = cpuSeconds(RUSAGE_SELF) - processCpu0;
        // The loop lives only for this iteration; clearing the pointer keeps a late callback from
        // quitting a destroyed loop, and disconnecting the trace leaves only the next run's lambda
        // connected.
        host.loop = nullptr;
        QObject::disconnect(trace);

        const bool complete = host.failures == 0 && host.lines == static_cast<int>(lines.size())
                              && store.ModuleImage.number(163) == 80;
        // Percent above the floor: a wall of 10.3 s against a floor of 10 s gives +3.0 %.
        const double overFloor = (seconds - floor) / floor * 100.0;
        const double cpuShare = threadCpu / seconds * 100.0;
        std::printf("run %d: wall %.3f s (%+.1f%% of floor), program CPU %.3f s (%.1f%% of wall), "
                    "simulator and program together %.3f s, %s\n",
                    run + 1, seconds, overFloor, threadCpu, cpuShare, processCpu,
                    complete ? "all 164 cells loaded" : "LOAD INCOMPLETE");
        if (qEnvironmentVariableIsSet("BENCH_VERBOSE"))
            std::printf("  identified at %.1f ms, first data line at %.1f ms\n", host.identifiedNs / 1e6,
                        host.firstLineNs / 1e6);
        walls.push_back(seconds);
        // One run that misses any target makes the whole benchmark miss, whatever the median is.
        met = met && complete && overFloor <= 5.0 && cpuShare < 5.0;
    }
    // The median is the middle of the sorted walls; with an even count it is the upper of the two
    // middle values, for example index 2 of 4.
    std::sort(walls.begin(), walls.end());
    std::printf("median wall %.3f s against floor %.3f s; targets (wall within 5%% of floor, CPU under 5%% of wall): %s\n",
                walls[walls.size() / 2], floor, met ? "met" : "MISSED");
    sim.stop();
    return met ? 0 : 1;
}
