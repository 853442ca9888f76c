#pragma once

class ModuleStore;
class Table;

// The master's moods: MoodImage holds them as the module does (the start
// pointers of the 50 moods in cells 0..99, two cells each; from cell 100 on
// the bodies, each a list of actions ended by 42), MoodTable as the editor
// works on them (one row of 300 cells per mood, its actions from column 0,
// then 42 unless it holds 100 actions). Nothing here ever reads or writes
// outside the two tables.

// Unpacks MoodImage into MoodTable and returns the free cells of the block:
// 850 less the values of all moods.
//
// A row gets at most 300 values; an end mark follows unless the row is full.
// A start pointer outside 100..999 gives an empty mood, and a body that runs
// to cell 999 without an end mark ends there. Columns after an end mark keep
// what they held.
int UnpackMoods(ModuleStore& store);

// Packs MoodTable into MoodImage, the moods one after the other from cell
// 100 without gaps, and returns the free cells (850 less the values
// written). With `refill` every body cell is 42 first (a block that got
// shorter leaves no old values behind); without it the cells after the last
// end mark keep what they held.
//
// A mood's actions end at the first whose target is 42, or that holds 42 in
// its number or value (a body that stopped inside it), or after 100.
// Nothing is written past cell 999: a body that would run past it ends
// there with its end mark, and a mood that finds no room for one action and
// its end mark is stored empty.
int PackMoods(ModuleStore& store, bool refill);

// The free cells of the moods in MoodTable as PackMoods counts them.
int MoodFreeCount(const ModuleStore& store);

// The actions that still fit: the free cells divided by 3, rounded down (a
// block that holds too much gives a negative number).
int MoodFreeActions(int freeCells);

// Whether the mood of a MoodTable row ends at action `action` (0..99): its
// target is 42 or was never written, or 42 stands in its number or value
// (the body stopped inside the action, as a block from a module or a file
// may hold: unpacking ends a body at any 42).
bool MoodEndsAt(const Table& row, int action);
