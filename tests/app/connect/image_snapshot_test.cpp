/*
 * Checks that ImageSnapshot captures the tables a load of the given module kind would write and
 * puts them back on restore, leaving load flags alone. A restore or a drop uses up the copy:
 * afterwards held() is false and a later restore changes nothing.
 */
#include "app/connect/ImageSnapshot.h"
#include "link/image/ModuleStore.h"

#include <gtest/gtest.h>

TEST(ImageSnapshot, PutsTheTablesBack)
{
    ModuleStore s;
    s.ModuleImage.set(121, 67);
    s.ModuleVersion = 80;
    ImageSnapshot snap;
    snap.capture(s, ModuleType::Relay);
    // Cell 121 moves from 67 to 68 and cell 5 gains a value; restore must bring 67 back and empty
    // cell 5 again, so the whole table comes back, not only the cells that were set.
    s.ModuleImage.set(121, 68);
    s.ModuleImage.set(5, 1);
    s.ModuleVersion = 81;
    s.loaded.MoodsLoaded = 1;  // flags are not the snapshot's
    snap.restore(s);
    EXPECT_EQ(s.ModuleImage.number(121), 67);
    EXPECT_TRUE(s.ModuleImage.at(5).isEmpty());
    EXPECT_EQ(s.ModuleVersion, 80);
    EXPECT_EQ(s.loaded.MoodsLoaded, 1);
    EXPECT_FALSE(snap.held());
}

TEST(ImageSnapshot, EveryTableALoadOfTheKindWrites)
{
    struct Case {
        int type;
        std::vector<Table ModuleStore::*> tables;
    };
    const Case cases[] = {
        {ModuleType::Relay, {&ModuleStore::ModuleImage}},
        {ModuleType::Lumora, {&ModuleStore::ModuleImage}},
        {ModuleType::Master,
         {&ModuleStore::ModuleImage, &ModuleStore::MoodImage, &ModuleStore::TimeProgramTable,
          &ModuleStore::LightProgramTable}},
        {ModuleType::Temperature,
         {&ModuleStore::TempHeader, &ModuleStore::TempSensorIds, &ModuleStore::TempWeekTimes,
          &ModuleStore::TempWeekSetpoints, &ModuleStore::TempLedIdsAndValves}},
        {ModuleType::Display,
         {&ModuleStore::DisplayHeader, &ModuleStore::DisplayImage1, &ModuleStore::DisplayImage2,
          &ModuleStore::WeekdayNameImage}},
        {ModuleType::Alarm, {&ModuleStore::AlarmImage}},
        {ModuleType::Audio, {&ModuleStore::AudioImage}},
        {ModuleType::Simulation, {&ModuleStore::SimulationImage}},
        {ModuleType::Ir, {&ModuleStore::IrImage}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        ModuleStore s;
        // Each table gets the text "02", then the number 3; sameStoredForm checks that the
        // restored cell is that text again, not just an equal value.
        for (auto table : c.tables) (s.*table).set(1, "02");
        ImageSnapshot snap;
        snap.capture(s, c.type);
        for (auto table : c.tables) (s.*table).set(1, 3);
        snap.restore(s);
        for (auto table : c.tables) EXPECT_TRUE((s.*table).at(1).sameStoredForm(Cell("02")));
    }
}

TEST(ImageSnapshot, TheMastersMoodTableComesBackToo)
{
    ModuleStore s;
    // MoodTable is a list of tables kept apart from the per-kind tables above; a master capture
    // covers it too.
    s.MoodTable.assign(2, Table(3));
    s.MoodTable[1].set(2, 9);
    ImageSnapshot snap;
    snap.capture(s, ModuleType::Master);
    s.MoodTable[1].set(2, 4);
    snap.restore(s);
    EXPECT_EQ(s.MoodTable[1].number(2), 9);
}

TEST(ImageSnapshot, DroppedCopyRestoresNothing)
{
    ModuleStore s;
    ImageSnapshot snap;
    snap.capture(s, ModuleType::Alarm);
    snap.drop();
    s.AlarmImage.set(123, 12);
    snap.restore(s);
    EXPECT_EQ(s.AlarmImage.number(123), 12);
}
