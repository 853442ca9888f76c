/*
 * Tests for decodeAlarmLine using the recording fixture, one command at a time. They cover the
 * image load, which stores cells and completes on cell 292, the line status and button tests, the
 * old detector test, and the levels test. For a detector, the first line takes its settings, and
 * later lines do so again only once its state cell is reset. Malformed lines and detector indices
 * outside the twelve are checked to leave both the view and the store untouched.
 */
#include "link/decoders/Decoders.h"
#include "link/decoders/RecordingLinkView.h"
#include "link/image/ModuleType.h"

#include <gtest/gtest.h>

using namespace decoders;

namespace {

// The rest and triggered colours the decoder gives detector states; the same values as
// diagnostics::detectorStateColour(0) and (1).
const QColor kRest(0xC0, 0xFF, 0xC0);
const QColor kTriggered(0xFF, 0x80, 0x80);

TEST(AlarmDecoder, LoadEndsAtCell292)
{
    DecoderFixture f;
    f.begin(ModuleType::Alarm, "T80000");
    // Feeds cells 0 to 292. The enabled map must stay empty until the last cell, so nothing
    // becomes usable before the load is complete.
    for (int i = 0; i <= 292; ++i) {
        // Most cells get their index modulo 100, so cell 200 stores 0 and cell 292 stores 92.
        int value = i % 100;
        // Three cells get chosen values, whose effects the final asserts check. Cell 148 yields
        // the version caption "6.5", and cell 123 yields the Combo4 text "12".
        if (i == 121) value = 67;
        if (i == 123) value = 12;
        if (i == 148) value = 65;
        decodeAlarmLine(f.ctx, dataLine(i, value));
        if (i < 292) {
            ASSERT_TRUE(f.view.enabled.empty()) << i;
        }
    }
    EXPECT_EQ(f.store.AlarmImage[200], 0);
    EXPECT_EQ(f.store.AlarmImage[292], 92);
    EXPECT_TRUE(f.store.AlarmImage[293].isEmpty());
    // One progress step per line, cells 0 to 292 inclusive.
    EXPECT_EQ(f.view.steps, 293);
    EXPECT_EQ(f.view.texts[MainControl::Combo5], "C");
    EXPECT_EQ(f.view.texts[MainControl::Combo4], "12");
    EXPECT_TRUE(f.view.isEnabled(MainControl::Combo4));
    EXPECT_TRUE(f.view.isEnabled(MainControl::Combo5));
    EXPECT_EQ(f.view.texts[MainControl::Label3], "Versie: 6.5");
    for (MainControl c : {MainControl::Command14, MainControl::Command13, MainControl::Command4, MainControl::Command3})
        EXPECT_TRUE(f.view.isEnabled(c));
    EXPECT_TRUE(f.view.progressHidden);
    EXPECT_EQ(f.view.status, "Edit mode");

    // Cell 293 is stored and triggers nothing more; 294 has no cell.
    f.view.enabled.clear();
    decodeAlarmLine(f.ctx, dataLine(293, 7));
    EXPECT_EQ(f.store.AlarmImage[293], 7);
    EXPECT_TRUE(f.view.enabled.empty());
    decodeAlarmLine(f.ctx, dataLine(294, 7));
    EXPECT_EQ(f.view.steps, 294);
}

TEST(AlarmDecoder, Cell292CompletesEvenWhenEarlierCellsNeverCame)
{
    DecoderFixture f;
    f.begin(ModuleType::Alarm, "T80000", 2);
    // Only the version cell is preset. Cell 292 alone is enough to finish, and language 2 gives
    // "Version".
    f.store.AlarmImage.set(148, Cell(65));
    decodeAlarmLine(f.ctx, dataLine(292, 0));
    EXPECT_EQ(f.view.texts[MainControl::Label3], "Version: 6.5");
    EXPECT_EQ(f.view.status, "Edit mode");
}

TEST(AlarmDecoder, MalformedDataLinesAreIgnored)
{
    // Each line misses the eight-character "T" + seven-digit form: it is too short, or it holds a
    // letter, a space or a minus.
    for (const char* line : {"", "T02", "T0292", "T029207", "T02920x7", "T02920 7", "T0-92007"}) {
        // A fresh fixture for each line, so one line's effects cannot mask another's.
        DecoderFixture f;
        f.begin(ModuleType::Alarm, "T80000");
        decodeAlarmLine(f.ctx, QString::fromLatin1(line));
        EXPECT_FALSE(f.view.touched()) << line;
        EXPECT_TRUE(f.store.AlarmImage[292].isEmpty()) << line;
    }
}

TEST(AlarmDecoder, LineStatusAndButtonEvents)
{
    DecoderFixture f;
    f.begin(ModuleType::Alarm, "T80100");
    decodeAlarmLine(f.ctx, "T10042");
    decodeAlarmLine(f.ctx, "T09990");
    // Both readings are pinned, including a negative one.
    EXPECT_EQ(f.diag.lineLevels, (std::vector<int>{42, -10}));
    f.begin(ModuleType::Alarm, "T80200");
    decodeAlarmLine(f.ctx, "T05");
    decodeAlarmLine(f.ctx, "T06");
    // Of the two button lines, only the second yields a history entry, stamped with the fixture's
    // clock.
    EXPECT_EQ(f.diag.history, QStringList{"Tijd: 14:03:27  Knop: 6"});
}

// A detector line: index, state, measured value, scaled level, range digit, condition.
QString detectorLine(const char* index, char state, const char* measured = "", const char* scaled = "",
                     const char* range = "", const char* condition = "")
{
    // The fields are joined with no separators: ("02", '1', "00123", "016", "1", "1") gives
    // "T0210012301611". The empty defaults build shorter lines.
    return QStringLiteral("T") + index + QChar(state) + measured + scaled + range + condition;
}

TEST(AlarmDecoder, FirstLevelLineOfADetectorTakesItsSettings)
{
    DecoderFixture f;
    f.begin(ModuleType::Alarm, "T80400");
    decodeAlarmLine(f.ctx, detectorLine("02", '1', "00123", "016", "1", "1"));
    // Index "02" appears as detector 3 in the observer but as slot 2 in the store.
    EXPECT_EQ(f.diag.stateCaption[3], "TRIGGER!");
    EXPECT_EQ(f.diag.stateColour[3], kTriggered);
    EXPECT_EQ(f.diag.measured[3].back(), 123);
    EXPECT_EQ(f.diag.condition[3], 1);
    EXPECT_EQ(f.diag.level[3], 160);
    EXPECT_TRUE(f.diag.listsEnabled[3]);
    EXPECT_TRUE(f.store.DetectorTestSettings[14].isText());
    // The range and condition digits are kept as text, at slot 12 + index, here 14.
    EXPECT_EQ(f.store.DetectorTestSettings[14].toText(), "11");
    // Level 160 is the scaled 16 times 10 for range 1, kept at slot 2.
    EXPECT_EQ(f.store.DetectorTestSettings[2], 160);
    EXPECT_EQ(f.store.DetectorStates[2], 1);

    // A later line for detector 3 only refreshes the state and the measured value.
    decodeAlarmLine(f.ctx, detectorLine("02", '0', "00077", "250", "2", "0"));
    EXPECT_EQ(f.diag.stateCaption[3], "Rust");
    EXPECT_EQ(f.diag.stateColour[3], kRest);
    EXPECT_EQ(f.diag.measured[3].back(), 77);
    EXPECT_EQ(f.diag.condition[3], 1);
    EXPECT_EQ(f.diag.level[3], 160);
    EXPECT_EQ(f.store.DetectorTestSettings[14].toText(), "11");
    EXPECT_EQ(f.store.DetectorTestSettings[2], 160);

    // Once the window resets the states, the settings are taken again.
    f.store.DetectorStates[2] = Cell(0);
    decodeAlarmLine(f.ctx, detectorLine("02", '0', "00077", "250", "2", "0"));
    EXPECT_EQ(f.diag.level[3], 5000);
    EXPECT_EQ(f.diag.condition[3], 0);
}

// One row of the table: the scaled level, range and condition text, then the expected level and
// list item.
struct LevelCase {
    const char* scaled;
    const char* range;
    const char* condition;
    int level;
    int item;
};

class DetectorLevels : public ::testing::TestWithParam<LevelCase> {};

// Detector "11" is shown as 12. Its level is stored at slot 11 and its code at slot 23. The code
// is range and condition read as one number, so "1" and "1" give 11.
TEST_P(DetectorLevels, LevelFromScaledLevelAndRange)
{
    const LevelCase c = GetParam();
    DecoderFixture f;
    f.begin(ModuleType::Alarm, "T80400");
    decodeAlarmLine(f.ctx, detectorLine("11", '0', "00001", c.scaled, c.range, c.condition));
    EXPECT_EQ(f.diag.level[12], c.level);
    EXPECT_EQ(f.diag.condition[12], c.item);
    EXPECT_EQ(f.store.DetectorTestSettings[11], c.level);
    EXPECT_EQ(f.store.DetectorTestSettings[23], QString("%1%2").arg(c.range, c.condition).toInt());
}

// Range 0 keeps the scaled level (75), range 1 multiplies it by 10 (16 to 160), and range 2 by 20
// (160 to 3200, 250 to 5000).
INSTANTIATE_TEST_SUITE_P(Table, DetectorLevels,
                         ::testing::Values(LevelCase{"075", "0", "0", 75, 0}, LevelCase{"016", "1", "1", 160, 1},
                                           LevelCase{"160", "2", "1", 3200, 1}, LevelCase{"250", "2", "0", 5000, 0},
                                           LevelCase{"150", "0", "1", 150, 1}));

// Under T80300 only the state caption changes, in French here; no measured value, level, condition
// or store cell is written.
TEST(AlarmDecoder, OldDetectorTestShowsOnlyTheState)
{
    DecoderFixture f;
    f.begin(ModuleType::Alarm, "T80300", 2);
    decodeAlarmLine(f.ctx, detectorLine("00", '1', "00123", "016", "1", "1"));
    EXPECT_EQ(f.diag.stateCaption[1], "Ouvert");
    EXPECT_TRUE(f.diag.measured.empty());
    EXPECT_TRUE(f.diag.level.empty());
    EXPECT_TRUE(f.diag.condition.empty());
    EXPECT_EQ(f.store.DetectorStates[0], 0);
    EXPECT_TRUE(f.store.DetectorTestSettings[0].isEmpty());
    // A line with just the index and the state still refreshes the caption.
    decodeAlarmLine(f.ctx, detectorLine("00", '0'));
    EXPECT_EQ(f.diag.stateCaption[1], "Fermé");
}

TEST(AlarmDecoder, DetectorIndexOutsideTheTwelveChangesNothing)
{
    // "12" lies past the twelve detectors 0 to 11; the other indices are too large, not digits, or
    // negative.
    for (const char* index : {"12", "99", "1x", "-1"}) {
        DecoderFixture f;
        f.begin(ModuleType::Alarm, "T80400");
        decodeAlarmLine(f.ctx, detectorLine(index, '1', "00123", "016", "1", "1"));
        EXPECT_TRUE(f.diag.stateCaption.empty()) << index;
        EXPECT_TRUE(f.diag.measured.empty()) << index;
        for (const Cell& c : f.store.DetectorStates) EXPECT_TRUE(c.isEmpty()) << index;
        for (const Cell& c : f.store.DetectorTestSettings) EXPECT_TRUE(c.isEmpty()) << index;
    }
}

TEST(AlarmDecoder, EveryStepOfADetectorLineStandsAlone)
{
    // Each part of a detector line (state, measured value, level, condition) is applied or skipped
    // on its own.
    DecoderFixture f;
    f.begin(ModuleType::Alarm, "T80400");
    // State 7 is no state; the line stops after the measured value's digits.
    decodeAlarmLine(f.ctx, "T0470012");
    EXPECT_TRUE(f.diag.stateCaption.empty());
    EXPECT_EQ(f.diag.measured[5].front(), 12);
    EXPECT_TRUE(f.diag.condition.empty());
    EXPECT_TRUE(f.diag.level.empty()) << "no range digit: the level is not met";
    EXPECT_TRUE(f.store.DetectorTestSettings[16].isEmpty());
    EXPECT_TRUE(f.diag.listsEnabled[5]);
    // The state cell is set and the lists are enabled even though no level was shown.
    EXPECT_EQ(f.store.DetectorStates[4], 1);

    // A scaled level that is no number with range 1 leaves the level alone;
    // the condition digit 5 leaves the list alone; the code text is stored.
    DecoderFixture g;
    g.begin(ModuleType::Alarm, "T80400");
    // Here the measured value "abcde" reads as 0, and the code text "15" is still stored at slot
    // 17.
    decodeAlarmLine(g.ctx, detectorLine("05", '0', "abcde", "0x6", "1", "5"));
    EXPECT_EQ(g.diag.measured[6].front(), 0);
    EXPECT_TRUE(g.diag.level.empty());
    EXPECT_TRUE(g.store.DetectorTestSettings[5].isEmpty());
    EXPECT_TRUE(g.diag.condition.empty());
    EXPECT_EQ(g.store.DetectorTestSettings[17].toText(), "15");

    // With range 0 a scaled level without digits reads as 0.
    DecoderFixture h;
    h.begin(ModuleType::Alarm, "T80400");
    // Unlike range 1 above, range 0 with the scaled level "xx5" shows a level of 0 rather than
    // skipping it.
    decodeAlarmLine(h.ctx, detectorLine("01", '0', "00001", "xx5", "0", "0"));
    EXPECT_EQ(h.diag.level[2], 0);
}

}  // namespace
