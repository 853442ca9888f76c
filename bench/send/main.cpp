// Times full sends through the program's engine and serial line to the module
// simulator at 9600 baud. See bench/send.sh.

#include "SendRig.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

double processCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

// The time a plan's ticks and pauses take, from the sender's start to its
// last record.
long long impliedMs(const SendPlan& plan)
{
    long long ms = plan.firstDelayMs;
    for (const SendRecord& r : plan.records) ms += r.delayAfterMs;
    return ms;
}

struct Figures {
    int links = 0;
    int records = 0;
    double recordsWallMs = 0;     // sender start to last record, summed over the links
    long long recordsImpliedMs = 0;
    double sendWallMs = 0;        // send button to "Ready"
    long long tickMs = 0;         // the engine's own ticks per link (handshake .. dispatch)
    double cpuMs = 0;             // the program's thread
    double processCpuMs = 0;      // with the simulator's thread
    bool ok = false;
    // Record to record, as the module received them (time of each record's first byte).
    int ticks = 0;
    double tickMeanMs = 0, tickMaxMs = 0;  // the intervals the plan gives as ticks
    long long tickPlannedMs = 0;
    std::vector<double> pausesMs;          // the intervals the plan gives as pauses or gaps
    std::vector<int> pausesPlannedMs;
};

// Walks what the module received (connect request, command, records per
// link) and measures the interval from each record to the next.
void measureIntervals(Figures& f, const SendRig& rig, const ModuleSimulator& sim)
{
    const auto got = sim.receivedWithTimes();
    std::size_t at = 0;
    double tickSum = 0;
    for (const SendPlan& plan : rig.plans) {
        at += 22 + 7;  // "D" x 22, the command code and CR
        for (std::size_t i = 0; i < plan.records.size(); ++i) {
            const std::size_t start = at;
            at += static_cast<std::size_t>(plan.records[i].bytes.size());
            if (at >= got.size() || i + 1 == plan.records.size()) continue;
            const double ms = (got[at].atUs - got[start].atUs) / 1000.0;
            const int planned = plan.records[i].delayAfterMs;
            if (planned >= 50) {
                f.pausesMs.push_back(ms);
                f.pausesPlannedMs.push_back(planned);
            } else {
                ++f.ticks;
                tickSum += ms;
                f.tickMaxMs = std::max(f.tickMaxMs, ms);
                f.tickPlannedMs = planned;
            }
        }
    }
    if (f.ticks) f.tickMeanMs = tickSum / f.ticks;
}

Figures run(const char* name, int kind, const std::function<void(ModuleStore&)>& fill)
{
    Figures f;
    ModuleSimulator sim;
    ModuleSimulator::Config c;
    c.typeCode = kind;
    c.realPacing = true;
    sim.setConfig(c);
    QString error;
    if (!sim.start(&error)) {
        std::fprintf(stderr, "%s: no pseudo-terminal: %s\n", name, qPrintable(error));
        return f;
    }
    SendRig rig(sim);
    rig.store.ModuleTypeCode = kind;
    fill(rig.store);

    QElapsedTimer clock;
    double linkStart = 0;
    rig.adjustPlan = [&](SendPlan& plan) {
        linkStart = clock.nsecsElapsed() / 1e6;
        f.recordsImpliedMs += impliedMs(plan);
        f.records += static_cast<int>(plan.records.size());
        ++f.links;
    };
    rig.onLinkWritten = [&] { f.recordsWallMs += clock.nsecsElapsed() / 1e6 - linkStart; };

    const TransferTimings t = rig.engine->timings();
    const double cpu0 = threadCpuMs(), proc0 = processCpuMs();
    clock.start();
    if (!rig.send()) return f;
    rig.waitUntilIdle(10 * 60 * 1000);
    f.sendWallMs = clock.nsecsElapsed() / 1e6;
    f.cpuMs = threadCpuMs() - cpu0;
    f.processCpuMs = processCpuMs() - proc0;
    f.tickMs = static_cast<long long>(f.links) *
               (t.handshakeTickMs + t.identificationTickMs + t.commandTickMs + t.dispatchTickMs);
    f.ok = rig.finished && !rig.failed;
    sim.waitForReceived([&](const QByteArray& r) { return r.size() >= rig.expectedWire().size(); }, 5000);
    measureIntervals(f, rig, sim);
    if (!f.ok) std::fprintf(stderr, "%s: the send did not end in Ready\n", name);
    return f;
}

void print(const char* name, const Figures& f)
{
    const double deviation = f.recordsImpliedMs ? 100.0 * (f.recordsWallMs - f.recordsImpliedMs) / f.recordsImpliedMs : 0;
    const double cpuShare = f.sendWallMs > 0 ? 100.0 * f.cpuMs / f.sendWallMs : 0;
    std::printf("%s: %d records in %d transfer(s)%s\n", name, f.records, f.links, f.ok ? "" : "  ** FAILED **");
    std::printf("  records: wall %9.1f ms   ticks and pauses imply %7lld ms   deviation %+5.2f %%  %s\n",
                f.recordsWallMs, f.recordsImpliedMs, deviation, std::abs(deviation) <= 5 ? "(within 5 %)" : "(OVER 5 %)");
    std::printf("  whole send (button to Ready): wall %9.1f ms; the engine's ticks add %lld ms, the rest is the\n"
                "    module's answers and the handshake at 9600 baud (%.1f ms)\n",
                f.sendWallMs, f.tickMs, f.sendWallMs - f.recordsWallMs - f.tickMs);
    std::printf("  record to record at the module: %d ticks of %lld ms, mean %.2f ms, longest %.2f ms\n", f.ticks,
                f.tickPlannedMs, f.tickMeanMs, f.tickMaxMs);
    for (std::size_t i = 0; i < f.pausesMs.size(); ++i)
        std::printf("    pause %zu: %.1f ms (planned %d)\n", i + 1, f.pausesMs[i], f.pausesPlannedMs[i]);
    std::printf("  CPU: program thread %7.1f ms = %5.2f %% of the wall time %s; with the simulator thread %7.1f ms\n",
                f.cpuMs, cpuShare, cpuShare < 5 ? "(under 5 %)" : "(OVER 5 %)", f.processCpuMs);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString which = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    int failures = 0;

    if (which.isEmpty() || which == "ir") {
        const Figures f = run("I.R. module, whole image (T70000)", ModuleType::Ir,
                              [](ModuleStore& s) { fillDistinct(s.IrImage, 1); });
        print("I.R. module, whole image (T70000)", f);
        failures += !f.ok;
    }
    if (which.isEmpty() || which == "master") {
        const Figures f = run("Master module, main image and three full program blocks", ModuleType::Master,
                              [](ModuleStore& s) {
                                  fillDistinct(s.ModuleImage, 2);
                                  // Full blocks: no pair of 42 cells, all 1000 elements go out.
                                  fillDistinct(s.MoodImage, 3);
                                  fillDistinct(s.TimeProgramTable, 4);
                                  fillDistinct(s.LightProgramTable, 5);
                                  s.changed.ModuleImageChanged = 1;
                                  s.changed.MoodsChanged = 1;
                                  s.changed.TimeProgramsChanged = 1;
                                  s.changed.LightProgramsChanged = 1;
                              });
        print("Master module, main image and three full program blocks", f);
        failures += !f.ok;
    }
    return failures ? 1 : 0;
}
