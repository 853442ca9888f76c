/*
 * Moves module file content between the program's store and the codec's Content form, using the
 * layout's segment list for a type code. capture walks the segments in file order and copies cells
 * 0..count-1 of each mapped table into one vector per segment. apply walks the same list for the
 * content's type code and writes those cells back, then sets the type code and the kind's loaded
 * and changed flags. Both directions go through table, the one mapping from a layout TableId to a
 * store member. firstUnwritableCell finds a cell the codec will not write, before a file is
 * written.
 */
#include "files/ModuleFileStore.h"

#include "link/image/ModuleStore.h"

namespace ModuleFileStore {

using ModuleFileLayout::TableId;

// Each TableId maps to the store member of the same name; a TableId with no case here falls
// through to ModuleImage.
Table& table(ModuleStore& s, TableId id)
{
    switch (id) {
    case TableId::ModuleImage: return s.ModuleImage;
    case TableId::AlarmImage: return s.AlarmImage;
    case TableId::AudioImage: return s.AudioImage;
    case TableId::SimulationImage: return s.SimulationImage;
    case TableId::IrImage: return s.IrImage;
    case TableId::MoodImage: return s.MoodImage;
    case TableId::TimeProgramTable: return s.TimeProgramTable;
    case TableId::LightProgramTable: return s.LightProgramTable;
    case TableId::TempHeader: return s.TempHeader;
    case TableId::TempSensorIds: return s.TempSensorIds;
    case TableId::TempWeekTimes: return s.TempWeekTimes;
    case TableId::TempWeekSetpoints: return s.TempWeekSetpoints;
    case TableId::TempLedIdsAndValves: return s.TempLedIdsAndValves;
    case TableId::DisplayHeader: return s.DisplayHeader;
    case TableId::DisplayImage1: return s.DisplayImage1;
    case TableId::DisplayImage2: return s.DisplayImage2;
    case TableId::WeekdayNameImage: return s.WeekdayNameImage;
    }
    // Reached only for a value outside the enum, such as one made by a cast; a reference is still
    // returned.
    return s.ModuleImage;
}

// The const overload reuses the mutable mapping so the switch exists once; the result goes back as
// const.
const Table& table(const ModuleStore& s, TableId id) { return table(const_cast<ModuleStore&>(s), id); }

ModuleFileCodec::Content capture(const ModuleStore& store)
{
    ModuleFileCodec::Content content;
    content.typeCode = store.ModuleTypeCode;
    // Content.tables gets one vector per segment in the same order, which apply relies on to pair
    // them back up by position.
    for (const auto& segment : ModuleFileLayout::segmentsFor(store.ModuleTypeCode)) {
        const Table& t = table(store, segment.table);
        std::vector<Cell> cells;
        cells.reserve(static_cast<std::size_t>(segment.count));
        for (int i = 0; i < segment.count; ++i) cells.push_back(t.at(i));
        content.tables.push_back(std::move(cells));
    }
    return content;
}

// Only the three kinds with separately loaded blocks have flags; any other code leaves both flag
// sets as they are. Master also marks ModuleImageChanged, and Temperature and Display mark their
// header as changed.
void setAllFlagsOfKind(ModuleStore& store, int typeCode)
{
    auto& l = store.loaded;
    auto& c = store.changed;
    switch (typeCode) {
    case ModuleType::Temperature:
        l.IdsAndValvesLoaded = l.WeekProgramLoaded = 1;
        c.TempHeaderChanged = c.IdsAndValvesChanged = c.WeekProgramChanged = 1;
        break;
    case ModuleType::Display:
        l.DisplayNr1Loaded = l.DisplayNr2Loaded = l.WeekdayNamesLoaded = 1;
        c.DisplayNr1Changed = c.DisplayNr2Changed = c.WeekdayNamesChanged = c.DisplayHeaderChanged = 1;
        break;
    case ModuleType::Master:
        l.MoodsLoaded = l.TimeProgramsLoaded = l.LightProgramsLoaded = 1;
        c.ModuleImageChanged = c.MoodsChanged = c.TimeProgramsChanged = c.LightProgramsChanged = 1;
        break;
    default: break;
    }
}

void apply(ModuleStore& store, const ModuleFileCodec::Content& content)
{
    const auto& segments = ModuleFileLayout::segmentsFor(content.typeCode);
    // Segments and tables are paired by position; if the content has fewer tables than the layout,
    // the remaining tables are untouched, and any extra tables are ignored.
    for (std::size_t s = 0; s < segments.size() && s < content.tables.size(); ++s) {
        Table& t = table(store, segments[s].table);
        const auto& cells = content.tables[s];
        // Only cells below both the content's length and the segment count are written. Example:
        // count 10 and 7 cells given sets cells 0..6 and keeps the store's 7..9.
        for (std::size_t i = 0; i < cells.size() && static_cast<int>(i) < segments[s].count; ++i)
            t.set(static_cast<int>(i), cells[i]);
    }
    // The code comes from the content itself, so it matches the segment list used above.
    store.ModuleTypeCode = content.typeCode;
    setAllFlagsOfKind(store, content.typeCode);
}

// Scans segment by segment, then cell by cell, and stops at the first cell the codec calls not
// writable. The position is a segment index and a cell index within it.
CellPosition firstUnwritableCell(const ModuleFileCodec::Content& content)
{
    for (std::size_t s = 0; s < content.tables.size(); ++s)
        for (std::size_t i = 0; i < content.tables[s].size(); ++i)
            if (!ModuleFileCodec::writable(content.tables[s][i])) return {static_cast<int>(s), static_cast<int>(i)};
    // A default CellPosition is {-1, -1}, so found() is false.
    return {};
}

}  // namespace ModuleFileStore
