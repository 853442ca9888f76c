#pragma once

#include "link/image/ModuleStore.h"

#include <QString>
#include <optional>

// One transfer of a send: the write command the module is given, the block
// the temperature and master senders start with, and the changed flags the
// transfer took over (cleared when it starts, set again if it fails).
struct SendLink {
    int moduleTypeCode = ModuleType::None;
    QString command;            // "T70000" ... "T75000"
    int blockIndex = 0;         // temperature and master: first block written
    BlockChangedFlags cleared;  // 1 for every changed flag this link cleared

    friend bool operator==(const SendLink& a, const SendLink& b);
};

namespace SendChoice {

// The first transfer of a send for the store's kind and flags, or nothing
// when there is nothing to send: no module held, or a master, temperature or
// display module without a sendable changed block (a display block changed
// but not loaded is not sendable). Does not change the store.
std::optional<SendLink> first(const ModuleStore& store);

// The next transfer of a display or master chain once `done` has been
// written, or nothing when the send is over. The master looks no further
// after its light programs; the other kinds never chain. Does not change
// the store.
std::optional<SendLink> next(const ModuleStore& store, const SendLink& done);

// Starts a link in the store: clears the flags it takes over, sets the
// pending command and the send direction, empties the answer line.
void begin(ModuleStore& store, const SendLink& link);

// A link that did not complete: its blocks were not (wholly) written, so
// their changed flags are set again; the direction goes back to load.
void abandon(ModuleStore& store, const SendLink& link);

}  // namespace SendChoice
