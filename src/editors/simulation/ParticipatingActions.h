#pragma once

#include "link/image/Cell.h"

#include <array>
#include <string>
#include <vector>

class Table;

// The simulation module's list of up to 25 participating actions in
// SimulationImage: entry s holds a target code in cell 135 + 2s (65..82 a
// module "A".."R", 83 "S" a mood, 90 "Z" a Marendo code, 42 empty) and the
// number minus one in cell 136 + 2s. The filled entries are kept at the
// start of the list. Pure logic of the simulation window (Form15).
namespace ParticipatingActions {

constexpr int EntryCount = 25;
constexpr int FirstCell = 135;
constexpr int Columns = 5;  // the grid shows entry s at row s / 5, column s % 5
constexpr int Empty = 42;

constexpr int targetCell(int entry) { return FirstCell + 2 * entry; }
constexpr int numberCell(int entry) { return FirstCell + 2 * entry + 1; }

// True when entry s holds no action: its target cell is 42 (or was never
// filled).
bool isEmpty(const Table& sim, int entry);

// The text of entry s: the target letter and the number + 1 in two digits
// ("C05", "S12", "Z07"); "" for an empty entry; "***" for a target code that
// is no letter of the list (a damaged cell), so that it still shows and can
// be deleted.
std::string entryText(const Table& sim, int entry);

// The grid texts at the window's opening: the entries from the first one
// up to the first empty one; the rest of the grid empty.
std::array<std::string, EntryCount> textsAtOpening(const Table& sim);
// The grid texts after a change: each entry in its own cell, an empty
// entry as an empty cell.
std::array<std::string, EntryCount> textsInPlace(const Table& sim);

// Removes entry s; the later entries move one place toward the start and
// entry 24 becomes empty. Nothing happens for s outside 0..24.
void remove(Table& sim, int entry);

// What the edit frame describes.
struct Addition {
    enum class Kind { Outputs, Mood, Marendo } kind = Kind::Outputs;
    std::string letter;              // the target letter
    std::array<bool, 12> outputs{};  // outputs 1..12 ticked (Outputs)
    int outputCount = 12;            // outputs 1..outputCount are considered
    std::string number;              // mood or Marendo number text (Mood, Marendo)
};

// The entries an addition makes, in the order they are written: for
// outputs one per ticked output (target letter, output - 1); for a mood or
// a Marendo code one entry. A mood needs the target "S" and a number
// 1..50, a Marendo code the target "Z" and a number 1..99, outputs a letter
// "A".."R"; otherwise no entry.
// An output's number is written as its decimal text ("0".."11"), a mood
// or Marendo number as a number, as the module files have them.
struct Entry {
    int target = Empty;
    Cell number;     // stored number (counted from 0)
    int output = 0;  // for outputs: the output 1..12, else 0
};
std::vector<Entry> entriesOf(const Addition& addition);

// Writes `entries` from entry `start` on, into entries whose target cell is
// empty only: an entry that is held already (a list that was not packed)
// is passed over, not overwritten. Entries that find no place after entry
// 24 are dropped. Gives back the entry each was written to, in order.
std::vector<int> write(Table& sim, int start, const std::vector<Entry>& entries);

}  // namespace ParticipatingActions
