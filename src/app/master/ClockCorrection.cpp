/*
 * Reads and writes the two clock-correction cells of a module image through Table. store checks a
 * pick and keeps at most one cell non-zero, shownItem turns a cell into a list index, and
 * normalise runs each readable cell back through store.
 */
#include "app/master/ClockCorrection.h"

#include "link/image/Table.h"

namespace ClockCorrection {

namespace {
int cellOf(int which) { return which == 0 ? SubtractCell : AddCell; }
}

bool store(Table& image, int which, int minutes)
{
    if ((which != 0 && which != 1) || minutes < 0 || minutes > MaxMinutes) return false;
    image.set(cellOf(which), minutes);
    // A zero pick leaves the other cell as it is, e.g. store(image, 1, 0) writes only cell 121.
    if (minutes != 0) image.set(cellOf(1 - which), 0);
    return true;
}

int shownItem(const Table& image, int which)
{
    const Cell& c = image.at(cellOf(which));
    if (c == 42 || c.isEmpty()) return 0;
    const int v = c.toInt();
    return (c.hasNumericValue() && v >= 0 && v <= MaxMinutes) ? v : -1;
}

void normalise(Table& image)
{
    for (int which = 0; which < 2; ++which) {
        const int item = shownItem(image, which);
        if (item >= 0) store(image, which, item);
    }
}

}  // namespace ClockCorrection
