/*
 * Table and unit tests for the decoders' helpers. They cover the meaning of a command code per
 * module kind, block flags and cell counts, the version caption, field reading from lines,
 * diagnostic texts, and the object names of the main controls. The same code means different
 * things for different kinds, and a code that is not matched exactly, even with a trailing space,
 * means Unknown.
 */
#include "link/decoders/DiagnosticTexts.h"
#include "link/decoders/CommandMeaning.h"
#include "link/decoders/LineFields.h"
#include "link/decoders/VersionText.h"
#include "link/image/ModuleStore.h"
#include "link/image/ModuleType.h"

#include <gtest/gtest.h>

namespace {

using M = CommandMeaning;

struct MeaningCase {
    int type;
    const char* code;
    CommandMeaning meaning;
};

class CommandMeanings : public ::testing::TestWithParam<MeaningCase> {};

// Each row checks one pair of kind and code.
TEST_P(CommandMeanings, OneCodeMeansWhatItsKindMakesOfIt)
{
    const MeaningCase c = GetParam();
    EXPECT_EQ(commandMeaning(c.type, QString::fromLatin1(c.code)), c.meaning) << c.type << " " << c.code;
}

// T83000 means three different things for Master, Temperature and Display, and nothing for Relay.
// The row with ModuleType::None still gives ButtonTest.
INSTANTIATE_TEST_SUITE_P(Table, CommandMeanings,
                         ::testing::Values(MeaningCase{ModuleType::Master, "T83000", M::LoadLightPrograms},
                                           MeaningCase{ModuleType::Temperature, "T83000", M::LiveTemperatures},
                                           MeaningCase{ModuleType::Display, "T83000", M::LoadDisplayPages2},
                                           MeaningCase{ModuleType::Relay, "T83000", M::Unknown},
                                           MeaningCase{ModuleType::Relay, "T80300", M::OutputTest},
                                           MeaningCase{ModuleType::Lumora, "T80300", M::OutputTest},
                                           MeaningCase{ModuleType::Alarm, "T80300", M::DetectorTest},
                                           MeaningCase{ModuleType::Master, "T80300", M::MasterClock},
                                           MeaningCase{ModuleType::Alarm, "T80400", M::DetectorTestLevels},
                                           MeaningCase{ModuleType::Master, "T80400", M::ModuleScan},
                                           MeaningCase{ModuleType::Master, "T80500", M::LightSensorTest},
                                           MeaningCase{ModuleType::Master, "T81000", M::LoadMoods},
                                           MeaningCase{ModuleType::Master, "T82000", M::LoadTimePrograms},
                                           MeaningCase{ModuleType::Temperature, "T81000", M::LoadIdsAndValves},
                                           MeaningCase{ModuleType::Temperature, "T82000", M::LoadWeekProgram},
                                           MeaningCase{ModuleType::Display, "T81000", M::LoadDisplayPages1},
                                           MeaningCase{ModuleType::Display, "T85000", M::LoadWeekdayNames},
                                           MeaningCase{ModuleType::Master, "T85000", M::Unknown},
                                           MeaningCase{ModuleType::Audio, "T80000", M::LoadImage},
                                           MeaningCase{ModuleType::None, "T80200", M::ButtonTest},
                                           MeaningCase{ModuleType::Ir, "T80100", M::LineStatusTest},
                                           MeaningCase{ModuleType::Temperature, "T74000", M::Send},
                                           MeaningCase{ModuleType::Relay, "T80000 ", M::Unknown},
                                           MeaningCase{ModuleType::Relay, "", M::Unknown}));

TEST(CommandMeanings, BlocksAndTheirFlags)
{
    BlockLoadedFlags flags;
    // loadedFlagOf returns the address of the matching field in the given flags, or nullptr for
    // meanings that have no flag, such as LiveTemperatures and LoadImage.
    EXPECT_EQ(loadedFlagOf(flags, M::LoadMoods), &flags.MoodsLoaded);
    EXPECT_EQ(loadedFlagOf(flags, M::LoadWeekdayNames), &flags.WeekdayNamesLoaded);
    EXPECT_EQ(loadedFlagOf(flags, M::LiveTemperatures), nullptr);
    EXPECT_EQ(loadedFlagOf(flags, M::LoadImage), nullptr);
    EXPECT_FALSE(isBlockRead(M::LiveTemperatures));
    EXPECT_EQ(blockCellCount(M::LoadIdsAndValves), 146);
    EXPECT_EQ(blockCellCount(M::LoadWeekProgram), 1008);
    EXPECT_EQ(blockCellCount(M::LoadDisplayPages2), 1020);
}

TEST(VersionCaption, FirstPointLastCharacter)
{
    // The first character, a point, then the last character of the cell text. A one-digit cell
    // repeats its digit ("8.8"), and an empty cell leaves only ".".
    EXPECT_EQ(versionCaption(1, Cell(80)), "Versie: 8.0");
    EXPECT_EQ(versionCaption(2, Cell(80)), "Version: 8.0");
    EXPECT_EQ(versionCaption(1, Cell(8)), "Versie: 8.8");
    EXPECT_EQ(versionCaption(2, Cell(65)), "Version: 6.5");
    EXPECT_EQ(versionCaption(1, Cell("12")), "Versie: 1.2");
    EXPECT_EQ(versionCaption(1, Cell()), "Versie: .");
}

TEST(LineFields, DigitsOnlyWhenTheLineHoldsThemAll)
{
    // Positions count from 1: position 3 of "T0121065" starts at "121", and position 6 starts at
    // "065", giving 65.
    EXPECT_EQ(lines::digits("T0121065", 3, 3), 121);
    EXPECT_EQ(lines::digits("T0121065", 6, 3), 65);
    // Fewer than three characters remain from position 6 of this seven-character line, so there is
    // no value.
    EXPECT_FALSE(lines::digits("T012106", 6, 3).has_value());
    // A sign is rejected even though it would parse as a number.
    EXPECT_FALSE(lines::digits("T01+1065", 3, 3).has_value());
    EXPECT_FALSE(lines::digits("", 1, 1).has_value());
    const auto f = lines::addressedDataFields("T3019255");
    ASSERT_TRUE(f.has_value());
    // Positions 2 to 5 give the index and 6 to 8 the value.
    EXPECT_EQ(f->index, 3019);
    EXPECT_EQ(f->value, 255);
    // Position 3 is past the end of "AB", so the result is a null character.
    EXPECT_EQ(lines::charAt("AB", 3), QChar());
}

TEST(DiagnosticTexts, DetectorStatesInBothLanguages)
{
    EXPECT_EQ(diagnostics::detectorStateText(1, 0), "Rust");
    EXPECT_EQ(diagnostics::detectorStateText(2, 0), QString::fromUtf8("Fermé"));
    EXPECT_EQ(diagnostics::detectorStateText(1, 1), "TRIGGER!");
    EXPECT_EQ(diagnostics::detectorStateText(2, 1), "Ouvert");
    EXPECT_EQ(diagnostics::detectorStateColour(0), QColor(0xC0, 0xFF, 0xC0));
    EXPECT_EQ(diagnostics::detectorStateColour(1), QColor(0xFF, 0x80, 0x80));
    // Only states 0 and 1 have texts; 2 is not a known state.
    EXPECT_FALSE(diagnostics::isKnownDetectorState(2));
}

TEST(DiagnosticTexts, ButtonEventAndClock)
{
    EXPECT_EQ(diagnostics::timeOfDay(QTime(9, 5, 7)), "09:05:07");
    EXPECT_EQ(diagnostics::buttonEventEntry(1, "14:03:27", 6), "Tijd: 14:03:27  Knop: 6");
    EXPECT_EQ(diagnostics::buttonEventEntry(2, "14:03:27", 6), "Temps: 14:03:27  Bouton: 6");
    EXPECT_EQ(diagnostics::masterTimeText("14", "05"), "14:05");
    // The one-digit year 9 becomes 2009.
    EXPECT_EQ(diagnostics::masterDateText("24", "12", 9), "24-12-2009");
    EXPECT_EQ(diagnostics::detectorLevel(16, 1), 160);
    EXPECT_EQ(diagnostics::detectorLevel(75, 0), 75);
}

}  // namespace

#include "link/dispatch/LinkView.h"

#include <set>
#include <string>

namespace {

TEST(MainControlNames, EveryControlHasItsOwnObjectName)
{
    std::set<std::string> names;
    const int last = static_cast<int>(MainControl::Frame2);
    // Walks every value from 0 to Frame2, so this relies on the controls being numbered from 0
    // with Frame2 as the last one.
    for (int i = 0; i <= last; ++i) {
        const std::string name = objectName(static_cast<MainControl>(i));
        EXPECT_FALSE(name.empty()) << i;
        // insert returns false for a name seen before, so any duplicate name fails here.
        EXPECT_TRUE(names.insert(name).second) << name;
    }
    EXPECT_STREQ(objectName(MainControl::Combo35), "Combo35");
    EXPECT_STREQ(objectName(MainControl::Command20), "Command20");
    EXPECT_STREQ(objectName(MainControl::Label34), "Label34");
}

}  // namespace
