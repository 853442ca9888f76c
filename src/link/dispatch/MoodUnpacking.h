#pragma once

class ModuleStore;

// Unpacks the master's moods from MoodImage (50 start pointers in cells
// 0..99, the action lists from cell 100 on, each ended by 42) into the rows
// of MoodTable, and returns the free cells of the mood block: 850 less the
// action values of all moods.
//
// A row gets at most 299 values and its end mark; a start pointer outside
// 100..999 gives an empty list, and a list that runs to the end of the image
// without an end mark stops there. Nothing is ever read or written outside
// the tables.
int UnpackMoods(ModuleStore& store);
