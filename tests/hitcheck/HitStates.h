#pragma once

// The table of the windows of the program and the states a user meets them
// in, for the check that every control answers a real click. Each family of
// windows adds its rows from its own file.

#include <functional>
#include <string>
#include <vector>

class HitRig;

struct HitState {
    std::string window;  // which window ("Form11 time programs")
    std::string state;   // in which state ("delete question")
    // Brings the program into the state and checks the window there
    // (HitRig::check or checkWithPicks); runs once per language.
    std::function<void(HitRig&)> run;
};

std::vector<HitState> mainWindowStates();
std::vector<HitState> programWindowStates();
std::vector<HitState> fileWindowStates();
std::vector<HitState> diagnosticsStates();
std::vector<HitState> pushButtonEditorStates();
std::vector<HitState> outputAndMoodStates();
std::vector<HitState> alarmAndIrStates();
std::vector<HitState> temperatureAndDisplayStates();
std::vector<HitState> audioAndSimulationStates();

#include <ostream>
inline void PrintTo(const HitState& s, std::ostream* os) { *os << s.window << ", " << s.state; }
