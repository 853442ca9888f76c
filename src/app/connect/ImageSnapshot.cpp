/*
 * Copies the store tables that a load of one module kind writes, plus the module version and, for
 * the master, the mood table, so they can be put back. capture marks the copy held; restore writes
 * it back into the tables chosen again by the saved kind and then always drops it; drop discards
 * it unwritten.
 */
#include "app/connect/ImageSnapshot.h"

#include "link/image/ModuleStore.h"

#include <type_traits>

namespace {
// The tables a load of the kind writes (its decoders, and for the master the
// mood table unpacked at the end of the moods block).
template <class Store>
auto tablesOf(Store& s, int type)
{
    using T = std::conditional_t<std::is_const_v<Store>, const Table*, Table*>;
    switch (type) {
    case ModuleType::Master:
        return std::vector<T>{&s.ModuleImage, &s.MoodImage, &s.TimeProgramTable, &s.LightProgramTable};
    case ModuleType::Temperature:
        return std::vector<T>{&s.TempHeader, &s.TempSensorIds, &s.TempWeekTimes, &s.TempWeekSetpoints,
                              &s.TempLedIdsAndValves};
    case ModuleType::Display:
        return std::vector<T>{&s.DisplayHeader, &s.DisplayImage1, &s.DisplayImage2, &s.WeekdayNameImage};
    case ModuleType::Alarm: return std::vector<T>{&s.AlarmImage};
    case ModuleType::Audio: return std::vector<T>{&s.AudioImage};
    case ModuleType::Simulation: return std::vector<T>{&s.SimulationImage};
    case ModuleType::Ir: return std::vector<T>{&s.IrImage};
    // Any kind not listed falls here, so only the module image is saved.
    default: return std::vector<T>{&s.ModuleImage};
    }
}
}  // namespace

void ImageSnapshot::capture(const ModuleStore& store, int typeCode)
{
    typeCode_ = typeCode;
    tables_.clear();
    for (const Table* t : tablesOf(store, typeCode)) tables_.push_back(*t);
    if (typeCode == ModuleType::Master) moodTable_ = store.MoodTable;
    moduleVersion_ = store.ModuleVersion;
    held_ = true;
}

void ImageSnapshot::restore(ModuleStore& store)
{
    if (held_) {
        const auto targets = tablesOf(store, typeCode_);
        // Both lists come from tablesOf with the same kind, so copies match targets by position.
        for (std::size_t i = 0; i < targets.size() && i < tables_.size(); ++i) *targets[i] = tables_[i];
        // The mood table is kept apart from the tables and is only restored for the master.
        if (typeCode_ == ModuleType::Master) store.MoodTable = moodTable_;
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
