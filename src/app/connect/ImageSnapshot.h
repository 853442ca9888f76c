#pragma once

#include "link/image/Cell.h"
#include "link/image/Table.h"

#include <vector>

class ModuleStore;

// A copy of the module image tables that a load of one kind writes, and of
// the module version, taken when the load starts (when nothing is held yet:
// when its module has been identified), so that a load that fails half-way
// (time-out, port gone, cancel) leaves the tables as they were instead of
// half old, half new. Only the kind's own tables are copied: a load writes no
// other, and a copy of every table at every connect costs more than the
// whole load's reading.
class ImageSnapshot {
public:
    void capture(const ModuleStore& store, int typeCode);
    // Puts the copy back; nothing when no copy was taken. The copy is
    // dropped either way.
    void restore(ModuleStore& store);
    void drop();
    bool held() const { return held_; }

private:
    bool held_ = false;
    int typeCode_ = 0;
    std::vector<Table> tables_;
    std::vector<Table> moodTable_;
    Cell moduleVersion_;
};
