/*
 * Implements the program lists over the table's cells, using the layout of each kind to turn an
 * entry index into a cell range. IsInUse is the one test that all the other functions build on,
 * and the store and delete functions keep the entries in use packed at the front.
 */
#include "editors/programs/ProgramTable.h"

#include "link/image/ActionTriple.h"
#include "link/image/Table.h"

namespace programs {

namespace {
// The value a delete writes into every cell it frees.
constexpr int kFreeMark = 42;
}

const ProgramLayout& ProgramLayout::of(ProgramKind kind)
{
    // The time entry 3 starts at cell 27 and its target sits at cell 33; the 111 carried entries
    // span cells 0..998. The light entries, 200 of 5 cells, fill cells 0..999.
    static const ProgramLayout time{ProgramKind::Time, 9, 110, 111, 6};
    static const ProgramLayout light{ProgramKind::Light, 5, 200, 200, 2};
    return kind == ProgramKind::Time ? time : light;
}

bool IsInUse(const Table& table, const ProgramLayout& layout, int entry)
{
    // Any index outside the carried entries counts as not in use.
    if (entry < 0 || entry >= layout.carriedEntries) return false;
    return ActionTarget::isValid(table.at(layout.firstCell(entry) + layout.targetOffset));
}

int FreeCount(const Table& table, const ProgramLayout& layout)
{
    int free = 0;
    for (int e = 0; e < layout.listedEntries; ++e)
        if (!IsInUse(table, layout, e)) ++free;
    return free;
}

std::optional<int> FirstFreeEntry(const Table& table, const ProgramLayout& layout)
{
    for (int e = 0; e < layout.listedEntries; ++e)
        if (!IsInUse(table, layout, e)) return e;
    return std::nullopt;
}

std::optional<int> StoreEntry(Table& table, const ProgramLayout& layout, const Entry& entry)
{
    if (static_cast<int>(entry.size()) != layout.entrySize) return std::nullopt;
    const auto e = FirstFreeEntry(table, layout);
    if (!e) return std::nullopt;
    // The entry is written only after its size is checked, so a short or long entry leaves the
    // table unchanged.
    for (int k = 0; k < layout.entrySize; ++k) table.set(layout.firstCell(*e) + k, entry[static_cast<std::size_t>(k)]);
    return e;
}

bool DeleteEntry(Table& table, const ProgramLayout& layout, int e)
{
    if (e < 0 || e >= layout.listedEntries || !IsInUse(table, layout, e)) return false;
    // With the time layout, deleting entry 2 copies entries 3..110 into places 2..109. The
    // unlisted entry 110 therefore moves into the listed place 109.
    for (int i = e + 1; i < layout.carriedEntries; ++i) {
        const bool used = IsInUse(table, layout, i);
        for (int k = 0; k < layout.entrySize; ++k)
            table.set(layout.firstCell(i - 1) + k, used ? table.at(layout.firstCell(i) + k) : Cell(kFreeMark));
    }
    // The last carried entry has been copied up already, so its cells become free marks.
    table.fill(layout.firstCell(layout.carriedEntries - 1), layout.firstCell(layout.carriedEntries) - 1,
               Cell(kFreeMark));
    return true;
}

}  // namespace programs
