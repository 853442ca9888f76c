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
        // In wide arithmetic: a pointer that a module file put there may be any number.
        const long long start = 100LL * image.number(2 * m) + image.number(2 * m + 1);
        int p = 0;
        int q = 0;
        if (start >= kFirstListCell && start < image.size()) {
            p = static_cast<int>(start);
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
