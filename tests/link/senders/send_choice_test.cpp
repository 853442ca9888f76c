/*
 * Tests how SendChoice picks the changed blocks of a ModuleStore to send, and how it clears and
 * restores their flags. first() picks the opening link from the module type and the changed and
 * loaded flags, or gives nothing. next() finds the link that follows in a chain. begin() clears
 * the flags the link covers, copies its command into PendingCommand and sets OperationMode to 1.
 * abandon() puts those flags back as they were and returns OperationMode to 0. The tests fix the
 * order and block index of the links for each kind.
 */
#include "link/senders/SendChoice.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// One temperature row: the three changed flags as 0 or 1, the command first() must pick for them
// and the block index it must report.
struct TempCase {
    int header, ids, week;
    const char* command;  // nullptr: nothing to send
    int blockIndex;
};

}  // namespace

TEST(SendChoice, TemperatureCombinations)
{
    // Worked rows: header alone gives T70000 at block 0, ids alone T71000 at 1, week alone T72000
    // at 2; header plus week gives T74000 at block 0; ids plus week and all three both give
    // T75000; every combined command reports block 0.
    const TempCase cases[] = {
        {1, 0, 0, "T70000", 0}, {0, 1, 0, "T71000", 1}, {0, 0, 1, "T72000", 2}, {1, 1, 0, "T73000", 0},
        {1, 0, 1, "T74000", 0}, {0, 1, 1, "T75000", 0}, {1, 1, 1, "T75000", 0}, {0, 0, 0, nullptr, 0},
    };
    for (const TempCase& c : cases) {
        // A fresh store for each row, so flags cleared or restored by the previous row cannot
        // carry over.
        ModuleStore s;
        s.ModuleTypeCode = ModuleType::Temperature;
        s.changed.TempHeaderChanged = c.header;
        s.changed.IdsAndValvesChanged = c.ids;
        s.changed.WeekProgramChanged = c.week;
        const auto link = SendChoice::first(s);
        // The trace prints the flags as three digits, for example 101 for header and week, so a
        // failure names its row.
        SCOPED_TRACE(testing::Message() << c.header << c.ids << c.week);
        if (!c.command) {
            EXPECT_FALSE(link);
            continue;
        }
        ASSERT_TRUE(link);
        EXPECT_EQ(link->command, QString(c.command));
        EXPECT_EQ(link->blockIndex, c.blockIndex);
        // begin() clears all three flags even for a combined command, since that one command
        // carries every changed block.
        SendChoice::begin(s, *link);
        EXPECT_EQ(s.changed.TempHeaderChanged, 0);
        EXPECT_EQ(s.changed.IdsAndValvesChanged, 0);
        EXPECT_EQ(s.changed.WeekProgramChanged, 0);
        EXPECT_EQ(s.PendingCommand, QString(c.command));
        EXPECT_EQ(s.OperationMode, 1);
        // A failed transfer sets exactly the flags that were set before.
        SendChoice::abandon(s, *link);
        EXPECT_EQ(s.changed.TempHeaderChanged, c.header);
        EXPECT_EQ(s.changed.IdsAndValvesChanged, c.ids);
        EXPECT_EQ(s.changed.WeekProgramChanged, c.week);
        EXPECT_EQ(s.OperationMode, 0);
    }
}

TEST(SendChoice, WholeImageKindsAlwaysSendT70000)
{
    // These kinds send their image whole, so first() gives T70000 even with ModuleImageChanged at
    // 0.
    for (int kind : {ModuleType::Relay, ModuleType::Dimmer, ModuleType::DcRelay, ModuleType::Alarm, ModuleType::Audio,
                     ModuleType::Simulation, ModuleType::Ir, ModuleType::Lumora}) {
        ModuleStore s;
        s.ModuleTypeCode = kind;
        s.changed.ModuleImageChanged = 0;  // not read for these kinds
        const auto link = SendChoice::first(s);
        ASSERT_TRUE(link) << kind;
        EXPECT_EQ(link->command, QString("T70000"));
        EXPECT_EQ(link->moduleTypeCode, kind);
        EXPECT_FALSE(SendChoice::next(s, *link)) << "whole images are one transfer";
    }
}

TEST(SendChoice, NothingIsStartedWithoutAModuleOrAChangedBlock)
{
    ModuleStore s;
    s.changed.ModuleImageChanged = 1;
    // ModuleImageChanged is set, so the empty answer here comes from the type code alone.
    for (int kind : {int(ModuleType::None), 10, -1, 12}) {
        s.ModuleTypeCode = kind;
        EXPECT_FALSE(SendChoice::first(s)) << kind;
    }
    // A fresh store clears every flag, so a Master with nothing changed has nothing to send.
    s = ModuleStore();
    s.ModuleTypeCode = ModuleType::Master;
    EXPECT_FALSE(SendChoice::first(s));
    s.ModuleTypeCode = ModuleType::Display;
    s.changed.DisplayNr1Changed = 1;  // changed but never loaded
    EXPECT_FALSE(SendChoice::first(s));
    // Display 1 is chosen only once it is both changed and loaded; it then goes as T71000.
    s.loaded.DisplayNr1Loaded = 1;
    ASSERT_TRUE(SendChoice::first(s));
    EXPECT_EQ(SendChoice::first(s)->command, QString("T71000"));
}

TEST(SendChoice, DisplayOrder)
{
    ModuleStore s;
    s.ModuleTypeCode = ModuleType::Display;
    s.loaded.DisplayNr1Loaded = s.loaded.DisplayNr2Loaded = s.loaded.WeekdayNamesLoaded = 1;
    // All four display blocks are changed, and the three that need loading are marked loaded.
    s.changed.DisplayHeaderChanged = s.changed.DisplayNr1Changed = 1;
    s.changed.DisplayNr2Changed = s.changed.WeekdayNamesChanged = 1;
    QStringList order;
    auto link = SendChoice::first(s);
    while (link) {
        order << link->command;
        // begin() runs before next(), as in a real send, so each link's flag is cleared before the
        // next link is looked for.
        SendChoice::begin(s, *link);
        link = SendChoice::next(s, *link);
    }
    // The display chain uses T70000, T71000, T73000 and T75000, skipping T72000 and T74000.
    EXPECT_EQ(order, QStringList({"T70000", "T71000", "T73000", "T75000"}));
    EXPECT_EQ(s.changed.DisplayHeaderChanged + s.changed.DisplayNr1Changed + s.changed.DisplayNr2Changed
                  + s.changed.WeekdayNamesChanged,
              0);
}

TEST(SendChoice, MasterMoodsFirstLightProgramsWaitForTheChain)
{
    ModuleStore s;
    s.ModuleTypeCode = ModuleType::Master;
    s.changed.MoodsChanged = 1;
    s.changed.LightProgramsChanged = 1;
    auto link = SendChoice::first(s);
    ASSERT_TRUE(link);
    EXPECT_EQ(link->command, QString("T71000"));
    EXPECT_EQ(link->blockIndex, 1);
    // Moods go first at block 1; the light programs keep their flag until next() reaches them as
    // block 3.
    SendChoice::begin(s, *link);
    EXPECT_EQ(s.changed.MoodsChanged, 0);
    EXPECT_EQ(s.changed.LightProgramsChanged, 1);
    auto next = SendChoice::next(s, *link);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->command, QString("T73000"));
    EXPECT_EQ(next->blockIndex, 3);
}

TEST(SendChoice, MasterLooksNoFurtherAfterTheLightPrograms)
{
    ModuleStore s;
    s.ModuleTypeCode = ModuleType::Master;
    s.changed.LightProgramsChanged = 1;
    auto link = SendChoice::first(s);
    ASSERT_TRUE(link);
    SendChoice::begin(s, *link);
    // After block 3, next() gives nothing even though a block changed meanwhile.
    s.changed.ModuleImageChanged = 1;  // set meanwhile: not looked at after block 3
    EXPECT_FALSE(SendChoice::next(s, *link));
}

TEST(SendChoice, MasterOrderAndBlockIndex)
{
    struct Row {
        // A pointer to member, so one row can name the flag it sets and checks.
        int BlockChangedFlags::*flag;
        const char* command;
        int blockIndex;
    };
    const Row rows[] = {
        {&BlockChangedFlags::ModuleImageChanged, "T70000", 0},
        {&BlockChangedFlags::MoodsChanged, "T71000", 1},
        {&BlockChangedFlags::TimeProgramsChanged, "T72000", 2},
        {&BlockChangedFlags::LightProgramsChanged, "T73000", 3},
    };
    ModuleStore s;
    s.ModuleTypeCode = ModuleType::Master;
    // All four master flags are set before the first link is chosen.
    for (const Row& r : rows) s.changed.*r.flag = 1;
    auto link = SendChoice::first(s);
    // The chain must come in the order of the rows, blocks 0 to 3, each clearing its own flag on
    // begin().
    for (const Row& r : rows) {
        ASSERT_TRUE(link) << r.command;
        EXPECT_EQ(link->command, QString(r.command));
        EXPECT_EQ(link->blockIndex, r.blockIndex);
        SendChoice::begin(s, *link);
        EXPECT_EQ(s.changed.*r.flag, 0);
        link = SendChoice::next(s, *link);
    }
    // After the light programs the chain ends.
    EXPECT_FALSE(link);
}
