/*
 * Checks the selectors helpers that fill the module panel's combo boxes and map between combo text
 * and values held in a ModuleStore. items gives each list's fixed entries; restoredText gives the
 * text a combo should show after an edit, taken from the stored value for the current
 * ModuleTypeCode; storePick writes a pick into the store, sets a changed flag and reports whether
 * it stored and whether sending or saving should be enabled. Letters are stored as character
 * codes, so "C" and 67 stand for the same value.
 */
#include "app/panels/Selectors.h"
#include "link/image/ModuleStore.h"

#include <gtest/gtest.h>

using selectors::List;

TEST(Selectors, Items)
{
    // Combo2 holds the eighteen letters A to R, Combo37 has 254 entries and Combo4 ends at 12.
    EXPECT_EQ(selectors::items(List::Combo2).size(), 18);
    EXPECT_EQ(selectors::items(List::Combo2).front(), "A");
    EXPECT_EQ(selectors::items(List::Combo2).back(), "R");
    EXPECT_EQ(selectors::items(List::Combo36), QStringList({"1", "2", "3", "4", "5", "6", "7", "8"}));
    EXPECT_EQ(selectors::items(List::Combo37).size(), 254);
    EXPECT_EQ(selectors::items(List::Combo4).back(), "12");
}

TEST(Selectors, TypedAddressReturnsToStoredLetter)
{
    ModuleStore s;
    s.ModuleTypeCode = 0;
    s.ModuleImage.set(121, 67);
    // ModuleImage cell 121 holds 67, the code of 'C', so the typed "X" is replaced by "C" and the
    // store is left unchanged.
    EXPECT_EQ(selectors::restoredText(s, List::Combo2, "X"), "C");
    EXPECT_EQ(s.ModuleImage.number(121), 67);
    // An emptied address stays empty.
    EXPECT_EQ(selectors::restoredText(s, List::Combo2, ""), "");
    // A stored 42 shows "*".
    s.ModuleImage.set(121, 42);
    // 42 is the character code of '*', which is shown even though it is not in the A to R list.
    EXPECT_EQ(selectors::restoredText(s, List::Combo2, "B"), "*");
}

// For temperature, Combo36 reads a number cell, Combo37 a text cell and Combo4 AlarmImage cell
// 123; an emptied edit is refilled from the store.
TEST(Selectors, HeaderValuesCannotBeEmptied)
{
    ModuleStore s;
    s.ModuleTypeCode = 2;
    s.TempHeader.set(1, 3);
    s.TempHeader.set(2, "30");
    s.AlarmImage.set(123, 7);
    EXPECT_EQ(selectors::restoredText(s, List::Combo36, ""), "3");
    EXPECT_EQ(selectors::restoredText(s, List::Combo37, "9"), "30");
    EXPECT_EQ(selectors::restoredText(s, List::Combo4, ""), "7");
}

// Combo35 reads cell 0 of TempHeader for type 2 and of DisplayHeader for type 3; any other type
// returns the typed text unchanged.
TEST(Selectors, Combo35FollowsTheKind)
{
    ModuleStore s;
    s.TempHeader.set(0, 65);
    s.DisplayHeader.set(0, 66);
    s.ModuleTypeCode = 2;
    EXPECT_EQ(selectors::restoredText(s, List::Combo35, ""), "A");
    s.ModuleTypeCode = 3;
    EXPECT_EQ(selectors::restoredText(s, List::Combo35, "Q"), "B");
    s.ModuleTypeCode = 0;
    EXPECT_EQ(selectors::restoredText(s, List::Combo35, "Q"), "Q");
}

// Combo3 reads SimulationImage cell 121 for type 7 and stores to IrImage cell 121 for type 8; type
// 0 has no target.
TEST(Selectors, Combo3OnlyForItsKinds)
{
    ModuleStore s;
    s.SimulationImage.set(121, 70);
    s.ModuleTypeCode = 7;
    EXPECT_EQ(selectors::restoredText(s, List::Combo3, "A"), "F");
    s.ModuleTypeCode = 0;
    EXPECT_EQ(selectors::restoredText(s, List::Combo3, "A"), "A");
    // A pick for another kind stores nothing but still enables sending.
    const auto r = selectors::storePick(s, List::Combo3, "D", 3);
    EXPECT_FALSE(r.stored);
    EXPECT_TRUE(r.enableSend);
    EXPECT_EQ(s.AudioImage.number(121), 0);
    s.ModuleTypeCode = 8;
    EXPECT_TRUE(selectors::storePick(s, List::Combo3, "D", 3).stored);
    EXPECT_EQ(s.IrImage.number(121), 68);
}

TEST(Selectors, PicksStoreAndMark)
{
    ModuleStore s;
    s.ModuleTypeCode = 3;
    // For type 3 a Combo35 pick goes only to DisplayHeader, marks only DisplayHeaderChanged,
    // enables both send and save and leaves TempHeader cell 0 empty.
    auto r = selectors::storePick(s, List::Combo35, "D", 3);
    EXPECT_EQ(s.DisplayHeader.number(0), 68);
    EXPECT_EQ(s.changed.DisplayHeaderChanged, 1);
    EXPECT_EQ(s.changed.TempHeaderChanged, 0);
    EXPECT_TRUE(r.enableSend && r.enableSave);
    EXPECT_TRUE(s.TempHeader.at(0).isEmpty());

    s.ModuleTypeCode = 2;
    // Combo36 stores its pick as a number and does not enable saving.
    r = selectors::storePick(s, List::Combo36, "5", 4);
    EXPECT_TRUE(s.TempHeader.at(1).isNumber());
    EXPECT_EQ(s.TempHeader.number(1), 5);
    EXPECT_EQ(s.changed.TempHeaderChanged, 1);
    EXPECT_FALSE(r.enableSave);

    // Combo37 stores its pick as text, "30" rather than 30.
    selectors::storePick(s, List::Combo37, "30", 28);
    EXPECT_TRUE(s.TempHeader.at(2).isText());
    EXPECT_EQ(s.TempHeader.text(2), "30");

    s.ModuleTypeCode = 5;
    r = selectors::storePick(s, List::Combo4, "12", 11);
    EXPECT_EQ(s.AlarmImage.number(123), 12);
    EXPECT_TRUE(r.enableSend);

    s.ModuleTypeCode = 0;
    r = selectors::storePick(s, List::Combo2, "R", 17);
    EXPECT_EQ(s.ModuleImage.number(121), 82);
    EXPECT_TRUE(r.enableSend);
}

TEST(Selectors, EmptyAddressPickDoesNothing)
{
    ModuleStore s;
    s.ModuleTypeCode = 5;
    s.AlarmImage.set(121, 65);
    // An empty text with index -1 stores nothing and enables nothing, leaving AlarmImage cell 121
    // at 65.
    const auto r = selectors::storePick(s, List::Combo5, "", -1);
    EXPECT_FALSE(r.stored);
    EXPECT_FALSE(r.enableSend);
    EXPECT_EQ(s.AlarmImage.number(121), 65);
}
