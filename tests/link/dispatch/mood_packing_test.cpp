#include "link/dispatch/MoodUnpacking.h"
#include "link/image/ModuleStore.h"

#include <gtest/gtest.h>

namespace {

// MoodTable with every mood empty, as an unpacked empty block leaves it.
void emptyMoods(ModuleStore& s)
{
    for (Table& row : s.MoodTable) row.fill(Cell(42));
}

void action(ModuleStore& s, int mood, int a, Cell target, Cell number, Cell value)
{
    Table& row = s.MoodTable[static_cast<std::size_t>(mood)];
    row.set(3 * a, target);
    row.set(3 * a + 1, number);
    row.set(3 * a + 2, value);
}

// The moods of the worked example: mood 1 relay "A" output 3 on and dimmer
// "B" output 1 at 50 %, mood 3 relay "C" output 12 toggle.
void workedExample(ModuleStore& s)
{
    emptyMoods(s);
    action(s, 0, 0, 65, 2, 1);
    action(s, 0, 1, 66, 0, 50);
    action(s, 2, 0, 67, 11, 2);
}

}  // namespace

TEST(PackMoods, WorkedExampleAndBack)
{
    ModuleStore s;
    workedExample(s);
    s.MoodImage.fill(Cell(7));  // whatever the block held before
    const int free = PackMoods(s, true);
    EXPECT_EQ(free, 841);
    EXPECT_EQ(MoodFreeActions(free), 280);
    const Table& img = s.MoodImage;
    EXPECT_TRUE(img[0].sameStoredForm(Cell("1")));
    EXPECT_TRUE(img[1].sameStoredForm(Cell("00")));
    EXPECT_TRUE(img[2].sameStoredForm(Cell(0)));
    EXPECT_TRUE(img[3].sameStoredForm(Cell(0)));
    EXPECT_TRUE(img[4].sameStoredForm(Cell("1")));
    EXPECT_TRUE(img[5].sameStoredForm(Cell("07")));
    for (int i = 6; i < 100; ++i) ASSERT_EQ(img[i], 0) << i;
    const int body[] = {65, 2, 1, 66, 0, 50, 42, 67, 11, 2, 42};
    for (int i = 0; i < 11; ++i) EXPECT_EQ(img[100 + i], body[i]) << 100 + i;
    for (int i = 111; i < 1000; ++i) ASSERT_EQ(img[i], 42) << i;
    EXPECT_EQ(MoodFreeCount(s), 841);

    // Unpacked again: both rows, the end marks, the other rows empty.
    ModuleStore t;
    t.MoodImage = s.MoodImage;
    EXPECT_EQ(UnpackMoods(t), 841);
    EXPECT_EQ(t.MoodTable[0][3], 66);
    EXPECT_EQ(t.MoodTable[0][6], 42);
    EXPECT_EQ(t.MoodTable[2][2], 2);
    EXPECT_EQ(t.MoodTable[2][3], 42);
    for (int c = 0; c < 300; ++c) ASSERT_EQ(t.MoodTable[1][c], 42) << c;
    // And packed once more, the same cells.
    const Table once = t.MoodImage;
    PackMoods(t, true);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(t.MoodImage[i], once[i]) << i;
}

TEST(PackMoods, EmptyBlockAndOneActionInMood50)
{
    ModuleStore s;
    emptyMoods(s);
    EXPECT_EQ(MoodFreeActions(PackMoods(s, true)), 283);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(s.MoodImage[i], 0) << i;

    action(s, 49, 0, 65, 0, 1);
    EXPECT_EQ(MoodFreeActions(PackMoods(s, true)), 282);
    for (int i = 0; i < 98; ++i) ASSERT_EQ(s.MoodImage[i], 0) << i;
    EXPECT_TRUE(s.MoodImage[98].sameStoredForm(Cell("1")));
    EXPECT_TRUE(s.MoodImage[99].sameStoredForm(Cell("00")));
    EXPECT_EQ(s.MoodImage[102], 1);
    EXPECT_EQ(s.MoodImage[103], 42);
}

TEST(PackMoods, FullMoodHasNoEndMarkInItsRow)
{
    ModuleStore s;
    emptyMoods(s);
    for (int a = 0; a < 100; ++a) action(s, 4, a, 65 + a % 18, a % 12, a % 3);
    EXPECT_EQ(PackMoods(s, true), 550);
    EXPECT_EQ(s.MoodImage[8], 1);
    EXPECT_EQ(s.MoodImage[9], 0);
    EXPECT_EQ(s.MoodImage[399], s.MoodTable[4][299]);
    EXPECT_EQ(s.MoodImage[400], 42);

    ModuleStore t;
    t.MoodImage = s.MoodImage;
    EXPECT_EQ(UnpackMoods(t), 550);
    for (int c = 0; c < 300; ++c) ASSERT_EQ(t.MoodTable[4][c], s.MoodTable[4][c]) << c;
    PackMoods(t, true);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(t.MoodImage[i], s.MoodImage[i]) << i;
}

TEST(PackMoods, StoreLeavesTheCellsAfterTheBlockAsTheyWere)
{
    ModuleStore s;
    workedExample(s);
    s.MoodImage.fill(100, 999, Cell(9));
    PackMoods(s, false);
    EXPECT_EQ(s.MoodImage[110], 42);
    EXPECT_EQ(s.MoodImage[111], 9);
    EXPECT_EQ(s.MoodImage[999], 9);
}

TEST(PackMoods, PointerAsNumbersOrAsTextsStartsTheSameBody)
{
    for (const auto& [first, last] : {std::pair<Cell, Cell>{1, 5}, {"1", "05"}}) {
        ModuleStore s;
        s.MoodImage.fill(0, 99, Cell(0));
        s.MoodImage.fill(100, 999, Cell(42));
        s.MoodImage.set(0, first);
        s.MoodImage.set(1, last);
        s.MoodImage.set(105, 70);
        s.MoodImage.set(106, 33);
        s.MoodImage.set(107, 4);
        EXPECT_EQ(UnpackMoods(s), 847);
        EXPECT_EQ(s.MoodTable[0][0], 70);
        EXPECT_EQ(s.MoodTable[0][3], 42);
    }
}

// More than the block holds (moods sharing their bodies, from a module or a
// file): packing stops at cell 999, never past it, and every pointer points
// into the block.
TEST(PackMoods, NeverWritesPastTheBlock)
{
    ModuleStore s;
    emptyMoods(s);
    for (int m = 0; m < 10; ++m)
        for (int a = 0; a < 100; ++a) action(s, m, a, 65, 1, 1);
    EXPECT_LT(MoodFreeCount(s), 0);
    const int free = PackMoods(s, true);
    EXPECT_EQ(free, 850 - 3 * 299) << "two moods fit whole, the third up to the end of the block";
    EXPECT_EQ(MoodFreeActions(free), -16);
    EXPECT_EQ(s.MoodImage[999], 42);
    for (int m = 0; m < 50; ++m) {
        const long long p = 100LL * s.MoodImage.number(2 * m) + s.MoodImage.number(2 * m + 1);
        EXPECT_TRUE(p == 0 || (p >= 100 && p <= 999)) << "mood " << m + 1 << " at " << p;
        if (m >= 3) {
            EXPECT_EQ(p, 0) << "mood " << m + 1 << " finds no room";
        }
    }
    ModuleStore t;
    t.MoodImage = s.MoodImage;
    EXPECT_EQ(UnpackMoods(t), free);
    EXPECT_EQ(t.MoodTable[2][294], 65);
    EXPECT_EQ(t.MoodTable[2][297], 42);
    EXPECT_EQ(t.MoodTable[3][0], 42);
}

// A block from a module or a file whose mood 1 stops inside its second
// action: that action is where the mood ends, for the free count and the
// packed block alike; no cell of it, nor anything after it, is packed.
TEST(PackMoods, BodyThatStopsInsideAnActionEndsBeforeIt)
{
    ModuleStore s;
    s.MoodImage.fill(0, 99, Cell(0));
    s.MoodImage.fill(100, 999, Cell(42));
    s.MoodImage.set(0, Cell(1));
    s.MoodImage.set(1, Cell(0));
    const int body[] = {65, 2, 1, 66};
    for (int i = 0; i < 4; ++i) s.MoodImage.set(100 + i, Cell(body[i]));
    s.MoodImage.set(2, Cell(1));
    s.MoodImage.set(3, Cell(10));
    const int second[] = {67, 0, 1, 42};
    for (int i = 0; i < 4; ++i) s.MoodImage.set(110 + i, Cell(second[i]));

    EXPECT_EQ(UnpackMoods(s), 850 - 4 - 3);
    EXPECT_EQ(MoodFreeCount(s), 850 - 3 - 3);
    EXPECT_EQ(PackMoods(s, true), 850 - 3 - 3);
    const int packed[] = {65, 2, 1, 42, 67, 0, 1, 42, 42};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(s.MoodImage[100 + i], packed[i]) << "cell " << 100 + i;
        EXPECT_FALSE(s.MoodImage[100 + i].isEmpty()) << "cell " << 100 + i;
    }
    EXPECT_EQ(s.MoodImage[2], 1);
    EXPECT_EQ(s.MoodImage[3], 4);
}

TEST(MoodFreeActions, RoundsDown)
{
    EXPECT_EQ(MoodFreeActions(850), 283);
    EXPECT_EQ(MoodFreeActions(1), 0);
    EXPECT_EQ(MoodFreeActions(0), 0);
    EXPECT_EQ(MoodFreeActions(-1), -1);
    EXPECT_EQ(MoodFreeActions(-3), -1);
    EXPECT_EQ(MoodFreeActions(-4), -2);
}
