/*
 * Tests decodeDisplayLine through a DecoderFixture, whose begin sets the module kind, the current
 * transfer command and, optionally, the language. Each test feeds lines built by dataLine(address,
 * value) and checks the store tables, the recording view, the page and weekday windows and the
 * transfer flags. Addresses 1000 and 1001 fill DisplayHeader and finish the main panel. Addresses
 * 2000 to 3029 and 4000 to 5029 fill the two display images, and their cell 1019 finishes the page
 * window. Addresses 6000 to 6020 fill the weekday names. Lines that map to no table, or are
 * malformed, change nothing.
 */
#include "link/decoders/Decoders.h"
#include "link/decoders/RecordingLinkView.h"
#include "link/image/ModuleType.h"

#include <gtest/gtest.h>

using namespace decoders;

namespace {

TEST(DisplayDecoder, HeaderLoad)
{
    // Both languages run the same sequence, and only Label34 differs: language 1 gives "Versie",
    // language 2 gives "Version".
    for (int language : {1, 2}) {
        DecoderFixture f;
        f.begin(ModuleType::Display, "T80000", language);
        decodeDisplayLine(f.ctx, dataLine(1000, 65));
        EXPECT_EQ(f.view.steps, 1);
        EXPECT_TRUE(f.view.enabled.empty()) << "cell 0 alone changes nothing but the bar";
        // Address 1001 ends the header. Its value 12 is shown as version "1.2", one digit on each
        // side of the dot, and cell 0's value 65 is shown as "A" in Combo35.
        decodeDisplayLine(f.ctx, dataLine(1001, 12));
        EXPECT_EQ(f.store.DisplayHeader[0], 65);
        EXPECT_EQ(f.store.DisplayHeader[1], 12);
        EXPECT_EQ(f.view.texts[MainControl::Combo35], "A");
        EXPECT_TRUE(f.view.isEnabled(MainControl::Combo35));
        EXPECT_EQ(f.view.texts[MainControl::Label34], language == 1 ? "Versie: 1.2" : "Version: 1.2");
        EXPECT_TRUE(f.view.isEnabled(MainControl::Command38));
        EXPECT_TRUE(f.view.isEnabled(MainControl::Command39));
        EXPECT_FALSE(f.view.enabled.count(MainControl::Command40)) << "Command40 keeps its state";
        EXPECT_TRUE(f.view.progressHidden);
        EXPECT_EQ(f.view.status, "Edit mode");
        EXPECT_TRUE(f.transfer.blockEnded);
    }
}

TEST(DisplayDecoder, OneDigitVersion)
{
    DecoderFixture f;
    f.begin(ModuleType::Display, "T80000");
    // A one-digit version value repeats its digit, so 8 shows as "8.8".
    decodeDisplayLine(f.ctx, dataLine(1001, 8));
    EXPECT_EQ(f.view.texts[MainControl::Label34], "Versie: 8.8");
}

// The image's first address, the store table it fills, the transfer command in force and the
// loaded flag that is preset before the lines arrive.
struct PageCase {
    int offset;
    Table ModuleStore::*table;
    const char* command;
    int BlockLoadedFlags::*flag;
};

class DisplayPages : public ::testing::TestWithParam<PageCase> {};

TEST_P(DisplayPages, WholeBlockFillsItsTableAndUnlocksThePageWindow)
{
    const PageCase c = GetParam();
    DecoderFixture f;
    f.begin(ModuleType::Display, c.command);
    // The flag is preset to 1 so the test can see that a complete block keeps it, unlike the
    // incomplete block further down, which clears it.
    f.store.loaded.*(c.flag) = 1;
    Table& table = f.store.*(c.table);
    // Cell 1019 is the cell that finishes the window, so the assertion before each line checks
    // that no finish came earlier.
    for (int cell = 0; cell <= 1019; ++cell) {
        ASSERT_TRUE(f.pages.finishes.empty()) << cell;
        // Both second characters of a block address its cells ("2"/"3", "4"/"5").
        decodeDisplayLine(f.ctx, dataLine(c.offset + cell, cell % 256));
    }
    EXPECT_EQ(table[0], 0);
    EXPECT_EQ(table[1000], 1000 % 256);
    EXPECT_EQ(table[1019], 1019 % 256);
    // Each page line steps the page window's bar once, so 1020 lines give 1020 steps.
    EXPECT_EQ(f.pages.steps, 1020);
    EXPECT_EQ(f.view.steps, 0) << "page lines step the page window's bar";
    ASSERT_EQ(f.pages.finishes.size(), 1u);
    const DisplayPagesFinish& fin = f.pages.finishes[0];
    EXPECT_EQ(fin.frameCaption, "Hoofdscherm");
    // Language 1 is the default here, so the finish carries Dutch captions and six page names.
    EXPECT_EQ(fin.pages, (QStringList{"Scherm 1", "Scherm 2", "Scherm 3", "Scherm 4", "Scherm 5", "Scherm 6"}));
    EXPECT_EQ(fin.currentPage, "Scherm 1");
    EXPECT_EQ(fin.scrollCaption, "Scroll");
    EXPECT_EQ(f.view.status, "Edit mode");
    EXPECT_TRUE(f.view.enabled.empty()) << "the block buttons wait for the window to close";
    EXPECT_EQ(f.store.loaded.*(c.flag), 1);

    // Cells 1020..1029 are stored without a second finish; 1030 has no cell.
    decodeDisplayLine(f.ctx, dataLine(c.offset + 1025, 7));
    EXPECT_EQ(table[1025], 7);
    EXPECT_EQ(f.pages.finishes.size(), 1u);
    // Offsets 1030 and 1999 map to no cell, so the step count rises only by the one line at 1025,
    // from 1020 to 1021.
    decodeDisplayLine(f.ctx, dataLine(c.offset + 1030, 7));
    decodeDisplayLine(f.ctx, dataLine(c.offset + 1999, 7));
    EXPECT_EQ(f.pages.steps, 1021);
}

INSTANTIATE_TEST_SUITE_P(
    Displays, DisplayPages,
    ::testing::Values(PageCase{2000, &ModuleStore::DisplayImage1, "T81000", &BlockLoadedFlags::DisplayNr1Loaded},
                      PageCase{4000, &ModuleStore::DisplayImage2, "T83000", &BlockLoadedFlags::DisplayNr2Loaded}));

// Address 3019 alone, cell 1019 of DisplayImage1, still finishes the window. The block is
// incomplete, so the loaded flag drops to 0, and one message reaches the view once the deferred
// work runs. Language 2 gives the French captions.
TEST(DisplayDecoder, LastPageCellFinishesEvenWhenEarlierOnesAreMissingButTheBlockIsNotLoaded)
{
    DecoderFixture f;
    f.begin(ModuleType::Display, "T81000", 2);
    f.store.loaded.DisplayNr1Loaded = 1;
    decodeDisplayLine(f.ctx, dataLine(3019, 5));
    ASSERT_EQ(f.pages.finishes.size(), 1u);
    EXPECT_EQ(f.pages.finishes[0].frameCaption, "Ecran principale");
    EXPECT_EQ(f.pages.finishes[0].currentPage, "Ecran 1");
    EXPECT_EQ(f.pages.finishes[0].pages.last(), "Ecran 6");
    EXPECT_EQ(f.store.loaded.DisplayNr1Loaded, 0);
    f.runDeferred();
    EXPECT_EQ(f.view.messages.size(), 1);
}

TEST(DisplayDecoder, Display2LineGoesToTheSecondTable)
{
    DecoderFixture f;
    f.begin(ModuleType::Display, "T83000");
    // Address 5019 is cell 1019 of the second image. It finishes the window while the first image
    // stays empty.
    decodeDisplayLine(f.ctx, dataLine(5019, 33));
    EXPECT_EQ(f.store.DisplayImage2[1019], 33);
    EXPECT_TRUE(f.store.DisplayImage1[1019].isEmpty());
    EXPECT_EQ(f.pages.finishes.size(), 1u);
}

TEST(DisplayDecoder, WeekdayNamesFillTheWindow)
{
    DecoderFixture f;
    f.begin(ModuleType::Display, "T85000");
    f.store.loaded.WeekdayNamesLoaded = 1;
    // These are 21 characters, three per day for seven days, each sent as its character code, so
    // cell 0 holds 90.
    const char* names = "ZONMAADINWOEDONVRIZAT";
    for (int c = 0; c < 21; ++c) {
        ASSERT_TRUE(f.weekdays.finishes.empty());
        decodeDisplayLine(f.ctx, dataLine(6000 + c, names[c]));
    }
    EXPECT_EQ(f.store.WeekdayNameImage[0], 90);
    EXPECT_EQ(f.view.steps, 21);
    ASSERT_EQ(f.weekdays.finishes.size(), 1u);
    const auto& days = f.weekdays.finishes[0];
    EXPECT_EQ(days[0], "ZON");
    EXPECT_EQ(days[6], "ZAT");
    EXPECT_TRUE(f.view.progressHidden);
    EXPECT_EQ(f.view.status, "Edit mode");
    EXPECT_EQ(f.store.loaded.WeekdayNamesLoaded, 1);
    // Address 6021 lies past the 21 weekday cells, so the bar stays at 21.
    decodeDisplayLine(f.ctx, dataLine(6021, 65));
    EXPECT_EQ(f.view.steps, 21);
}

TEST(DisplayDecoder, LinesOfNoTableChangeNothing)
{
    // Lines starting with 0, 7, 8, 9 or A address no display table. The rest are too short, carry
    // a non-digit in the address or value, or point at 1002, past the two header cells.
    for (const char* line : {"T0000065", "T7000065", "T8000065", "T9000065", "TA000065", "T", "", "T100", "T1000x65",
                             "T2x00065", "T1002065"}) {
        DecoderFixture f;
        f.begin(ModuleType::Display, "T80000");
        decodeDisplayLine(f.ctx, QString::fromLatin1(line));
        EXPECT_FALSE(f.view.touched()) << line;
        EXPECT_EQ(f.pages.steps, 0) << line;
        EXPECT_TRUE(f.store.DisplayHeader[0].isEmpty()) << line;
        EXPECT_TRUE(f.store.DisplayImage1[0].isEmpty()) << line;
    }
}

TEST(DisplayDecoder, PageLinesWithoutAnOpenWindowStillStore)
{
    DecoderFixture f;
    // With no page window open, the line still lands in the table and the status still reads "Edit
    // mode".
    f.view.pages = nullptr;
    f.begin(ModuleType::Display, "T81000");
    decodeDisplayLine(f.ctx, dataLine(3019, 1));
    EXPECT_EQ(f.store.DisplayImage1[1019], 1);
    EXPECT_EQ(f.view.status, "Edit mode");
}

}  // namespace
