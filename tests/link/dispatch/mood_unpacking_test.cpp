#include "link/dispatch/MoodUnpacking.h"
#include "link/image/ModuleStore.h"

#include <gtest/gtest.h>

namespace {

// MoodImage as the moods button prefills it: no moods, every list cell 42.
void prefill(ModuleStore& s)
{
    s.MoodImage.fill(0, 99, Cell(0));
    s.MoodImage.fill(100, 999, Cell(42));
}

TEST(UnpackMoods, EmptyBlockHas850FreeCells)
{
    ModuleStore s;
    prefill(s);
    EXPECT_EQ(UnpackMoods(s), 850);
    for (int m = 0; m < 50; ++m) EXPECT_EQ(s.MoodTable[m][0], 42);
    EXPECT_EQ(s.MoodTable[10][299], 42);
}

TEST(UnpackMoods, TwoMoodsSharingTheList)
{
    ModuleStore s;
    prefill(s);
    // Mood 3 at 100 (three values), mood 7 at 104 (six values).
    s.MoodImage.set(6, Cell(1));
    s.MoodImage.set(7, Cell(0));
    s.MoodImage.set(14, Cell(1));
    s.MoodImage.set(15, Cell(4));
    for (int i = 0; i < 3; ++i) s.MoodImage.set(100 + i, Cell(65 + i));
    for (int i = 0; i < 6; ++i) s.MoodImage.set(104 + i, Cell(i));
    EXPECT_EQ(UnpackMoods(s), 850 - 9);
    EXPECT_EQ(s.MoodTable[3][2], 67);
    EXPECT_EQ(s.MoodTable[3][3], 42);
    EXPECT_EQ(s.MoodTable[7][5], 5);
    EXPECT_EQ(s.MoodTable[7][6], 42);
}

TEST(UnpackMoods, PointersOutsideTheListsGiveEmptyLists)
{
    ModuleStore s;
    prefill(s);
    s.MoodImage.set(0, Cell(12));  // 1200: past the image
    s.MoodImage.set(2, Cell(0));
    s.MoodImage.set(4, Cell(0));
    s.MoodImage.set(5, Cell(50));  // cell 4 is 0: an empty mood whatever cell 5 holds
    s.MoodTable[0].set(1, Cell(7));
    const int free = UnpackMoods(s);
    EXPECT_EQ(s.MoodTable[0][0], 42);
    EXPECT_EQ(s.MoodTable[0][1], 7) << "cells after the end mark keep what they held";
    EXPECT_EQ(free, 850);
}

TEST(UnpackMoods, ListWithoutEndMarkStopsAtTheImageAndTheRow)
{
    ModuleStore s;
    prefill(s);
    s.MoodImage.set(0, Cell(1));
    s.MoodImage.set(1, Cell(0));
    s.MoodImage.fill(100, 999, Cell(1));  // no end mark anywhere
    // A body of 300 values fills its row (a mood of 100 actions has no end
    // mark there); the cell after it is not read.
    const int free = UnpackMoods(s);
    EXPECT_EQ(s.MoodTable[0][298], 1);
    EXPECT_EQ(s.MoodTable[0][299], 1);
    EXPECT_EQ(free, 850 - 300);

    ModuleStore t;
    prefill(t);
    t.MoodImage.set(0, Cell(9));
    t.MoodImage.set(1, Cell(90));  // starts at 990: ten values, then the end of the image
    t.MoodImage.fill(990, 999, Cell(3));
    EXPECT_EQ(UnpackMoods(t), 840);
    EXPECT_EQ(t.MoodTable[0][9], 3);
    EXPECT_EQ(t.MoodTable[0][10], 42);
}

// What a module file put in the pointers stays there when a mood read is cut
// short before them: any number the file may hold gives an empty list.
TEST(UnpackMoods, HugePointersFromAFileGiveEmptyLists)
{
    ModuleStore s;
    prefill(s);
    s.MoodImage.set(0, Cell(2147483647));
    s.MoodImage.set(1, Cell(2147483647));
    s.MoodImage.set(2, Cell(-2147483647 - 1));
    s.MoodImage.set(3, Cell(-2147483647 - 1));
    EXPECT_EQ(UnpackMoods(s), 850);
    EXPECT_EQ(s.MoodTable[0][0], 42);
    EXPECT_EQ(s.MoodTable[1][0], 42);
}

}  // namespace
