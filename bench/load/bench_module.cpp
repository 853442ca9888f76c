// The module at the other end of the load benchmark: the module simulator
// of the tests on a pseudo-terminal, named as COM port 1 in the program's
// install folder, streaming a relay module's image at 9600 baud.
//
//   bench_module <install folder> <program pid> [type code]
//
// It prints "ready <floor s>" once the port is in place: the floor is the
// shortest a load can take (every character on the wire at 960 a second
// plus the transfer's fixed ticks). For each line "go" on its standard input
// it takes the program's CPU time, says "armed" (the benchmark then clicks
// "Verbinden"), and measures the program's CPU time and the wall time from
// then until it has written the load's last line ("STOP"); it prints
//   load <wall s> <cpu s to the last line> <cpu s with the last lines handled> <cpu s since start>
// The wall time runs from the first character the program sends (its first
// "D": the click and the module's "M" before it are not counted) to the last
// line; the CPU time from before the click, so that the click's handling
// counts too. The floor counts the same span.
// The CPU times are the program process's, all its threads, from the
// kernel's scheduler statistics (nanoseconds).

#include "link/engine/TransferTimings.h"
#include "support/ModuleSimulator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// The process's CPU time in seconds: the sum over its threads of the time
// they ran, from /proc/<pid>/task/<tid>/schedstat (first field, ns). Threads
// that have ended no longer count; the program keeps its threads.
double processCpuSeconds(const QString& pid)
{
    double total = 0;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString& tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(tasks.filePath(tid + QStringLiteral("/schedstat")));
        if (!stat.open(QIODevice::ReadOnly)) continue;
        total += stat.readAll().split(' ').value(0).toDouble() / 1e9;
    }
    return total;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_module <install folder> <program pid> [type code]\n");
        return 2;
    }
    const QString home = QString::fromLocal8Bit(argv[1]);
    const QString pid = QString::fromLocal8Bit(argv[2]);
    ModuleSimulator::Config config;
    config.typeCode = argc > 3 ? std::atoi(argv[3]) : 0;
    config.realPacing = true;
    const auto moduleStarted = Clock::now();  // the simulator times what it receives from here
    ModuleSimulator module(config);
    QString error;
    if (!module.start(&error) || !module.installAsComPort(1, home)) {
        std::fprintf(stderr, "bench_module: no pseudo-terminal: %s\n", qPrintable(error));
        return 2;
    }
    // Every character on the wire from the first "D" on, both ways: the 22
    // "D"s, the identification line, the command code, the data lines and
    // "STOP"; and the ticks between them.
    long characters = 22 + (QByteArray("DISPL") + QByteArray::number(config.typeCode)).size() + 1 + 7 + 5;
    for (const QByteArray& line : ModuleSimulator::defaultLoadLines(config.typeCode)) characters += line.size() + 1;
    const TransferTimings ticks;
    const double floor = characters / ModuleSimulator::CharactersPerSecond
                         + (ticks.identificationTickMs + ticks.commandTickMs) / 1000.0;
    std::printf("ready %.4f\n", floor);
    std::fflush(stdout);

    std::string command;
    while (std::getline(std::cin, command)) {
        if (command != "go") continue;
        const int served = module.loadsServed();
        const std::size_t receivedBefore = module.receivedWithTimes().size();
        const double cpu0 = processCpuSeconds(pid);
        const auto t0 = Clock::now();
        std::printf("armed\n");
        std::fflush(stdout);
        // Polled: the module's thread counts a load as served once its last
        // line is out.
        const auto giveUp = t0 + std::chrono::seconds(60);
        while (module.loadsServed() == served && Clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        const auto t1 = Clock::now();
        const double cpu1 = processCpuSeconds(pid);
        if (module.loadsServed() == served) {
            std::printf("failed no whole load within 60 s\n");
            std::fflush(stdout);
            continue;
        }
        // The program still reads and handles the last lines: what it spends
        // on them counts too.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const double cpu2 = processCpuSeconds(pid);
        const auto received = module.receivedWithTimes();
        auto firstD = t0;
        for (std::size_t i = receivedBefore; i < received.size(); ++i) {
            if (received[i].byte != 'D') continue;
            firstD = moduleStarted + std::chrono::microseconds(received[i].atUs);
            break;
        }
        std::printf("load %.4f %.4f %.4f %.4f\n", std::chrono::duration<double>(t1 - std::max(firstD, t0)).count(),
                    cpu1 - cpu0, cpu2 - cpu0, cpu2);
        std::fflush(stdout);
    }
    module.stop();
    return 0;
}
