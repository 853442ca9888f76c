#pragma once

#include <vector>

// Which tables a module file holds, in file order, and how many cells of each.
// Pure data: the store binding lives in ModuleFileStore.
namespace ModuleFileLayout {

enum class TableId {
    ModuleImage,
    AlarmImage,
    AudioImage,
    SimulationImage,
    IrImage,
    MoodImage,
    TimeProgramTable,
    LightProgramTable,
    TempHeader,
    TempSensorIds,
    TempWeekTimes,
    TempWeekSetpoints,
    TempLedIdsAndValves,
    DisplayHeader,
    DisplayImage1,
    DisplayImage2,
    WeekdayNameImage,
};

// One stretch of a file: cells 0..count-1 of one table.
struct Segment {
    TableId table;
    int count;
};

// The tables of a module type code in file order. Every code that names no
// kind of its own is written like the relay family.
const std::vector<Segment>& segmentsFor(int typeCode);

// Lines of a whole file of that code: the type code line plus one per cell.
int lineCount(int typeCode);

const char* tableName(TableId table);

}  // namespace ModuleFileLayout
