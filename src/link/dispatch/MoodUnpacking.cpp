#include "link/dispatch/MoodUnpacking.h"

#include "link/image/ModuleStore.h"

#include <string>

namespace {

constexpr int kEndMark = 42;
constexpr int kFirstBodyCell = 100;
constexpr int kLastCell = 999;
constexpr int kActionsPerMood = 100;
constexpr int kFreeCells = 850;  // the 900 body cells less an end mark for each of the 50 moods

// The number of actions a row holds.
int actionsOf(const Table& row)
{
    int a = 0;
    while (a < kActionsPerMood && !MoodEndsAt(row, a)) ++a;
    return a;
}

}  // namespace

bool MoodEndsAt(const Table& row, int action)
{
    const int k = 3 * action;
    const bool targetEnds = row[k] == kEndMark || row[k].isEmpty();
    return targetEnds || row[k + 1] == kEndMark || row[k + 2] == kEndMark;
}

int UnpackMoods(ModuleStore& store)
{
    const Table& image = store.MoodImage;
    int free = 900;
    for (int m = 0; m < ModuleStore::MoodRows; ++m) {
        Table& row = store.MoodTable[static_cast<std::size_t>(m)];
        if (image[2 * m] == 0) {
            --free;
            row.fill(Cell(kEndMark));
            continue;
        }
        // In wide arithmetic: a pointer that a module file put there may be any number.
        const long long start = 100LL * image.number(2 * m) + image.number(2 * m + 1);
        if (start < kFirstBodyCell || start > kLastCell) {
            row.set(0, Cell(kEndMark));
            --free;
            continue;
        }
        int p = static_cast<int>(start);
        int j = 0;
        while (true) {
            --free;                                     // a value, or the end mark the mood is counted with
            if (j == ModuleStore::MoodRowCells) break;  // a full row has no end mark
            if (p > kLastCell || image[p] == kEndMark) {
                row.set(j, Cell(kEndMark));
                break;
            }
            row.set(j, image[p]);
            ++p;
            ++j;
        }
    }
    return free;
}

int PackMoods(ModuleStore& store, bool refill)
{
    Table& image = store.MoodImage;
    if (refill) image.fill(kFirstBodyCell, kLastCell, Cell(kEndMark));
    int p = kFirstBodyCell;
    int free = kFreeCells;
    for (int m = 0; m < ModuleStore::MoodRows; ++m) {
        const Table& row = store.MoodTable[static_cast<std::size_t>(m)];
        // One action and its end mark need cells p..p+3.
        if (MoodEndsAt(row, 0) || p + 3 > kLastCell) {
            image.set(2 * m, Cell(0));
            image.set(2 * m + 1, Cell(0));
            continue;
        }
        const std::string pointer = std::to_string(p);
        image.set(2 * m, Cell(pointer.substr(0, 1)));
        image.set(2 * m + 1, Cell(pointer.substr(1, 2)));
        for (int a = 0; a < kActionsPerMood && !MoodEndsAt(row, a) && p + 3 <= kLastCell; ++a) {
            for (int i = 0; i < 3; ++i) image.set(p + i, row[3 * a + i]);
            free -= 3;
            p += 3;
        }
        image.set(p, Cell(kEndMark));
        ++p;
    }
    return free;
}

int MoodFreeCount(const ModuleStore& store)
{
    int free = kFreeCells;
    for (const Table& row : store.MoodTable) free -= 3 * actionsOf(row);
    return free;
}

int MoodFreeActions(int freeCells) { return freeCells >= 0 ? freeCells / 3 : -((2 - freeCells) / 3); }
