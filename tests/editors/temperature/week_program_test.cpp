#include "editors/temperature/WeekProgram.h"
#include "link/image/Table.h"

#include <gtest/gtest.h>
#include <initializer_list>

using namespace weekprogram;

namespace {

// Stores "hh:mm" times T0..T5 as hours and minutes cells of one room's day.
void setDay(Table& times, int room, int day, std::initializer_list<const char*> hhmm)
{
    int b = 0;
    for (const char* t : hhmm) {
        const QString s = QString::fromLatin1(t);
        times.set(timeBase(room, day) + 2 * b, Cell(s.left(2).toInt()));
        times.set(timeBase(room, day) + 2 * b + 1, Cell(s.mid(3, 2).toInt()));
        ++b;
    }
}

DayTimes day(std::initializer_list<const char*> hhmm)
{
    Table times(672);
    setDay(times, 0, 0, hhmm);
    return dayTimes(times, 0, 0);
}

DayTimes day(const std::array<const char*, 6>& hhmm)
{
    return day({hhmm[0], hhmm[1], hhmm[2], hhmm[3], hhmm[4], hhmm[5]});
}

struct Range {
    int lower, upper;
};

void expectLimits(const DayTimes& d, std::initializer_list<Range> expected)
{
    const auto limits = computePeriodLimits(d);
    int b = 0;
    for (const Range& r : expected) {
        EXPECT_EQ(limits[b].lower, r.lower) << "T" << b;
        EXPECT_EQ(limits[b].upper, r.upper) << "T" << b;
        ++b;
    }
}

}  // namespace

TEST(PeriodLimits, FromTheNeighboursWithTheMidnightRules)
{
    // A plain day: T0 may go back to T5 of the evening before, T5 forward to
    // T0 of the next morning.
    expectLimits(day({"06:00", "08:00", "12:00", "14:00", "18:00", "22:00"}),
                 {{-120, 480}, {360, 720}, {480, 840}, {720, 1080}, {840, 1320}, {1080, 1800}});
    // All boundaries at midnight: the strict comparisons fire no rule.
    expectLimits(day({"00:00", "00:00", "00:00", "00:00", "00:00", "00:00"}),
                 {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}});
    // T5 at the same minute as T1.
    EXPECT_EQ(computePeriodLimits(day({"06:00", "08:00", "12:00", "14:00", "18:00", "08:00"}))[0].lower, 480);
    // T0 moved into the evening before.
    expectLimits(day({"23:00", "06:00", "12:00", "14:00", "18:00", "22:00"}),
                 {{-120, 360}, {0, 720}, {360, 840}, {720, 1080}, {840, 1320}, {1080, 1380}});
    // T5 moved past midnight.
    const auto late = computePeriodLimits(day({"06:00", "08:00", "12:00", "14:00", "18:00", "00:30"}));
    EXPECT_EQ(late[0].lower, 30);
    EXPECT_EQ(late[0].upper, 480);
    EXPECT_EQ(late[4].lower, 840);
    EXPECT_EQ(late[4].upper, 1440);
    EXPECT_EQ(late[5].lower, 1080);
    EXPECT_EQ(late[5].upper, 1800);
}

TEST(PeriodLimits, CellsCountByTheirLastTwoDigits)
{
    Table times(672);
    times.set(0, Cell(255));  // T0 hours: 55
    times.set(2, Cell("07"));
    // T2..T5 empty: 0.
    const DayTimes d = dayTimes(times, 0, 0);
    EXPECT_EQ(d.minute(0), 55 * 60);
    EXPECT_EQ(d.minute(1), 7 * 60);
    EXPECT_EQ(d.minute(2), 0);
    EXPECT_EQ(timeText(Cell(7), Cell(5)), "07:05");
    EXPECT_EQ(timeText(Cell(), Cell("x")), "00:00");
    // The extremes a module file can hold count by their last two digits too.
    EXPECT_EQ(timeText(Cell(2147483647), Cell(-2147483647 - 1)), "47:48");
    times.set(4, Cell(2147483647));
    EXPECT_EQ(dayTimes(times, 0, 0).minute(2), 47 * 60);
}

TEST(Spinners, EachSwitchingTimeHasTwoBarsAndTwoLabels)
{
    const int boundaries[] = {0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 0};
    const int others[] = {12, 3, 2, 5, 4, 7, 6, 9, 8, 11, 10, 1};
    for (int bar = 1; bar <= 12; ++bar) {
        EXPECT_EQ(boundaryOfBar(bar), boundaries[bar - 1]) << bar;
        EXPECT_EQ(otherBarOf(bar), others[bar - 1]) << bar;
        // Each label stands beside the bar of the same row and side.
        const auto labels = labelsOfBoundary(boundaryOfBar(bar));
        EXPECT_TRUE(labels[0] == 16 + bar || labels[1] == 16 + bar) << bar;
    }
    EXPECT_EQ(barsOfBoundary(0), (std::array<int, 2>{1, 12}));
    EXPECT_EQ(labelsOfBoundary(0), (std::array<int, 2>{17, 28}));
    EXPECT_EQ(labelsOfBoundary(5), (std::array<int, 2>{26, 27}));
}

TEST(DayView, ShowsTheRoomsDayOnTheScaleOfItsLimits)
{
    Table times(672), setpoints(336);
    // Room 1, Monday: T0 at 23:00 lies in the evening before; T5 at 00:30
    // lies after the next midnight.
    setDay(times, 0, 0, {"23:00", "06:00", "07:05", "12:00", "18:00", "00:30"});
    setpoints.set(0, Cell(10));
    setpoints.set(1, Cell(11));
    setpoints.set(2, Cell(29));
    setpoints.set(3, Cell(30));
    setpoints.set(4, Cell("21"));
    DayView v = showDay(times, setpoints, 0, 0);
    EXPECT_EQ(v.timeTexts[0], "23:00");
    EXPECT_EQ(v.timeBars[0], -60);
    EXPECT_EQ(v.timeTexts[2], "07:05");
    EXPECT_EQ(v.timeBars[2], 425);
    EXPECT_EQ(v.timeBars[5], 1470);
    const char* texts[] = {"10", "11", "29", "30", "21", "0"};
    const LabelColour colours[] = {LabelColour::Cold, LabelColour::Normal, LabelColour::Normal,
                                   LabelColour::Warm, LabelColour::Normal, LabelColour::Cold};
    for (int p = 0; p < 6; ++p) {
        EXPECT_EQ(v.setpointTexts[p], texts[p]) << p;
        EXPECT_EQ(v.setpointColours[p], colours[p]) << p;
    }

    // The last room on Sunday: T5 from cells 670/671, period 5 from cell 335.
    times.set(670, Cell(21));
    times.set(671, Cell(45));
    setpoints.set(335, Cell(17));
    v = showDay(times, setpoints, 7, 6);
    EXPECT_EQ(v.timeTexts[5], "21:45");
    EXPECT_EQ(v.setpointTexts[5], "17");
}

TEST(DayView, ValuesASpinnerCannotTakeShowStoredWithTheSpinnerAtItsEnd)
{
    Table times(672), setpoints(336);
    setDay(times, 0, 0, {"06:00", "08:00", "12:00", "14:00", "18:00", "22:00"});
    times.set(6, Cell(55));  // T3 at 55:00
    setpoints.set(2, Cell(50));
    setpoints.set(3, Cell(-4));
    const DayView v = showDay(times, setpoints, 0, 0);
    EXPECT_EQ(v.timeTexts[3], "55:00");
    EXPECT_EQ(v.timeBars[3], TimeBarMaximum);
    EXPECT_EQ(v.setpointTexts[2], "50");
    EXPECT_EQ(v.setpointBars[2], 40);
    EXPECT_EQ(v.setpointColours[2], LabelColour::Warm);
    EXPECT_EQ(v.setpointBars[3], 0);
}

TEST(BoundaryMove, StoresTheTimeWithinTheLimitsAcrossMidnight)
{
    struct Case {
        const char* what;
        std::array<const char*, 6> times;
        int bar, value;
        int barValue, hours, minutes;
    } cases[] = {
        {"T0 at 00:00 one step down: the evening before",
         {"00:00", "06:00", "12:00", "14:00", "18:00", "22:00"},
         1,
         -5,
         -5,
         23,
         55},
        {"from there one step up: no wrap at 0 itself",
         {"23:55", "06:00", "12:00", "14:00", "18:00", "22:00"},
         12,
         0,
         0,
         0,
         0},
        {"T0 stored at 23:00 one step down",
         {"23:00", "06:00", "12:00", "14:00", "18:00", "22:00"},
         1,
         -65,
         -65,
         22,
         55},
        {"T5 at 23:55 one step up: midnight",
         {"06:00", "08:00", "12:00", "14:00", "18:00", "23:55"},
         11,
         1440,
         1440,
         0,
         0},
        {"T5 past midnight one step further",
         {"06:00", "08:00", "12:00", "14:00", "18:00", "00:00"},
         10,
         1445,
         1445,
         0,
         5},
        {"T4 up to its limit 1440 (T5 past midnight): 24:00",
         {"06:00", "08:00", "12:00", "14:00", "23:55", "00:30"},
         9,
         1440,
         1440,
         24,
         0},
        {"T2 at its upper limit one step up: the same time again",
         {"06:00", "08:00", "14:00", "14:00", "18:00", "22:00"},
         4,
         845,
         840,
         14,
         0},
        {"off the grid: 495 under the limit 497, moved to 500, back to 495",
         {"06:00", "08:15", "08:17", "14:00", "18:00", "22:00"},
         2,
         500,
         495,
         8,
         15},
        {"far below the lower limit: the first value within",
         {"06:00", "08:00", "12:00", "14:00", "18:00", "22:00"},
         5,
         -2000,
         480,
         8,
         0},
    };
    for (const Case& c : cases) {
        const BoundaryMove m = moveBoundary(day(c.times), c.bar, c.value);
        EXPECT_TRUE(m.stored) << c.what;
        EXPECT_EQ(m.barValue, c.barValue) << c.what;
        EXPECT_EQ(m.hours, c.hours) << c.what;
        EXPECT_EQ(m.minutes, c.minutes) << c.what;
    }
}

TEST(BoundaryMove, RefusedMovesPutTheBarsBackToTheStoredTime)
{
    // The other five hours all equal: nothing is stored, the bar goes back.
    BoundaryMove m = moveBoundary(day({"05:00", "06:00", "06:10", "06:20", "06:30", "06:40"}), 1, 305);
    EXPECT_FALSE(m.stored);
    EXPECT_EQ(m.barValue, 300);
    // Crossed stored times (T1 later than T3): T2's limits are crossed, so
    // no value lies within; the move ends at once.
    m = moveBoundary(day({"06:00", "15:00", "12:00", "14:00", "18:00", "22:00"}), 4, 725);
    EXPECT_FALSE(m.stored);
    EXPECT_EQ(m.barValue, 720);
    m = moveBoundary(day({"06:00", "15:00", "12:00", "14:00", "18:00", "22:00"}), 5, 715);
    EXPECT_FALSE(m.stored);
    // Limits with no value of the bar's step between them (T1 at 08:01,
    // T2 at 08:04, the bar of T2 at 08:05 off the grid): refused, not a
    // walk to and fro without end.
    m = moveBoundary(day({"06:00", "08:01", "08:05", "08:04", "18:00", "22:00"}), 5, 480);
    EXPECT_FALSE(m.stored);
    EXPECT_EQ(m.barValue, 485);
}

TEST(Setpoints, ColoursByValue)
{
    struct Case {
        int value;
        bool edited;
        LabelColour colour;
    } cases[] = {
        {0, false, LabelColour::Cold},    {10, false, LabelColour::Cold},  {10, true, LabelColour::Cold},
        {11, false, LabelColour::Normal}, {11, true, LabelColour::Edited}, {29, false, LabelColour::Normal},
        {29, true, LabelColour::Edited},  {30, false, LabelColour::Warm},  {40, true, LabelColour::Warm},
    };
    for (const Case& c : cases) EXPECT_EQ(setpointColour(c.value, c.edited), c.colour) << c.value << c.edited;
    EXPECT_EQ(colourText(LabelColour::Normal), "&H00404040");
    EXPECT_EQ(colourText(LabelColour::Edited), "&H00FF00FF");
    EXPECT_EQ(colourText(LabelColour::Cold), "&H00FF0000");
    EXPECT_EQ(colourText(LabelColour::Warm), "&H000000FF");
}

TEST(CopyDay, CopiesTheDaysEighteenCellsAndNothingElse)
{
    Table times(672), setpoints(336);
    for (int i = 0; i < 672; ++i) times.set(i, Cell(i % 60));
    for (int i = 0; i < 336; ++i) setpoints.set(i, Cell(i % 41));
    times.set(200, Cell("07"));  // a text cell is copied as it is
    const Table timesBefore = times, setpointsBefore = setpoints;

    // Room 3 (index 2), Wednesday onto Monday.
    copyDayProgram(times, setpoints, 2, 2, 0);
    for (int i = 0; i < 672; ++i) {
        const Cell expected = i >= 168 && i <= 179 ? timesBefore.at(i + 24) : timesBefore.at(i);
        EXPECT_TRUE(times.at(i).sameStoredForm(expected)) << i;
    }
    for (int i = 0; i < 336; ++i) {
        const Cell expected = i >= 84 && i <= 89 ? setpointsBefore.at(i + 12) : setpointsBefore.at(i);
        EXPECT_TRUE(setpoints.at(i).sameStoredForm(expected)) << i;
    }
    EXPECT_TRUE(times.at(176).sameStoredForm(Cell("07")));

    // Room 8 onto Sunday: the last cells of both tables.
    copyDayProgram(times, setpoints, 7, 0, 6);
    EXPECT_TRUE(times.at(671).sameStoredForm(times.at(588 + 11)));
    EXPECT_TRUE(setpoints.at(335).sameStoredForm(setpoints.at(294 + 5)));
}
