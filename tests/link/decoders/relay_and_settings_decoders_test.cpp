/*
 * Tests the relay-family decoders (Relay, DcRelay, Dimmer, Lumora) and the settings-module
 * decoders (Audio, Simulation, Ir), largely through decodeModuleLine, which returns false for
 * kinds without a decoder. Under the load command each line sets one cell of the kind's table and
 * steps the bar, and the last cell finishes the panel with the address letter, version label and
 * buttons. Under the line-status and button commands, relay lines feed the diagnostics sink
 * instead, and under the output-test command nothing reaches the image or the view. Button events
 * are limited to one per clock second across kinds.
 */
#include "link/decoders/Decoders.h"
#include "link/decoders/RecordingLinkView.h"
#include "link/image/ModuleType.h"

#include <gtest/gtest.h>

using namespace decoders;

namespace {

// Every relay-family kind fills ModuleImage the same way.
class RelayFamilyLoad : public ::testing::TestWithParam<int> {};

TEST_P(RelayFamilyLoad, EveryCellLandsAndTheLastFinishesThePanel)
{
    DecoderFixture f;
    f.begin(GetParam(), "T80000");
    for (int i = 0; i <= 163; ++i) {
        // Cell 121 gets 67, shown as "C" in Combo2, and cell 163 gets 80, shown as version "8.0".
        // Every other cell gets (i*7)%1000.
        const int value = i == 121 ? 67 : (i == 163 ? 80 : (i * 7) % 1000);
        // decodeModuleLine returns true for every relay-family kind.
        EXPECT_TRUE(decodeModuleLine(f.ctx, GetParam(), dataLine(i, value)));
        if (i < 163) {
            EXPECT_FALSE(f.view.progressHidden) << i;
            EXPECT_TRUE(f.view.enabled.empty()) << "a line before the last changes no control, " << i;
        }
    }
    for (int i = 0; i < 163; ++i)
        if (i != 121) {
            EXPECT_EQ(f.store.ModuleImage[i], (i * 7) % 1000) << i;
        }
    // Values are stored as numbers, not as text.
    EXPECT_TRUE(f.store.ModuleImage[5].isNumber());
    EXPECT_EQ(f.view.steps, 164);
    EXPECT_EQ(f.view.texts[MainControl::Combo2], "C");
    EXPECT_TRUE(f.view.isEnabled(MainControl::Combo2));
    EXPECT_EQ(f.view.texts[MainControl::Label5], "Versie: 8.0");
    EXPECT_TRUE(f.view.visible[MainControl::Label5]);
    for (MainControl c : {MainControl::Command7, MainControl::Command8, MainControl::Command9, MainControl::Command12})
        EXPECT_TRUE(f.view.isEnabled(c));
    EXPECT_TRUE(f.view.progressHidden);
    EXPECT_EQ(f.view.status, "Edit mode");
    // Only the relay family keeps the raw version value, here 80, in ModuleVersion.
    EXPECT_EQ(f.store.ModuleVersion, 80);
    EXPECT_TRUE(f.transfer.blockEnded);
}

INSTANTIATE_TEST_SUITE_P(Kinds, RelayFamilyLoad,
                         ::testing::Values(ModuleType::Relay, ModuleType::DcRelay, ModuleType::Dimmer,
                                           ModuleType::Lumora));

TEST(RelayDecoder, VersionInFrenchAndOneDigitRule)
{
    DecoderFixture f;
    f.begin(ModuleType::Relay, "T80000", 2);
    // The two-digit 80 gives "8.0", while the one-digit 8 repeats to give "8.8".
    decodeRelayLine(f.ctx, dataLine(163, 80));
    EXPECT_EQ(f.view.texts[MainControl::Label5], "Version: 8.0");
    decodeRelayLine(f.ctx, dataLine(163, 8));
    EXPECT_EQ(f.view.texts[MainControl::Label5], "Version: 8.8");
}

TEST(RelayDecoder, CharacterOneAndTwoAreNotExamined)
{
    DecoderFixture f;
    f.begin(ModuleType::Dimmer, "T80000");
    // The address comes from characters three to five and the value from six to eight, so the
    // leading "x9" is never read.
    decodeDimmerLine(f.ctx, "x9121065");
    EXPECT_EQ(f.store.ModuleImage[121], 65);
}

TEST(RelayDecoder, AnySendOrUnknownCodeLoadsAsWell)
{
    // A T7 code and an unknown T8 code both load like T80000.
    for (const char* code : {"T70000", "T89999"}) {
        DecoderFixture f;
        f.begin(ModuleType::Relay, code);
        decodeRelayLine(f.ctx, dataLine(10, 5));
        EXPECT_EQ(f.store.ModuleImage[10], 5) << code;
    }
}

// During the output test only its acknowledgement and end mean anything:
// whatever else the module sends is no cell of the image.
TEST(RelayDecoder, OutputTestLinesNeverReachTheImage)
{
    for (int kind : {ModuleType::Relay, ModuleType::DcRelay, ModuleType::Dimmer, ModuleType::Lumora}) {
        DecoderFixture f;
        f.begin(kind, "T80300");
        // Filling every cell with 42 makes any write show.
        f.store.ModuleImage.fill(Cell(42));
        // Under a load, cell 163 with value 80 would set the version, but under the output test it
        // must not.
        decodeModuleLine(f.ctx, kind, dataLine(163, 80));
        decodeModuleLine(f.ctx, kind, dataLine(10, 5));
        for (int i = 0; i < f.store.ModuleImage.size(); ++i) ASSERT_EQ(f.store.ModuleImage[i], 42) << kind;
        EXPECT_FALSE(f.view.touched()) << kind;
        EXPECT_TRUE(f.store.ModuleVersion.isEmpty()) << kind;
    }
}

// Garbled, short and out-of-range lines write nothing and change nothing on screen.
TEST(RelayDecoder, MalformedLinesAreIgnored)
{
    // Besides short and non-digit lines, this covers address 164, one past the image, address 999,
    // a space in the address and a line starting with STOP.
    const char* lines[] = {"",        "T",       "T0012",    "T00106",   "T00A065", "T001 65",
                           "T0016-5", "T 01065", "T0164065", "T0999000", "STOP0000"};
    for (const char* line : lines) {
        DecoderFixture f;
        f.begin(ModuleType::Relay, "T80000");
        f.store.ModuleImage.fill(Cell(42));
        decodeRelayLine(f.ctx, QString::fromLatin1(line));
        for (int i = 0; i < f.store.ModuleImage.size(); ++i) ASSERT_EQ(f.store.ModuleImage[i], 42) << line;
        EXPECT_FALSE(f.view.touched()) << line;
    }
}

TEST(RelayDecoder, MoreLinesThanTheBarHoldsNeverFail)
{
    DecoderFixture f;
    f.begin(ModuleType::Relay, "T80000");
    // The bar holds 163 steps, so 492 lines stop stepping at that maximum while the cells are
    // still written.
    f.view.maximum = 163;
    for (int round = 0; round < 3; ++round)
        for (int i = 0; i <= 163; ++i) decodeRelayLine(f.ctx, dataLine(i, 1));
    EXPECT_EQ(f.view.steps, 163);
    EXPECT_EQ(f.store.ModuleImage[163], 1);
}

TEST(RelayDecoder, LineStatusShowsTheLevel)
{
    DecoderFixture f;
    f.begin(ModuleType::Relay, "T80100");
    // The five digits minus 10000 give the level: 10042 becomes 42 and 09990 becomes -10.
    decodeRelayLine(f.ctx, "T10042");
    decodeRelayLine(f.ctx, "T09990");
    decodeRelayLine(f.ctx, "T0999");   // short: ignored
    decodeRelayLine(f.ctx, "T1x042");  // not digits: ignored
    EXPECT_EQ(f.diag.lineLevels, (std::vector<int>{42, -10}));
    EXPECT_EQ(f.diag.steps, 2);
    EXPECT_FALSE(f.view.touched());
    // The digits of a line-status line do not land in ModuleImage.
    EXPECT_EQ(f.store.ModuleImage[100], 0);
}

TEST(RelayDecoder, OneButtonEventPerSecond)
{
    DecoderFixture f;
    f.begin(ModuleType::Lumora, "T80200");
    // The two digits are the button index, shown plus one (05 becomes 6), stamped with the fixture
    // clock at 14:03:27.
    decodeDimmerLine(f.ctx, "T05");
    decodeDimmerLine(f.ctx, "T07");  // the same second: dropped
    ASSERT_EQ(f.diag.history.size(), 1);
    EXPECT_EQ(f.diag.history[0], "Tijd: 14:03:27  Knop: 6");
    EXPECT_EQ(f.diag.lastButton, 6);
    EXPECT_EQ(f.store.LastButtonEventTime, "14:03:27");

    // Moving one second on frees the next event. The label language follows
    // store.settings.LanguageCode at the moment of decoding.
    f.clock = f.clock.addSecs(1);
    f.store.settings.LanguageCode = 2;
    decodeDimmerLine(f.ctx, "T19");
    ASSERT_EQ(f.diag.history.size(), 2);
    EXPECT_EQ(f.diag.history[1], "Temps: 14:03:28  Bouton: 20");
    EXPECT_EQ(f.diag.lastButton, 20);

    f.clock = f.clock.addSecs(1);
    // A non-digit line is dropped without taking the second, so LastButtonEventTime keeps the last
    // accepted event.
    decodeDimmerLine(f.ctx, "TA1");  // not digits: ignored, the second stays free
    decodeDimmerLine(f.ctx, "T");
    EXPECT_EQ(f.diag.history.size(), 2);
    EXPECT_EQ(f.store.LastButtonEventTime, "14:03:28");
}

TEST(RelayDecoder, ButtonEventsShareTheSecondAcrossKinds)
{
    // begin is called again for each kind without moving the clock, and since the second is
    // shared, only the relay's event enters the history.
    DecoderFixture f;
    f.begin(ModuleType::Relay, "T80200");
    decodeRelayLine(f.ctx, "T00");
    f.begin(ModuleType::Alarm, "T80200");
    decodeAlarmLine(f.ctx, "T01");
    f.begin(ModuleType::Master, "T80200");
    decodeMasterLine(f.ctx, "T02");
    EXPECT_EQ(f.diag.history.size(), 1);
}

TEST(RelayDecoder, WithoutADiagnosticsWindowNothingFails)
{
    DecoderFixture f;
    // With no diagnostics window the event still records its time in the store.
    f.view.diag = nullptr;
    f.begin(ModuleType::Relay, "T80200");
    decodeRelayLine(f.ctx, "T04");
    EXPECT_EQ(f.store.LastButtonEventTime, "14:03:27");
}

// --- audio interface, simulation module, I.R. module ---

struct SettingsKind {
    // lastIndex is the table's last cell, whose line finishes the panel, and versionCell is the
    // cell shown as the version.
    int type;
    Table ModuleStore::*table;
    int lastIndex;
    int versionCell;
};

class SettingsModuleLoad : public ::testing::TestWithParam<SettingsKind> {};

TEST_P(SettingsModuleLoad, EveryCellLandsAndTheLastFinishesThePanel)
{
    const SettingsKind k = GetParam();
    DecoderFixture f;
    f.begin(k.type, "T80000");
    Table& table = f.store.*(k.table);
    // The table holds exactly lastIndex + 1 cells.
    EXPECT_EQ(table.size(), k.lastIndex + 1);
    for (int i = 0; i <= k.lastIndex; ++i) {
        int value = (i * 3) % 1000;
        if (i == 121) value = 67;
        // Cell 121 carries the address letter, as in the relay family, and the version cell
        // carries 13, shown as "1.3".
        if (i == k.versionCell) value = 13;
        decodeModuleLine(f.ctx, k.type, dataLine(i, value));
        if (i < k.lastIndex) {
            ASSERT_TRUE(f.view.enabled.empty()) << i;
        }
    }
    for (int i = 0; i <= k.lastIndex; ++i)
        if (i != 121 && i != k.versionCell) {
            ASSERT_EQ(table[i], (i * 3) % 1000) << i;
        }
    EXPECT_EQ(f.view.steps, k.lastIndex + 1);
    EXPECT_EQ(f.view.texts[MainControl::Combo3], "C");
    EXPECT_TRUE(f.view.isEnabled(MainControl::Combo3));
    EXPECT_EQ(f.view.texts[MainControl::Label6], "Versie: 1.3");
    EXPECT_TRUE(f.view.visible[MainControl::Label6]);
    for (MainControl c : {MainControl::Command15, MainControl::Command16, MainControl::Command17})
        EXPECT_TRUE(f.view.isEnabled(c));
    EXPECT_TRUE(f.view.progressHidden);
    EXPECT_EQ(f.view.status, "Edit mode");
    // Settings kinds leave ModuleVersion empty.
    EXPECT_TRUE(f.store.ModuleVersion.isEmpty()) << "only the relay family keeps ModuleVersion";

    // One past the table is ignored.
    DecoderFixture g;
    g.begin(k.type, "T80000");
    // Cell lastIndex + 1 is past the table, so the line changes nothing on screen.
    decodeModuleLine(g.ctx, k.type, dataLine(k.lastIndex + 1, 5));
    EXPECT_FALSE(g.view.touched());
}

// Audio reads its version from cell 123, while Simulation and Ir read theirs from cell 124. The
// tables end at 212, 184 and 508.
INSTANTIATE_TEST_SUITE_P(Kinds, SettingsModuleLoad,
                         ::testing::Values(SettingsKind{ModuleType::Audio, &ModuleStore::AudioImage, 212, 123},
                                           SettingsKind{ModuleType::Simulation, &ModuleStore::SimulationImage, 184,
                                                        124},
                                           SettingsKind{ModuleType::Ir, &ModuleStore::IrImage, 508, 124}));

TEST(SettingsModuleDecoder, IrIndex212OnlyStores)
{
    DecoderFixture f;
    f.begin(ModuleType::Ir, "T80000");
    // For Ir, cell 212 is not the last cell (508 is), so the line only stores.
    decodeIrLine(f.ctx, dataLine(212, 9));
    EXPECT_EQ(f.store.IrImage[212], 9);
    EXPECT_TRUE(f.view.enabled.empty());
    EXPECT_FALSE(f.view.progressHidden);
}

TEST(SettingsModuleDecoder, AudioShowsCell123NotCell124)
{
    DecoderFixture f;
    f.begin(ModuleType::Audio, "T80000", 2);
    // Audio shows cell 123's 21 as "2.1" and ignores the 99 in cell 124. Cell 212 is its last cell
    // and finishes the panel.
    decodeAudioLine(f.ctx, dataLine(123, 21));
    decodeAudioLine(f.ctx, dataLine(124, 99));
    decodeAudioLine(f.ctx, dataLine(212, 0));
    EXPECT_EQ(f.view.texts[MainControl::Label6], "Version: 2.1");
}

TEST(SettingsModuleDecoder, LinesOfAnotherCommandAreDataAllTheSame)
{
    DecoderFixture f;
    // Under T80100 a settings-kind line is still stored as data, and no line level is reported.
    f.begin(ModuleType::Simulation, "T80100");
    decodeSimulationLine(f.ctx, dataLine(130, 7));
    EXPECT_EQ(f.store.SimulationImage[130], 7);
    EXPECT_TRUE(f.diag.lineLevels.empty());
}

TEST(SettingsModuleDecoder, MalformedLinesAreIgnored)
{
    // "T9999999" addresses cell 999, past AudioImage. The other lines are short or hold a
    // non-digit.
    for (const char* line : {"", "T00", "T0130X07", "T01300 7", "T9999999"}) {
        DecoderFixture f;
        f.begin(ModuleType::Audio, "T80000");
        decodeAudioLine(f.ctx, QString::fromLatin1(line));
        EXPECT_FALSE(f.view.touched()) << line;
        for (int i = 0; i < f.store.AudioImage.size(); ++i) ASSERT_TRUE(f.store.AudioImage[i].isEmpty()) << line;
    }
}

TEST(DecodeModuleLine, KindsWithoutADecoderDropTheLine)
{
    DecoderFixture f;
    f.begin(ModuleType::None, "T80000");
    // Both ModuleType::None and kind 10 have no decoder, so decodeModuleLine returns false and
    // nothing is touched.
    EXPECT_FALSE(decodeModuleLine(f.ctx, ModuleType::None, dataLine(1, 1)));
    EXPECT_FALSE(decodeModuleLine(f.ctx, 10, dataLine(1, 1)));
    EXPECT_FALSE(f.view.touched());
}

}  // namespace
