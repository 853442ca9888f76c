/*
 * Widget-free tests of the output function rules. confirmOutputFunction checks a pick and writes a
 * relay image. It puts the kind at cell 123 plus the output index, the time twelve cells on and
 * the linked output twelve further, and writes nothing when a guard fails. outputRow reads a row
 * back for a language and moment. The start level helpers, list texts, time units and window
 * titles are checked on their own.
 */
#include "editors/outputs/OutputFunctions.h"
#include "link/image/Table.h"

#include <gtest/gtest.h>

using namespace outputs;

namespace {

// A relay module's image as a load leaves it: numbers everywhere.
Table loadedRelayImage()
{
    Table t(164);
    for (int i = 0; i < 164; ++i) t.set(i, Cell(0));
    // Output 4's time and linked output hold 9 and 11, so tests can see which cells a confirmation
    // keeps.
    t.set(TimeCell + 3, Cell(9));
    t.set(LinkedOutputCell + 3, Cell(11));
    return t;
}

// The kind text comes from the Dutch list; a kind of -1, or one past the list, gives an empty
// text.
OutputFunctionPick pick(const char* output, int kind, const char* time = "", const char* linked = "")
{
    OutputFunctionPick p;
    p.output = output;
    p.kind = kind;
    p.kindText = kind >= 0 ? kindTexts(1).value(kind) : QString();
    p.time = time;
    p.linkedOutput = linked;
    return p;
}

}  // namespace

TEST(OutputFunctions, PulseOnOutput4KeepsTheLinkedOutput)
{
    Table t = loadedRelayImage();
    // Output "4" maps to index 3, so the writes go to cells 126, 138 and 150.
    ASSERT_TRUE(confirmOutputFunction(t, pick("4", 3, "2")));
    EXPECT_TRUE(t[126].sameStoredForm(Cell(3)));
    EXPECT_TRUE(t[138].sameStoredForm(Cell("2"))) << "the time keeps the list's text";
    // A pulse has no linked output, so the loaded 11 stays.
    EXPECT_TRUE(t[150].sameStoredForm(Cell(11)));
    const OutputRow row = outputRow(t, 3, 1, RowMoment::Confirmation);
    EXPECT_EQ(row.number, "4");
    EXPECT_EQ(row.function, "Puls");
    EXPECT_EQ(row.time, "2 sec.");
}

TEST(OutputFunctions, LinkedOutputSentenceRunsOnIntoTheTimeColumn)
{
    Table t = loadedRelayImage();
    ASSERT_TRUE(confirmOutputFunction(t, pick("1", 4, "10", "2")));
    EXPECT_TRUE(t[123].sameStoredForm(Cell(4)));
    EXPECT_TRUE(t[135].sameStoredForm(Cell("10")));
    // The linked output is stored as the list's text, like the time.
    EXPECT_TRUE(t[147].sameStoredForm(Cell("2")));
    const OutputRow fr = outputRow(t, 0, 2, RowMoment::Confirmation);
    EXPECT_EQ(fr.function, "Actif si extinction de la sortie 2 pour ");
    EXPECT_EQ(fr.time, "10 min.");
    const OutputRow nl = outputRow(t, 0, 1, RowMoment::Opening);
    EXPECT_EQ(nl.function, "Actief bij doven van uitgang 2 voor ");

    // Output "12" is index 11, the last row, and kind 5 also takes a linked output.
    ASSERT_TRUE(confirmOutputFunction(t, pick("12", 5, "15", "3")));
    EXPECT_EQ(outputRow(t, 11, 1, RowMoment::Opening).function, "Vergrendeling met uitgang 3 voor ");
    EXPECT_EQ(outputRow(t, 11, 2, RowMoment::Opening).function, "Protection de la sortie 3 pour ");
}

TEST(OutputFunctions, MissingFieldsWriteNothing)
{
    struct Case {
        OutputFunctionPick pick;
        const char* why;
    } cases[] = {
        {pick("", 0), "no output"},
        {pick("3", -1), "no kind"},
        {pick("3", 1), "kind 1 without time"},
        {pick("3", 3), "pulse without time"},
        {pick("3", 4, "5"), "kind 4 without linked output"},
        {pick("3", 5, "", "2"), "kind 5 without time"},
        {pick("13", 0), "no such output"},
    };
    for (const auto& c : cases) {
        Table t = loadedRelayImage();
        const Table before = t;
        EXPECT_FALSE(confirmOutputFunction(t, c.pick)) << c.why;
        // Every cell is compared in stored form, so any partial write fails the case.
        for (int i = 0; i < 164; ++i) ASSERT_TRUE(t[i].sameStoredForm(before[i])) << c.why << " cell " << i;
    }
}

TEST(OutputFunctions, PlainOnOffLeavesTimeAndLinkedOutputCells)
{
    Table t = loadedRelayImage();
    t.set(KindCell + 3, Cell(3));
    // Kind 0 writes only its kind cell; the 7 and 8 in the pick never reach cells 138 and 150.
    ASSERT_TRUE(confirmOutputFunction(t, pick("4", 0, "7", "8")));
    EXPECT_EQ(t[126], 0);
    EXPECT_TRUE(t[138].sameStoredForm(Cell(9)));
    EXPECT_TRUE(t[150].sameStoredForm(Cell(11)));
    const OutputRow row = outputRow(t, 3, 1, RowMoment::Confirmation);
    EXPECT_EQ(row.function, "AAN/UIT");
    // Kind 0 gives an empty time text, unlike an unreadable kind, which gives no value at all.
    EXPECT_EQ(row.time, "");
}

TEST(OutputFunctions, RowsByKindAndMoment)
{
    Table t = loadedRelayImage();
    t.set(KindCell, Cell(1));
    t.set(TimeCell, Cell(5));
    EXPECT_EQ(outputRow(t, 0, 1, RowMoment::Opening).function, "AAN/UIT+ tijdsfunctie");
    EXPECT_EQ(outputRow(t, 0, 1, RowMoment::Confirmation).function, "AAN/UIT + tijdsfunctie");
    EXPECT_EQ(outputRow(t, 0, 2, RowMoment::Opening).function, "ON/OFF + fonction temps");
    EXPECT_EQ(outputRow(t, 0, 1, RowMoment::Opening).time, "5 min.");
    // The text "02" reads as kind 2.
    t.set(KindCell, Cell("02"));  // a cell as a file may hold it
    EXPECT_EQ(outputRow(t, 0, 2, RowMoment::Opening).function, "ON + fonction temps");

    // A kind outside 0..5, an empty or unreadable cell: the row shows only its number.
    for (const Cell& odd : {Cell(42), Cell(), Cell("*"), Cell(6)}) {
        t.set(KindCell + 5, odd);
        const OutputRow row = outputRow(t, 5, 1, RowMoment::Opening);
        EXPECT_EQ(row.number, "6");
        EXPECT_FALSE(row.function.has_value());
        EXPECT_FALSE(row.time.has_value());
    }
}

TEST(OutputFunctions, ListsAndUnits)
{
    // The list order gives the stored kind codes 0 to 5.
    EXPECT_EQ(kindTexts(1), (QStringList{"AAN/UIT", "AAN/UIT + tijdsfunctie", "AAN + tijdsfunctie", "Puls",
                                         "Actief bij doven van", "Vergrendeling met uitgang"}));
    EXPECT_EQ(kindTexts(2), (QStringList{"ON/OFF", "ON/OFF + fonction temps", "ON + fonction temps", "Impulsion",
                                         "Actif si extinction de la sortie", "Protection de la sortie"}));
    EXPECT_EQ(timeUnit(3), "Sec.");
    EXPECT_EQ(timeUnit(1), "Min.");
    EXPECT_EQ(startLevelItems().first(), "10%");
    EXPECT_EQ(startLevelItems().last(), "90%");
    EXPECT_EQ(startLevelItems().size(), 9);
}

TEST(StartLevels, ChannelTwoAtSeventyPercent)
{
    Table t(164);
    // Channel "2" with entry 6 writes 6+1 = 7 into cell 122+2.
    ASSERT_TRUE(confirmStartLevel(t, "2", 6));
    EXPECT_TRUE(t[124].sameStoredForm(Cell(7)));
    EXPECT_EQ(startLevelText(t[124]), "70 %");
    EXPECT_EQ(startLevelText(Cell(0)), "0 %");
    EXPECT_EQ(startLevelText(Cell()), "0 %") << "a cell never loaded";
    // The level is the cell times ten with no upper bound: 42 reads as "420 %".
    EXPECT_EQ(startLevelText(Cell(42)), "420 %");
    EXPECT_FALSE(startLevelText(Cell("*")).has_value());

    EXPECT_FALSE(confirmStartLevel(t, "", 3));
    EXPECT_FALSE(confirmStartLevel(t, "5", 3));
    EXPECT_FALSE(confirmStartLevel(t, "1", -1));
    // None of the three refused calls wrote cell 123, so it stays empty as Table(164) made it.
    EXPECT_TRUE(t[123].isEmpty());
}

TEST(OutputFunctions, Titles)
{
    EXPECT_EQ(editorTitle(0, 1, "C"), "Relaismodule KM2697 <adres = C>");
    EXPECT_EQ(editorTitle(4, 2, "A"), "Module relais DC KM2695 <adresse = A>");
    EXPECT_EQ(editorTitle(1, 1, ""), "Dimmodule KM27XX <adres = >");
    EXPECT_EQ(editorTitle(11, 2, "R"), "Module Lumora KM2687 <adresse = R>");
    // Type 9 has no editor title, so the result is empty.
    EXPECT_FALSE(editorTitle(9, 1, "").has_value());
}
