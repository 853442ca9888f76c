/*
 * Checks a fresh ModuleStore and its flags. Every table has its fixed size and holds only empty
 * cells, the type code starts at 99, and the push-button image follows the module type. The
 * start-up reset clears the changed flags and the display loaded flags and leaves the other loaded
 * flags as they were. The push-button layout fills cells up to 119 of ModuleImage, and the version
 * sits in cell 163.
 */
#include "link/image/ModuleStore.h"

#include <gtest/gtest.h>

TEST(ModuleStore, EveryTableHasItsFixedSizeAndStartsEmpty)
{
    ModuleStore s;
    // The const reference members bind to the store's own tables, so the checks see the store
    // rather than copies.
    const struct {
        const char* name;
        const Table& table;
        int size;
    } tables[] = {
        {"ModuleImage", s.ModuleImage, 164},
        {"AlarmImage", s.AlarmImage, 294},
        {"AudioImage", s.AudioImage, 213},
        {"SimulationImage", s.SimulationImage, 185},
        {"IrImage", s.IrImage, 509},
        {"MoodImage", s.MoodImage, 1000},
        {"TimeProgramTable", s.TimeProgramTable, 1000},
        {"LightProgramTable", s.LightProgramTable, 1000},
        {"TempHeader", s.TempHeader, 4},
        {"TempSensorIds", s.TempSensorIds, 72},
        {"TempWeekTimes", s.TempWeekTimes, 672},
        {"TempWeekSetpoints", s.TempWeekSetpoints, 336},
        {"TempLedIdsAndValves", s.TempLedIdsAndValves, 82},
        {"DisplayHeader", s.DisplayHeader, 2},
        {"DisplayImage1", s.DisplayImage1, 1030},
        {"DisplayImage2", s.DisplayImage2, 1030},
        {"WeekdayNameImage", s.WeekdayNameImage, 21},
    };
    for (const auto& t : tables) {
        EXPECT_EQ(t.table.size(), t.size) << t.name;
        // An ASSERT failure ends the whole test, so once one cell is not empty, the tables after
        // it go unchecked.
        for (int i = 0; i < t.table.size(); ++i) ASSERT_TRUE(t.table[i].isEmpty()) << t.name << " " << i;
    }
    ASSERT_EQ(s.MoodTable.size(), 50u);
    for (const Table& row : s.MoodTable) EXPECT_EQ(row.size(), 300);
    EXPECT_EQ(s.ModuleTypeCode, 99);
    EXPECT_TRUE(s.ModuleVersion.isEmpty());
    EXPECT_EQ(s.LastButtonEventTime, "");
}

TEST(ModuleStore, PushButtonImageByKind)
{
    ModuleStore s;
    const struct {
        int type;
        const Table* image;
    } cases[] = {
        {ModuleType::Alarm, &s.AlarmImage},           {ModuleType::Audio, &s.AudioImage},
        {ModuleType::Simulation, &s.SimulationImage}, {ModuleType::Ir, &s.IrImage},
        {ModuleType::Relay, &s.ModuleImage},          {ModuleType::Dimmer, &s.ModuleImage},
        {ModuleType::Master, &s.ModuleImage},         {ModuleType::Lumora, &s.ModuleImage},
        {ModuleType::Temperature, &s.ModuleImage},    {ModuleType::None, &s.ModuleImage},
    };
    for (const auto& c : cases) {
        s.ModuleTypeCode = c.type;
        EXPECT_EQ(&s.pushButtonImage(), c.image) << c.type;
    }
}

TEST(ModuleStore, StartUpClearsChangedAndDisplayFlagsOnly)
{
    ModuleStore s;
    // Brace assignment sets the flags in declaration order. The 11 and 8 values must not outnumber
    // the fields of each struct.
    s.changed = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    s.loaded = {1, 1, 1, 1, 1, 1, 1, 1};
    s.resetFlagsForStartUp();
    EXPECT_EQ(s.changed.ModuleImageChanged, 0);
    EXPECT_EQ(s.changed.MoodsChanged, 0);
    EXPECT_EQ(s.changed.TempHeaderChanged, 0);
    EXPECT_EQ(s.changed.WeekProgramChanged, 0);
    EXPECT_EQ(s.changed.DisplayNr2Changed, 0);
    EXPECT_EQ(s.changed.WeekdayNamesChanged, 0);
    EXPECT_EQ(s.loaded.DisplayNr1Loaded, 0);
    EXPECT_EQ(s.loaded.DisplayNr2Loaded, 0);
    EXPECT_EQ(s.loaded.WeekdayNamesLoaded, 0);
    // The master's and temperature module's loaded flags are 0 by being
    // empty at start; the start-up step does not touch them.
    EXPECT_EQ(s.loaded.MoodsLoaded, 1);
    EXPECT_EQ(s.loaded.IdsAndValvesLoaded, 1);
}

TEST(ModuleStore, PushButtonLayoutEdges)
{
    // The 1st function of push button 20 occupies cells 57 to 59, its 2nd
    // function cells 117 to 119: the last cells before the clock correction.
    ModuleStore s;
    // set returns true for cells 57 to 59 and 117 to 119, so both functions of button 20 fit
    // inside the 164 cells.
    for (int cell = 57; cell <= 59; ++cell) EXPECT_TRUE(s.ModuleImage.set(cell, 42));
    for (int cell = 117; cell <= 119; ++cell) EXPECT_TRUE(s.ModuleImage.set(cell, 42));
    EXPECT_TRUE(s.ModuleImage[120].isEmpty());
    // An empty cell reads as the number 0 and as empty text.
    EXPECT_EQ(s.ModuleImage.number(120), 0);
    EXPECT_EQ(s.ModuleImage.text(120), "");
    // A write past the fixed size fails, so 163 is the highest index that takes a value.
    EXPECT_FALSE(s.ModuleImage.set(164, 1));  // version is the last cell, 163
    EXPECT_TRUE(s.ModuleImage.set(163, 80));
}
