#include "link/dispatch/MoodUnpacking.h"

#include "link/image/ModuleStore.h"

namespace {
constexpr int kEndMark = 42;
constexpr int kFirstListCell = 100;
}  // namespace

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
        int p = 100 * image.number(2 * m) + image.number(2 * m + 1);
        int q = 0;
        if (p >= kFirstListCell && p < image.size()) {
            while (p < image.size() && q < ModuleStore::MoodRowCells - 1 && !(image[p] == kEndMark)) {
                row.set(q, image[p]);
                --free;
                ++p;
                ++q;
            }
        }
        row.set(q, Cell(kEndMark));
        --free;
    }
    return free;
}
