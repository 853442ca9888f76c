/*
 * Tests the AudioSettings helpers on bare 213-cell tables: reading the zone and source counts,
 * showing stored values, finding each zone's cells, and applying surround. Counts and values are
 * shown one higher than stored, and anything outside its list reads as not set, shown as "#" for a
 * count or as an empty text for a value.
 */
#include "editors/audio/AudioSettings.h"

#include "link/image/Table.h"

#include <gtest/gtest.h>

namespace {

using namespace AudioSettings;

TEST(AudioSettings, CountsOutsideTheirListsCountAsNotSet)
{
    struct Case {
        Cell stored;
        std::optional<int> zones;
        const char* text;
    } cases[] = {
        {Cell(0), 0, "1"},
        {Cell(15), 15, "16"},
        {Cell(42), std::nullopt, "#"},
        {Cell(16), std::nullopt, "#"},
        {Cell(-1), std::nullopt, "#"},
        {Cell(255), std::nullopt, "#"},
        {Cell("x"), std::nullopt, "#"},
        {Cell("04"), 4, "5"},
        {Cell(), std::nullopt, "#"},
    };
    // Each case stores one cell in a fresh table: 0..15 give 1..16 zones, the text "04" reads as
    // 4, while 16, -1, 255, 42, a letter and an empty cell are not set.
    for (const Case& c : cases) {
        Table t(213);
        t.set(ZoneCountCell, c.stored);
        EXPECT_EQ(zoneCount(t), c.zones) << c.stored.toText();
        EXPECT_EQ(zoneCountText(t), c.text) << c.stored.toText();
    }
    Table t(213);
    t.set(SourceCountCell, Cell(3));
    EXPECT_EQ(sourceCountText(t), "4");
    // gainCell follows the source count: 3 (four sources) gives 168, while a count with no list
    // entry, or 42, gives -1.
    EXPECT_EQ(gainCell(t), 168);
    t.set(SourceCountCell, Cell(4));  // five sources: no such list entry
    EXPECT_EQ(sourceCountText(t), "#");
    EXPECT_EQ(gainCell(t), -1);
    t.set(SourceCountCell, Cell(42));
    EXPECT_EQ(gainCell(t), -1);
}

TEST(AudioSettings, ValueTexts)
{
    Table t(213);
    t.set(181, Cell(6));
    t.set(182, Cell(42));
    t.set(183, Cell(20));  // above the list: shown as it is
    // Values show one higher, even 20 above the list; 42 and a never-filled cell show empty, and
    // cell index -1 is accepted and shows empty.
    EXPECT_EQ(valueText(t, 181), "7");
    EXPECT_EQ(valueText(t, 182), "");
    EXPECT_EQ(valueText(t, 183), "21");
    EXPECT_EQ(valueText(t, 184), "");  // never filled
    EXPECT_EQ(valueText(t, -1), "");
}

TEST(AudioSettings, ZoneCellsStayInTheirBlocks)
{
    // Each zone block holds 16 cells: defaultVolumeCell(15) = 196 and secondaryVolumeCell(15) =
    // 212 close theirs, and index 16 or -1 gives -1.
    EXPECT_EQ(defaultSourceCell(0), 133);
    EXPECT_EQ(loudnessCell(3), 152);
    EXPECT_EQ(defaultVolumeCell(15), 196);
    EXPECT_EQ(secondaryVolumeCell(15), 212);
    EXPECT_EQ(defaultVolumeCell(16), -1);
    EXPECT_EQ(defaultSourceCell(-1), -1);
}

TEST(AudioSettings, SurroundSetsZonesOneToThree)
{
    Table t(213);
    t.fill(Cell(9));
    t.set(181, Cell(6));
    // applySurround sets 129 to 1, zones 1..3's sources to 0, 1, 2 and copies 181 into 182 and
    // 183; zone 4's cells keep their 9.
    applySurround(t);
    EXPECT_EQ(t.at(129), 1);
    EXPECT_EQ(t.at(133), 0);
    EXPECT_EQ(t.at(134), 1);
    EXPECT_EQ(t.at(135), 2);
    EXPECT_EQ(t.at(136), 9);
    EXPECT_EQ(t.at(182), 6);
    EXPECT_EQ(t.at(183), 6);
    EXPECT_EQ(t.at(184), 9);

    // With surround on, zone index 0's volume goes into 181..183 and index 3's only into 184; with
    // surround off, index 0 writes 181 alone.
    storeDefaultVolume(t, 0, 3, true);
    EXPECT_EQ(t.at(181), 3);
    EXPECT_EQ(t.at(182), 3);
    EXPECT_EQ(t.at(183), 3);
    storeDefaultVolume(t, 3, 5, true);
    EXPECT_EQ(t.at(184), 5);
    EXPECT_EQ(t.at(181), 3);
    storeDefaultVolume(t, 0, 1, false);
    EXPECT_EQ(t.at(181), 1);
    EXPECT_EQ(t.at(182), 3);
}

}  // namespace
