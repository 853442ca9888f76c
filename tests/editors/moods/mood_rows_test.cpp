#include "editors/moods/MoodRows.h"

#include "link/image/Table.h"

#include <gtest/gtest.h>

using namespace moods;

namespace {

Table rowOf(std::initializer_list<Cell> cells)
{
    Table row(RowCells);
    row.fill(Cell(EndMark));
    int i = 0;
    for (const Cell& c : cells) row.set(i++, c);
    return row;
}

}  // namespace

TEST(MoodRows, CellTexts)
{
    struct Case {
        Cell l, n, v;
        const char* text;
    } cases[] = {
        {65, 2, 1, "A0301"},        // relay output 3 on
        {90, 11, 33, "Z1234"},      // Marendo codes 12 and 34
        {70, 33, 4, "F3405"},       // audio volume of zone 2 at 5
        {70, 82, 23, "F8324"},      // second zone balance of zone 3 at 8
        {66, "00", 50, "B0150"},    // a level as the store writes it
        {68, "8", "05", "D0905"},   // temperature in all rooms
        {68, "02", "99", "D0399"},  // base temperature in room 3
        {71, 0, 1, "G0101"},        // simulation on
        {83, 20, "02", "S2103"},    // a mood target from a module: the mood rule's offset
        {50, 1, 1, "***"},          // no target
    };
    for (const auto& c : cases) EXPECT_EQ(cellText(c.l, c.n, c.v), c.text) << c.text;
    EXPECT_FALSE(cellText(65, "x", 1).has_value());
}

TEST(MoodRows, ListingEndsAtTheEndMarkOrAnUnreadableAction)
{
    const Table row = rowOf({65, 2, 1, 90, 11, 33});
    EXPECT_EQ(listActions(row), (QStringList{"A0301", "Z1234"}));
    const Table odd = rowOf({65, 2, 1, 66, "ab", 1, 67, 0, 0});
    EXPECT_EQ(listActions(odd), QStringList{"A0301"});

    Table full(RowCells);
    for (int k = 0; k < RowCells; k += 3) {
        full.set(k, Cell(65));
        full.set(k + 1, Cell(0));
        full.set(k + 2, Cell(1));
    }
    EXPECT_EQ(listActions(full).size(), 100);
    EXPECT_TRUE(moodIsFull(full));
    EXPECT_FALSE(moodIsFull(row));
}

// A body that stops inside an action, as unpacking leaves it in a row that
// held nothing before: the end mark in the number or value column ends the
// mood before that action, and nothing after it is listed.
TEST(MoodRows, ListingEndsAtAnActionThatHoldsTheEndMark)
{
    for (int endAt : {4, 5}) {
        Table row(RowCells);
        const int body[] = {65, 2, 1, 66, 2};
        for (int i = 0; i < endAt; ++i) row.set(i, Cell(body[i]));
        row.set(endAt, Cell(EndMark));
        EXPECT_EQ(listActions(row), QStringList{"A0301"}) << "end mark in column " << endAt;
    }
}

TEST(MoodRows, DeleteMovesTheLaterActionsDown)
{
    Table row = rowOf({65, 2, 1, 90, 11, 33, 70, 33, 4});
    deleteAction(row, 0);
    EXPECT_EQ(listActions(row), (QStringList{"Z1234", "F3405"}));
    EXPECT_EQ(row[6], 42);
    deleteAction(row, 5);  // past the end: nothing moves
    EXPECT_EQ(listActions(row), (QStringList{"Z1234", "F3405"}));
    deleteAction(row, 1);
    EXPECT_EQ(listActions(row), QStringList{"Z1234"});

    // An action with a target that names nothing goes like any other.
    Table odd = rowOf({65, 2, 1, 50, 1, 1, 67, 0, 0});
    deleteAction(odd, 1);
    EXPECT_EQ(listActions(odd), (QStringList{"A0301", "C0100"}));

    // The last action of a full mood.
    Table full(RowCells);
    for (int k = 0; k < RowCells; ++k) full.set(k, Cell(k % 3 == 0 ? 65 : 1));
    deleteAction(full, 99);
    EXPECT_EQ(listActions(full).size(), 99);
    EXPECT_EQ(full[297], 42);
    EXPECT_EQ(full[299], 42);
    deleteAction(full, 0);
    EXPECT_EQ(listActions(full).size(), 98);

    deleteAllActions(row);
    for (int k = 0; k < RowCells; ++k) ASSERT_EQ(row[k], 42) << k;
}

TEST(MoodRows, Texts)
{
    EXPECT_EQ(moodItem(1, 7), "Sfeer 7");
    EXPECT_EQ(moodItem(2, 50), "Contexte 50");
    EXPECT_EQ(fullMoodMessage(1, 7), "Sfeer 7 : geheugen vol !!");
    EXPECT_EQ(fullMoodMessage(2, 7), "Contexte 7 mémoire pleine !!");
    EXPECT_EQ(fullMemoryMessage(1), "Geheugen vol !!");
    EXPECT_EQ(fullMemoryMessage(2), "Mémoire pleine !!");
    EXPECT_TRUE(isMoodPrompt(moodPrompt(2)));
}
