#pragma once

class Table;

// The master's monthly clock correction: minutes taken off (cell 120) or
// added (cell 121) on the 15th of each month, 0..15; at most one non-zero.
namespace ClockCorrection {

constexpr int SubtractCell = 120;
constexpr int AddCell = 121;
constexpr int MaxMinutes = 15;

// Stores a pick of `minutes` in list `which` (0 subtract, 1 add): a non-zero
// pick clears the other cell. Returns false (nothing written) for a pick
// outside 0..15 or a list other than 0 and 1.
bool store(Table& image, int which, int minutes);

// The item each list shows for the cells as they are: 42 and empty read as
// 0; a value above 15 has no item (-1).
int shownItem(const Table& image, int which);

// What opening the panel does to the cells: each list's preselection is
// handled like a pick (a 42 becomes 0; with cell 120 non-zero, cell 121
// becomes 0). A cell with no item is left as it is.
void normalise(Table& image);

}  // namespace ClockCorrection
