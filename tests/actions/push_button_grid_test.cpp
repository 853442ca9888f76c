/*
 * Checks the push-button slot helpers: ShowFunctionSlots renders the function slots as texts and
 * also rewrites the table it reads. AssignBasicFunctions depends on the own-address cell and the
 * module kind. SecondFunctionTime maps between comma-decimal texts, half-second counts and list
 * positions.
 */
#include "link/image/ActionTriple.h"
#include "actions/PushButtonGrid.h"
#include "link/image/ModuleType.h"

#include <gtest/gtest.h>

namespace {

TEST(PushButtonGrid, NeverLoadedTableShowsNoFunctionsAndIsEmptied)
{
    Table t(164);
    const auto texts = ShowFunctionSlots(t);
    for (const auto& s : texts) EXPECT_EQ(s, "***");
    // On a never-loaded table the show pass fills every push-button cell from 0 to 119 with 42 and
    // leaves cell 120 empty.
    for (int i = 0; i <= 119; ++i) EXPECT_EQ(t.at(i), 42) << i;
    EXPECT_TRUE(t.at(120).isEmpty());
    // A second run finds nothing more to change.
    const auto again = ShowFunctionSlots(t);
    EXPECT_EQ(texts, again);
}

TEST(PushButtonGrid, DefaultFunctionsWithoutAnOwnAddressLeaveNoFunctions)
{
    // Empty, the number 42 and the text "*" all count as no own address: the call still succeeds,
    // but no slot shows a function.
    for (const Cell& own : {Cell(), Cell(42), Cell("*")}) {
        Table t(164);
        t.set(FunctionSlot::OwnAddressCell, own);
        ASSERT_TRUE(AssignBasicFunctions(t, ModuleType::Relay));
        const auto texts = ShowFunctionSlots(t);
        for (const auto& s : texts) EXPECT_EQ(s, "***");
        EXPECT_EQ(t.at(0), 42);
        EXPECT_EQ(t.at(1), 42);
    }
    Table master(164);
    master.set(0, 65);
    EXPECT_FALSE(AssignBasicFunctions(master, ModuleType::Master));
    EXPECT_EQ(master.at(0), 65);
}

TEST(PushButtonGrid, SecondFunctionTimeTexts)
{
    const QStringList texts = SecondFunctionTime::Texts();
    EXPECT_EQ(texts, (QStringList{"0,5", "1", "1,5", "2", "2,5", "3", "3,5", "4"}));
    EXPECT_EQ(SecondFunctionTime::HalfSecondsOf("2,5"), 5);
    EXPECT_EQ(SecondFunctionTime::HalfSecondsOf("1,5"), 3);
    EXPECT_EQ(SecondFunctionTime::HalfSecondsOf("4"), 8);
    EXPECT_FALSE(SecondFunctionTime::HalfSecondsOf("2.5").has_value());
    EXPECT_FALSE(SecondFunctionTime::HalfSecondsOf("").has_value());
    // Positions count from zero over the eight texts, so half-seconds 1 to 8 give positions 0 to
    // 7; 0 and 9 fall outside.
    EXPECT_EQ(SecondFunctionTime::PositionOf(1), 0);
    EXPECT_EQ(SecondFunctionTime::PositionOf(8), 7);
    EXPECT_FALSE(SecondFunctionTime::PositionOf(0).has_value());
    EXPECT_FALSE(SecondFunctionTime::PositionOf(9).has_value());
}

}  // namespace
