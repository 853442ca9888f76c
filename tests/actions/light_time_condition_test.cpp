/*
 * Tests the light-and-time condition cells of alarm detectors and of the simulation module. Cells
 * gives the indices of one condition, and Condition reads and writes them in a Table. Free
 * functions turn hour texts and hour picks into store decisions, and ticked boxes into enabled
 * controls.
 */
#include "actions/LightTimeCondition.h"

#include <gtest/gtest.h>

#include <vector>

using namespace LightTimeCondition;

namespace {

// Reads the six condition cells as numbers in a fixed order: light, both From/To pairs, then
// combination.
std::vector<int> valuesAt(const Table& t, const Cells& c)
{
    return {t.number(c.light),   t.number(c.from[0]), t.number(c.to[0]),
            t.number(c.from[1]), t.number(c.to[1]),   t.number(c.combination)};
}

}  // namespace

// Detector n has five cells in a row from 221 + 5n, so detector 2 starts at 231 and detector 11
// ends at 280. Its combination cell is 281 + n, giving 283 and 292. The simulation module's six
// cells run from 125 to 130 in one block.
TEST(LightTimeCondition, CellsOfADetectorAndOfTheSimulationModule)
{
    const Cells third = Cells::alarmDetector(2);
    EXPECT_EQ(third.light, 231);
    EXPECT_EQ(third.from[0], 232);
    EXPECT_EQ(third.to[0], 233);
    EXPECT_EQ(third.from[1], 234);
    EXPECT_EQ(third.to[1], 235);
    EXPECT_EQ(third.combination, 283);
    const Cells last = Cells::alarmDetector(11);
    EXPECT_EQ(last.to[1], 280);
    EXPECT_EQ(last.combination, 292);

    const Cells sim = Cells::simulation();
    EXPECT_EQ(sim.light, 125);
    EXPECT_EQ(sim.to[1], 129);
    EXPECT_EQ(sim.combination, 130);
}

// No condition means light 60, both periods 0 to 25 and combination 1, written as numbers into
// these six cells only.
TEST(LightTimeCondition, NoConditionWritesTheSixValuesAsNumbersAndNothingElse)
{
    Table image(294);
    image.fill(Cell(7));
    const Cells cells = Cells::alarmDetector(4);
    Condition c(image, cells);
    c.writeNoCondition();
    EXPECT_EQ(valuesAt(image, cells), (std::vector<int>{60, 0, 25, 0, 25, 1}));
    EXPECT_TRUE(image.at(cells.light).isNumber());
    EXPECT_TRUE(c.isNoCondition());
    // Neighbours keep their values: detector 3's last period cell and detector 5's light.
    EXPECT_EQ(image.number(cells.light - 1), 7);
    EXPECT_EQ(image.number(cells.to[1] + 1), 7);
    EXPECT_EQ(image.number(cells.combination - 1), 7);
    EXPECT_EQ(image.number(cells.combination + 1), 7);
}

// Picked texts stay stored as text but are read by their value. After OR, light 60 and clearing
// period 0, the plain isNoCondition check fails while the check with true passes.
TEST(LightTimeCondition, ReadsPickedTextsByValue)
{
    Table image(185);
    Condition c(image, Cells::simulation());
    c.writeNoCondition();
    EXPECT_TRUE(c.lightAbsent());
    c.setLight(Cell("12"));
    c.setFrom(0, Cell("8"));
    c.setTo(0, Cell("17"));
    EXPECT_FALSE(c.lightAbsent());
    EXPECT_FALSE(c.periodAbsent(0));
    EXPECT_TRUE(c.periodAbsent(1));
    EXPECT_EQ(image.text(126), "8");  // the picked text is kept as stored

    c.setCombination(Or);
    c.setLight(Cell("60"));
    c.clearPeriod(0);
    EXPECT_FALSE(c.isNoCondition());  // OR
    EXPECT_TRUE(c.isNoCondition(true));
}

// From 8 to 25 is a full pair, so the period is present, yet 25 as the To hour marks it unused.
TEST(LightTimeCondition, PeriodAbsentNeedsThePairWhileTheToHourAloneSaysUnused)
{
    Table image(294);
    Condition c(image, Cells::alarmDetector(0));
    c.setFrom(1, 8);
    c.setTo(1, 25);
    EXPECT_FALSE(c.periodAbsent(1));
    EXPECT_TRUE(c.periodToUnused(1));
}

// From hours run 0 to 23 and To hours 1 to 24. Anything outside, blank or not a number gives
// nullopt, and a leading zero is accepted.
TEST(LightTimeCondition, FieldHoursOutsideTheirListCountAsEmpty)
{
    struct Case {
        const char* text;
        std::optional<int> from, to;
    };
    const Case cases[] = {
        {"", std::nullopt, std::nullopt},
        {" ", std::nullopt, std::nullopt},
        {"x", std::nullopt, std::nullopt},
        {"0", 0, std::nullopt},
        {"1", 1, 1},
        {"23", 23, 23},
        {"24", std::nullopt, 24},
        {"25", std::nullopt, std::nullopt},
        {"-1", std::nullopt, std::nullopt},
        {"08", 8, 8},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(FromFieldHour(k.text), k.from) << k.text;
        EXPECT_EQ(ToFieldHour(k.text), k.to) << k.text;
    }
}

// A From pick earlier than the To hour is stored. One at or after the To hour clears the period.
// With no To hour the day end is stored as well.
TEST(LightTimeCondition, FromPickRules)
{
    EXPECT_EQ(FromHourPicked(8, std::nullopt), FromPick::StoreFromAndDayEnd);
    EXPECT_EQ(FromHourPicked(8, 17), FromPick::StoreFrom);
    EXPECT_EQ(FromHourPicked(17, 17), FromPick::ClearPeriod);
    EXPECT_EQ(FromHourPicked(20, 17), FromPick::ClearPeriod);
    // A To list showing 25 (typed text shows the stored value) is no hour:
    // the pick stores 8 to 24, never 8 to 25.
    EXPECT_EQ(FromHourPicked(8, ToFieldHour("25")), FromPick::StoreFromAndDayEnd);
}

// A To pick with no From is dropped. One not after From stores the day end instead.
TEST(LightTimeCondition, ToPickRules)
{
    EXPECT_EQ(ToHourPicked(std::nullopt, 17), ToPick::Drop);
    EXPECT_EQ(ToHourPicked(8, 17), ToPick::StoreTo);
    EXPECT_EQ(ToHourPicked(8, 8), ToPick::StoreDayEnd);
    EXPECT_EQ(ToHourPicked(8, 6), ToPick::StoreDayEnd);
    EXPECT_EQ(ToHourPicked(0, 1), ToPick::StoreTo);
}

// EnablingFor takes four boxes and gives five flags. Ticking the first box disables all five; an
// empty box set enables all.
TEST(LightTimeCondition, EnablingFollowsTheTickedBoxes)
{
    EXPECT_EQ(EnablingFor({true, false, false, false}), Enabling{});
    EXPECT_EQ(EnablingFor({}), (Enabling{true, true, true, true, true}));
    // No light: the threshold and the choice AND/OR go.
    EXPECT_EQ(EnablingFor({false, true, false, false}), (Enabling{true, false, true, true, false}));
    // No time: both periods and the choice go (period 2's box makes no difference).
    EXPECT_EQ(EnablingFor({false, false, true, true}), (Enabling{true, true, false, false, false}));
    // No second period: only period 2 goes.
    EXPECT_EQ(EnablingFor({false, false, false, true}), (Enabling{true, true, true, false, true}));
}
