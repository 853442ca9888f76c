/*
 * Checks the list of participating actions kept in a Table, where each slot is a target cell and a
 * number cell and an empty slot holds 42 in both. entryText shows a held slot as the letter of its
 * target code followed by its stored number plus one, in two digits. The tests cover the display
 * helpers (entryText, textsAtOpening, textsInPlace) and remove, which closes the list up. They
 * also cover the add path, where entriesOf turns an Addition picked in the editor into entries and
 * write places them from a given slot on. Cells outside the list keep the 7 that listOf fills in,
 * so a test can see that a change stayed inside the list.
 */
#include "editors/simulation/ParticipatingActions.h"

#include "link/image/Table.h"

#include <gtest/gtest.h>

namespace {

using namespace ParticipatingActions;

// Builds a 185-cell table with every slot empty and every other cell at 7, then stores the given
// pairs as target and number from slot 0 on; callers here pass at most 25 pairs.
Table listOf(const std::vector<std::pair<int, int>>& entries)
{
    Table t(185);
    t.fill(Cell(7));
    // Emptying every slot first makes the slots past the given pairs read as gaps.
    for (int s = 0; s < EntryCount; ++s) {
        t.set(targetCell(s), Cell(42));
        t.set(numberCell(s), Cell(42));
    }
    for (std::size_t s = 0; s < entries.size(); ++s) {
        t.set(targetCell(static_cast<int>(s)), Cell(entries[s].first));
        t.set(numberCell(static_cast<int>(s)), Cell(entries[s].second));
    }
    return t;
}

// Describes an output-module addition with the module's output count and a tick per output, given
// 1-based in ticked and stored at index k-1 of outputs.
Addition outputs(const char* letter, std::initializer_list<int> ticked, int count = 12)
{
    Addition a;
    a.letter = letter;
    a.outputCount = count;
    for (int k : ticked) a.outputs[static_cast<std::size_t>(k - 1)] = true;
    return a;
}

// Describes a mood or Marendo addition whose number arrives as the text picked in its list.
Addition numbered(Addition::Kind kind, const char* letter, const char* number)
{
    Addition a;
    a.kind = kind;
    a.letter = letter;
    a.number = number;
    return a;
}

TEST(ParticipatingActions, EntryTexts)
{
    // 67 with a stored 4 gives "C05", 11 gives "12" and 6 gives "07", so the shown number is the
    // stored one plus one. A target of 0 shows as "***", while an empty slot (4) and a slot past
    // the list (25) show as an empty string.
    Table t = listOf({{67, 4}, {83, 11}, {90, 6}, {0, 3}});
    t.set(numberCell(0), Cell("4"));  // an output number as the add writes it
    EXPECT_EQ(entryText(t, 0), "C05");
    EXPECT_EQ(entryText(t, 1), "S12");
    EXPECT_EQ(entryText(t, 2), "Z07");
    EXPECT_EQ(entryText(t, 3), "***");  // a damaged target still shows
    EXPECT_EQ(entryText(t, 4), "");
    EXPECT_EQ(entryText(t, 25), "");
}

TEST(ParticipatingActions, OpeningStopsAtTheFirstGap)
{
    // Seven held slots fill slots 0..6, so slot 7 is the first gap.
    std::vector<std::pair<int, int>> seven(7, {65, 0});
    Table t = listOf(seven);
    auto texts = textsAtOpening(t);
    EXPECT_EQ(texts[6], "A01");
    EXPECT_EQ(texts[7], "");

    // Emptying slot 3 hides slots 3 onwards at opening, although slots 4..6 still hold A01.
    t.set(targetCell(3), Cell(42));
    texts = textsAtOpening(t);
    EXPECT_EQ(texts[2], "A01");
    EXPECT_EQ(texts[3], "");
    EXPECT_EQ(texts[4], "");
    // In place, nothing is hidden.
    EXPECT_EQ(textsInPlace(t)[4], "A01");
    EXPECT_EQ(textsInPlace(t)[3], "");
}

TEST(ParticipatingActions, RemoveClosesUp)
{
    // Removing slot 0 of three moves B and C down one slot and empties every cell from 139 to 184,
    // so the vacated slot holds no copy of C.
    Table t = listOf({{65, 0}, {66, 1}, {67, 2}});
    remove(t, 0);
    EXPECT_EQ(entryText(t, 0), "B02");
    EXPECT_EQ(entryText(t, 1), "C03");
    for (int c = 139; c <= 184; ++c) EXPECT_EQ(t.at(c), 42) << c;
    EXPECT_EQ(t.at(134), 7);  // before the list: untouched

    std::vector<std::pair<int, int>> full;
    // 25 slots with targets 65+s%18 and numbers s%12, so neighbouring slots differ and any shift
    // shows.
    for (int s = 0; s < 25; ++s) full.push_back({65 + s % 18, s % 12});
    Table whole = listOf(full);
    // Removing the last slot only empties its two cells, 183 and 184; the 24 slots before it keep
    // their targets.
    remove(whole, 24);
    EXPECT_EQ(whole.at(183), 42);
    EXPECT_EQ(whole.at(184), 42);
    for (int s = 0; s < 24; ++s) EXPECT_EQ(whole.at(targetCell(s)), 65 + s % 18) << s;

    whole = listOf(full);
    remove(whole, 7);  // the middle of row 1: row 2's first entry moves up
    // Slot 9 now holds what slot 10 held (65+10), and slot 23 what slot 24 held (65+24%18, that is
    // 71); slot 24 is empty.
    EXPECT_EQ(whole.at(targetCell(9)), 65 + 10);
    EXPECT_EQ(whole.at(targetCell(23)), 65 + 24 % 18);
    EXPECT_EQ(whole.at(targetCell(24)), 42);
    remove(whole, 25);  // outside the list: nothing
    remove(whole, -1);
    // Slot 0 still holds its first target, so neither out-of-range index shifted anything.
    EXPECT_EQ(whole.at(targetCell(0)), 65);
}

TEST(ParticipatingActions, AdditionsAndTheirChecks)
{
    // The ticks come as 12, 3, 7, but the entries come out in output order 3, 7, 12. Output 3
    // stores the text "2" (its output minus one) with target 67.
    auto e = entriesOf(outputs("C", {12, 3, 7}));
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].output, 3);
    EXPECT_EQ(e[1].output, 7);
    EXPECT_EQ(e[2].output, 12);
    EXPECT_TRUE(e[0].number.sameStoredForm(Cell("2")));
    EXPECT_EQ(e[0].target, 67);
    EXPECT_EQ(entriesOf(outputs("B", {2, 5, 9}, 4)).size(), 1u);  // a dimmer: outputs 1..4 only
    EXPECT_TRUE(entriesOf(outputs("C", {})).empty());

    // Mood "05" stores target 83 and the number 4 as a number, not as text as an output's number
    // is.
    e = entriesOf(numbered(Addition::Kind::Mood, "S", "05"));
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].target, 83);
    EXPECT_TRUE(e[0].number.sameStoredForm(Cell(4)));
    // Marendo "99" stores 98 with target 90.
    e = entriesOf(numbered(Addition::Kind::Marendo, "Z", "99"));
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].target, 90);
    EXPECT_EQ(e[0].number, 98);

    // A mood needs "S" and 1..50, a Marendo code "Z" and 1..99: a stale mood
    // text with a module letter stores nothing.
    for (const Addition& bad : {numbered(Addition::Kind::Mood, "A", "50"), numbered(Addition::Kind::Mood, "S", "51"),
                                numbered(Addition::Kind::Mood, "S", "0"), numbered(Addition::Kind::Mood, "S", ""),
                                numbered(Addition::Kind::Mood, "S", "x"), numbered(Addition::Kind::Marendo, "S", "05"),
                                numbered(Addition::Kind::Marendo, "Z", "100"), outputs("S", {1}), outputs("", {1})})
        EXPECT_TRUE(entriesOf(bad).empty()) << bad.letter << " " << bad.number;
}

TEST(ParticipatingActions, WritesFromTheFirstEmptyCellAndDropsWhatFindsNoPlace)
{
    // Slots 0..22 are held, so 23 and 24 are the only free slots: outputs 3 and 7 land there,
    // output 12 finds no place and is not stored.
    std::vector<std::pair<int, int>> many(23, {65, 0});
    Table t = listOf(many);
    const auto places = write(t, 23, entriesOf(outputs("C", {3, 7, 12})));
    EXPECT_EQ(places, (std::vector<int>{23, 24}));
    // Slot 23 is cells 181 and 182, and slot 24 is cells 183 and 184: C with 2 and C with 6.
    EXPECT_EQ(t.at(181), 67);
    EXPECT_EQ(t.at(182), 2);
    EXPECT_EQ(t.at(183), 67);
    EXPECT_EQ(t.at(184), 6);

    // With four held slots, writing from slot 4 fills slots 4 and 5 in output order.
    Table four = listOf({{65, 0}, {65, 1}, {65, 2}, {65, 3}});
    EXPECT_EQ(write(four, 4, entriesOf(outputs("D", {1, 2}))), (std::vector<int>{4, 5}));
    EXPECT_EQ(entryText(four, 4), "D01");
    EXPECT_EQ(entryText(four, 5), "D02");
}

// A list that is not packed keeps the entries after its gap: the add fills
// the gap and passes over them.
TEST(ParticipatingActions, NeverOverwritesAnEntryHeld)
{
    Table t = listOf({{65, 0}, {42, 42}, {66, 1}, {67, 2}});
    const auto places = write(t, 1, entriesOf(outputs("D", {1, 2, 3})));
    // The places come in entry order: slot 1, then slots 4 and 5 past the held B and C.
    EXPECT_EQ(places, (std::vector<int>{1, 4, 5}));
    EXPECT_EQ(entryText(t, 2), "B02");
    EXPECT_EQ(entryText(t, 3), "C03");
    EXPECT_EQ(entryText(t, 1), "D01");
    EXPECT_EQ(entryText(t, 4), "D02");
    EXPECT_EQ(entryText(t, 5), "D03");
}

}  // namespace
