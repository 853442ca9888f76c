#include "app/connect/ImageSnapshot.h"

#include "link/image/ModuleStore.h"

#include <array>

namespace {
template <class Store>
auto imageTables(Store& s)
{
    return std::array{&s.ModuleImage,      &s.AlarmImage,       &s.AudioImage,          &s.SimulationImage,
                      &s.IrImage,          &s.MoodImage,        &s.TimeProgramTable,    &s.LightProgramTable,
                      &s.TempHeader,       &s.TempSensorIds,    &s.TempWeekTimes,       &s.TempWeekSetpoints,
                      &s.TempLedIdsAndValves, &s.DisplayHeader, &s.DisplayImage1,       &s.DisplayImage2,
                      &s.WeekdayNameImage};
}
}  // namespace

void ImageSnapshot::capture(const ModuleStore& store)
{
    tables_.clear();
    for (const Table* t : imageTables(store)) tables_.push_back(*t);
    moodTable_ = store.MoodTable;
    moduleVersion_ = store.ModuleVersion;
    held_ = true;
}

void ImageSnapshot::restore(ModuleStore& store)
{
    if (held_) {
        auto targets = imageTables(store);
        for (std::size_t i = 0; i < targets.size() && i < tables_.size(); ++i) *targets[i] = tables_[i];
        store.MoodTable = moodTable_;
        store.ModuleVersion = moduleVersion_;
    }
    drop();
}

void ImageSnapshot::drop()
{
    held_ = false;
    tables_.clear();
    moodTable_.clear();
}
