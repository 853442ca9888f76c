#pragma once

#include "link/image/Cell.h"
#include "link/image/Table.h"

#include <vector>

class ModuleStore;

// A copy of every module image table and the module version, taken when a
// load starts, so that a load that fails half-way (time-out, port gone,
// cancel) leaves the tables as they were instead of half old, half new.
class ImageSnapshot {
public:
    void capture(const ModuleStore& store);
    // Puts the copy back; nothing when no copy was taken. The copy is
    // dropped either way.
    void restore(ModuleStore& store);
    void drop();
    bool held() const { return held_; }

private:
    bool held_ = false;
    std::vector<Table> tables_;
    std::vector<Table> moodTable_;
    Cell moduleVersion_;
};
