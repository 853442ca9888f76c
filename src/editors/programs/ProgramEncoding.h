#pragma once

#include "actions/FunctionPicks.h"
#include "editors/programs/ProgramTable.h"

#include <QString>
#include <optional>

// What the entry frame of a program editor holds when its store button is
// pressed, and the entry it makes of it. The store goes on only when every
// field the target needs is filled; otherwise it makes nothing (and the
// window shows no message).
namespace programs {

struct ProgramPicks {
    // Letter, kind (type list position), output or detector, action or mood,
    // temperature, audio, and for "Z" the two codes (number and secondCode).
    FunctionPicks action;
    QString typeText;  // the type list's text: the mood word, "Marendo", a kind, the prompt

    // Time programs.
    QString timeText;  // "hh:mm" from the time list
    QString dayText;   // a day name of the language or a picked date "dd-mm-yy"

    // Light programs.
    std::optional<int> direction;  // 0 light to dark, 1 dark to light; none while neither option is set
    QString levelText;             // "01".."50"
};

// The nine cells of a time program: hour and minute as two-digit texts, the
// day code, the date's day, month and year as two-digit texts (0 when the
// day is no date), then the action. A date is only taken from a "dd-mm-yy"
// text that names a real date.
std::optional<Entry> EncodeTimeProgram(const ProgramPicks& picks, int lang);

// The five cells of a light program: the direction, the level as a two-digit
// text, then the action (relay, dimmer, DC relay and Lumora modules, a mood
// or a Marendo code).
std::optional<Entry> EncodeLightProgram(const ProgramPicks& picks, int lang);

}  // namespace programs
