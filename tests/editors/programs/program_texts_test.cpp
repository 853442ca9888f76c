/*
 * Checks the text helpers of the program editors: day names per language and their codes, the
 * times of day and light levels, two-digit dates, and the rows built from a time or light table.
 * The row checks run both master::timeProgramFill or lightProgramFill and listedRows on the same
 * table. The rows read from a module and the rows a window refills must therefore come out alike.
 * A row's second column joins a letter from the target cell with two two-digit numbers, and most
 * checks look there.
 */
#include "editors/programs/ProgramTexts.h"
#include "link/dispatch/MasterEditorFills.h"

#include "link/image/Table.h"

#include <gtest/gtest.h>
#include <limits>

using namespace programs;

TEST(ProgramTexts, DayNamesInBothLanguages)
{
    EXPECT_EQ(dayNames(1), (QStringList{"Zondag", "Maandag", "Dinsdag", "Woensdag", "Donderdag", "Vrijdag", "Zaterdag",
                                        "Op datum", "Elke dag"}));
    EXPECT_EQ(dayNames(2), (QStringList{"Dimanche", "Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi",
                                        "A la date du", "Quotidien"}));
    // Language 1 gives the Dutch list and 2 the French one, and a name matches only in its own
    // language. "Vendredi" sits at position 5 and gives code 6, one higher, while "Op datum"
    // yields no code.
    EXPECT_EQ(dayCodeOfName("Op datum", 1), std::nullopt);
    EXPECT_EQ(dayCodeOfName("Vendredi", 2), 6);
    EXPECT_EQ(dayCodeOfName("Vendredi", 1), std::nullopt);
}

TEST(ProgramTexts, TimesAndLevels)
{
    // The times run in five-minute steps, giving 24 × 12 = 288 entries from "00:00" to "23:55".
    const QStringList times = timesOfDay();
    ASSERT_EQ(times.size(), 288);
    EXPECT_EQ(times.first(), "00:00");
    EXPECT_EQ(times[1], "00:05");
    EXPECT_EQ(times.last(), "23:55");
    const QStringList levels = lightLevels();
    ASSERT_EQ(levels.size(), 50);
    EXPECT_EQ(levels.first(), "01");
    EXPECT_EQ(levels.last(), "50");
    EXPECT_EQ(twoDigits(7), "07");
    EXPECT_EQ(twoDigits(40), "40");
}

TEST(ProgramTexts, OnlyRealDatesParse)
{
    // The year keeps only its last two digits, so 2013 becomes 13 both in the text and in the
    // parsed year.
    EXPECT_EQ(dateText(5, 3, 2013), "05-03-13");
    const auto d = parseDateText("05-03-13");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->day, 5);
    EXPECT_EQ(d->month, 3);
    EXPECT_EQ(d->year, 13);
    // 29 February passes in 2024 and fails in 2023, so leap years are checked. The rejected texts
    // cover days or months out of range, day 0, single digits and a four-digit year. They also
    // cover another separator, a day name, empty text, a letter among the digits and digits of
    // another script.
    EXPECT_TRUE(parseDateText("29-02-24"));
    for (const char* t : {"29-02-23", "31-04-13", "00-01-13", "05-13-13", "5-3-13", "05-03-2013", "05/03/13",
                          "Op datum", "", "05-03-1x", "٠٥-03-13"})
        EXPECT_FALSE(parseDateText(QString::fromUtf8(t))) << t;
}

TEST(ProgramTexts, RowsAsTheEditorWritesThem)
{
    Table timeTable(1000);
    timeTable.fill(Cell(42));
    // The time entry cells are hour 8, minute 5, day code 8 for a date, day 5, month 3, year 13,
    // target 65, number 2 and value 1. The action column shows the number one higher, giving
    // "A0301".
    const Cell entry[9] = {Cell(8), Cell(5), Cell(8), Cell(5), Cell(3), Cell(13), Cell(65), Cell(2), Cell(1)};
    for (int k = 0; k < 9; ++k) timeTable.set(k, entry[k]);
    const ProgramEditorFill t = listedRows(timeTable, ProgramKind::Time, 1);
    ASSERT_EQ(t.rows.size(), 110u);
    EXPECT_EQ(t.rows[0][1], "A0301");
    EXPECT_EQ(t.rows[0][2], "08:05");
    EXPECT_EQ(t.rows[0][3], "05-03-13") << "a date stored as numbers keeps two digits";
    // Column 0 numbers the rows 1 to 110, and one used entry leaves 109 free.
    EXPECT_EQ(t.rows[109][0], "110");
    EXPECT_EQ(t.freeText, "109");

    Table lightTable(1000);
    lightTable.fill(Cell(42));
    // The light entry cells are direction, level, target, number and value. Directions 0 and 1
    // select the two direction texts. The level shows as two digits whether stored as the number 5
    // or the text "05". Entry 2 still holds 42 and gets an empty direction.
    const Cell lights[10] = {Cell(0), Cell(5),    Cell(67), Cell(11), Cell(2),
                             Cell(1), Cell("05"), Cell(83), Cell(6),  Cell(2)};
    for (int k = 0; k < 10; ++k) lightTable.set(k, lights[k]);
    for (int lang : {1, 2}) {
        const ProgramEditorFill l = listedRows(lightTable, ProgramKind::Light, lang);
        ASSERT_EQ(l.rows.size(), 200u);
        EXPECT_EQ(l.rows[0][1], "C1202");
        EXPECT_EQ(l.rows[0][2], lang == 1 ? "Licht -> Donker" : "Clair -> Sombre");
        EXPECT_EQ(l.rows[1][2], lang == 1 ? "Donker -> Licht" : "Sombre -> Clair");
        EXPECT_EQ(l.rows[0][3], "05");
        EXPECT_EQ(l.rows[1][3], "05");
        EXPECT_EQ(l.rows[1][1], "S0702");
        EXPECT_EQ(l.rows[2][2], "");
        EXPECT_EQ(l.freeText, "198");
    }
}

TEST(ProgramTexts, AMoodEndsIn02AndALightProgramShowsItsValueAsStored)
{
    // Values a module or a file may hold: a mood whose value cell is not
    // "02", a light program of a module with a number of 16 or more.
    Table timeTable(1000);
    timeTable.fill(Cell(42));
    // Entry 0 is target 83 with value 7, yet it shows "S0502". Entry 1 is target 68 with number 35
    // and value 18, and it shows both one higher.
    const Cell times[18] = {Cell(8), Cell(5), Cell(9), Cell(0), Cell(0), Cell(0), Cell(83), Cell(4),  Cell(7),
                            Cell(8), Cell(5), Cell(9), Cell(0), Cell(0), Cell(0), Cell(68), Cell(35), Cell(18)};
    for (int k = 0; k < 18; ++k) timeTable.set(k, times[k]);
    Table lightTable(1000);
    lightTable.fill(Cell(42));
    // In the light block, entry 0 with target 83 shows "02" despite its value 9. Entry 1's number
    // 20 shows as 21 beside its value 1 as "01". Entry 2, with target 90, number 11 and value 4,
    // shows "Z1205".
    const Cell lights[15] = {Cell(0),  Cell(5), Cell(83), Cell(6), Cell(9),  Cell(0),  Cell(5), Cell(65),
                             Cell(20), Cell(1), Cell(0),  Cell(5), Cell(90), Cell(11), Cell(4)};
    for (int k = 0; k < 15; ++k) lightTable.set(k, lights[k]);

    // The read's rows and the window's own refill alike.
    for (const ProgramEditorFill& t :
         {master::timeProgramFill(timeTable, 1), listedRows(timeTable, ProgramKind::Time, 1)}) {
        EXPECT_EQ(t.rows[0][1], "S0502");
        EXPECT_EQ(t.rows[1][1], "D3619") << "an audio value function shows its value + 1";
    }
    for (const ProgramEditorFill& l :
         {master::lightProgramFill(lightTable, 2), listedRows(lightTable, ProgramKind::Light, 2)}) {
        EXPECT_EQ(l.rows[0][1], "S0702");
        EXPECT_EQ(l.rows[1][1], "A2101");
        EXPECT_EQ(l.rows[2][1], "Z1205");
    }
}

TEST(ProgramTexts, ExtremeValuesFromAFileListWithoutFault)
{
    // A module file may hold any number that fits a cell.
    const int big = std::numeric_limits<int>::max();
    const int small = std::numeric_limits<int>::min();
    Table timeTable(1000);
    timeTable.fill(Cell(42));
    const Cell times[9] = {Cell(big), Cell(small), Cell(8),   Cell(big),  Cell(small),
                           Cell(big), Cell(65),    Cell(big), Cell(small)};
    for (int k = 0; k < 9; ++k) timeTable.set(k, times[k]);
    Table lightTable(1000);
    lightTable.fill(Cell(42));
    const Cell lights[5] = {Cell(small), Cell(big), Cell(66), Cell(3), Cell(big)};
    for (int k = 0; k < 5; ++k) lightTable.set(k, lights[k]);

    for (const ProgramEditorFill& t :
         {master::timeProgramFill(timeTable, 1), listedRows(timeTable, ProgramKind::Time, 1)}) {
        // Only the widths are checked here, not the digits: action and time take 5 characters and
        // the date 8, even with cells at the int limits. Target 65 keeps entry 0 in use, so 109
        // stay free.
        EXPECT_EQ(t.rows[0][1].size(), 5);
        EXPECT_EQ(t.rows[0][2].size(), 5);
        EXPECT_EQ(t.rows[0][3].size(), 8);
        EXPECT_EQ(t.freeText, "109");
    }
    for (const ProgramEditorFill& l :
         {master::lightProgramFill(lightTable, 1), listedRows(lightTable, ProgramKind::Light, 1)}) {
        // The light direction cell holds the int minimum and matches neither direction, so the
        // direction text is empty. The level stays two characters, and target 66 keeps one entry
        // used.
        EXPECT_EQ(l.rows[0][1].size(), 5);
        EXPECT_EQ(l.rows[0][2], "");
        EXPECT_EQ(l.rows[0][3].size(), 2);
        EXPECT_EQ(l.freeText, "199");
    }
}
