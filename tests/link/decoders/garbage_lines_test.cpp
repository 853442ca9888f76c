/*
 * Checks that decodeModuleLine writes nothing to any store table and steps no bar when fed short,
 * non-digit or non-ASCII lines, for each listed module kind and transfer command. allTables
 * gathers pointers to every table in a fixed order, so sameTables can compare two stores cell by
 * cell using sameStoredForm. Each case runs in a fresh fixture and is compared against a newly
 * constructed, untouched ModuleStore.
 */
#include "link/decoders/Decoders.h"
#include "link/decoders/RecordingLinkView.h"
#include "link/image/ModuleType.h"

#include <gtest/gtest.h>

namespace {

// Every table of the store, to see that a line wrote nothing anywhere.
std::vector<Table*> allTables(ModuleStore& s)
{
    std::vector<Table*> t = {
        &s.ModuleImage,   &s.AlarmImage,        &s.AudioImage,          &s.SimulationImage, &s.IrImage,
        &s.MoodImage,     &s.TimeProgramTable,  &s.LightProgramTable,   &s.TempHeader,      &s.TempSensorIds,
        &s.TempWeekTimes, &s.TempWeekSetpoints, &s.TempLedIdsAndValves, &s.DisplayHeader,   &s.DisplayImage1,
        &s.DisplayImage2, &s.WeekdayNameImage};
    // MoodTable holds rows, and each row is appended as its own table after the fixed list.
    for (Table& row : s.MoodTable) t.push_back(&row);
    return t;
}

bool sameTables(ModuleStore& a, ModuleStore& b)
{
    const auto ta = allTables(a);
    const auto tb = allTables(b);
    // Both lists come from allTables, so they match in length and order. The inner loop takes its
    // size from the first store's table and uses it on both stores.
    for (std::size_t i = 0; i < ta.size(); ++i)
        for (int c = 0; c < ta[i]->size(); ++c)
            if (!ta[i]->at(c).sameStoredForm(tb[i]->at(c))) return false;
    return true;
}

// A numeric module kind, paired with the transfer command active while the line arrives.
struct KindCommand {
    int type;
    const char* command;
};

class GarbageLines : public ::testing::TestWithParam<KindCommand> {};

// Short lines and lines whose fields are not digits write no table of any
// kind, whatever the module kind and the transfer, and never fail.
TEST_P(GarbageLines, WriteNoTable)
{
    const KindCommand k = GetParam();
    // The lines run from empty to eight characters. Some have the full length but hold a letter,
    // space, minus sign, control bytes or an accented letter in the address or value field.
    const QString lines[] = {
        "",
        "T",
        "T1",
        "T12",
        "T0012",
        "T00106",
        "T10x",
        "T00A065",
        "T001 65",
        "T0016-5",
        "T1-01001",
        "TTTTTTTT",
        "T2ab1234",
        "T6002xyz",
        "T5 81065",
        "T4335 20",
        QString::fromLatin1("\x01\x02\x03\x04\x05\x06\x07\x08"),
        QString::fromUtf8("T0\u00e90065"),
        QStringLiteral("T00\u0661065"),  // a non-ASCII digit
    };
    ModuleStore before;
    for (const QString& line : lines) {
        // A new fixture per line keeps one line's effects out of the next comparison.
        DecoderFixture f;
        f.begin(k.type, k.command);
        decoders::decodeModuleLine(f.ctx, k.type, line);
        EXPECT_TRUE(sameTables(f.store, before)) << k.type << " " << k.command << " [" << line.toStdString() << "]";
        EXPECT_EQ(f.view.steps, 0) << k.type << " " << k.command << " [" << line.toStdString() << "]";
    }
}

// Kinds are plain numbers, each paired with several commands, so the garbage lines reach every
// listed kind under every listed command.
INSTANTIATE_TEST_SUITE_P(EveryKind, GarbageLines,
                         ::testing::Values(KindCommand{0, "T80000"}, KindCommand{1, "T80000"}, KindCommand{4, "T80100"},
                                           KindCommand{11, "T80200"}, KindCommand{5, "T80000"},
                                           KindCommand{5, "T80400"}, KindCommand{5, "T80300"}, KindCommand{6, "T80000"},
                                           KindCommand{7, "T80000"}, KindCommand{8, "T80000"}, KindCommand{2, "T80000"},
                                           KindCommand{2, "T81000"}, KindCommand{2, "T82000"}, KindCommand{2, "T83000"},
                                           KindCommand{3, "T80000"}, KindCommand{3, "T81000"}, KindCommand{3, "T85000"},
                                           KindCommand{9, "T80000"}, KindCommand{9, "T81000"}, KindCommand{9, "T82000"},
                                           KindCommand{9, "T83000"}, KindCommand{9, "T80400"}, KindCommand{9, "T80300"},
                                           KindCommand{9, "T80500"}));

}  // namespace
