#include "editors/temperature/WeekProgram.h"

#include "link/image/Table.h"

#include <algorithm>

namespace weekprogram {

QString twoDigitText(const Cell& cell)
{
    // Wide enough for any number a module file may hold.
    return QString::number(static_cast<qint64>(cell.toInt()) + 100).right(2);
}

int twoDigitValue(const Cell& cell) { return twoDigitText(cell).toInt(); }

QString timeText(const Cell& hours, const Cell& minutes)
{
    return twoDigitText(hours) + QLatin1Char(':') + twoDigitText(minutes);
}

int DayTimes::minute(int b) const { return 60 * twoDigitValue(hours(b)) + twoDigitValue(minutes(b)); }

DayTimes dayTimes(const Table& weekTimes, int room, int day)
{
    DayTimes d;
    const int base = timeBase(room, day);
    for (int i = 0; i < TimeCellsPerDay; ++i) d.cells[static_cast<std::size_t>(i)] = weekTimes.at(base + i);
    return d;
}

int boundaryOfBar(int bar)
{
    if (bar == 1 || bar == 12) return 0;
    return bar / 2;
}

int otherBarOf(int bar)
{
    if (bar == 1) return 12;
    if (bar == 12) return 1;
    return bar % 2 == 0 ? bar + 1 : bar - 1;
}

std::array<int, 2> barsOfBoundary(int boundary)
{
    if (boundary == 0) return {1, 12};
    return {2 * boundary, 2 * boundary + 1};
}

std::array<int, 2> labelsOfBoundary(int boundary)
{
    if (boundary == 0) return {17, 28};
    return {16 + 2 * boundary, 17 + 2 * boundary};
}

std::array<Limits, Boundaries> computePeriodLimits(const DayTimes& day)
{
    std::array<int, Boundaries> m{};
    for (int b = 0; b < Boundaries; ++b) m[static_cast<std::size_t>(b)] = day.minute(b);
    std::array<Limits, Boundaries> l{};
    // T0 may go back across the midnight before the day down to T5 of the
    // evening before, unless T5 itself lies past midnight already.
    l[0] = {m[5] > m[1] ? m[5] - MinutesPerDay : m[5], m[1]};
    // T1 may go down to T0, or to midnight when T0 lies in the evening before.
    l[1] = {m[0] > m[2] ? 0 : m[0], m[2]};
    l[2] = {m[1], m[3]};
    l[3] = {m[2], m[4]};
    // T4 may go up to T5, or to the next midnight when T5 lies past it.
    l[4] = {m[3], m[5] < m[3] ? MinutesPerDay : m[5]};
    // T5 may go forward across midnight up to T0 of the next day, unless T0
    // lies in the evening before.
    l[5] = {m[4], m[0] < m[4] ? m[0] + MinutesPerDay : m[0]};
    return l;
}

int shownMinute(const DayTimes& day, int boundary)
{
    const int m = day.minute(boundary);
    if (boundary == 0 && m > day.minute(1)) return m - MinutesPerDay;
    if (boundary == 5 && m < day.minute(4)) return m + MinutesPerDay;
    return m;
}

int barValueOf(const DayTimes& day, int boundary)
{
    return std::clamp(shownMinute(day, boundary), TimeBarMinimum, TimeBarMaximum);
}

namespace {

// The other switching times' hour cells, in ascending order, all equal.
bool otherHoursAllEqual(const DayTimes& day, int boundary)
{
    const Cell* first = nullptr;
    for (int b = 0; b < Boundaries; ++b) {
        if (b == boundary) continue;
        if (!first) first = &day.hours(b);
        else if (!(day.hours(b) == *first)) return false;
    }
    return true;
}

int ceilDiv(int a, int b) { return (a + b - 1) / b; }

int floorDiv(int a, int b)
{
    const int q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

}  // namespace

BoundaryMove moveBoundary(const DayTimes& day, int bar, int newValue)
{
    const int b = boundaryOfBar(bar);
    BoundaryMove refused;
    refused.barValue = barValueOf(day, b);
    if (otherHoursAllEqual(day, b)) return refused;

    // A value beyond a limit walks back towards it in steps of 5 and stops
    // at the first value within both limits. When there is none (crossed
    // limits, or a gap narrower than a step) the move is refused.
    const Limits lim = computePeriodLimits(day)[static_cast<std::size_t>(b)];
    if (lim.lower > lim.upper) return refused;
    int v = newValue;
    if (v < lim.lower) v += TimeBarStep * ceilDiv(lim.lower - v, TimeBarStep);
    else if (v > lim.upper) v -= TimeBarStep * ceilDiv(v - lim.upper, TimeBarStep);
    if (!lim.admits(v) || v < TimeBarMinimum || v > TimeBarMaximum) return refused;

    // T0 below 0 is a time of the evening before; T5 from 1440 one after the
    // next midnight.
    int t = v;
    if (b == 0 && v < 0) t = v + MinutesPerDay;
    if (b == 5 && v >= MinutesPerDay) t = v - MinutesPerDay;
    BoundaryMove move;
    move.stored = true;
    move.barValue = v;
    move.hours = floorDiv(t, 60);
    move.minutes = t - 60 * move.hours;
    return move;
}

QString colourText(LabelColour colour)
{
    switch (colour) {
    case LabelColour::Normal: return QStringLiteral("&H00404040");
    case LabelColour::Edited: return QStringLiteral("&H00FF00FF");
    case LabelColour::Cold: return QStringLiteral("&H00FF0000");
    case LabelColour::Warm: return QStringLiteral("&H000000FF");
    }
    return {};
}

LabelColour setpointColour(int value, bool edited)
{
    if (value < 11) return LabelColour::Cold;
    if (value > 29) return LabelColour::Warm;
    return edited ? LabelColour::Edited : LabelColour::Normal;
}

int setpointBarValue(const Cell& cell) { return std::clamp(cell.toInt(), SetpointBarMinimum, SetpointBarMaximum); }

DayView showDay(const Table& weekTimes, const Table& weekSetpoints, int room, int day)
{
    DayView v;
    const DayTimes times = dayTimes(weekTimes, room, day);
    v.limits = computePeriodLimits(times);
    for (int b = 0; b < Boundaries; ++b) {
        const auto i = static_cast<std::size_t>(b);
        v.timeTexts[i] = timeText(times.hours(b), times.minutes(b));
        v.timeBars[i] = barValueOf(times, b);
    }
    const int base = setpointBase(room, day);
    for (int p = 0; p < SetpointsPerDay; ++p) {
        const auto i = static_cast<std::size_t>(p);
        const Cell& cell = weekSetpoints.at(base + p);
        v.setpointTexts[i] = QString::number(cell.toInt());
        v.setpointBars[i] = setpointBarValue(cell);
        v.setpointColours[i] = setpointColour(v.setpointBars[i], false);
    }
    return v;
}

void copyDayProgram(Table& weekTimes, Table& weekSetpoints, int room, int from, int to)
{
    const int timesFrom = timeBase(room, from), timesTo = timeBase(room, to);
    for (int i = 0; i < TimeCellsPerDay; ++i) weekTimes.set(timesTo + i, weekTimes.at(timesFrom + i));
    const int setFrom = setpointBase(room, from), setTo = setpointBase(room, to);
    for (int p = 0; p < SetpointsPerDay; ++p) weekSetpoints.set(setTo + p, weekSetpoints.at(setFrom + p));
}

}  // namespace weekprogram
