/*
 * Picks the transfers of a send from the store's module kind and changed flags, and moves those
 * flags between the store and the link. first() and next() only read the store. begin() clears the
 * flags a link took over and switches the store to send; abandon() sets them again and switches
 * back to load. A display or master send chains: next() runs the same choice again after begin()
 * has cleared the finished block's flag, so it lands on the next block still flagged.
 */
#include "link/senders/SendChoice.h"

#include <array>

namespace {

using Flag = int BlockChangedFlags::*;

// All eleven changed flags, walked by operator==, begin() and abandon(). A flag left out here
// would never be compared, cleared or restored.
constexpr std::array<Flag, 11> allChangedFlags{
    &BlockChangedFlags::ModuleImageChanged,  &BlockChangedFlags::MoodsChanged,
    &BlockChangedFlags::TimeProgramsChanged, &BlockChangedFlags::LightProgramsChanged,
    &BlockChangedFlags::TempHeaderChanged,   &BlockChangedFlags::IdsAndValvesChanged,
    &BlockChangedFlags::WeekProgramChanged,  &BlockChangedFlags::DisplayHeaderChanged,
    &BlockChangedFlags::DisplayNr1Changed,   &BlockChangedFlags::DisplayNr2Changed,
    &BlockChangedFlags::WeekdayNamesChanged,
};

SendLink link(int kind, const char* command, int blockIndex)
{
    SendLink l;
    l.moduleTypeCode = kind;
    l.command = QString::fromLatin1(command);
    l.blockIndex = blockIndex;
    return l;
}

// Marks one flag as taken over by the link, so that begin() clears it and abandon() sets it again.
SendLink withCleared(SendLink l, Flag flag)
{
    l.cleared.*flag = 1;
    return l;
}

// The temperature module's one transfer: the command names the combination
// of changed blocks (header, identifiers and valves, week program).
std::optional<SendLink> temperatureChoice(const BlockChangedFlags& c)
{
    // Only the values 0 and 1 count: a flag with any other value matches no row, and h, i and w
    // all 0 gives no link. Example: header and week program changed (1, 0, 1) gives T74000
    // starting at block 0. Identifiers and week program changed give T75000 whether the header is
    // 0 or 1.
    const int h = c.TempHeaderChanged, i = c.IdsAndValvesChanged, w = c.WeekProgramChanged;
    auto is = [](int v, int want) { return v == want; };
    std::optional<SendLink> l;
    if (is(h, 1) && is(i, 0) && is(w, 0)) l = link(ModuleType::Temperature, "T70000", 0);
    else if (is(h, 0) && is(i, 1) && is(w, 0)) l = link(ModuleType::Temperature, "T71000", 1);
    else if (is(h, 0) && is(i, 0) && is(w, 1)) l = link(ModuleType::Temperature, "T72000", 2);
    else if (is(h, 1) && is(i, 1) && is(w, 0)) l = link(ModuleType::Temperature, "T73000", 0);
    else if (is(h, 1) && is(i, 0) && is(w, 1)) l = link(ModuleType::Temperature, "T74000", 0);
    else if ((is(h, 0) || is(h, 1)) && is(i, 1) && is(w, 1)) l = link(ModuleType::Temperature, "T75000", 0);
    // No combination matched, so nothing is sent and no flag is taken over.
    if (!l) return l;
    // All three flags go to 0; those that were 1 are the ones to set again
    // should the transfer fail.
    l->cleared.TempHeaderChanged = h == 1 ? 1 : 0;
    l->cleared.IdsAndValvesChanged = i == 1 ? 1 : 0;
    l->cleared.WeekProgramChanged = w == 1 ? 1 : 0;
    return l;
}

// One display block per transfer, in this order.
std::optional<SendLink> displayChoice(const ModuleStore& s)
{
    const auto& c = s.changed;
    const auto& ld = s.loaded;
    const int k = ModuleType::Display;
    // The header goes out whenever it changed. Each display image and the weekday names also need
    // their loaded flag, so a block that changed but was not loaded is skipped.
    if (c.DisplayHeaderChanged == 1) return withCleared(link(k, "T70000", 0), &BlockChangedFlags::DisplayHeaderChanged);
    if (ld.DisplayNr1Loaded == 1 && c.DisplayNr1Changed == 1)
        return withCleared(link(k, "T71000", 0), &BlockChangedFlags::DisplayNr1Changed);
    if (ld.DisplayNr2Loaded == 1 && c.DisplayNr2Changed == 1)
        return withCleared(link(k, "T73000", 0), &BlockChangedFlags::DisplayNr2Changed);
    if (ld.WeekdayNamesLoaded == 1 && c.WeekdayNamesChanged == 1)
        return withCleared(link(k, "T75000", 0), &BlockChangedFlags::WeekdayNamesChanged);
    return std::nullopt;
}

// One master block per transfer: main image, moods, time, light programs.
std::optional<SendLink> masterChoice(const BlockChangedFlags& c)
{
    const int k = ModuleType::Master;
    if (c.ModuleImageChanged == 1) return withCleared(link(k, "T70000", 0), &BlockChangedFlags::ModuleImageChanged);
    if (c.MoodsChanged == 1) return withCleared(link(k, "T71000", 1), &BlockChangedFlags::MoodsChanged);
    if (c.TimeProgramsChanged == 1) return withCleared(link(k, "T72000", 2), &BlockChangedFlags::TimeProgramsChanged);
    if (c.LightProgramsChanged == 1) return withCleared(link(k, "T73000", 3), &BlockChangedFlags::LightProgramsChanged);
    return std::nullopt;
}

}  // namespace

bool operator==(const SendLink& a, const SendLink& b)
{
    if (a.moduleTypeCode != b.moduleTypeCode || a.command != b.command || a.blockIndex != b.blockIndex) return false;
    for (Flag f : allChangedFlags)
        if (a.cleared.*f != b.cleared.*f) return false;
    return true;
}

namespace SendChoice {

std::optional<SendLink> first(const ModuleStore& store)
{
    const int kind = store.ModuleTypeCode;
    if (!ModuleType::isKnown(kind)) return std::nullopt;  // no module held
    switch (kind) {
    case ModuleType::Temperature: return temperatureChoice(store.changed);
    case ModuleType::Display: return displayChoice(store);
    case ModuleType::Master: return masterChoice(store.changed);
    // Any other known kind writes its one image in a single T70000 transfer at block 0 and takes
    // over no flag.
    default: return link(kind, "T70000", 0);
    }
}

std::optional<SendLink> next(const ModuleStore& store, const SendLink& done)
{
    switch (done.moduleTypeCode) {
    // begin() already cleared the finished block's flag, so the same choice yields the next
    // flagged block, or nothing when none is left.
    case ModuleType::Display: return displayChoice(store);
    case ModuleType::Master:
        if (done.blockIndex == 3) return std::nullopt;  // the light programs come last
        return masterChoice(store.changed);
    default: return std::nullopt;
    }
}

void begin(ModuleStore& store, const SendLink& link)
{
    for (Flag f : allChangedFlags)
        if (link.cleared.*f == 1) store.changed.*f = 0;
    // The answer line starts empty for the new transfer. OperationMode 1 is the send direction
    // that abandon() turns back to 0.
    store.ReceiveLine.clear();
    store.PendingCommand = link.command;
    store.OperationMode = 1;
}

void abandon(ModuleStore& store, const SendLink& link)
{
    for (Flag f : allChangedFlags)
        if (link.cleared.*f == 1) store.changed.*f = 1;
    store.OperationMode = 0;
}

}  // namespace SendChoice
