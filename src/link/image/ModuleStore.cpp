/*
 * Builds MoodTable as 50 rows of 300 cells and maps a module type to its push-button image. At
 * start-up it resets every changed flag but only three loaded flags.
 */
#include "link/image/ModuleStore.h"

ModuleStore::ModuleStore() : MoodTable(MoodRows, Table(MoodRowCells)) {}

Table& ModuleStore::pushButtonImageFor(int typeCode)
{
    switch (typeCode) {
    case ModuleType::Alarm: return AlarmImage;
    case ModuleType::Audio: return AudioImage;
    case ModuleType::Simulation: return SimulationImage;
    case ModuleType::Ir: return IrImage;
    default: return ModuleImage;
    }
}

void ModuleStore::resetFlagsForStartUp()
{
    changed = BlockChangedFlags{};
    loaded.DisplayNr1Loaded = 0;
    loaded.DisplayNr2Loaded = 0;
    loaded.WeekdayNamesLoaded = 0;
}
