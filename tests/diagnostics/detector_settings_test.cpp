/*
 * Checks the detectors helpers behind the detector settings: the level list, how level and
 * condition picks rewrite a row's code as 10 × range + condition, the level ranges and their
 * borders, the update count and how a version cell chooses the test command.
 */
#include "diagnostics/DetectorSettings.h"

#include <gtest/gtest.h>

namespace {

TEST(DetectorSettings, LevelListHoldsItsThreeRuns)
{
    const QStringList items = detectors::levelItems();
    // Three runs: 1 to 150 in ones, 160 to 500 in tens, 520 to 5000 in twenties, so 150 + 35 + 225
    // = 410 entries.
    ASSERT_EQ(items.size(), 410);
    EXPECT_EQ(items[0], "1");
    EXPECT_EQ(items[149], "150");
    EXPECT_EQ(items[150], "160");
    EXPECT_EQ(items[184], "500");
    EXPECT_EQ(items[185], "520");
    EXPECT_EQ(items[409], "5000");
}

TEST(DetectorSettings, PicksMoveTheCodeToTheLevelsRange)
{
    // A row with code 11 (">" in range 1): level 40 gives 1, 520 gives 21,
    // then "<" at 520 gives 20.
    EXPECT_EQ(detectors::codeAfterLevelPick(40, 11), 1);
    EXPECT_EQ(detectors::codeAfterLevelPick(520, 11), 21);
    EXPECT_EQ(detectors::codeAfterConditionPick(520, 21, 0), 20);
    // With condition 1, level 150 (range 0) gives 1 and level 160 (range 1) gives 11.
    EXPECT_EQ(detectors::codeAfterConditionPick(150, 20, 1), 1);
    EXPECT_EQ(detectors::codeAfterConditionPick(160, 0, 1), 11);
    // An empty code keeps condition 0.
    EXPECT_EQ(detectors::codeAfterLevelPick(300, 0), 10);
}

TEST(DetectorSettings, LevelsOnARangeBorderLeaveTheCode)
{
    for (int level : {155, 510}) {
        // 155 and 510 fall between ranges, so LevelRange is empty and both picks leave the code as
        // it was.
        EXPECT_FALSE(detectors::LevelRange(level)) << level;
        EXPECT_EQ(detectors::codeAfterConditionPick(level, 11, 0), 11) << level;
        EXPECT_EQ(detectors::codeAfterLevelPick(level, 20), 20) << level;
    }
    EXPECT_EQ(detectors::LevelRange(154), 0);
    EXPECT_EQ(detectors::LevelRange(156), 1);
    EXPECT_EQ(detectors::LevelRange(509), 1);
    EXPECT_EQ(detectors::LevelRange(511), 2);
}

TEST(DetectorSettings, UpdateCountKeepsToTheTable)
{
    struct Case {
        Cell cell;
        int count;
    } cases[] = {{Cell(), 0},    {Cell(0), 0},   {Cell(-3), 0},   {Cell(1), 1},  {Cell("05"), 5},
                 {Cell(12), 12}, {Cell(13), 12}, {Cell(255), 12}, {Cell("*"), 0}};
    // Counts are clamped to 0..12; text "05" reads as 5, and empty, negative or "*" cells count 0.
    for (const Case& c : cases) EXPECT_EQ(detectors::updateCount(c.cell), c.count) << c.cell.toText();
}

TEST(DetectorSettings, VersionChoosesTheTestAndTheSettingsPart)
{
    // An empty version or one up to 64 chooses T80300, 65 and above T80400; an empty version has
    // no settings part, 65 has one.
    EXPECT_EQ(detectors::testCommand(Cell()), "T80300");
    EXPECT_EQ(detectors::testCommand(Cell(64)), "T80300");
    EXPECT_EQ(detectors::testCommand(Cell(65)), "T80400");
    EXPECT_EQ(detectors::testCommand(Cell("80")), "T80400");
    EXPECT_FALSE(detectors::hasSettings(Cell()));
    EXPECT_TRUE(detectors::hasSettings(Cell(65)));
}

TEST(DetectorSettings, RowReadsTextAndEmptyCellsAsNumbers)
{
    std::array<Cell, 24> settings{};
    settings[3] = Cell(160);
    settings[15] = Cell("11");
    // Row 4 takes its level from index 3 and its code from index 15, twelve cells later; text "11"
    // reads as 11 and empty cells as 0.
    EXPECT_EQ(detectors::row(settings, 4).level, 160);
    EXPECT_EQ(detectors::row(settings, 4).code, 11);
    EXPECT_EQ(detectors::row(settings, 1).level, 0);
    EXPECT_EQ(detectors::row(settings, 1).code, 0);
}

}  // namespace
