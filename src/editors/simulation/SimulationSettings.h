#pragma once

#include <QString>
#include <optional>

class Table;

// The simulation module's own settings in SimulationImage beside its light
// and time condition (cells 125..130, the shared condition record): whether
// the simulation is on, and its sensitivity. Pure logic of the simulation
// window (Form15), without widgets.
namespace SimulationSettings {

constexpr int StatusCell = 123;       // 1 on, 0 off
constexpr int SensitivityCell = 132;  // 0 very high .. 4 very low
constexpr int MostSensitive = 0;
constexpr int LeastSensitive = 4;

// "Zeer hoog" .. "Zeer laag" / "Très haute" .. "Très bas" for the slider
// positions 0..4 (a position outside is taken at the nearer end).
QString sensitivityText(int position, int languageCode);
// " Simulatie aan" / " Simulation ON", " Simulatie uit" / " Simulation OFF".
QString statusCaption(bool on, int languageCode);

// What the window shows for a cell that a module or a file may have left
// outside its values: the nearer end of the range (a text that is no number
// shows nothing). `stored` tells whether the cell holds the shown value, so
// that the window writes nothing back until the user acts.
struct Shown {
    std::optional<int> value;
    bool stored = false;
};
Shown clamped(const Table& sim, int cell, int first, int last);

// The numeric value of a typed text: the decimal number at its start,
// leading blanks skipped; 0 for an empty text or one that does not start
// with a digit.
int leadingNumber(const QString& text);

}  // namespace SimulationSettings
