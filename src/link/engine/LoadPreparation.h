#pragma once

#include <QString>

class ModuleStore;

// The connect button's steps on the shared state before a load: the answer
// line emptied, the direction set to load, the image no longer the module
// file's, the loaded flags of the blocks
// cleared (the weekday names' too) and the display header's changed flag
// cleared.
// The flags as they were are kept (ModuleStore::flagsBeforeLoad) until the
// load has brought a whole image or ended.
void prepareStoreForLoad(ModuleStore& store);

// A read that brought no whole image or block (it failed, or the module was
// refused) puts the kept flags back; nothing when none are kept. Either way
// they are no longer kept. The transfer engine keeps them at the start of
// every read and calls this.
void putBackFlagsBeforeLoad(ModuleStore& store);

// The loaded flag that a block read sets when it starts, by the module kind
// and the command code: its name, or empty when the transfer loads no
// separate block. clearLoadedFlagOfBlock() sets it back to 0 (a read that did
// not arrive) and returns the name.
QString loadedFlagOfBlock(int moduleTypeCode, const QString& commandCode);
QString clearLoadedFlagOfBlock(ModuleStore& store, int moduleTypeCode, const QString& commandCode);
