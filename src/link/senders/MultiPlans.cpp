/*
 * Builds the send plans of the temperature, display and master modules as line records collected
 * by PlanBuilder at each kind's tick. Temperature walks a chain of blocks chosen by the command.
 * Display sends an image in four segments, or a single header or weekday block. Master sends
 * either one program block, cut after its trailing 42s, or the module image.
 */
#include "link/senders/MultiPlans.h"

#include "link/senders/DataRecord.h"
#include "link/senders/PlanBuilder.h"
#include "link/senders/SinglePlans.h"

#include <algorithm>
#include <initializer_list>

using DataRecord::ValueForm;

namespace MultiPlans {

namespace {

// One temperature block: its table, the index of the last cell sent and how each value is written.
struct TemperatureBlock {
    const Table* table;
    int last;
    ValueForm form;
};

TemperatureBlock temperatureBlock(const ModuleStore& s, int index)
{
    switch (index) {
    case 1: return {&s.TempSensorIds, 63, ValueForm::PlainNumber};
    case 2: return {&s.TempWeekTimes, 671, ValueForm::TwoDigits};
    case 3: return {&s.TempWeekSetpoints, 335, ValueForm::TwoDigits};
    case 4: return {&s.TempLedIdsAndValves, 81, ValueForm::AsHeld};
    default: return {&s.TempHeader, 2, ValueForm::ThreeDigits};  // the version cell 3 is not sent
    }
}

// The block that follows `block` under `command`, or -1 at the end of the transfer.
int nextTemperatureBlock(int block, const QString& command)
{
    auto is = [&](std::initializer_list<const char*> codes) {
        for (const char* c : codes)
            if (command == QLatin1String(c)) return true;
        return false;
    };
    // Example: T75000 from the header runs 0, 1, 2, 3, 4; T74000 runs 0, 2, 3; T71000 from block 1
    // runs 1, 4.
    switch (block) {
    case 1:
        if (is({"T75000"})) return 2;
        if (is({"T71000", "T73000"})) return 4;
        return -1;
    case 2: return is({"T72000", "T74000", "T75000"}) ? 3 : -1;
    case 3: return is({"T75000"}) ? 4 : -1;
    case 4: return -1;
    default:
        if (is({"T73000", "T75000"})) return 1;
        if (is({"T74000"})) return 2;
        return -1;
    }
}

}  // namespace

SendPlan temperature(const ModuleStore& store, const QString& command, int blockIndex)
{
    PlanBuilder b(TemperatureTickMs);
    // An index outside 1..4 starts at the header block 0.
    int block = (blockIndex >= 1 && blockIndex <= 4) ? blockIndex : 0;
    // Each block is written at most once; the walk can only move forward.
    while (block >= 0) {
        const TemperatureBlock t = temperatureBlock(store, block);
        for (int n = 0; n <= t.last; ++n) b.add(DataRecord::line(n, t.table->at(n), t.form));
        b.waitAfterLast(TemperatureGapMs + TemperatureTickMs);
        const int next = nextTemperatureBlock(block, command);
        block = next > block ? next : -1;
    }
    return b.finish();
}

SendPlan display(const ModuleStore& store, const QString& command)
{
    if (command == QLatin1String("T71000") || command == QLatin1String("T73000")) {
        // Cells 1020 to 1029 stay in the program.
        const Table& image = command == QLatin1String("T71000") ? store.DisplayImage1 : store.DisplayImage2;
        return SinglePlans::segmented(image, {{0, 71}, {72, 700}, {701, 779}, {780, 1019}}, DisplayTickMs);
    }
    PlanBuilder b(DisplayTickMs);
    // Any other command adds no records.
    if (command == QLatin1String("T70000")) {
        b.add(DataRecord::line(0, store.DisplayHeader.at(0)));  // cell 1, the version, is not sent
    } else if (command == QLatin1String("T75000")) {
        for (int n = 0; n <= 20; ++n) b.add(DataRecord::line(n, store.WeekdayNameImage.at(n)));
    }
    return b.finish();
}

// Returns the last index to send: two cells past the last one whose value is not 42, clipped to
// the table's end and to 999. Example: last data at 10 gives 12, and a table of all 42 gives 1. An
// empty cell counts as data, since its value is 0, and so does "*". A table of size 0 gives -1, so
// no records go out.
int programBlockEnd(const Table& block)
{
    const int cap = std::min(999, block.size() - 1);
    int lastData = -1;
    for (int n = cap; n >= 0; --n) {
        if (!(block.at(n) == 42)) {
            lastData = n;
            break;
        }
    }
    return std::min(cap, lastData + 2);
}

SendPlan master(const ModuleStore& store, int blockIndex)
{
    PlanBuilder b(MasterTickMs);
    const Table* program = nullptr;
    switch (blockIndex) {
    case 1: program = &store.MoodImage; break;
    case 2: program = &store.TimeProgramTable; break;
    case 3: program = &store.LightProgramTable; break;
    default: break;
    }
    // Indexes other than 1..3 send ModuleImage instead.
    if (program) {
        const int end = programBlockEnd(*program);
        for (int n = 0; n <= end; ++n) b.add(DataRecord::line(n, program->at(n)));
    } else {
        for (int n = 0; n <= 162; ++n) b.add(DataRecord::line(n, store.ModuleImage.at(n)));  // 163: version
    }
    return b.finish();
}

}  // namespace MultiPlans
