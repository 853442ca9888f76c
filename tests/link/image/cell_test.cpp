/*
 * Checks three things: a Cell compares by its number while keeping its stored text, a Table of
 * fixed size refuses writes outside its range, and the store picks the push-button image by module
 * type.
 */
#include "link/image/ModuleStore.h"

#include <gtest/gtest.h>

TEST(Cell, ComparesByNumericValueAndKeepsItsForm)
{
    EXPECT_EQ(Cell("02"), 2);
    EXPECT_EQ(Cell(2), Cell("02"));
    // Equality ignores the stored form, but sameStoredForm does not, so "02" and 2 are equal yet
    // not the same form.
    EXPECT_FALSE(Cell("02").sameStoredForm(Cell(2)));
    EXPECT_EQ(Cell("02").toText(), "02");
    EXPECT_EQ(Cell(72).toText(), "72");
    EXPECT_EQ(Cell(), 0);
    EXPECT_EQ(Cell().toText(), "");
    // A non-numeric cell such as "*" ranks above the number 999.
    EXPECT_GT(Cell("*"), Cell(999));
    EXPECT_LT(Cell(41), Cell("42"));
}

TEST(Table, FixedSizeRefusesWritesOutside)
{
    Table t(4);
    EXPECT_TRUE(t.set(3, 7));
    EXPECT_FALSE(t.set(4, 7));
    EXPECT_FALSE(t.set(-1, 7));
    EXPECT_EQ(t.size(), 4);
    // Reading past the end gives an empty cell instead of failing.
    EXPECT_TRUE(t.at(99).isEmpty());
}

TEST(ModuleStore, TableSizesAndPushButtonImage)
{
    ModuleStore s;
    EXPECT_EQ(s.ModuleImage.size(), 164);
    EXPECT_EQ(s.AlarmImage.size(), 294);
    EXPECT_EQ(s.IrImage.size(), 509);
    EXPECT_EQ(s.MoodTable.size(), 50u);
    EXPECT_EQ(s.MoodTable[0].size(), 300);
    EXPECT_EQ(s.DisplayImage2.size(), 1030);
    s.ModuleTypeCode = ModuleType::Ir;
    EXPECT_EQ(&s.pushButtonImage(), &s.IrImage);
    s.ModuleTypeCode = ModuleType::Master;
    EXPECT_EQ(&s.pushButtonImage(), &s.ModuleImage);
}
