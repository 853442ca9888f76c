/*
 * Encodes the picks of the push-button editor into action triples and writes them into a module's
 * function slots. EncodeFunction routes one function's picks, by target letter and then by picked
 * kind, to a per-kind encoder. Each encoder builds a triple from the letter code, a number cell
 * and a value cell, or gives nothing when a needed pick is missing. ApplyButtonFunction encodes a
 * button's first and second functions and writes each into its slot; when asked, it clears the
 * second slot instead. The store overload marks the image changed and chooses the table by module
 * type.
 */
#include "actions/ButtonFunctionEncoder.h"

#include "link/image/ModuleStore.h"
#include "link/image/Table.h"

namespace ButtonFunctionEncoder {

namespace {

// A list text read as a number, minus one; none when the text reads as no
// number (the lists hold number texts only, so this is a safety net).
std::optional<int> minusOne(const ListPick& pick)
{
    // The text is wrapped in a Cell so its numeric test can be used; e.g. list text "5" gives 4.
    const Cell c(pick.text);
    if (!pick.picked() || !c.hasNumericValue()) return std::nullopt;
    return c.toInt() - 1;
}

// An action list position as stored for switch-and-level lists: 0, 1, 2 as
// themselves, 3..11 as the level 10..90.
int switchOrLevel(int position) { return position <= 2 ? position : (position - 2) * 10; }

Encoded triple(const FunctionPicks& p, Cell number, Cell value)
{
    // The letter cell holds the character code of the letter, and the two given cells are moved in
    // unchanged.
    return ActionTriple{Cell(letterCode(p.letter)), std::move(number), std::move(value)};
}

// The shared shape of the relay, dimmer, alarm and Lumora cases: a number
// pick and an action pick, both needed.
Encoded outputAction(const FunctionPicks& p, bool levels)
{
    // A picked action list whose position is negative counts as a missing pick.
    if (!p.number.picked() || !p.action.picked() || p.action.position < 0) return std::nullopt;
    const auto n = minusOne(p.number);
    if (!n) return std::nullopt;
    return triple(p, Cell(*n), Cell(levels ? switchOrLevel(p.action.position) : p.action.position));
}

}  // namespace

// Only the first character counts. The cast through unsigned char keeps codes above 127 positive,
// and an empty letter gives 0.
int letterCode(const std::string& letter) { return letter.empty() ? 0 : static_cast<unsigned char>(letter.front()); }

Encoded EncodeMoodAction(const FunctionPicks& p)
{
    const auto n = minusOne(p.number);
    if (!n) return std::nullopt;
    // The mood number minus one goes in the number cell, and the value cell holds the fixed text
    // "02".
    return triple(p, Cell(*n), Cell("02"));
}

Encoded EncodeMarendoAction(const FunctionPicks& p)
{
    const auto first = minusOne(p.number);
    const auto second = minusOne(p.secondCode);
    // Both Marendo codes are needed; either one missing gives nothing.
    if (!first || !second) return std::nullopt;
    return triple(p, Cell(*first), Cell(*second));
}

Encoded EncodeRelayAction(const FunctionPicks& p) { return outputAction(p, false); }
Encoded EncodeDimmerAction(const FunctionPicks& p) { return outputAction(p, true); }
Encoded EncodeAlarmAction(const FunctionPicks& p) { return outputAction(p, false); }
Encoded EncodeLumoraAction(const FunctionPicks& p) { return outputAction(p, true); }

TemperatureMode temperatureModeOf(const FunctionPicks& p)
{
    // The four options are tested in order and the first one set wins; its index is cast directly
    // to the enum, so the enum's order must match the options.
    for (int i = 0; i < 4; ++i)
        if (p.temperatureOptions[static_cast<std::size_t>(i)]) return static_cast<TemperatureMode>(i);
    return TemperatureMode::RoomTemperature;
}

Encoded EncodeTemperatureAction(const FunctionPicks& p)
{
    switch (temperatureModeOf(p)) {
    case TemperatureMode::RoomTemperature:
        if (!p.roomTemperatureValue.picked() || !p.roomTemperatureRoom.picked() || p.roomTemperatureRoom.position < 0)
            return std::nullopt;
        // The room is stored by its list position without subtracting one, and the temperature as
        // its list text.
        return triple(p, Cell(p.roomTemperatureRoom.position), Cell(p.roomTemperatureValue.text));
    case TemperatureMode::RoomBaseTemperature:
        if (!p.roomBaseRoom.picked() || p.roomBaseRoom.position < 0) return std::nullopt;
        return triple(p, Cell(p.roomBaseRoom.position), Cell("99"));
    case TemperatureMode::AllRoomsTemperature:
        if (!p.allRoomsTemperatureValue.picked()) return std::nullopt;
        // The all-rooms cases put the fixed text "8" in the number cell, and the base cases put
        // "99" in the value cell.
        return triple(p, Cell("8"), Cell(p.allRoomsTemperatureValue.text));
    case TemperatureMode::AllRoomsBaseTemperature: return triple(p, Cell("8"), Cell("99"));
    }
    return std::nullopt;
}

Encoded EncodeAudioAction(const FunctionPicks& p)
{
    const bool main = p.zoneOption == AudioZone::Main;
    const bool second = p.zoneOption == AudioZone::Second;
    const int z = p.audioZone.position;
    const int f = p.audioFunction.position;
    const int v = p.audioValue.position;
    // A zone option other than main or second gives nothing.
    if (!main && !second) return std::nullopt;
    if (!p.audioZone.picked() || !p.audioFunction.picked()) return std::nullopt;
    // Main-zone functions above 9 and second-zone functions above 4 need a value pick.
    if (main && f > 9 && !p.audioValue.picked()) return std::nullopt;
    if (second && f > 4 && !p.audioValue.picked()) return std::nullopt;
    if (z < 0 || f < 0) return std::nullopt;

    if (main) {
        if (f < 10) return triple(p, Cell(z), Cell(f));
        if (f > 14 || v < 0) return std::nullopt;
        // Main-zone functions 10..14 become blocks 1..5 of 16 numbers; e.g. function 11 on zone 3
        // with value 7 gives number 16 * 2 + 3 = 35 and value 7.
        return triple(p, Cell(16 * (f - 9) + z), Cell(v));
    }
    // Plain second-zone functions add 16 to the value; e.g. function 2 on zone 1 gives number 1
    // and value 18.
    if (f < 5) return triple(p, Cell(z), Cell(f + 16));
    if (v < 0) return std::nullopt;
    // Functions 5 and 6 add 32 or 80 to the zone and 16 to the value; any higher function gives
    // nothing.
    if (f == 5) return triple(p, Cell(z + 32), Cell(v + 16));
    if (f == 6) return triple(p, Cell(z + 80), Cell(v + 16));
    return std::nullopt;
}

Encoded EncodeSimulationAction(const FunctionPicks& p)
{
    // With neither picked nothing is encoded; when "on" is set the value is "01".
    if (!p.simulationOn && !p.simulationOff) return std::nullopt;
    return triple(p, Cell("00"), Cell(p.simulationOn ? "01" : "00"));
}

Encoded EncodeFunction(const FunctionPicks& p)
{
    if (p.letter.empty()) return std::nullopt;
    // "S" without a picked number gives nothing.
    if (p.letter == "S") return p.number.picked() ? EncodeMoodAction(p) : std::nullopt;
    if (p.letter == "Z") return EncodeMarendoAction(p);
    if (!p.kind) return std::nullopt;  // a module letter without its kind: missing pick
    switch (*p.kind) {
    case TargetKind::Relay:
    case TargetKind::DcRelay: return EncodeRelayAction(p);
    case TargetKind::Dimmer: return EncodeDimmerAction(p);
    case TargetKind::Temperature: return EncodeTemperatureAction(p);
    case TargetKind::Alarm: return EncodeAlarmAction(p);
    case TargetKind::Audio: return EncodeAudioAction(p);
    case TargetKind::Simulation: return EncodeSimulationAction(p);
    case TargetKind::Lumora: return EncodeLumoraAction(p);
    }
    return std::nullopt;
}

ApplyOutcome ApplyButtonFunction(Table& table, int buttonPosition, const FunctionPicks& first,
                                 const FunctionPicks& second, bool noSecondFunction)
{
    ApplyOutcome out;
    // An out-of-range position returns an outcome with every flag false and leaves the table
    // untouched.
    if (buttonPosition < 0 || buttonPosition >= FunctionSlot::ButtonCount) return out;
    out.acted = true;

    const int firstSlot = buttonPosition;
    // A button's second slot lies ButtonCount slots after its first.
    const int secondSlot = FunctionSlot::ButtonCount + buttonPosition;

    // A function that encodes to nothing leaves its slot as it was.
    if (const auto a = EncodeFunction(first)) {
        FunctionSlot::write(table, firstSlot, *a);
        out.firstWritten = true;
    }
    // The box takes precedence over the second function's picks, which are not encoded at all.
    if (noSecondFunction) {
        FunctionSlot::clear(table, secondSlot);
        out.secondCleared = true;
    } else if (const auto a = EncodeFunction(second)) {
        FunctionSlot::write(table, secondSlot, *a);
        out.secondWritten = true;
    }
    return out;
}

ApplyOutcome ApplyButtonFunction(ModuleStore& store, int buttonPosition, const FunctionPicks& first,
                                 const FunctionPicks& second, bool noSecondFunction)
{
    // The same range check as in the table overload, so a button that was not chosen neither marks
    // the store nor touches any table.
    if (buttonPosition < 0 || buttonPosition >= FunctionSlot::ButtonCount) return {};
    store.changed.ModuleImageChanged = 1;
    return ApplyButtonFunction(FunctionSlot::FunctionSlotTable(store, store.ModuleTypeCode), buttonPosition, first,
                               second, noSecondFunction);
}

}  // namespace ButtonFunctionEncoder
