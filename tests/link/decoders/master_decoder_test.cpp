/*
 * Tests decodeMasterLine and installation::typeName. Under the main-image commands, cells 0 to 163
 * fill ModuleImage and cell 163 finishes the panel. Under the three block commands, cells 0 to 999
 * fill MoodImage, TimeProgramTable or LightProgramTable, and cell 999 ends the block. The scan
 * command redraws the installation grid, and the clock, light-sensor, line-status and button
 * commands feed the diagnostics sink. Clock lines are told apart by transfer.decodedLines, which
 * each test sets by hand before each call.
 */
#include "link/decoders/Decoders.h"
#include "link/decoders/InstallationGridText.h"
#include "link/decoders/RecordingLinkView.h"
#include "link/image/ModuleType.h"

#include <gtest/gtest.h>

using namespace decoders;

namespace {

// These are the buttons the master panel enables once a load or block finishes.
const MainControl kMasterButtons[] = {MainControl::Command7,  MainControl::Command8,  MainControl::Command9,
                                      MainControl::Command10, MainControl::Command11, MainControl::Command12,
                                      MainControl::Command20};

TEST(MasterDecoder, MainImageLoad)
{
    // Both commands load the main image in the same way.
    for (const char* command : {"T80000", "T70000"}) {
        DecoderFixture f;
        f.begin(ModuleType::Master, command);
        // All four changed flags start at 1 so the test can see the finished load clear each of
        // them.
        f.store.changed = BlockChangedFlags{1, 1, 1, 1};
        for (int i = 0; i <= 163; ++i) {
            // Cell 163 carries version 12, shown as "1.2". Every other cell carries its own index,
            // so cell 150 holds 150.
            decodeMasterLine(f.ctx, dataLine(i, i == 163 ? 12 : i));
            if (i < 163) {
                ASSERT_TRUE(f.view.enabled.empty()) << i;
            }
        }
        EXPECT_EQ(f.store.ModuleImage[150], 150);
        EXPECT_EQ(f.view.steps, 164);
        EXPECT_EQ(f.view.texts[MainControl::Label5], "Versie: 1.2");
        EXPECT_TRUE(f.view.visible[MainControl::Label5]);
        for (MainControl c : kMasterButtons) EXPECT_TRUE(f.view.isEnabled(c));
        EXPECT_FALSE(f.view.enabled.count(MainControl::Combo2)) << "the master has no address list";
        EXPECT_TRUE(f.view.progressHidden);
        EXPECT_EQ(f.view.status, "Edit mode");
        EXPECT_EQ(f.store.changed.ModuleImageChanged, 0);
        EXPECT_EQ(f.store.changed.MoodsChanged, 0);
        EXPECT_EQ(f.store.changed.TimeProgramsChanged, 0);
        EXPECT_EQ(f.store.changed.LightProgramsChanged, 0);
        EXPECT_TRUE(f.store.ModuleVersion.isEmpty()) << "the master's version is not kept";
    }
}

TEST(MasterDecoder, FrenchAndOneDigitVersion)
{
    DecoderFixture f;
    f.begin(ModuleType::Master, "T80000", 2);
    // Language 2 with a one-digit version: 7 shows as "Version: 7.7".
    decodeMasterLine(f.ctx, dataLine(163, 7));
    EXPECT_EQ(f.view.texts[MainControl::Label5], "Version: 7.7");
}

struct BlockCase {
    const char* command;
    Table ModuleStore::*table;
};

class MasterBlocks : public ::testing::TestWithParam<BlockCase> {};

TEST_P(MasterBlocks, EveryCellLandsAndNoEditorOpensFromTheDecoder)
{
    const BlockCase c = GetParam();
    DecoderFixture f;
    f.begin(ModuleType::Master, c.command);
    Table& table = f.store.*(c.table);
    // The values (i*13)%1000 differ from cell to cell, so a line stored at the wrong index would
    // be caught.
    for (int i = 0; i < 999; ++i) decodeMasterLine(f.ctx, dataLine(i, (i * 13) % 1000));
    EXPECT_TRUE(f.view.enabled.empty()) << "cell 998 changes only the table and the bar";
    EXPECT_FALSE(f.transfer.blockEnded);
    // Cell 999 ends the block: the buttons are enabled, the bar is hidden, and the block is ended
    // with its arrival whole.
    decodeMasterLine(f.ctx, dataLine(999, 42));
    for (int i = 0; i < 999; ++i) ASSERT_EQ(table[i], (i * 13) % 1000) << i;
    EXPECT_EQ(table[999], 42);
    EXPECT_EQ(f.view.steps, 1000);
    for (MainControl m : kMasterButtons) EXPECT_TRUE(f.view.isEnabled(m));
    EXPECT_TRUE(f.view.progressHidden);
    EXPECT_EQ(f.view.status, "Edit mode");
    EXPECT_TRUE(f.transfer.blockEnded);
    EXPECT_TRUE(f.transfer.arrival.whole());
    // The deferred work after a block opens no mood, time or light editor and leaves ModuleImage
    // empty.
    f.runDeferred();
    EXPECT_TRUE(f.view.moodEditors.empty());
    EXPECT_TRUE(f.view.timeEditors.empty());
    EXPECT_TRUE(f.view.lightEditors.empty());
    EXPECT_TRUE(f.store.ModuleImage[0].isEmpty());

    decodeMasterLine(f.ctx, dataLine(1000, 1));  // no such cell: character 2 is not read, 000 is cell 0
    EXPECT_EQ(table[0], 1);
    // An x in the address field makes the line ignored, so cell 0 keeps the 1 written just before.
    decodeMasterLine(f.ctx, "T0x00001");
    EXPECT_EQ(table[0], 1);
}

INSTANTIATE_TEST_SUITE_P(Blocks, MasterBlocks,
                         ::testing::Values(BlockCase{"T81000", &ModuleStore::MoodImage},
                                           BlockCase{"T82000", &ModuleStore::TimeProgramTable},
                                           BlockCase{"T83000", &ModuleStore::LightProgramTable}));

TEST(MasterDecoder, ScanRedrawsTheGridFromTheTypeCells)
{
    DecoderFixture f;
    f.begin(ModuleType::Master, "T80400");
    // Cells 123 to 140 hold one letter code per grid row: 65, 67 and 82 show as A, C and R. The
    // remaining letter cells get 42, and rows 3 to 17 come out cleared.
    const int letters[] = {65, 67, 82, 42};
    for (int i = 0; i < 4; ++i) decodeMasterLine(f.ctx, dataLine(123 + i, letters[i]));
    for (int i = 4; i < 18; ++i) decodeMasterLine(f.ctx, dataLine(123 + i, 42));
    EXPECT_TRUE(f.view.grids.empty()) << "letter lines alone do not redraw";
    const int types[] = {0, 9, 11};
    // Cells 141 to 143 are type cells, and each one redraws the grid, giving three grids. Type 0
    // is named "Relaismodule", 11 is "Lumora module", and 9 leaves the column's name unset.
    for (int i = 0; i < 3; ++i) decodeMasterLine(f.ctx, dataLine(141 + i, types[i]));
    ASSERT_EQ(f.view.grids.size(), 3u);
    const InstallationGrid& g = f.view.grids.back();
    EXPECT_EQ(g[0].number, "1");
    EXPECT_EQ(g[0].letter, "A");
    EXPECT_EQ(g[0].typeName, QString("Relaismodule"));
    EXPECT_EQ(g[1].letter, "C");
    EXPECT_FALSE(g[1].typeName.has_value()) << "type 9 keeps what the column had";
    EXPECT_EQ(g[2].letter, "R");
    EXPECT_EQ(g[2].typeName, QString("Lumora module"));
    for (int r = 3; r < 18; ++r) EXPECT_TRUE(g[static_cast<std::size_t>(r)].cleared) << r;
    EXPECT_EQ(f.store.ModuleImage[124], 67);
    EXPECT_EQ(f.view.steps, 0) << "the scan leaves the bar alone";
    EXPECT_TRUE(f.view.enabled.empty());

    // Cell 164 is past ModuleImage, so no fourth redraw happens.
    decodeMasterLine(f.ctx, dataLine(164, 1));
    EXPECT_EQ(f.view.grids.size(), 3u) << "no cell 164";
}

TEST(InstallationGridText, TypeNamesInBothLanguages)
{
    // The first argument is the language and the second is the type. Type 10 has no name.
    EXPECT_EQ(installation::typeName(1, 1), QString("Dimmodule"));
    EXPECT_EQ(installation::typeName(2, 1), QString("Module dim"));
    EXPECT_EQ(installation::typeName(2, 2), QString::fromUtf8("Module température"));
    EXPECT_EQ(installation::typeName(2, 3), QString("LCD-TOUCH"));
    EXPECT_EQ(installation::typeName(2, 8), QString("Module I.R."));
    EXPECT_FALSE(installation::typeName(1, 10).has_value());
}

TEST(MasterDecoder, ClockLinesToldApartByTheirOrder)
{
    DecoderFixture f;
    f.begin(ModuleType::Master, "T80300");
    // The first line carries the time as HHMM. The second carries the date as DDMMYY, one skipped
    // character and the weekday digit, with the year shown with 20 in front. The third line
    // changes no field.
    f.transfer.decodedLines = 1;
    decodeMasterLine(f.ctx, "T1405");
    EXPECT_EQ(f.diag.time, "14:05");
    f.transfer.decodedLines = 2;
    decodeMasterLine(f.ctx, "T241209x5");
    EXPECT_EQ(f.diag.date, "24-12-2009");
    EXPECT_EQ(f.diag.weekday, "5");
    f.transfer.decodedLines = 3;
    decodeMasterLine(f.ctx, "T0000");
    EXPECT_EQ(f.diag.time, "14:05");
    // Every clock line steps diagnostics, the third included.
    EXPECT_EQ(f.diag.steps, 3);
}

TEST(MasterDecoder, ShortClockLinesAreIgnored)
{
    DecoderFixture f;
    f.begin(ModuleType::Master, "T80300");
    f.transfer.decodedLines = 1;
    // "T14" lacks the four time digits and "T241209x" lacks the weekday, so neither is shown.
    decodeMasterLine(f.ctx, "T14");
    f.transfer.decodedLines = 2;
    decodeMasterLine(f.ctx, "T241209x");
    EXPECT_TRUE(f.diag.time.isEmpty());
    EXPECT_TRUE(f.diag.date.isEmpty());
}

TEST(MasterDecoder, LightSensorLineStatusAndButtons)
{
    DecoderFixture f;
    f.begin(ModuleType::Master, "T80500");
    // The light line's text after T is shown as it is, and the bare "T" is neither shown nor
    // counted.
    decodeMasterLine(f.ctx, "T4x");
    decodeMasterLine(f.ctx, "T");
    EXPECT_EQ(f.diag.light, QStringList{"4x"});
    EXPECT_EQ(f.diag.steps, 1);

    f.begin(ModuleType::Master, "T80100");
    // The five digits minus 10000 give the level: 09875 becomes -125.
    decodeMasterLine(f.ctx, "T09875");
    EXPECT_EQ(f.diag.lineLevels, std::vector<int>{-125});

    f.begin(ModuleType::Master, "T80200", 2);
    // The two digits are the button index, shown plus one (05 becomes 6), with the fixture clock's
    // time and French labels.
    decodeMasterLine(f.ctx, "T05");
    EXPECT_EQ(f.diag.history, QStringList{"Temps: 14:03:27  Bouton: 6"});
    // A button event leaves the main panel's bar alone.
    EXPECT_TRUE(f.view.steps == 0);
}

}  // namespace
