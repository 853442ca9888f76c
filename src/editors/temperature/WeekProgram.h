#pragma once

#include "link/image/Cell.h"

#include <QString>
#include <array>

class Table;

// The temperature module's week program, as pure logic beside the window.
//
// TempWeekTimes holds, per room r (0..7) and day d (0 Monday .. 6 Sunday),
// six switching times T0..T5: the hours of Tb at 84r + 12d + 2b, its
// minutes one cell further. TempWeekSetpoints holds the set temperature of
// period p (0..5, from Tp to T(p+1 mod 6)) at 42r + 6d + p.
//
// Times are reckoned on the minute scale of the shown day: minutes since its
// first midnight; below 0 lies in the evening before, 1440 and more after the
// next midnight. The window's time spinners show that scale, twelve of them,
// two per switching time (the end of one period and the start of the next).
namespace weekprogram {

constexpr int Rooms = 8;
constexpr int Days = 7;
constexpr int Boundaries = 6;
constexpr int TimeCellsPerDay = 12;
constexpr int SetpointsPerDay = 6;

// The time spinners run from -3000 to 3000 in steps of 5, the set
// temperature spinners from 0 to 40 in steps of 1.
constexpr int TimeBarMinimum = -3000;
constexpr int TimeBarMaximum = 3000;
constexpr int TimeBarStep = 5;
constexpr int SetpointBarMinimum = 0;
constexpr int SetpointBarMaximum = 40;

constexpr int MinutesPerDay = 1440;

inline int timeBase(int room, int day) { return 84 * room + TimeCellsPerDay * day; }
inline int setpointBase(int room, int day) { return 42 * room + SetpointsPerDay * day; }

// The two digits a label shows of a cell: the last two characters of its
// numeric value plus 100 (0 for an empty cell or a text that is no number),
// so 7 gives "07" and 255 gives "55".
QString twoDigitText(const Cell& cell);
int twoDigitValue(const Cell& cell);
// "hh:mm" of an hours cell and a minutes cell.
QString timeText(const Cell& hours, const Cell& minutes);

// The stored cells of one room's day.
struct DayTimes {
    std::array<Cell, TimeCellsPerDay> cells{};

    const Cell& hours(int b) const { return cells[static_cast<std::size_t>(2 * b)]; }
    const Cell& minutes(int b) const { return cells[static_cast<std::size_t>(2 * b + 1)]; }
    // m(Tb): 60 x hours + minutes, each by its two shown digits.
    int minute(int b) const;
};
DayTimes dayTimes(const Table& weekTimes, int room, int day);

// --- the twelve time spinners (bars 1..12 are VScroll1..VScroll12) ---

// The switching time a bar shows: bars 1 and 12 show T0, 2 and 3 T1, 4 and 5
// T2, 6 and 7 T3, 8 and 9 T4, 10 and 11 T5.
int boundaryOfBar(int bar);
// The other bar of the same switching time.
int otherBarOf(int bar);
// The two bars (VScroll numbers) and the two labels (Label numbers) of a
// switching time, in the order the day view sets them.
std::array<int, 2> barsOfBoundary(int boundary);
std::array<int, 2> labelsOfBoundary(int boundary);

// --- period limits ---

// How far a switching time may move: from its neighbours' stored times, T0
// back across the midnight before the day, T5 forward across the one after.
// Both bars of a switching time share its pair; both ends are allowed.
struct Limits {
    int lower = 0;
    int upper = 0;
    bool admits(int v) const { return lower <= v && v <= upper; }
};
std::array<Limits, Boundaries> computePeriodLimits(const DayTimes& day);

// The value the bars of a switching time show for the stored times: m(Tb),
// T0 less 1440 when it lies after T1, T5 plus 1440 when it lies before T4.
int shownMinute(const DayTimes& day, int boundary);
// The same, within the bars' range.
int barValueOf(const DayTimes& day, int boundary);

// --- moving a switching time ---

// What one move of a time spinner (bar, to newValue) does to the day.
struct BoundaryMove {
    // False: nothing is stored and both bars go back to the stored time (the
    // other switching times' hours are all equal, or no value within the
    // limits can be reached from newValue in steps of 5, as crossed stored
    // times give).
    bool stored = false;
    int barValue = 0;  // where both bars of the switching time end
    int hours = 0;     // what is stored, when stored
    int minutes = 0;
};
BoundaryMove moveBoundary(const DayTimes& day, int bar, int newValue);

// --- set temperatures ---

// The colour of a value label.
enum class LabelColour {
    Normal,  // "&H00404040" dark grey: as shown
    Edited,  // "&H00FF00FF" magenta: changed since shown
    Cold,    // "&H00FF0000" blue: a set temperature below 11
    Warm,    // "&H000000FF" red: a set temperature of 30 or more
};
// The colour as the window's colour text writes it ("&H00404040", ...).
QString colourText(LabelColour colour);
// The colour of a set temperature as shown (edited: just changed by its spinner).
LabelColour setpointColour(int value, bool edited);

// A stored number within the set temperature spinner's range.
int setpointBarValue(const Cell& cell);

// --- the day on screen ---

// Everything the day view shows of one room's day.
struct DayView {
    std::array<QString, Boundaries> timeTexts;           // T0..T5, "07:05"
    std::array<int, Boundaries> timeBars{};              // bar values of T0..T5
    std::array<Limits, Boundaries> limits{};             // per switching time
    std::array<QString, SetpointsPerDay> setpointTexts;  // the stored numbers
    std::array<int, SetpointsPerDay> setpointBars{};
    std::array<LabelColour, SetpointsPerDay> setpointColours{};
};
DayView showDay(const Table& weekTimes, const Table& weekSetpoints, int room, int day);

// Copies the program of day `from` of a room onto day `to`: its 12 time
// cells and 6 set temperatures, each cell exactly as held. Nothing else.
void copyDayProgram(Table& weekTimes, Table& weekSetpoints, int room, int from, int to);

}  // namespace weekprogram
