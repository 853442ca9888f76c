#include "link/engine/LoadPreparation.h"

#include "link/decoders/CommandMeaning.h"
#include "link/image/ModuleStore.h"

void prepareStoreForLoad(ModuleStore& store)
{
    store.flagsBeforeLoad = ModuleStore::FlagsBeforeLoad{store.loaded, store.changed, store.ModuleFileHoldsImage};
    store.ReceiveLine.clear();
    store.OperationMode = 0;
    // The image about to come is the module's, no longer the file's.
    store.ModuleFileHoldsImage = false;
    store.loaded.IdsAndValvesLoaded = 0;
    store.loaded.WeekProgramLoaded = 0;
    store.loaded.MoodsLoaded = 0;
    store.loaded.TimeProgramsLoaded = 0;
    store.loaded.LightProgramsLoaded = 0;
    store.changed.DisplayHeaderChanged = 0;
    store.loaded.DisplayNr1Loaded = 0;
    store.loaded.DisplayNr2Loaded = 0;
    // The weekday names belong to the module too: a newly connected display
    // reads its own before its weekday window opens.
    store.loaded.WeekdayNamesLoaded = 0;
}

void putBackFlagsBeforeLoad(ModuleStore& store)
{
    if (!store.flagsBeforeLoad) return;
    store.loaded = store.flagsBeforeLoad->loaded;
    store.changed = store.flagsBeforeLoad->changed;
    store.ModuleFileHoldsImage = store.flagsBeforeLoad->moduleFileHoldsImage;
    store.flagsBeforeLoad.reset();
}

QString loadedFlagOfBlock(int moduleTypeCode, const QString& commandCode)
{
    return loadedFlagName(commandMeaning(moduleTypeCode, commandCode));
}

QString clearLoadedFlagOfBlock(ModuleStore& store, int moduleTypeCode, const QString& commandCode)
{
    const CommandMeaning meaning = commandMeaning(moduleTypeCode, commandCode);
    int* flag = loadedFlagOf(store.loaded, meaning);
    if (!flag) return {};
    *flag = 0;
    return loadedFlagName(meaning);
}
