#pragma once

#include "actions/FunctionPicks.h"
#include "link/image/ActionTriple.h"

#include <QString>
#include <optional>

// The encoding of a detector's action from the pickers of the alarm
// detector editor: relay, dimmer, temperature, DC relay, audio and Lumora
// modules (by the kind picked in the type list), a mood (the type list
// shows "Sfeer"/"Contexte") or a Marendo code (it shows "Marendo").
//
// The cells take the values of the push-button functions' encoding; number
// and value cells the program reads off a list are kept as two-digit texts
// ("03", "01"), the target and the values it reckons as numbers.
namespace DetectorActionStore {

// The two-digit text of n (0..99): 7 gives "07".
Cell TwoDigitText(int n);

// The three cells for the picks, or none when a pick that the target needs
// is missing (an incomplete set of picks is refused silently).
// `typeText` is the type list's text, `languageCode` picks the mood word.
std::optional<ActionTriple> Encode(const FunctionPicks& picks, const QString& typeText, int languageCode);

}  // namespace DetectorActionStore
