#include "link/engine/LoadPreparation.h"

#include "link/image/ModuleStore.h"

void prepareStoreForLoad(ModuleStore& store)
{
    store.ReceiveLine.clear();
    store.OperationMode = 0;
    store.loaded.IdsAndValvesLoaded = 0;
    store.loaded.WeekProgramLoaded = 0;
    store.loaded.MoodsLoaded = 0;
    store.loaded.TimeProgramsLoaded = 0;
    store.loaded.LightProgramsLoaded = 0;
    store.changed.DisplayHeaderChanged = 0;
    store.loaded.DisplayNr1Loaded = 0;
    store.loaded.DisplayNr2Loaded = 0;
}

namespace {
int* loadedFlag(ModuleStore& store, int type, const QString& code)
{
    if (type == ModuleType::Master) {
        if (code == QLatin1String("T81000")) return &store.loaded.MoodsLoaded;
        if (code == QLatin1String("T82000")) return &store.loaded.TimeProgramsLoaded;
        if (code == QLatin1String("T83000")) return &store.loaded.LightProgramsLoaded;
    } else if (type == ModuleType::Temperature) {
        if (code == QLatin1String("T81000")) return &store.loaded.IdsAndValvesLoaded;
        if (code == QLatin1String("T82000")) return &store.loaded.WeekProgramLoaded;
    } else if (type == ModuleType::Display) {
        if (code == QLatin1String("T81000")) return &store.loaded.DisplayNr1Loaded;
        if (code == QLatin1String("T83000")) return &store.loaded.DisplayNr2Loaded;
        if (code == QLatin1String("T85000")) return &store.loaded.WeekdayNamesLoaded;
    }
    return nullptr;
}

QString flagName(int type, const QString& code)
{
    if (type == ModuleType::Master) {
        if (code == QLatin1String("T81000")) return QStringLiteral("MoodsLoaded");
        if (code == QLatin1String("T82000")) return QStringLiteral("TimeProgramsLoaded");
        if (code == QLatin1String("T83000")) return QStringLiteral("LightProgramsLoaded");
    } else if (type == ModuleType::Temperature) {
        if (code == QLatin1String("T81000")) return QStringLiteral("IdsAndValvesLoaded");
        if (code == QLatin1String("T82000")) return QStringLiteral("WeekProgramLoaded");
    } else if (type == ModuleType::Display) {
        if (code == QLatin1String("T81000")) return QStringLiteral("DisplayNr1Loaded");
        if (code == QLatin1String("T83000")) return QStringLiteral("DisplayNr2Loaded");
        if (code == QLatin1String("T85000")) return QStringLiteral("WeekdayNamesLoaded");
    }
    return {};
}
}  // namespace

QString loadedFlagOfBlock(int moduleTypeCode, const QString& commandCode)
{
    return flagName(moduleTypeCode, commandCode);
}

QString clearLoadedFlagOfBlock(ModuleStore& store, int moduleTypeCode, const QString& commandCode)
{
    int* flag = loadedFlag(store, moduleTypeCode, commandCode);
    if (!flag) return {};
    *flag = 0;
    return flagName(moduleTypeCode, commandCode);
}
