#pragma once

#include "actions/ActionDescription.h"
#include "actions/Describers.h"

#include <QString>
#include <array>

// The description of a detector's action in the alarm detector editor.
// The alarm module knows no list of installed modules, so the kind of a
// module letter is always asked of the user; moods and Marendo codes are
// described at once.
namespace DetectorDescription {

// How long a sentence stays before it is emptied.
constexpr int ShownMs = 20000;

// The six kinds of the chooser, in the order of its options.
constexpr std::array<DescribedKind, 6> ChooserKinds{DescribedKind::Relay,       DescribedKind::Dimmer,
                                                    DescribedKind::Temperature, DescribedKind::DcRelay,
                                                    DescribedKind::Audio,       DescribedKind::Lumora};

struct Outcome {
    LabelUpdate update;         // Write, Clear, Keep or AskKind
    bool restartTimer = false;  // the 20 seconds count from now
};

// A click on an action's code text: "S" and "Z" are described (and the
// timer restarted), an empty text or "***" empties the sentence, a module
// letter asks for the kind.
Outcome OfClickedCode(const QString& codeText, int languageCode);

// The kind was chosen in the chooser: that kind's sentence, or the line
// left as it is when none fits; the timer restarts in either case.
Outcome AsChosenKind(DescribedKind kind, const QString& codeText, int languageCode);

}  // namespace DetectorDescription
