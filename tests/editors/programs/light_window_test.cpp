/*
 * Drives the light program window (Form12) through the fixture as a user would. Each test opens it
 * on an empty or filled light table and double clicks a row to open the entry frame Frame15. It
 * then picks letter, number, action, level and a direction option and presses Command25 to store,
 * or presses Command27 after the delete question. A light entry takes five cells: direction (0
 * light to dark, 1 dark to light), level, letter code, zero-based number and action code. The free
 * count in Label31 is 200 minus the entries in use, and the checks read both the raw table cells
 * and the grid texts.
 */
#include "ProgramWindowFixture.h"

#include <QLabel>
#include <QRadioButton>

using programs::ProgramKind;

namespace {

// Adds light-table helpers to the shared fixture; every test builds its window anew through
// open().
class LightWindow : public ProgramWindowFixture {
protected:
    // Entries 0..n-1 in use: output e + 1 of the relay module A switched on
    // from light to dark at level 10.
    void fillEntries(int n)
    {
        // Entry e occupies cells 5e to 5e + 4 and its number cell holds e, so entry 1 reads
        // "A0201" in the grid.
        for (int e = 0; e < n; ++e) {
            const Cell cells[5] = {Cell(0), Cell(10), Cell(65), Cell(e), Cell(1)};
            for (int k = 0; k < 5; ++k) store.LightProgramTable.set(5 * e + k, cells[k]);
        }
    }

    // Looks up a direction option by name: Option5 is light to dark, Option6 dark to light; find
    // reports a missing name as a test failure.
    QRadioButton* option(const char* name) { return picker_test::find<QRadioButton>(root(), name); }

    // One raw cell of the light table by flat index, five cells per entry.
    Cell at(int i) const { return store.LightProgramTable.at(i); }
};

}  // namespace

TEST_F(LightWindow, EmptyTableInBothLanguages)
{
    // open() replaces the window on each pass, so every text must follow the language set just
    // before it.
    for (int lang : {1, 2}) {
        store.settings.LanguageCode = lang;
        open(ProgramKind::Light);
        EXPECT_EQ(window->objectName(), "Form12");
        // 200 entries plus header row 0: cell(200, 0) is the last row's number, and an empty table
        // leaves its action blank.
        ASSERT_EQ(window->rowCount(), 200);
        EXPECT_EQ(cell(200, 0), "200");
        EXPECT_EQ(cell(200, 1), "");
        EXPECT_EQ(caption("Label31"), "200");
        const QStringList headers = lang == 1 ? QStringList{"Nr", "Actie", "Licht - Donker", "Waarde"}
                                              : QStringList{"Nr", "Action", "Clair - Sombre", "Valeur"};
        for (int c = 0; c < 4; ++c) EXPECT_EQ(cell(0, c), headers[c]);
        EXPECT_EQ(caption("Label30"), lang == 1 ? "Vrij geheugen" : "Mémoire libre");
        EXPECT_EQ(picker_test::find<QGroupBox>(root(), "Frame1")->title(),
                  lang == 1 ? "Lichtsterkte" : "Intensité lumineuse");
        EXPECT_EQ(caption("Label1"), lang == 1 ? "Donker = 0" : "Sombre = 0");
        EXPECT_EQ(caption("Label4"), lang == 1 ? "Licht = 50" : "Clair = 50");
        EXPECT_EQ(picker_test::combo(root(), "Combo30")->toolTip(),
                  lang == 1 ? "01 = Donker : 50 = Licht" : "01 = Sombre : 50 = Clair");
        EXPECT_EQ(window->windowTitle(), lang == 1 ? "Mastermodule KM2514" : "Module master KM2514");
        // Neither frame is shown before any row is double clicked.
        EXPECT_FALSE(shown("Frame9"));
        EXPECT_FALSE(shown("Frame15"));
    }
}

TEST_F(LightWindow, LevelsShowWithTwoDigitsAndDirectionsInTheEditorsWords)
{
    fillEntries(2);
    // Entry 0 gets the number 5 as its level, and entry 1 gets direction 1 and the text "05"; both
    // read "05", so a number level is padded to two digits.
    store.LightProgramTable.set(1, Cell(5));
    store.LightProgramTable.set(5, Cell(1));
    store.LightProgramTable.set(6, Cell("05"));
    open(ProgramKind::Light);
    EXPECT_EQ(cell(1, 3), "05");
    EXPECT_EQ(cell(2, 3), "05");
    EXPECT_EQ(cell(1, 2), "Licht -> Donker");
    EXPECT_EQ(cell(2, 2), "Donker -> Licht");
    // Two of the 200 entries are in use.
    EXPECT_EQ(caption("Label31"), "198");
}

// Type code 0 at cell 143 (141 + 2) turns C into a relay module in place of the fixture's
// temperature module.
TEST_F(LightWindow, StoresARelayToggle)
{
    // Relay "C": a relay module at C for this test.
    store.ModuleImage.set(141 + 2, Cell(0));
    open(ProgramKind::Light);
    doubleClick(1, 1);
    ASSERT_TRUE(shown("Frame15"));
    // The caption keeps its run of blanks between the two words.
    EXPECT_EQ(caption("Label33"), "Module           Type");
    EXPECT_FALSE(shown("Option5"));
    pick("Combo27", "C");
    // The type follows the letter from the installation list and is locked once it is known.
    EXPECT_EQ(text("Combo44"), "Relaismodule");
    EXPECT_FALSE(enabled("Combo44"));
    EXPECT_TRUE(shown("Option5"));
    EXPECT_FALSE(option("Option5")->isChecked());
    EXPECT_EQ(option("Option5")->text(), "Licht -> Donker");
    EXPECT_EQ(caption("Label21"), "Lichtsterkte");
    // Output 12 is stored zero-based as "11", and Toggle as "02".
    pick("Combo28", "12");
    pick("Combo29", "Toggle");
    pick("Combo30", "07");
    press("Command25");
    EXPECT_TRUE(shown("Frame15")) << "no direction yet: nothing is stored";
    option("Option5")->click();
    press("Command25");
    // Row 1 reads letter, stored number plus one and action code: C, 12, 02.
    expectStored(1, {Cell(0), Cell("07"), Cell(67), Cell("11"), Cell("02")}, {"C1202", "Licht -> Donker", "07"}, "199");
    EXPECT_EQ(sendEnabled, 1);
}

TEST_F(LightWindow, MoodAndMarendoEntries)
{
    open(ProgramKind::Light);
    doubleClick(1, 1);
    // S takes no number list; its 50 moods sit in Combo29, and mood 50 is stored as "49".
    pick("Combo27", "S");
    EXPECT_EQ(text("Combo44"), "Sfeer");
    EXPECT_FALSE(shown("Combo28"));
    EXPECT_EQ(caption("Label20"), "Sfeer");
    EXPECT_EQ(picker_test::combo(root(), "Combo29")->count(), 50);
    EXPECT_TRUE(shown("Combo30"));
    pick("Combo29", "50");
    // Option6 is dark to light, stored as direction 1.
    option("Option6")->click();
    pick("Combo30", "20");
    press("Command25");
    expectStored(1, {Cell(1), Cell("20"), Cell(83), Cell("49"), Cell("02")}, {"S5002", "Donker -> Licht", "20"}, "199");

    // Row 2 is the first free entry after the mood stored above.
    doubleClick(2, 1);
    pick("Combo27", "A");
    pick("Combo30", "03");  // a level picked for another target stays for the Marendo code
    option("Option6")->click();
    // Changing the letter clears the checked direction but keeps the level, as the checks below
    // show.
    pick("Combo27", "Z");
    EXPECT_EQ(text("Combo44"), "Marendo");
    EXPECT_TRUE(shown("Frame2"));
    EXPECT_FALSE(shown("Combo29"));
    EXPECT_TRUE(shown("Combo30"));
    EXPECT_EQ(text("Combo30"), "03");
    EXPECT_FALSE(option("Option6")->isChecked());
    // The two Marendo codes come from Combo3 and Combo4, each stored one lower: 01 becomes "00"
    // and 99 becomes "98".
    pick("Combo3", "01");
    pick("Combo4", "99");
    option("Option5")->click();
    press("Command25");
    expectStored(2, {Cell(0), Cell("03"), Cell(90), Cell("00"), Cell("98")}, {"Z0199", "Licht -> Donker", "03"}, "198");
}

TEST_F(LightWindow, OnlyItsFourKindsArePreselected)
{
    open(ProgramKind::Light);
    doubleClick(1, 1);
    // Only relay, dimmer, DC relay and Lumora are offered; the fixture's temperature C, audio D,
    // alarm F, display G and simulation H show "---".
    EXPECT_EQ(picker_test::items(picker_test::combo(root(), "Combo44")),
              (QStringList{"Relaismodule", "Dimmodule", "Relaismodule DC", "Lumora module"}));
    for (const char* letter : {"C", "D", "F", "G", "H"}) {
        pick("Combo27", letter);
        EXPECT_EQ(text("Combo44"), "---") << letter;
        EXPECT_FALSE(enabled("Combo44")) << letter;
        EXPECT_FALSE(shown("Combo28")) << letter;
        EXPECT_FALSE(shown("Option5")) << letter;
        EXPECT_FALSE(shown("Combo30")) << letter;
    }
    pick("Combo27", "B");
    EXPECT_EQ(text("Combo44"), "Dimmodule");
    EXPECT_EQ(picker_test::combo(root(), "Combo29")->count(), 12);
    EXPECT_TRUE(shown("Option6"));
    pick("Combo27", "I");
    EXPECT_EQ(text("Combo44"), "Relaismodule DC");
    EXPECT_EQ(picker_test::combo(root(), "Combo28")->count(), 12);
    // For Lumora E the action list depends on the output: 12 entries for output 4 and 3 for output
    // 5.
    pick("Combo27", "E");
    EXPECT_EQ(picker_test::combo(root(), "Combo44")->currentIndex(), 3);
    pick("Combo28", "4");
    EXPECT_EQ(picker_test::combo(root(), "Combo29")->count(), 12);
    pick("Combo28", "5");
    EXPECT_EQ(picker_test::combo(root(), "Combo29")->count(), 3);
    // K is in no installation slot, so the type is unknown and left enabled for the user; the
    // level field then keeps no typed digit.
    pick("Combo27", "K");
    EXPECT_EQ(text("Combo44"), "Module type ?");
    EXPECT_TRUE(enabled("Combo44"));
    type("Combo30", "1");
    EXPECT_EQ(text("Combo30"), "");
}

TEST_F(LightWindow, StoreGoesIntoTheFirstFreeEntryWhicheverRowWasClicked)
{
    fillEntries(3);
    open(ProgramKind::Light);
    // Row 150 in column 2 is clicked, yet the store lands in entry 3 (cells 15 to 19), right after
    // the three used ones: direction 1 in cell 15 and letter code 65 in cell 17.
    doubleClick(150, 2);
    pick("Combo27", "A");
    pick("Combo28", "01");
    pick("Combo29", "Uit");
    pick("Combo30", "50");
    option("Option6")->click();
    press("Command25");
    EXPECT_EQ(at(15), 1);
    EXPECT_EQ(at(17), 65);
    // Uit stores action "00", so row 4 reads A0100.
    EXPECT_EQ(cell(4, 1), "A0100");
    EXPECT_EQ(cell(150, 1), "");
}

TEST_F(LightWindow, DeleteMovesUpToTheLastEntry)
{
    // With all 200 entries in use the free count is 0.
    fillEntries(200);
    open(ProgramKind::Light);
    EXPECT_EQ(caption("Label31"), "0");
    doubleClick(1, 3);
    // Deleting entry 0 moves each later entry up by one: entry 198 now holds former entry 199,
    // whose number cell is 199, and the last row empties.
    press("Command27");
    EXPECT_EQ(cell(1, 1), "A0201");
    EXPECT_EQ(store.LightProgramTable.number(198 * 5 + 3), 199);
    EXPECT_EQ(cell(200, 1), "");
    EXPECT_EQ(caption("Label31"), "1");
    EXPECT_EQ(sendEnabled, 1);
    EXPECT_EQ(store.changed.LightProgramsChanged, 1);
}

TEST_F(LightWindow, SentencesOfTheSelectedAction)
{
    // Each case writes entry 0 as letter code, zero-based number and action, then clicks its
    // action cell; for example, 65, 2, 1 reads relay A, output 03, on.
    expectSentences(ProgramKind::Light,
                    {
                        {1, Cell(65), Cell(2), Cell(1), "Relaismodule 'A':  Uitgang 03 aan"},
                        {2, Cell(65), Cell(2), Cell(2), "Module relais 'A':  Sortie 03 toggle"},
                        {1, Cell(66), Cell(1), Cell(10), "Dimmodule 'B':  Uitgang 02 op 10%"},
                        {2, Cell(66), Cell(1), Cell(50), "Module dim 'B':  Sortie 02 sur 50%"},
                        {1, Cell(73), Cell(0), Cell(0), "Relaismodule DC 'I':  Uitgang 01 uit"},
                        {1, Cell(69), Cell(4), Cell(1), "Lumora module 'E':  Uitgang 05 aan"},
                        {1, Cell(83), Cell(6), Cell("02"), "Sfeer 07"},
                        {1, Cell(90), Cell(11), Cell(4), "Marendo code: Z1205"},
                        {1, Cell(75), Cell(2), Cell(1), ""},         // K: in no entry
                        {1, Cell(67), Cell(2), Cell(21), "before"},  // a temperature module: no sentence here
                        {1, Cell(70), Cell(2), Cell(1), "before"},   // an alarm module
                        {1, Cell(75), Cell(20), Cell(1), "before"},  // a number of 17 or more
                    });
}
