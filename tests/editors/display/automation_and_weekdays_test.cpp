/*
 * Tests the display helpers that need no window: writing and showing a choice's automation
 * outputs, storing and reading weekday names, and the editor's titles and labels. The automation
 * tests pass up/down letter and number texts to confirmOutputs and read the cells back from a
 * 1030-cell table; the weekday tests use a 21-cell table with three codes per day.
 */
#include "editors/display/AutomationOutputs.h"
#include "editors/display/DisplayEditorTexts.h"
#include "editors/display/WeekdayNames.h"
#include "link/decoders/DisplayTexts.h"

#include <gtest/gtest.h>

namespace {

TEST(AutomationOutputs, OkWritesUpAndDownOutputsOfTheChoice)
{
    Table image(1030);
    // Page 0, choice 1 writes its up output at 780/781 and its down output at 900/901: letter B as
    // 66, number 3 as 2, and "#" with 1 as 35 and 0.
    EXPECT_EQ(automation::confirmOutputs(image, 0, 1, {"B", "3", "#", "1"}), automation::Confirmation::Written);
    EXPECT_EQ(image.number(780), 66);
    EXPECT_EQ(image.number(781), 2);
    EXPECT_EQ(image.number(900), 35);
    EXPECT_EQ(image.number(901), 0);
    // Choice 2's cell 782 stays empty: only the given choice is written.
    EXPECT_TRUE(image.at(782).isEmpty());

    // Page 6, choice 10: the last cells of both output groups.
    EXPECT_EQ(automation::confirmOutputs(image, 5, 10, {"R", "12", "A", "2"}), automation::Confirmation::Written);
    // Up outputs take two cells per choice from 780, 10 choices per page, so page 6 choice 10
    // lands at 780 + 59 × 2 = 898; down outputs do the same from 900, ending at 1018/1019.
    EXPECT_EQ(image.number(898), 82);
    EXPECT_EQ(image.number(899), 11);
    EXPECT_EQ(image.number(1018), 65);
    EXPECT_EQ(image.number(1019), 1);
}

TEST(AutomationOutputs, IncompleteOrNoChoiceWritesNothing)
{
    Table image(1030);
    for (const automation::OutputTexts& t :
         {automation::OutputTexts{"", "3", "#", "1"}, automation::OutputTexts{"B", "3", "#", ""}}) {
        // A missing up letter or down number makes the texts incomplete, and nothing is written.
        EXPECT_FALSE(automation::complete(t));
        EXPECT_EQ(automation::confirmOutputs(image, 0, 1, t), automation::Confirmation::Incomplete);
    }
    // Choices 0 and 11 lie outside 1..10 and give NoChoice; the loop then shows no cell at all was
    // written.
    EXPECT_EQ(automation::confirmOutputs(image, 0, 0, {"B", "3", "#", "1"}), automation::Confirmation::NoChoice);
    EXPECT_EQ(automation::confirmOutputs(image, 0, 11, {"B", "3", "#", "1"}), automation::Confirmation::NoChoice);
    for (int c = 0; c < 1030; ++c) ASSERT_TRUE(image.at(c).isEmpty()) << c;
}

// A number that passes the check but is no plain whole number stores its leading whole number.
TEST(AutomationOutputs, LeadingWholeNumberIsStored)
{
    Table image(1030);
    // Page 1 choice 2 lands at 802/803 and 922/923: "2.5" stores 1 and " 7x" stores 6, one less
    // than their leading 2 and 7.
    automation::confirmOutputs(image, 1, 2, {"C", "2.5", "D", " 7x"});
    EXPECT_EQ(image.number(802), 67);
    EXPECT_EQ(image.number(803), 1);
    EXPECT_EQ(image.number(923), 6);
}

TEST(AutomationOutputs, FieldChecks)
{
    struct Case {
        const char* typed;
        const char* letter;
        const char* number;
    } cases[] = {
        {"A", "A", "1"},   {"Abc", "Abc", "1"}, {"R", "R", "1"},  {"S", "#", "1"},   {"b", "#", "1"},
        {"", "", "1"},     {"0", "#", "1"},     {"13", "#", "1"}, {"12", "#", "12"}, {"2.5", "#", "2.5"},
        {"7x", "#", "7x"}, {" 3", "#", " 3"},   {"-4", "#", "1"},
    };
    // Letters: A, R and "Abc" pass as typed, an empty text stays empty, and S, lower case b and
    // digits become "#". Numbers: 1..12, "2.5", "7x" and " 3" pass as typed, while empty, 0, 13
    // and -4 become "1".
    for (const Case& c : cases) {
        EXPECT_EQ(automation::checkedLetter(QString::fromUtf8(c.typed)), QString::fromUtf8(c.letter)) << c.typed;
        EXPECT_EQ(automation::checkedNumber(QString::fromUtf8(c.typed)), QString::fromUtf8(c.number)) << c.typed;
    }
}

TEST(AutomationOutputs, ShownFromTheCellsAsTheChecksLeaveThem)
{
    Table image(1030);
    image.set(820, 66);
    image.set(821, 4);
    image.set(940, 42);  // "*": no letter of the list
    image.set(941, 42);  // output 43: out of range
    // Page 2 choice 1 shows up letter 66 as B and number 4 as 5; the out-of-list down letter and
    // number show as "#" and "1", the same texts the checks give.
    const auto t = automation::shownOutputs(image, 2, 1);
    EXPECT_EQ(t.upLetter, "B");
    EXPECT_EQ(t.upNumber, "5");
    EXPECT_EQ(t.downLetter, "#");
    EXPECT_EQ(t.downNumber, "1");
    // Page 0 was never written, so its empty letter cell shows empty while the number still shows
    // "1".
    const auto empty = automation::shownOutputs(image, 0, 1);
    EXPECT_EQ(empty.upLetter, "") << "a cell never loaded shows no letter";
    EXPECT_EQ(empty.upNumber, "1");
}

TEST(WeekdayNames, StoredThreeCodesPerDay)
{
    Table image(21);
    // The table starts filled with 1, so each of the 21 cells is visibly overwritten.
    image.fill(Cell(1));
    std::array<QString, 7> names = {"Zo", "Ma", "", QString::fromUtf8("Wö"), "Donderdag", QString::fromUtf8("€ő"),
                                    "Zat"};
    weekdays::StoreWeekdayNames(image, names);
    // Each day takes three cells in order; the empty day is three pad codes, a longer name keeps
    // its first three characters, and a character with no single-byte code is stored as the
    // expected list gives it.
    const int expected[21] = {90, 111, 32, 77, 97, 32, 32, 32, 32, 87, 246, 32, 68, 111, 110, 128, 63, 32, 90, 97, 116};
    for (int c = 0; c < 21; ++c) EXPECT_EQ(image.number(c), expected[c]) << c;
    const auto shown = display::weekdayNames(image);
    EXPECT_EQ(shown[0], "Zo ");
    EXPECT_EQ(shown[3], QString::fromUtf8("Wö "));
    EXPECT_EQ(shown[5], QString::fromUtf8("€? "));
}

TEST(WeekdayNames, CellsThatHoldNoCharacterShowNothing)
{
    Table image(21);
    // Codes 0 and 256 and the text "*" hold no character and are skipped, so the rest close up:
    // cells 0..2 show "Ma", cells 3..5 only "A", and days never set show empty.
    image.set(0, 77);
    image.set(1, 0);
    image.set(2, 97);
    image.set(3, 256);
    image.set(4, Cell("*"));
    image.set(5, 65);
    const auto shown = display::weekdayNames(image);
    EXPECT_EQ(shown[0], "Ma");
    EXPECT_EQ(shown[1], "A");
    EXPECT_EQ(shown[6], "");
    // Storing the shown names back moves the A up to cell 1 and pads the first day with 32.
    weekdays::StoreWeekdayNames(image, shown);
    EXPECT_EQ(image.number(0), 77);
    EXPECT_EQ(image.number(1), 97);
    EXPECT_EQ(image.number(2), 32);
}

TEST(DisplayEditorTexts, TitlesAndChoiceLabels)
{
    // The title joins the module text, the address and the part edited, chosen by 0, 1 or 2; an
    // empty address still keeps the brackets.
    EXPECT_EQ(displaytexts::windowTitle(1, "D", 0), "Displaymodule KM2814 <adres = D>  -  Configuratie Display Nr1");
    EXPECT_EQ(displaytexts::windowTitle(2, "D", 1),
              "Module display KM2814 <adresse = D>  -  Configuration Display Nr2");
    EXPECT_EQ(displaytexts::windowTitle(1, "", 2), "Displaymodule KM2814 <adres = >  -  Omschrijving weekdag");
    EXPECT_EQ(displaytexts::windowTitle(2, "A", 2),
              "Module display KM2814 <adresse = A>  -  Description jour de semaine");
    // Choice numbers below 10 get a space, so every label has the same length.
    EXPECT_EQ(displaytexts::choiceLabel(1, 1), "Keuze 1");
    EXPECT_EQ(displaytexts::choiceLabel(1, 10), "Keuze10");
    EXPECT_EQ(displaytexts::choiceLabel(2, 9), "Choix 9");
    EXPECT_EQ(displaytexts::choiceLabel(2, 10), "Choix10");
    EXPECT_EQ(weekdays::dayLabels(1)[0], "Zondag");
    EXPECT_EQ(weekdays::dayLabels(2)[6], "Samedi");
}

}  // namespace
