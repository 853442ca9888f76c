/*
 * Exercises the program table functions on a 1000-cell block whose unused cells hold 42. The tests
 * cover when an entry counts as in use, how free entries are counted, where a new entry goes and
 * how deleting shifts later entries up. The time layout has 110 listed entries of 9 cells, plus an
 * entry at index 110 that no count or delete reaches. The light layout has 200 listed entries of 5
 * cells. Checks compare exact cells, so a freed entry must return to the fill value 42.
 */
#include "editors/programs/ProgramTable.h"

#include "link/image/Table.h"

#include <gtest/gtest.h>

using namespace programs;

namespace {

const ProgramLayout& timeLayout = ProgramLayout::of(ProgramKind::Time);
const ProgramLayout& lightLayout = ProgramLayout::of(ProgramKind::Light);

// Every cell starts as 42, a target value the in-use test treats as free, so the whole block reads
// as empty.
Table emptyBlock()
{
    Table t(1000);
    t.fill(Cell(42));
    return t;
}

// Entry e of the layout with its target and a marker in its first cell.
void put(Table& t, const ProgramLayout& l, int e, int target, int marker)
{
    // The whole entry takes the marker first and then one cell takes the target. markerOf can read
    // the marker back only because both layouts place the target past the first cell.
    for (int k = 0; k < l.entrySize; ++k) t.set(l.firstCell(e) + k, Cell(marker));
    t.set(l.firstCell(e) + l.targetOffset, Cell(target));
}

int markerOf(const Table& t, const ProgramLayout& l, int e) { return t.number(l.firstCell(e)); }

}  // namespace

TEST(ProgramTable, InUseByTheTargetOnly)
{
    Table t = emptyBlock();
    const struct {
        Cell target;
        bool inUse;
    } cases[] = {{Cell(65), true},   {Cell(82), true},  {Cell(83), true},   {Cell(90), true},
                 {Cell("65"), true}, {Cell(64), false}, {Cell(84), false},  {Cell(89), false},
                 {Cell(91), false},  {Cell(42), false}, {Cell("*"), false}, {Cell(), false}};
    // Both layouts read entry 0, and their target cells sit at different offsets, so setting both
    // in one block keeps the checks apart. Targets 65 to 83 and 90 count as in use, also when held
    // as the text "65". The neighbours 64, 84, 89 and 91 are free, as are the fill value, other
    // text and an empty cell.
    for (const auto& c : cases) {
        t.set(timeLayout.targetOffset, c.target);
        t.set(lightLayout.targetOffset, c.target);
        EXPECT_EQ(IsInUse(t, timeLayout, 0), c.inUse) << c.target.toText();
        EXPECT_EQ(IsInUse(t, lightLayout, 0), c.inUse) << c.target.toText();
    }
}

TEST(ProgramTable, FreeCountOverTheListedEntries)
{
    Table t = emptyBlock();
    EXPECT_EQ(FreeCount(t, timeLayout), 110);
    EXPECT_EQ(FreeCount(t, lightLayout), 200);
    // Filling all 110 listed entries leaves none free. Filling entry 110 afterwards still leaves
    // the count at 0, so the count stops at the listed entries.
    for (int e = 0; e < 110; ++e) put(t, timeLayout, e, 65, 1);
    EXPECT_EQ(FreeCount(t, timeLayout), 0);
    EXPECT_FALSE(FirstFreeEntry(t, timeLayout));
    put(t, timeLayout, 110, 65, 1);  // the carried entry is listed nowhere
    EXPECT_EQ(FreeCount(t, timeLayout), 0);
}

TEST(ProgramTable, StoreGoesIntoTheFirstFreeEntry)
{
    Table t = emptyBlock();
    // Entries 0 to 3 and 5 are taken, so the first free one is 4, whose cells start at 4 × 5 = 20.
    // With six entries used, 200 − 6 = 194 are free.
    for (int e : {0, 1, 2, 3, 5}) put(t, lightLayout, e, 66, e);
    const Entry entry{Cell(0), Cell("07"), Cell(67), Cell("11"), Cell("02")};
    EXPECT_EQ(StoreEntry(t, lightLayout, entry), 4);
    EXPECT_EQ(t.at(20), 0);
    EXPECT_TRUE(t.at(21).sameStoredForm(Cell("07")));
    EXPECT_EQ(t.at(22), 67);
    EXPECT_EQ(FreeCount(t, lightLayout), 194);

    // A wrong entry size or a full list changes nothing.
    const Table before = t;
    // A one-cell Entry does not match the 5-cell light entry and is refused.
    EXPECT_FALSE(StoreEntry(t, lightLayout, Entry{Cell(1)}));
    // This fills every remaining entry so the next store must fail. The NE check proves the loop
    // changed the block, so the equality check above is not trivially met.
    for (int e = 0; e < 200; ++e)
        if (!IsInUse(t, lightLayout, e)) put(t, lightLayout, e, 83, 9);
    const Table full = t;
    EXPECT_FALSE(StoreEntry(t, lightLayout, entry));
    EXPECT_EQ(t.cells(), full.cells());
    EXPECT_NE(before.cells(), full.cells());
}

TEST(ProgramTable, DeleteMovesTheLaterEntriesUp)
{
    Table t = emptyBlock();
    // Targets 65 to 69 keep every entry in use, and markers 10 to 14 tell them apart. Deleting
    // entry 2 shifts entries 3 and 4 up one place, and entry 4 at cells 36 to 44 goes back to 42,
    // leaving 110 − 4 = 106 free.
    for (int e = 0; e < 5; ++e) put(t, timeLayout, e, 65 + e, 10 + e);
    ASSERT_TRUE(DeleteEntry(t, timeLayout, 2));
    EXPECT_EQ(markerOf(t, timeLayout, 0), 10);
    EXPECT_EQ(markerOf(t, timeLayout, 1), 11);
    EXPECT_EQ(markerOf(t, timeLayout, 2), 13);
    EXPECT_EQ(markerOf(t, timeLayout, 3), 14);
    EXPECT_FALSE(IsInUse(t, timeLayout, 4));
    for (int k = 0; k < 9; ++k) EXPECT_EQ(t.at(36 + k), 42);
    EXPECT_EQ(FreeCount(t, timeLayout), 106);
}

TEST(ProgramTable, DeleteInAFullListFreesTheLastEntry)
{
    // In a full list the last listed entry has nothing after it to move up, yet it must end up
    // free. A second delete then frees one more.
    for (const ProgramLayout* l : {&timeLayout, &lightLayout}) {
        Table t = emptyBlock();
        for (int e = 0; e < l->listedEntries; ++e) put(t, *l, e, 90, e);
        ASSERT_TRUE(DeleteEntry(t, *l, 0));
        EXPECT_EQ(markerOf(t, *l, 0), 1);
        EXPECT_EQ(markerOf(t, *l, l->listedEntries - 2), l->listedEntries - 1);
        EXPECT_FALSE(IsInUse(t, *l, l->listedEntries - 1));
        EXPECT_EQ(FreeCount(t, *l), 1);
        ASSERT_TRUE(DeleteEntry(t, *l, l->listedEntries - 2));
        EXPECT_EQ(FreeCount(t, *l), 2);
    }
}

TEST(ProgramTable, TheTimeBlocksHiddenEntryMovesUpAndEndsFree)
{
    Table t = emptyBlock();
    // Entries 0 to 110 fill cells 0 to 998, and cell 999 lies past the last entry. Deleting 109
    // moves entry 110 into 109 and resets cells 990 to 998 to 42, while cell 999 keeps its 7.
    for (int e = 0; e <= 110; ++e) put(t, timeLayout, e, 65, e);
    t.set(999, Cell(7));  // belongs to no entry
    ASSERT_TRUE(DeleteEntry(t, timeLayout, 109));
    EXPECT_EQ(markerOf(t, timeLayout, 109), 110);
    EXPECT_FALSE(IsInUse(t, timeLayout, 110));
    for (int i = 990; i <= 998; ++i) EXPECT_EQ(t.at(i), 42);
    EXPECT_EQ(t.at(999), 7);
}

TEST(ProgramTable, DeleteOfAFreeOrUnlistedEntryChangesNothing)
{
    Table t = emptyBlock();
    for (int e = 0; e < 3; ++e) put(t, lightLayout, e, 65, e);
    const Table before = t;
    // Entries 3 and 199 are free listed entries, and -1, 150, 200 and 5000 lie outside the used
    // part or the list. Each returns false and no cell changes. Time entry 110 is refused even
    // when it holds a target.
    for (int e : {-1, 3, 150, 199, 200, 5000}) EXPECT_FALSE(DeleteEntry(t, lightLayout, e)) << e;
    EXPECT_EQ(t.cells(), before.cells());
    put(t, timeLayout, 110, 65, 1);
    EXPECT_FALSE(DeleteEntry(t, timeLayout, 110)) << "the timeLayout block's hidden entry is no row";
}
