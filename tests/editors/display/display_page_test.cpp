/*
 * Tests the display page layout in a module image Table and the round trip through StorePage and
 * LoadPage, plus the page type table in both languages. StorePage writes one page's fields into
 * fixed cells chosen by page index, coding texts in Windows-1252 and the type as a code. LoadPage
 * reads the fields back for a language and for the type already shown on screen. The cell numbers
 * expected here fix the layout: titles take 12 cells per page, choice names 100 cells per page
 * from 72, outputs 20 cells per page from 780, and down outputs 20 cells per page from 900.
 * PageTypeTable supplies each type's names, code, output lists and default key labels.
 */
#include "editors/display/DisplayPage.h"
#include "editors/display/PageTypeTable.h"

#include <gtest/gtest.h>

using namespace displaylayout;

namespace {

// Reads count cells starting at first as character codes and joins them into one string, so a
// stored text can be compared whole.
QString text(const Table& t, int first, int count)
{
    QString s;
    for (int i = 0; i < count; ++i) s += QChar(t.number(first + i));
    return s;
}

// Fields for a light switching page where choice k gets the name "Keuze k+1", output letter C and
// output number k+1, together with fixed main and page key labels.
PageFields plainPage()
{
    PageFields f;
    f.title = "Living";
    for (int k = 0; k < Choices; ++k) {
        f.names[k] = QString("Keuze %1").arg(k + 1);
        f.letters[k] = "C";
        f.numbers[k] = QString::number(k + 1);
    }
    f.mainFirstKey = "Menu";
    f.mainSecondKey = "Terg";
    f.pageFirstKey = "AAN";
    f.pageSecondKey = "UIT";
    f.typeText = "Verlichting AAN/UIT";
    return f;
}

// Page 3 (index 2) lies where the module keeps it.
TEST(DisplayPage, ThirdPageLayout)
{
    // Each of page 2's cells follows from a base plus a per-page step. The title is 12*2 = 24, the
    // names are 72+100*2 = 272, the type is 695+2 = 697, the outputs are 780+20*2 = 820 with the
    // number cell right after the letter, and the down outputs are 900+20*2 = 940. The last down
    // number, page 5 choice 10, is 900+100+18+1 = 1019.
    EXPECT_EQ(titleCell(2), 24);
    EXPECT_EQ(choiceNameCell(2, 1), 272);
    EXPECT_EQ(pageTypeCell(2), 697);
    EXPECT_EQ(pageFirstKeyCell(2), 729);
    EXPECT_EQ(pageSecondKeyCell(2), 736);
    EXPECT_EQ(outputLetterCell(2, 1), 820);
    EXPECT_EQ(outputNumberCell(2, 1), 821);
    EXPECT_EQ(downLetterCell(2, 1), 940);
    EXPECT_EQ(downNumberCell(2, 1), 941);
    EXPECT_EQ(downNumberCell(5, 10), 1019);

    // 1030 cells covers the last down number at 1019 and the untouched cells checked up to 1029.
    Table image(1030);
    PageFields f = plainPage();
    StorePage(image, 2, f);
    // Texts are padded with spaces to their full cell count: 12 for the title, 10 for each name.
    EXPECT_EQ(text(image, 24, 12), "Living      ");
    EXPECT_EQ(text(image, 272, 10), "Keuze 1   ");
    EXPECT_EQ(text(image, 362, 10), "Keuze 10  ");
    // The type name "Verlichting AAN/UIT" is stored as its code 3.
    EXPECT_EQ(image.number(697), 3);
    // The page's key line is 32 and 126, then five cells of first key, then 32 and 127, then four
    // cells of second key, ending at 739; cell 740 stays empty.
    EXPECT_EQ(image.number(727), 32);
    EXPECT_EQ(image.number(728), 126);
    EXPECT_EQ(text(image, 729, 5), "AAN  ");
    EXPECT_EQ(image.number(734), 32);
    EXPECT_EQ(image.number(735), 127);
    EXPECT_EQ(text(image, 736, 4), "UIT ");
    // Output letter C is stored as 67 and output number n as n-1, so "1" gives 0 and choice 10's
    // "10" gives 9 at cell 839.
    EXPECT_EQ(image.number(820), 67);
    EXPECT_EQ(image.number(821), 0);
    EXPECT_EQ(image.number(839), 9);
    EXPECT_TRUE(image.at(940).isEmpty()) << "the page store never writes a down output";
    // The main screen's key line belongs to no page.
    const int mainLine[] = {32, 126, 'M', 'e', 'n', 'u', 32, 127, 'T', 'e', 'r', 'g'};
    // The main keys at 682..693 use the same form as a page's key line, but with four cells for
    // each label.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(image.number(682 + i), mainLine[i]) << 682 + i;
    // Nothing else of the image is touched.
    for (int cell : {0, 23, 36, 271, 372, 672, 681, 694, 696, 698, 740, 779, 819, 840, 1020, 1029})
        EXPECT_TRUE(image.at(cell).isEmpty()) << cell;

    // Showing it again gives the same page.
    const PageFields shown = LoadPage(image, 2, 1, QString());
    // LoadPage(image, page, language, type on screen) returns the texts with their padding, the
    // language 1 name of code 3, and the outputs as they were entered.
    EXPECT_EQ(shown.title, "Living      ");
    EXPECT_EQ(shown.names[0], "Keuze 1   ");
    EXPECT_EQ(shown.typeText, "Verlichting AAN/UIT");
    EXPECT_EQ(shown.letters[0], "C");
    EXPECT_EQ(shown.numbers[9], "10");
    EXPECT_EQ(shown.mainFirstKey, "Menu");
}

TEST(DisplayPage, TextsArePaddedCutAndCodedInWindows1252)
{
    Table image(1030);
    PageFields f = plainPage();
    // The 22-character title is cut to its first 12 characters.
    f.title = QString::fromUtf8("Salle à manger du haut");  // longer than 12
    f.names[0] = QString();
    f.names[1] = QString::fromUtf8("€ ő");  // € is 128, ő is not in the table
    StorePage(image, 0, f);
    EXPECT_EQ(text(image, 0, 12), QString::fromLatin1("Salle \xE0 mang"));
    // à is stored as 224, its Windows-1252 code.
    EXPECT_EQ(image.number(6), 224);
    // An empty name is stored as ten spaces, not left as empty cells.
    EXPECT_EQ(text(image, 72, 10), "          ");
    EXPECT_EQ(image.number(82), 128);
    EXPECT_EQ(image.number(83), 32);
    // A character that Windows-1252 cannot code, here ő, is stored as '?'.
    EXPECT_EQ(image.number(84), '?');
    // Loading decodes 128 back to €, so only the character that could not be coded is lost.
    EXPECT_EQ(LoadPage(image, 0, 1, QString()).names[1], QString::fromUtf8("€ ?       "));
}

TEST(DisplayPage, OutputFieldsAsStored)
{
    // Each case stores one letter and one number into page 1, choice 4, whose number cell was set
    // to 5 beforehand. letterCell and numberCell are the values expected afterwards.
    struct Case {
        const char* letter;
        const char* number;
        int letterCell;  // -1: unchanged
        int numberCell;
    } cases[] = {
        {"#", "1", 35, 0},    {"B", "12", 66, 11}, {"", "", 35, 0},  // left empty: no output
        {"Dx", "3", 68, 2},                                          // the first character counts
        {"S", "abc", 83, -1},                                        // no number: the cell keeps its value
        {"E", "7x", 69, -1},
    };
    for (const Case& c : cases) {
        Table image(1030);
        // The preset 5 remains whenever the number text is not stored.
        image.set(outputNumberCell(1, 4), 5);
        PageFields f = plainPage();
        f.letters[3] = QString::fromUtf8(c.letter);
        f.numbers[3] = QString::fromUtf8(c.number);
        StorePage(image, 1, f);
        EXPECT_EQ(image.number(outputLetterCell(1, 4)), c.letterCell) << c.letter;
        EXPECT_EQ(image.number(outputNumberCell(1, 4)), c.numberCell < 0 ? 5 : c.numberCell) << c.number;
        // StorePage writes its defaults back into the fields it was given: an empty letter and an
        // empty number become "#" and "1", stored as 35 and 0.
        if (!*c.letter) {
            EXPECT_EQ(f.letters[3], "#");
            EXPECT_EQ(f.numbers[3], "1");
        }
    }
}

TEST(DisplayPage, AutomationPageLeavesItsOutputsToTheAutomationFrame)
{
    // For both languages' automation names, StorePage stores code 5 at cell 695. It writes none of
    // page 0's output cells 780..799 or down cells 900..919, which were preset to 7 to show they
    // are left alone.
    for (const char* type : {"Automatisaties", "Automatisation"}) {
        Table image(1030);
        for (int c = 780; c <= 1019; ++c) image.set(c, 7);
        PageFields f = plainPage();
        f.typeText = QString::fromUtf8(type);
        f.letters[0] = "";
        StorePage(image, 0, f);
        for (int c = 780; c <= 799; ++c) EXPECT_EQ(image.number(c), 7) << c;
        for (int c = 900; c <= 919; ++c) EXPECT_EQ(image.number(c), 7) << c;
        EXPECT_EQ(image.number(695), 5);
        // The empty letter is still turned into "#" in the fields, even though no output is
        // written.
        EXPECT_EQ(f.letters[0], "#") << "empty fields still read no output";
    }
}

TEST(DisplayPage, PageTypeOfEitherLanguageOrNone)
{
    struct Case {
        const char* typeText;
        int stored;  // -1: cell unchanged
    } cases[] = {{"Prises", 4}, {"Verwarming", 6}, {"Contexte", 7}, {"sferen", -1}, {"", -1}, {"Eclairage DIM ", -1}};
    // Type names must match exactly. Lowercase "sferen", an empty text and "Eclairage DIM " with a
    // trailing space store no code, so the preset 9 remains.
    for (const Case& c : cases) {
        Table image(1030);
        image.set(pageTypeCell(4), 9);
        PageFields f = plainPage();
        f.typeText = QString::fromUtf8(c.typeText);
        StorePage(image, 4, f);
        EXPECT_EQ(image.number(pageTypeCell(4)), c.stored < 0 ? 9 : c.stored) << c.typeText;
        // Every type except automation still stores its output letters, here C as 67.
        EXPECT_EQ(image.number(outputLetterCell(4, 1)), 67) << "outputs are stored for any type but automation";
    }
}

// The page's first key holds five characters; a fifth one set by the program survives a store.
TEST(DisplayPage, FifthCharacterOfTheFirstKeyIsKept)
{
    Table image(1030);
    const char* label = "ABCDE";
    for (int i = 0; i < 5; ++i) image.set(pageFirstKeyCell(0) + i, label[i]);
    // Page 0's type cell was never set, so LoadPage shows no type and reads the first key from its
    // five cells as stored. Storing those same fields then writes "ABCDE" back whole.
    const PageFields shown = LoadPage(image, 0, 1, QString());
    EXPECT_EQ(shown.typeText, "") << "type cell 0: no type";
    EXPECT_EQ(shown.pageFirstKey, "ABCDE");
    PageFields f = shown;
    StorePage(image, 0, f);
    EXPECT_EQ(text(image, pageFirstKeyCell(0), 5), "ABCDE");
}

TEST(DisplayPage, ShownTypeNamesListsAndDefaultKeys)
{
    Table image(1030);
    // Page 0 holds type 7, page 1 type 5, and page 2 type 0, which means no type.
    image.set(pageTypeCell(0), 7);
    image.set(pageTypeCell(1), 5);
    image.set(pageTypeCell(2), 0);
    image.set(pageFirstKeyCell(0), 'Q');
    // For a known type, LoadPage shows the type's default key labels rather than the key cells.
    // The 'Q' set at page 0's first key is shown as "Act", Sferen's default.
    PageFields p = LoadPage(image, 0, 1, QString());
    EXPECT_EQ(p.typeText, "Sferen");
    EXPECT_EQ(p.pageFirstKey, "Act");
    EXPECT_EQ(p.pageSecondKey, "  ");
    // Language 2 gives the French name and the French keys of type 5.
    p = LoadPage(image, 1, 2, QString());
    EXPECT_EQ(p.typeText, "Automatisation");
    EXPECT_EQ(p.pageFirstKey, "HAUT");
    EXPECT_EQ(p.pageSecondKey, "BAS");
    // No type in the cell: the type on screen stays, with its defaults.
    p = LoadPage(image, 2, 1, "Verwarming");
    EXPECT_EQ(p.typeText, "Verwarming");
    EXPECT_EQ(p.pageFirstKey, "+1");
}

TEST(DisplayPage, CellsShownAsLettersAndNumbers)
{
    Table image(1030);
    // A letter is shown as the character of its stored number: 35 as "#", 83 as "S". A number is
    // shown as the stored value plus one: 11 as "12", 0 as "1".
    image.set(outputLetterCell(0, 1), 35);
    image.set(outputNumberCell(0, 1), 11);
    image.set(outputLetterCell(0, 2), 83);
    image.set(outputNumberCell(0, 2), 0);
    image.set(outputLetterCell(0, 3), 300);  // no character: shows nothing
    image.set(titleCell(0), 'A');
    image.set(titleCell(0) + 1, 0);  // 0 adds nothing
    // 256 also shows nothing, as does a text cell such as "*". Empty cells add no padding, so the
    // title reads only "Ab".
    image.set(titleCell(0) + 2, 256);
    image.set(titleCell(0) + 3, 'b');
    image.set(titleCell(0) + 4, Cell("*"));
    const PageFields p = LoadPage(image, 0, 1, QString());
    EXPECT_EQ(p.letters[0], "#");
    EXPECT_EQ(p.numbers[0], "12");
    EXPECT_EQ(p.letters[1], "S");
    EXPECT_EQ(p.numbers[1], "1");
    EXPECT_EQ(p.letters[2], "");
    EXPECT_EQ(p.numbers[3], "1") << "a cell never filled shows output 1";
    EXPECT_EQ(p.title, "Ab");
}

// Each row gives a type's code, its Dutch and French names, the first output letter, the last
// output number and the default keys in each language.
TEST(PageTypeTable, BothLanguagesWithTheirListsAndKeys)
{
    struct Row {
        int code;
        const char* dutch;
        const char* french;
        const char* firstLetter;
        int last;
        const char* keysNl[2];
        const char* keysFr[2];
    } rows[] = {
        {2, "Verlichting DIM", "Eclairage DIM", "A", 4, {"+10", "-10"}, {"+10", "-10"}},
        {3, "Verlichting AAN/UIT", "Eclairage ON/OFF", "A", 12, {"AAN", "UIT"}, {"ON", "OFF"}},
        {4, "Verbruikers", "Prises", "A", 12, {"AAN", "UIT"}, {"ON", "OFF"}},
        {5, "Automatisaties", "Automatisation", "A", 12, {"OP", "NEER"}, {"HAUT", "BAS"}},
        {6, "Verwarming", "Chauffage", "A", 8, {"+1", "-1"}, {"+1", "-1"}},
        {7, "Sferen", "Contexte", "S", 50, {"Act", "  "}, {"Act", "  "}},
    };
    // names(language) lists the type names in code order, 2 to 7.
    EXPECT_EQ(pagetypes::names(1), (QStringList{"Verlichting DIM", "Verlichting AAN/UIT", "Verbruikers",
                                                "Automatisaties", "Verwarming", "Sferen"}));
    EXPECT_EQ(pagetypes::names(2).last(), "Contexte");
    for (const Row& r : rows) {
        for (int lang : {1, 2}) {
            const QString name = QString::fromUtf8(lang == 1 ? r.dutch : r.french);
            const QString other = QString::fromUtf8(lang == 1 ? r.french : r.dutch);
            // codeOfName accepts a name in either language.
            EXPECT_EQ(pagetypes::codeOfName(name), r.code) << r.dutch;
            const auto lists = pagetypes::outputListsFor(name, lang);
            EXPECT_EQ(lists.letters.first(), r.firstLetter) << r.dutch;
            // Sferen, whose first letter is S, lists only that one letter; every other type lists
            // 18 letters starting at A.
            EXPECT_EQ(lists.letters.size(), *r.firstLetter == 'S' ? 1 : 18) << r.dutch;
            EXPECT_EQ(lists.lastNumber, r.last) << r.dutch;
            const auto keys = defaultKeyLabels(name, lang);
            ASSERT_TRUE(keys) << r.dutch;
            EXPECT_EQ(keys->first, (lang == 1 ? r.keysNl : r.keysFr)[0]) << r.dutch;
            EXPECT_EQ(keys->second, (lang == 1 ? r.keysNl : r.keysFr)[1]) << r.dutch;
            // A name of the other language gives no lists and no keys.
            if (name != other) {
                // A lastNumber of 0 means no output list was found for the name.
                EXPECT_EQ(pagetypes::outputListsFor(other, lang).lastNumber, 0) << r.dutch;
                EXPECT_FALSE(defaultKeyLabels(other, lang)) << r.dutch;
            }
        }
        // Only the two names of code 5 count as automation.
        EXPECT_EQ(pagetypes::isAutomationName(QString::fromUtf8(r.dutch)), r.code == 5);
        EXPECT_EQ(pagetypes::isAutomationName(QString::fromUtf8(r.french)), r.code == 5);
    }
    // A name missing its final letter has no code.
    EXPECT_FALSE(pagetypes::codeOfName("Automatisatie"));
}

}  // namespace
