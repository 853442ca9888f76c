#pragma once

#include "editors/programs/ProgramKind.h"
#include "link/image/Cell.h"

#include <optional>
#include <vector>

class Table;

// The master's two program blocks as lists of fixed-size entries in a
// table of 1000 cells: the time programs (9 cells an entry: hour, minute,
// day, date day, month and year, action) and the light programs (5 cells:
// direction, level, action). An entry is in use when the target cell of its
// action holds a module letter "A".."R", the mood target "S" or the Marendo
// target "Z"; every other value (42 above all) makes it free.
//
// The lists stay packed - the entries in use first - because the module's
// block sender stops at the first two free cells in a row: a store goes into
// the first free entry and a delete moves the later entries up.
namespace programs {

struct ProgramLayout {
    ProgramKind kind;
    int entrySize;       // cells per entry
    int listedEntries;   // entries the window lists and stores into (grid rows 1..n)
    int carriedEntries;  // entries a delete moves up (the time block carries one more than it lists)
    int targetOffset;    // the action's target cell within an entry

    static const ProgramLayout& of(ProgramKind kind);
    int firstCell(int entry) const { return entry * entrySize; }
};

using Entry = std::vector<Cell>;  // the cells of one entry, in order

bool IsInUse(const Table& table, const ProgramLayout& layout, int entry);

// Free entries among the listed ones: a full list gives 0, an empty one all.
int FreeCount(const Table& table, const ProgramLayout& layout);

std::optional<int> FirstFreeEntry(const Table& table, const ProgramLayout& layout);

// Writes `entry` (entrySize cells) into the first free listed entry and
// returns its index; nothing changes when no entry is free.
std::optional<int> StoreEntry(Table& table, const ProgramLayout& layout, const Entry& entry);

// Deletes entry `e`: each later carried entry moves up one place (a free one
// leaves its place free) and the last carried entry becomes free. Only an
// entry in use is deleted; any other index changes nothing (false).
bool DeleteEntry(Table& table, const ProgramLayout& layout, int e);

}  // namespace programs
