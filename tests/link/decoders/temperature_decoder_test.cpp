/*
 * Checks the temperature module's line decoder against a recording fixture: each line is fed
 * through decodeTemperatureLine, and the test then reads what landed in the store's tables, its
 * changed and loaded flags, the main view and the temperature window. The block character after
 * "T" picks the table, or the header for characters that are no table's. The header and the two
 * block reads finish their page only at their last expected cell. A live reading (command
 * "T83000") fills room labels and stores nothing. The last tests pin liveReadingText for both
 * languages.
 */
#include "link/decoders/Decoders.h"
#include "link/decoders/RecordingLinkView.h"
#include "link/decoders/TemperatureTexts.h"
#include "link/image/ModuleType.h"

#include <gtest/gtest.h>

using namespace decoders;

namespace {

// Builds a block line as "T", the block character, a three-digit index and a three-digit value,
// all zero-padded; blockLine('1', 3, 21) gives "T1003021".
QString blockLine(char block, int index, int value)
{
    return QStringLiteral("T%1%2%3")
        .arg(QChar(block))
        .arg(index, 3, 10, QLatin1Char('0'))
        .arg(value, 3, 10, QLatin1Char('0'));
}

// A header load is four cells, 0 to 3, and only cell 3 completes the panel; the other changed
// flags are cleared only at that point.
TEST(TemperatureDecoder, HeaderLoadFinishesThePanel)
{
    DecoderFixture f;
    f.begin(ModuleType::Temperature, "T80000");
    // All three changed flags start set, so the test can see which cell clears which flag.
    f.store.changed.TempHeaderChanged = 1;
    f.store.changed.IdsAndValvesChanged = 1;
    f.store.changed.WeekProgramChanged = 1;
    decodeTemperatureLine(f.ctx, blockLine('1', 0, 82));
    // The first header line clears the header's changed flag at once, while the ids-and-valves
    // flag waits for the end.
    EXPECT_EQ(f.store.changed.TempHeaderChanged, 0);
    EXPECT_EQ(f.store.changed.IdsAndValvesChanged, 1);
    decodeTemperatureLine(f.ctx, blockLine('1', 1, 4));
    decodeTemperatureLine(f.ctx, blockLine('1', 2, 2));
    // After cells 0 to 2 no control has been enabled yet.
    EXPECT_TRUE(f.view.enabled.empty());
    decodeTemperatureLine(f.ctx, blockLine('1', 3, 21));

    EXPECT_EQ(f.store.TempHeader[0], 82);
    EXPECT_EQ(f.store.TempHeader[3], 21);
    EXPECT_EQ(f.view.steps, 4);
    // Cell 0 = 82 shows as "R", and cells 1 and 2 show as their plain numbers "4" and "2".
    EXPECT_EQ(f.view.texts[MainControl::Combo35], "R");
    EXPECT_EQ(f.view.texts[MainControl::Combo36], "4");
    EXPECT_EQ(f.view.texts[MainControl::Combo37], "2");
    for (MainControl c : {MainControl::Combo35, MainControl::Combo36, MainControl::Combo37, MainControl::Command38,
                          MainControl::Command39, MainControl::Command40})
        EXPECT_TRUE(f.view.isEnabled(c));
    // Cell 3 = 21 gives the version text "2.1".
    EXPECT_EQ(f.view.texts[MainControl::Label34], "Versie: 2.1");
    EXPECT_TRUE(f.view.progressHidden);
    EXPECT_EQ(f.view.status, "Edit mode");
    EXPECT_EQ(f.store.changed.IdsAndValvesChanged, 0);
    EXPECT_EQ(f.store.changed.WeekProgramChanged, 0);
    EXPECT_TRUE(f.transfer.blockEnded);
}

// Language 2 switches the label to French; a single-digit cell 3 = 8 is expected to read "8.8".
TEST(TemperatureDecoder, OneDigitVersionAndFrench)
{
    DecoderFixture f;
    f.begin(ModuleType::Temperature, "T80000", 2);
    decodeTemperatureLine(f.ctx, blockLine('1', 3, 8));
    EXPECT_EQ(f.view.texts[MainControl::Label34], "Version: 8.8");
}

// Each block character that names no table, here '0', '6', '9' and 'A', is written to the header
// like '1', counts one main-view step and clears the header's changed flag.
TEST(TemperatureDecoder, OtherBlockCharactersGoToTheHeader)
{
    for (char c : {'0', '6', '9', 'A'}) {
        DecoderFixture f;
        f.begin(ModuleType::Temperature, "T80000");
        f.store.changed.TempHeaderChanged = 1;
        decodeTemperatureLine(f.ctx, blockLine(c, 2, 5));
        EXPECT_EQ(f.store.TempHeader[2], 5) << c;
        EXPECT_EQ(f.view.steps, 1) << c;
        EXPECT_EQ(f.store.changed.TempHeaderChanged, 0) << c;
    }
}

// One row for the table-driven test: the block character, the store table it fills, given as a
// pointer to member, and that table's expected cell count.
struct BlockCase {
    char block;
    Table ModuleStore::*table;
    int cells;
};

class TemperatureBlocks : public ::testing::TestWithParam<BlockCase> {};

// The first and last index land in the table, and progress goes to the temperature window, not the
// main view. An index equal to the cell count and a line with a non-digit in it are both dropped
// without a step.
TEST_P(TemperatureBlocks, LinesLandInTheirTableAndOutOfRangeIsIgnored)
{
    const BlockCase c = GetParam();
    DecoderFixture f;
    f.begin(ModuleType::Temperature, "T82000");
    Table& table = f.store.*(c.table);
    // The table size is checked first, so that index c.cells - 1 is its last cell.
    ASSERT_EQ(table.size(), c.cells);
    decodeTemperatureLine(f.ctx, blockLine(c.block, 0, 11));
    decodeTemperatureLine(f.ctx, blockLine(c.block, c.cells - 1, 255));
    EXPECT_EQ(table[0], 11);
    EXPECT_EQ(table[c.cells - 1], 255);
    EXPECT_EQ(f.temperature.steps, 2);
    EXPECT_EQ(f.view.steps, 0);

    decodeTemperatureLine(f.ctx, blockLine(c.block, c.cells, 9));
    // Yields for example "T200x009": the index field holds an 'x', so the line is not a number
    // line.
    decodeTemperatureLine(f.ctx, QStringLiteral("T%1%2").arg(QChar(c.block)).arg("00x009"));
    EXPECT_EQ(f.temperature.steps, 2);
}

// Block '2' has 72 sensor cells, '3' 672 week times, '4' 336 setpoints and '5' 82 LED identifiers
// and valves.
INSTANTIATE_TEST_SUITE_P(Table, TemperatureBlocks,
                         ::testing::Values(BlockCase{'2', &ModuleStore::TempSensorIds, 72},
                                           BlockCase{'3', &ModuleStore::TempWeekTimes, 672},
                                           BlockCase{'4', &ModuleStore::TempWeekSetpoints, 336},
                                           BlockCase{'5', &ModuleStore::TempLedIdsAndValves, 82}));

// The header has four cells, so index 4 is outside it: the view is not touched and the changed
// flag stays set.
TEST(TemperatureDecoder, HeaderIndexOutsideTheHeaderIsIgnored)
{
    DecoderFixture f;
    f.begin(ModuleType::Temperature, "T80000");
    f.store.changed.TempHeaderChanged = 1;
    decodeTemperatureLine(f.ctx, blockLine('1', 4, 1));
    EXPECT_FALSE(f.view.touched());
    EXPECT_EQ(f.store.changed.TempHeaderChanged, 1);
}

// The ids-and-valves read is 64 sensor lines followed by all 82 LED lines; the ids page opens only
// after the 82nd LED line, and the loop checks that before every one of them.
TEST(TemperatureDecoder, IdsAndValvesBlockArrivesWhole)
{
    DecoderFixture f;
    f.begin(ModuleType::Temperature, "T81000");
    f.store.loaded.IdsAndValvesLoaded = 1;  // set by the block button when it asked
    f.store.changed.IdsAndValvesChanged = 1;
    for (int i = 0; i < 64; ++i) decodeTemperatureLine(f.ctx, blockLine('2', i, i));
    for (int i = 0; i < 82; ++i) {
        EXPECT_FALSE(f.temperature.idsPage) << i;
        decodeTemperatureLine(f.ctx, blockLine('5', i, 100 + i));
    }
    EXPECT_EQ(f.store.TempSensorIds[63], 63);
    EXPECT_EQ(f.store.TempLedIdsAndValves[81], 181);
    // 64 sensor steps plus 82 LED steps give 146.
    EXPECT_EQ(f.temperature.steps, 146);
    EXPECT_TRUE(f.temperature.idsPage);
    EXPECT_FALSE(f.temperature.weekPage);
    EXPECT_EQ(f.temperature.status, "Edit mode");
    EXPECT_TRUE(f.temperature.progressHidden);
    EXPECT_EQ(f.store.changed.IdsAndValvesChanged, 0);
    EXPECT_EQ(f.store.loaded.IdsAndValvesLoaded, 1);
    // A block read reports only to the temperature window, so the main window's status and
    // controls stay as they were.
    EXPECT_TRUE(f.view.status.isEmpty()) << "the main window's status is left alone";
    EXPECT_TRUE(f.view.enabled.empty());
    // A complete block queues no message, so running the deferred jobs shows nothing.
    f.runDeferred();
    EXPECT_TRUE(f.view.messages.isEmpty());
}

// Cell 300 of the week times never arrives as a valid line, so the block is incomplete: the page
// still opens, but the loaded flag is cleared and one message is shown.
TEST(TemperatureDecoder, WeekProgramWithAMissingLineIsNotLoaded)
{
    DecoderFixture f;
    f.begin(ModuleType::Temperature, "T82000");
    f.store.loaded.WeekProgramLoaded = 1;
    for (int i = 0; i < 672; ++i)
        if (i != 300) decodeTemperatureLine(f.ctx, blockLine('3', i, 1));
    // "T3300xx1" has index 300 but no three-digit value, so it is dropped.
    decodeTemperatureLine(f.ctx, QStringLiteral("T3300xx1"));  // the garbled line for cell 300
    for (int i = 0; i < 336; ++i) decodeTemperatureLine(f.ctx, blockLine('4', i, 20));
    EXPECT_TRUE(f.temperature.weekPage);
    EXPECT_FALSE(f.temperature.idsPage);
    EXPECT_EQ(f.store.loaded.WeekProgramLoaded, 0);
    // The message is queued as a deferred job and not shown from inside the decode call.
    EXPECT_TRUE(f.view.messages.isEmpty()) << "the message waits until the line is handled";
    f.runDeferred();
    EXPECT_EQ(f.view.messages.size(), 1);
}

// Under a block read ("T81000") index 66 is a plain table cell and no room label is made.
TEST(TemperatureDecoder, SensorLineOutsideALiveReadingIsStored)
{
    DecoderFixture f;
    f.begin(ModuleType::Temperature, "T81000");
    decodeTemperatureLine(f.ctx, blockLine('2', 66, 99));
    EXPECT_EQ(f.store.TempSensorIds[66], 99);
    EXPECT_TRUE(f.temperature.rooms.empty());
}

// Under "T83000" sensor indices 64 to 71 are rooms 1 to 8. Combo36 holds the room count (here 2),
// so room 3 and later read "---". Room 8 closes the live view and ends the block.
TEST(TemperatureDecoder, LiveReadingFillsTheRoomsAndEndsAtRoom8)
{
    DecoderFixture f;
    f.begin(ModuleType::Temperature, "T83000");
    f.view.texts[MainControl::Combo36] = "2";
    // Index 64 is room 1, and value 21 gives "Ruimte 1 = 21°C"; the first reading also hides the
    // wait indicator.
    decodeTemperatureLine(f.ctx, blockLine('2', 64, 21));
    EXPECT_TRUE(f.temperature.waitHidden);
    EXPECT_EQ(f.temperature.rooms[1], QString::fromUtf8("Ruimte 1 = 21°C"));
    decodeTemperatureLine(f.ctx, blockLine('2', 65, 98));
    decodeTemperatureLine(f.ctx, blockLine('2', 66, 99));
    // Value 98 gives the text for a sensor identifier that is wrong or not found.
    EXPECT_EQ(f.temperature.rooms[2], "Ruimte 2 : ID nr. van Tempsensor niet juist of niet gevonden !");
    EXPECT_EQ(f.temperature.rooms[3], "---");
    // Room 3 is not the last room, so the view stays open and the block has not ended.
    EXPECT_FALSE(f.temperature.liveClose);
    EXPECT_FALSE(f.transfer.blockEnded);
    for (int i = 67; i <= 71; ++i) decodeTemperatureLine(f.ctx, blockLine('2', i, 20));
    EXPECT_EQ(f.temperature.rooms[8], "---");
    EXPECT_TRUE(f.temperature.liveClose);
    EXPECT_TRUE(f.transfer.blockEnded);
    EXPECT_EQ(f.temperature.status, "Actuele temperaturen");
    EXPECT_TRUE(f.temperature.progressHidden);
    // One temperature-window step for each of the eight readings.
    EXPECT_EQ(f.temperature.steps, 8);
    for (int i = 0; i < 72; ++i) EXPECT_TRUE(f.store.TempSensorIds[i].isEmpty()) << "a reading stores nothing";
}

// Indices 63 and 72 lie outside the room range 64 to 71: no label is written, but the reading
// still finishes the live view, here with the French status.
TEST(TemperatureDecoder, ReadingOutsideTheRoomsFinishesWithoutALabel)
{
    for (int index : {63, 72}) {
        DecoderFixture f;
        f.begin(ModuleType::Temperature, "T83000", 2);
        f.view.texts[MainControl::Combo36] = "8";
        decodeTemperatureLine(f.ctx, blockLine('2', index, 20));
        EXPECT_TRUE(f.temperature.rooms.empty());
        EXPECT_TRUE(f.temperature.liveClose);
        EXPECT_EQ(f.temperature.status, QString::fromUtf8("Températures actuelles"));
    }
}

// With Combo36 empty the room count comes from header cell 1, which is 1 here, so room 2 already
// reads "---".
TEST(TemperatureDecoder, RoomCountListWithoutANumberFallsBackOnTheHeader)
{
    DecoderFixture f;
    f.begin(ModuleType::Temperature, "T83000");
    f.store.TempHeader.set(1, Cell(1));
    f.view.texts[MainControl::Combo36] = "";
    decodeTemperatureLine(f.ctx, blockLine('2', 64, 20));
    decodeTemperatureLine(f.ctx, blockLine('2', 65, 20));
    EXPECT_EQ(f.temperature.rooms[1], QString::fromUtf8("Ruimte 1 = 20°C"));
    EXPECT_EQ(f.temperature.rooms[2], "---");
}

// A language code, a room number, a reading value and the expected label, used with a fixed room
// count of 8.
struct ReadingText {
    int language;
    int room;
    int value;
    const char* text;
};

class LiveReadingTexts : public ::testing::TestWithParam<ReadingText> {};

// Calls liveReadingText with language, room, value and a room count of 8, so every room in the
// table counts as present.
TEST_P(LiveReadingTexts, TextOfAReading)
{
    const ReadingText c = GetParam();
    EXPECT_EQ(temperature::liveReadingText(c.language, c.room, c.value, 8), QString::fromUtf8(c.text));
}

// Value 99 gives a long negative-temperature text for room 1 and "Neg !!" for the other rooms.
// Values 98, 97 and 96 name a sensor, LED or both not found. The other values shown, 0, 21 and 95,
// give "= N°C".
INSTANTIATE_TEST_SUITE_P(
    BothLanguages, LiveReadingTexts,
    ::testing::Values(ReadingText{1, 1, 99, "Ruimte 1 : Negatieve temperatuur !!"},
                      ReadingText{2, 1, 99, "Pièce 1 : Température négative !!"},
                      ReadingText{1, 2, 99, "Ruimte 2 : Neg !!"}, ReadingText{2, 8, 99, "Pièce 8 : Neg !!"},
                      ReadingText{1, 1, 98, "Ruimte 1 : ID nr. van Tempsensor niet juist of niet gevonden !"},
                      ReadingText{2, 1, 98, "Pièce 1 : Nr. ID du capt. de temp pas correct ou pas trouvé !"},
                      ReadingText{1, 2, 97, "Ruimte 2 : ID nr. van Led niet juist of niet gevonden !"},
                      ReadingText{2, 3, 97, "Pièce 3 : Nr. ID du Led pas correct ou pas trouvé !"},
                      ReadingText{1, 4, 96, "Ruimte 4 : ID nr. van Tempsensor EN Led niet juist of niet gevonden !"},
                      ReadingText{2, 5, 96, "Pièce 5 : Nr. ID du capt. de temp ET Led pas correct ou pas trouvé !"},
                      ReadingText{1, 1, 0, "Ruimte 1 = 0°C"}, ReadingText{1, 1, 21, "Ruimte 1 = 21°C"},
                      ReadingText{2, 6, 95, "Pièce 6 = 95°C"}));

// A room beyond the count reads "---" whatever its value, a count of 0 dashes every room, and a
// room equal to the count still gets its reading.
TEST(LiveReadingTexts, BeyondTheRoomCountAlwaysDashes)
{
    EXPECT_EQ(temperature::liveReadingText(1, 3, 99, 2), "---");
    EXPECT_EQ(temperature::liveReadingText(2, 1, 21, 0), "---");
    EXPECT_EQ(temperature::liveReadingText(1, 2, 21, 2), QString::fromUtf8("Ruimte 2 = 21°C"));
}

}  // namespace
