/*
 * Gives each module type code its file layout: the ordered tables whose cells follow the type
 * line, each with a cell count. segmentsFor picks the layout, and lineCount adds the counts up for
 * the codec's exact-line check. tableName gives the name shown when a cell cannot be saved.
 */
#include "files/ModuleFileLayout.h"

#include "link/image/ModuleType.h"

namespace ModuleFileLayout {

const std::vector<Segment>& segmentsFor(int typeCode)
{
    using T = TableId;
    // Each layout is built once, on the first call, and returned by reference, so the vectors live
    // for the rest of the program.
    static const std::vector<Segment> relay{{T::ModuleImage, 164}};
    static const std::vector<Segment> temperature{{T::TempHeader, 4},
                                                  {T::TempSensorIds, 64},
                                                  {T::TempWeekTimes, 672},
                                                  {T::TempWeekSetpoints, 336},
                                                  {T::TempLedIdsAndValves, 82}};
    static const std::vector<Segment> display{{T::DisplayHeader, 2},
                                              {T::DisplayImage1, 1030},
                                              {T::DisplayImage2, 1030},
                                              {T::WeekdayNameImage, 21}};
    static const std::vector<Segment> alarm{{T::AlarmImage, 293}};
    // The master layout starts with the same 164-cell ModuleImage as the default layout.
    static const std::vector<Segment> master{{T::ModuleImage, 164},
                                             {T::MoodImage, 1000},
                                             {T::TimeProgramTable, 1000},
                                             {T::LightProgramTable, 1000}};
    static const std::vector<Segment> audio{{T::AudioImage, 213}};
    static const std::vector<Segment> simulation{{T::SimulationImage, 185}};
    static const std::vector<Segment> ir{{T::IrImage, 509}};

    switch (typeCode) {
    case ModuleType::Temperature: return temperature;
    case ModuleType::Display: return display;
    case ModuleType::Alarm: return alarm;
    case ModuleType::Master: return master;
    case ModuleType::Audio: return audio;
    case ModuleType::Simulation: return simulation;
    case ModuleType::Ir: return ir;
    // Every code without its own case, known or not, gets this single-table layout; read checks
    // that the code is known before asking for it.
    default: return relay;
    }
}

int lineCount(int typeCode)
{
    // One line for the type code plus each segment's count: the master layout gives 1 + 164 + 3 ×
    // 1000 = 3165 lines, and the temperature layout gives 1 + 4 + 64 + 672 + 336 + 82 = 1159.
    int lines = 1;
    for (const Segment& s : segmentsFor(typeCode)) lines += s.count;
    return lines;
}

const char* tableName(TableId table)
{
    switch (table) {
    case TableId::ModuleImage: return "ModuleImage";
    case TableId::AlarmImage: return "AlarmImage";
    case TableId::AudioImage: return "AudioImage";
    case TableId::SimulationImage: return "SimulationImage";
    case TableId::IrImage: return "IrImage";
    case TableId::MoodImage: return "MoodImage";
    case TableId::TimeProgramTable: return "TimeProgramTable";
    case TableId::LightProgramTable: return "LightProgramTable";
    case TableId::TempHeader: return "TempHeader";
    case TableId::TempSensorIds: return "TempSensorIds";
    case TableId::TempWeekTimes: return "TempWeekTimes";
    case TableId::TempWeekSetpoints: return "TempWeekSetpoints";
    case TableId::TempLedIdsAndValves: return "TempLedIdsAndValves";
    case TableId::DisplayHeader: return "DisplayHeader";
    case TableId::DisplayImage1: return "DisplayImage1";
    case TableId::DisplayImage2: return "DisplayImage2";
    case TableId::WeekdayNameImage: return "WeekdayNameImage";
    }
    // Reached only for a value outside the listed tables.
    return "";
}

}  // namespace ModuleFileLayout
