/*
 * Turns the picks of a mood action into the triples a mood stores, and writes them into a mood's
 * table row. encodeMoodActions needs a letter. It handles Marendo before any kind, then hands each
 * kind to outputActions, to temperatureAction, to the push-button audio encoder or to the
 * simulation options. Every successful path goes through ready, which marks the result as a
 * collision when a number or value equals EndMark. A caller finds the start with storePosition and
 * writes with writeMoodActions; each action takes three cells of the row.
 */
#include "editors/moods/MoodActionStore.h"

#include "actions/ButtonFunctionEncoder.h"
#include "editors/moods/MoodRows.h"
#include "texts/Texts.h"

namespace moods {

namespace {

using Outcome = EncodedMoodActions::Outcome;

// "00" for 0, "07" for 7, "11" for 11.
Cell twoDigits(int n) { return Cell(QString::number(n + 100).right(2).toStdString()); }

// The last two characters of a temperature list text plus 100: "5" -> "05".
Cell temperatureText(const ListPick& pick) { return twoDigits(Cell(pick.text).toInt()); }

// A list counts as picked only when its own test holds and its position is not negative.
bool picked(const ListPick& pick) { return pick.picked() && pick.position >= 0; }

// The action field of a switch action (0 off, 1 on, 2 toggle) or a level
// (list positions 3..11 are 10..90).
Cell switchOrLevel(int position) { return position <= 2 ? twoDigits(position) : Cell((position - 2) * 10); }

// The number of triples an "all outputs" pick makes: 4 for a dimmer, 8 for a Lumora and 12 for
// every other kind.
int outputsOf(TargetKind kind)
{
    switch (kind) {
    case TargetKind::Dimmer: return 4;
    case TargetKind::Lumora: return 8;
    default: return 12;
    }
}

EncodedMoodActions ready(std::vector<ActionTriple> actions)
{
    EncodedMoodActions e;
    e.outcome = Outcome::Ready;
    for (const ActionTriple& a : actions)
        if (a.number == EndMark || a.value == EndMark) e.outcome = Outcome::CollidesWithEndMark;
    e.actions = std::move(actions);
    return e;
}

// Relay, DC relay, dimmer, Lumora and alarm targets: an output (or all of
// them) and an action.
EncodedMoodActions outputActions(const MoodPicks& m, const Cell& target, TargetKind kind)
{
    const FunctionPicks& p = m.picks;
    if (!(picked(p.number) || m.allOutputs) || !picked(p.action)) return {};
    // Dimmers and Lumoras take switchOrLevel values. For example, action position 5 gives Cell(30)
    // and position 1 gives "01". Every other kind stores the plain two-digit position.
    const bool levels = kind == TargetKind::Dimmer || kind == TargetKind::Lumora;
    const Cell value = levels ? switchOrLevel(p.action.position) : twoDigits(p.action.position);
    std::vector<ActionTriple> actions;
    if (m.allOutputs) {
        // For example, a dimmer with all outputs and action position 4 gives four triples with the
        // numbers "00" to "03", each with the value 20.
        for (int i = 0; i < outputsOf(kind); ++i) actions.push_back({target, twoDigits(i), value});
    } else {
        actions.push_back({target, twoDigits(p.number.position), value});
    }
    return ready(std::move(actions));
}

EncodedMoodActions temperatureAction(const FunctionPicks& p, const Cell& target)
{
    const auto& o = p.temperatureOptions;
    // The options are tried in order, and the first one whose lists are picked wins. A ticked
    // option with a missing pick falls through to the next option.
    if (o[0] && picked(p.roomTemperatureValue) && picked(p.roomTemperatureRoom))
        return ready({{target, twoDigits(p.roomTemperatureRoom.position), temperatureText(p.roomTemperatureValue)}});
    if (o[1] && picked(p.roomBaseRoom)) return ready({{target, twoDigits(p.roomBaseRoom.position), Cell("99")}});
    if (o[2] && picked(p.allRoomsTemperatureValue))
        return ready({{target, Cell("8"), temperatureText(p.allRoomsTemperatureValue)}});
    if (o[3]) return ready({{target, Cell("8"), Cell("99")}});
    return {};
}

}  // namespace

EncodedMoodActions encodeMoodActions(const MoodPicks& m)
{
    const FunctionPicks& p = m.picks;
    // An empty letter gives a default result, whose outcome is Missing.
    if (p.letter.empty()) return {};
    const Cell target(ButtonFunctionEncoder::letterCode(p.letter));
    // Marendo is tested before the kind, so the kind plays no part in a Marendo pick.
    if (m.marendo) {
        if (!picked(p.number) || !picked(p.secondCode)) return {};
        return ready({{target, twoDigits(p.number.position), twoDigits(p.secondCode.position)}});
    }
    if (!p.kind) return {};
    switch (*p.kind) {
    case TargetKind::Relay:
    case TargetKind::DcRelay:
    case TargetKind::Dimmer:
    case TargetKind::Lumora:
    case TargetKind::Alarm: return outputActions(m, target, *p.kind);
    case TargetKind::Temperature: return temperatureAction(p, target);
    case TargetKind::Audio: {
        // The audio fields are the push-button editor's numbers.
        const auto a = ButtonFunctionEncoder::EncodeAudioAction(p);
        if (!a) return {};
        // The audio triple is stored as the encoder returns it; its target is not replaced by this
        // letter's code.
        return ready({*a});
    }
    case TargetKind::Simulation:
        // When both simulation options are set, "on" wins.
        if (p.simulationOn) return ready({{target, Cell(0), Cell(1)}});
        if (p.simulationOff) return ready({{target, Cell(0), Cell(0)}});
        return {};
    }
    return {};
}

QString endMarkMessage(int lang)
{
    return say(lang,
               "Deze actie kan niet in een sfeer bewaard worden: Marendo code 43 en het volume van zone 11 "
               "vallen samen met het eindteken van een sfeer.",
               "Cette action ne peut pas être enregistrée dans un contexte: le code Marendo 43 et le volume de "
               "la zone 11 se confondent avec la marque de fin d'un contexte.");
}

int storePosition(const Table& row, int action)
{
    // For example, a mood that lists 5 actions gives 5 for a cell at action 8, and 2 for action 2,
    // which overwrites the third action.
    const int end = static_cast<int>(listActions(row).size());
    return action < end ? action : end;
}

int writeMoodActions(Table& row, int first, const std::vector<ActionTriple>& actions, int freeActions)
{
    int written = 0;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        const int a = first + static_cast<int>(i);
        // Positions outside 0..ActionsPerMood-1 end the writing, so later actions are dropped
        // rather than wrapped.
        if (a < 0 || a >= ActionsPerMood) break;
        // Action a takes the three cells that start at 3 * a.
        actions[i].writeTo(row, 3 * a);
        ++written;
        if (written >= freeActions) break;  // the memory left is used up
    }
    return written;
}

}  // namespace moods
