#pragma once

#include "actions/FunctionPicks.h"
#include "link/image/ActionTriple.h"

#include <QString>
#include <vector>

// Storing a picked action in a mood: the checks of the picks, the mood's
// own encoding of each kind, and the writing into the mood's row.
namespace moods {

// What the mood action picker holds when "Bevestigen" is pressed.
struct MoodPicks {
    FunctionPicks picks;      // letter, kind (none when the type list shows no kind), fields
    bool marendo = false;     // the type list shows "Marendo"
    bool allOutputs = false;  // one action for every output or detector
};

struct EncodedMoodActions {
    enum class Outcome {
        Missing,              // a pick the kind needs is missing: nothing happens
        CollidesWithEndMark,  // a field would hold 42, the end mark of a mood: refused
        Ready,
    };
    Outcome outcome = Outcome::Missing;
    std::vector<ActionTriple> actions;  // one, or one per output or detector
};

// The picks as the actions they store. Numbers of outputs, detectors, rooms
// and Marendo codes are two-digit texts of their list position ("00"),
// plain switch actions too; levels, audio fields and simulation fields are
// numbers; a temperature is its two-digit text, "8" all rooms, "99" the base
// temperature.
EncodedMoodActions encodeMoodActions(const MoodPicks& picks);

// The message that refuses an action one of whose fields would be 42.
QString endMarkMessage(int languageCode);

// Where a store writes in a row: on an action of the mood, at that action;
// on an empty cell, at the first empty one (the end of the mood's list).
int storePosition(const Table& row, int action);

// Writes the actions from action position `first` on, the i-th into the
// i-th cell after it; none past the row's end. Writing stops once as many
// actions as `freeActions` are written (the memory left; at least one is
// written). Returns the number written.
int writeMoodActions(Table& row, int first, const std::vector<ActionTriple>& actions, int freeActions);

}  // namespace moods
