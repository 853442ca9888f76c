#pragma once

#include "link/image/ActionTriple.h"
#include "actions/FunctionPicks.h"

#include <optional>

class ModuleStore;
class Table;

// The encoders turn one function's picks into the three cells of an action,
// or into nothing when a pick the target needs is missing. They are pure:
// they read the picks only and keep every cell in the form the module file
// and the grid expect (numbers, or the fixed texts "02", "00", "01", "8",
// "99" and a temperature as its list text).
namespace ButtonFunctionEncoder {

using Encoded = std::optional<ActionTriple>;

// The character code of the first character of a target letter text.
int letterCode(const std::string& letter);

Encoded EncodeMoodAction(const FunctionPicks& p);         // 83, mood - 1, "02"
Encoded EncodeMarendoAction(const FunctionPicks& p);      // 90, code1 - 1, code2 - 1
Encoded EncodeRelayAction(const FunctionPicks& p);        // letter, output - 1, 0/1/2 (relay and DC relay)
Encoded EncodeDimmerAction(const FunctionPicks& p);       // letter, output - 1, 0/1/2 or 10..90
Encoded EncodeAlarmAction(const FunctionPicks& p);        // letter, detector - 1, 0/1
Encoded EncodeTemperatureAction(const FunctionPicks& p);  // letter, room or "8", temperature text or "99"
Encoded EncodeAudioAction(const FunctionPicks& p);        // letter, zone/kind number, function/value
Encoded EncodeSimulationAction(const FunctionPicks& p);   // letter, "00", "01"/"00"
Encoded EncodeLumoraAction(const FunctionPicks& p);       // letter, output - 1, 0/1/2 or 10..90

// The mode of a function's temperature options: the first one set, or
// RoomTemperature when none is.
TemperatureMode temperatureModeOf(const FunctionPicks& p);

// Routes one function: no letter -> nothing; "S" (with a mood) -> mood;
// "Z" -> Marendo code; otherwise by the picked kind. A module letter with no
// kind picked (the prompt, "---") is a missing pick and gives nothing.
Encoded EncodeFunction(const FunctionPicks& p);

// What one Apply did to the slots of a button.
struct ApplyOutcome {
    bool acted = false;  // a push button was chosen
    bool firstWritten = false;
    bool secondWritten = false;  // written from the picks
    bool secondCleared = false;  // "no second function": 42, 42, 42
};

// The writing part of Apply on one table: button position p (0..19, -1 for
// none chosen) gets the 1st function in cells 3p..3p+2 and the 2nd in
// 3p+60..3p+62. A ticked "no second function" box writes 42 in all three
// cells of the 2nd function whatever its picks hold.
ApplyOutcome ApplyButtonFunction(Table& table, int buttonPosition, const FunctionPicks& first,
                                 const FunctionPicks& second, bool noSecondFunction);

// The same on the image chosen by the store's module type code; with a push
// button chosen it also marks ModuleImageChanged, whether or not a function
// ends up written.
ApplyOutcome ApplyButtonFunction(ModuleStore& store, int buttonPosition, const FunctionPicks& first,
                                 const FunctionPicks& second, bool noSecondFunction);

}  // namespace ButtonFunctionEncoder
