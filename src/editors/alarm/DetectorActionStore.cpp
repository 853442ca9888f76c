/*
 * Turns the pickers' choices into the three cells of a detector action. Encode dispatches on the
 * picked module kind to the output, temperature or audio encoder. With no kind picked, it checks
 * the type text for the mood word or for Marendo. Each encoder returns none as soon as a pick its
 * target needs is missing, and every triple begins with the letter's code.
 */
#include "editors/alarm/DetectorActionStore.h"

#include "actions/ButtonFunctionEncoder.h"
#include "texts/Texts.h"

#include <string>

namespace DetectorActionStore {

namespace {

using Encoded = std::optional<ActionTriple>;

// A list pick that names an entry of its list.
bool picked(const ListPick& p) { return p.picked() && p.position >= 0; }

Encoded triple(const FunctionPicks& p, Cell number, Cell value)
{
    return ActionTriple{Cell(ButtonFunctionEncoder::letterCode(p.letter)), std::move(number), std::move(value)};
}

Encoded outputAction(const FunctionPicks& p, bool levels)
{
    if (p.letter.empty() || !picked(p.number) || !picked(p.action)) return std::nullopt;
    const int a = p.action.position;
    // Dimmer and Lumora positions above 2 become a level as a number cell: position 3 gives
    // (3-2)*10 = 10 and position 5 gives 30. Lower positions, and every relay position, stay
    // two-digit texts.
    if (levels && a > 2) return triple(p, TwoDigitText(p.number.position), Cell((a - 2) * 10));
    return triple(p, TwoDigitText(p.number.position), TwoDigitText(a));
}

int valueOf(const ListPick& p) { return Cell(p.text).toInt(); }

Encoded temperatureAction(const FunctionPicks& p)
{
    if (p.letter.empty()) return std::nullopt;
    const auto& on = p.temperatureOptions;
    // The four options are tried in order and the first one that is on with its picks made wins.
    // The temperature value comes from the list's text, not from its position.
    if (on[0] && p.roomTemperatureValue.picked() && picked(p.roomTemperatureRoom))
        return triple(p, TwoDigitText(p.roomTemperatureRoom.position), TwoDigitText(valueOf(p.roomTemperatureValue)));
    if (on[1] && picked(p.roomBaseRoom)) return triple(p, TwoDigitText(p.roomBaseRoom.position), Cell("99"));
    if (on[2] && p.allRoomsTemperatureValue.picked())
        return triple(p, Cell("08"), TwoDigitText(valueOf(p.allRoomsTemperatureValue)));
    if (on[3]) return triple(p, Cell("08"), Cell("99"));
    return std::nullopt;
}

Encoded audioAction(const FunctionPicks& p)
{
    const bool main = p.zoneOption == AudioZone::Main;
    const bool second = p.zoneOption == AudioZone::Second;
    if (p.letter.empty() || (!main && !second) || !picked(p.audioZone) || !picked(p.audioFunction)) return std::nullopt;
    const int z = p.audioZone.position;
    const int f = p.audioFunction.position;
    // Main-zone functions 0..9 and second-zone functions 0..4 need no value pick.
    const bool plain = main ? f < 10 : f < 5;
    // A plain second-zone function is a number cell offset by 16: function 3 gives 19.
    if (plain) return main ? triple(p, TwoDigitText(z), TwoDigitText(f)) : triple(p, TwoDigitText(z), Cell(f + 16));
    if (!picked(p.audioValue)) return std::nullopt;
    const int v = p.audioValue.position;
    // Main functions 10..14 fold the function into the number cell: function 10 in zone 2 gives
    // (10-9)*16+2 = 18, written "18". Functions above 14 are refused.
    if (main) return f <= 14 ? triple(p, TwoDigitText((f - 9) * 16 + z), TwoDigitText(v)) : std::nullopt;
    if (f == 5) return triple(p, Cell(z + 32), Cell(v + 16));
    if (f == 6) return triple(p, Cell(z + 80), Cell(v + 16));
    return std::nullopt;
}

}  // namespace

Cell TwoDigitText(int n)
{
    // Adding 100 and keeping the last two digits pads single digits: 7 becomes "107", which gives
    // "07".
    const std::string s = std::to_string(n + 100);
    return Cell(s.substr(s.size() - 2));
}

std::optional<ActionTriple> Encode(const FunctionPicks& p, const QString& typeText, int lang)
{
    if (p.kind) {
        switch (*p.kind) {
        case TargetKind::Relay:
        case TargetKind::DcRelay: return outputAction(p, false);
        case TargetKind::Dimmer:
        case TargetKind::Lumora: return outputAction(p, true);
        case TargetKind::Temperature: return temperatureAction(p);
        case TargetKind::Audio: return audioAction(p);
        case TargetKind::Alarm:
        case TargetKind::Simulation: return std::nullopt;  // not offered here
        }
        return std::nullopt;
    }
    // The mood word is checked only for language codes 1 and 2.
    if ((lang == 1 || lang == 2) && typeText == say(lang, "Sfeer", "Contexte")) {
        if (!picked(p.action)) return std::nullopt;
        return ActionTriple{Cell(ActionTarget::Mood), TwoDigitText(p.action.position), Cell("02")};
    }
    if (typeText == QLatin1String("Marendo")) {
        if (!picked(p.number) || !picked(p.secondCode)) return std::nullopt;
        return ActionTriple{Cell(ActionTarget::Marendo), TwoDigitText(p.number.position),
                            TwoDigitText(p.secondCode.position)};
    }
    return std::nullopt;
}

}  // namespace DetectorActionStore
