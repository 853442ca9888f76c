/*
 * Checks the detector-settings layer on its own: where each detector's cells lie in the alarm
 * image, and how ViewOf turns one detector's stored cells into the texts and flags the editor
 * shows. The fixture fills a 294-cell table with 42 and writes detector 3's condition record
 * straight into its known cells, so the tests also pin the cell layout. The last test confirms
 * that building the view of every detector leaves every cell in its stored form.
 */
#include "editors/alarm/DetectorSettings.h"

#include "link/image/ModuleStore.h"

#include <gtest/gtest.h>

using namespace DetectorSettings;

namespace {

// An alarm image whose detector 3 (d = 2) holds the given settings.
class DetectorView : public ::testing::Test {
protected:
    // Every cell starts as 42, so a cell a test does not set still holds a known, non-empty value.
    void SetUp() override { image.fill(Cell(42)); }
    void condition(int light, int f1, int t1, int f2, int t2, int combination)
    {
        // For d = 2, light and both periods lie in cells 231..235, matching
        // conditionCells(2).light and .to[1]; the combination sits apart at 283.
        const int values[] = {light, f1, t1, f2, t2};
        for (int i = 0; i < 5; ++i) image.set(231 + i, values[i]);
        image.set(283, combination);
    }
    // 294 cells hold every cell the tests touch; the highest condition cell used is 283.
    Table image{294};
};

}  // namespace

// Pins the cells of d = 2 and the block ends: in-service cells run from 136, so inServiceCell(2) =
// 138 and inServiceCell(11) = 147 closes that block.
TEST(DetectorCells, DetectorThreeLiesInItsBlocks)
{
    EXPECT_EQ(endDelayCell(2), 126);
    EXPECT_EQ(inServiceCell(2), 138);
    EXPECT_EQ(actionCell(2, Action::Trigger), 161);
    EXPECT_EQ(actionCell(2, Action::End), 164);
    EXPECT_EQ(conditionCells(2).light, 231);
    EXPECT_EQ(conditionCells(2).to[1], 235);
    EXPECT_EQ(conditionCells(2).combination, 283);
    // The last detector ends where the version cell and the blocks meet.
    EXPECT_EQ(inServiceCell(11), 147);
    // Each action spans three cells (161..163 is the trigger of d = 2 in ServiceActionsAndDelay),
    // so the end action of d = 11 starts at 218 and +2 reaches its last cell, 220.
    EXPECT_EQ(actionCell(11, Action::End) + 2, 220);
    EXPECT_FALSE(isDetector(12));
    EXPECT_FALSE(isDetector(-1));
}

// Light 60 with both periods 0..25 reads as no condition for combination 0 and for 1, and then no
// combination, light or period text is given; a combination of 5 makes it a condition again.
TEST_F(DetectorView, NoConditionWhateverTheCombination)
{
    for (int combination : {0, 1}) {
        condition(60, 0, 25, 0, 25, combination);
        const View v = ViewOf(image, 2);
        EXPECT_TRUE(v.noCondition) << combination;
        EXPECT_FALSE(v.combination.has_value());
        EXPECT_TRUE(v.light.isEmpty());
        EXPECT_TRUE(v.from1.isEmpty());
    }
    condition(60, 0, 25, 0, 25, 5);
    EXPECT_FALSE(ViewOf(image, 2).noCondition);
}

TEST_F(DetectorView, ConditionsAsShown)
{
    // Light 60 reads as no light limit and 0..25 as no second period, while 8..17 is shown as the
    // first period.
    condition(60, 8, 17, 0, 25, 1);
    View v = ViewOf(image, 2);
    EXPECT_FALSE(v.noCondition);
    EXPECT_TRUE(v.noLight);
    EXPECT_EQ(v.light, "");
    EXPECT_FALSE(v.noTime);
    EXPECT_EQ(v.from1, "8");
    EXPECT_EQ(v.to1, "17");
    EXPECT_TRUE(v.noSecondPeriod);
    EXPECT_EQ(v.from2, "");
    EXPECT_EQ(v.combination, 1);

    condition(12, 0, 25, 0, 25, 0);
    v = ViewOf(image, 2);
    EXPECT_EQ(v.light, "12");
    EXPECT_TRUE(v.noTime);
    EXPECT_TRUE(v.noSecondPeriod);
    EXPECT_EQ(v.combination, 0);

    // Text cells are read for their value, so "12", "18" and "24" show as the numbers would.
    image.set(231, Cell("12"));  // a picked text shows as its value
    image.set(232, Cell("18"));
    image.set(233, Cell("24"));
    image.set(234, 3);
    image.set(235, 7);
    image.set(283, 7);
    v = ViewOf(image, 2);
    EXPECT_EQ(v.light, "12");
    EXPECT_EQ(v.from1, "18");
    EXPECT_EQ(v.to1, "24");
    EXPECT_FALSE(v.noSecondPeriod);
    EXPECT_EQ(v.from2, "3");
    EXPECT_EQ(v.to2, "7");
    EXPECT_FALSE(v.combination.has_value());  // neither AND nor OR: the options stay
}

TEST_F(DetectorView, ServiceActionsAndDelay)
{
    // For d = 2: 138 is in service, 126 the end delay, 161..163 the trigger action and 164..166
    // the end action. A delay of 0 reads as immediate with an empty delay text.
    image.set(138, 0);
    image.set(126, 0);
    image.set(161, 67);
    image.set(162, Cell("03"));
    image.set(163, Cell("01"));
    image.set(164, 90);
    image.set(165, 4);
    image.set(166, 6);
    View v = ViewOf(image, 2);
    EXPECT_EQ(v.inService, false);
    EXPECT_TRUE(v.immediate);
    EXPECT_EQ(v.delay, "");
    // The letter cell holds a character code and each number cell is shown one higher in two
    // digits: 67, "03", "01" gives C0401, and 90, 4, 6 gives Z0507.
    EXPECT_EQ(v.triggerCode, "C0401");
    EXPECT_EQ(v.endCode, "Z0507");

    image.set(138, 1);
    image.set(126, 45);
    image.set(164, 83);
    image.set(165, 19);
    image.set(166, Cell("02"));
    v = ViewOf(image, 2);
    EXPECT_EQ(v.inService, true);
    EXPECT_FALSE(v.immediate);
    EXPECT_EQ(v.delay, "45");
    EXPECT_EQ(v.endCode, "S2002");

    // An in-service value of 3, neither 0 nor 1, gives no value at all, and a trigger letter of 42
    // shows as "***".
    image.set(138, 3);
    image.set(161, 42);
    v = ViewOf(image, 2);
    EXPECT_FALSE(v.inService.has_value());
    EXPECT_EQ(v.triggerCode, "***");
}

TEST_F(DetectorView, ShowingReadsOnly)
{
    condition(12, 8, 17, 0, 25, 0);
    const Table before = image;
    // ViewOf runs for all detectors, then every cell is compared by its stored form, so a text
    // cell rewritten as a number would fail as well.
    for (int d = 0; d < DetectorCount; ++d) (void)ViewOf(image, d);
    for (int i = 0; i < image.size(); ++i) EXPECT_TRUE(image.at(i).sameStoredForm(before.at(i))) << i;
}
