/*
 * Checks against fixed cases how MakeActionCodeText turns a target, number and value cell into a
 * code text, and how ActionCodeText takes such a text apart. It also checks how FunctionSlot
 * addresses buttons, picks a store's table and stores triples.
 */
#include "link/image/ActionTriple.h"
#include "link/image/ModuleStore.h"

#include <gtest/gtest.h>

namespace {

struct CodeCase {
    Cell target, number, value;
    const char* text;
};

TEST(ActionCodeText, WorkedExamples)
{
    // Cells are given as numbers, as texts and as empty cells. Each row expects one text, and
    // every combination the function must refuse expects "***".
    const CodeCase cases[] = {
        {65, 3, 1, "A0401"},       {66, 0, 2, "B0102"},      {67, 7, 50, "C0850"},    {82, 11, 1, "R1201"},
        {70, 17, 2, "F1803"},      {72, "8", "99", "H0999"}, {72, 8, 99, "H0999"},    {72, 3, "21", "H0421"},
        {71, "00", "01", "G0101"}, {83, 4, "02", "S0502"},   {83, 20, "02", "S2102"}, {90, 11, 22, "Z1223"},
        {90, 98, 0, "Z9901"},      {65, 15, 7, "A1607"},  // number 15: value as stored
        {65, 16, 7, "A1708"},                             // number 16: value one higher
        {65, 98, 0, "A9901"},      {42, 42, 42, "***"},      {64, 1, 1, "***"},       {84, 1, 1, "***"},
        {89, 1, 1, "***"},         {91, 1, 1, "***"},        {"*", "*", "*", "***"},  {Cell(), Cell(), Cell(), "***"},
        {"65", 3, 1, "A0401"},  // a numeric text counts by its value
    };
    // The failure message prints the three cells as text, so a failing row can be told apart.
    for (const auto& c : cases)
        EXPECT_EQ(MakeActionCodeText(c.target, c.number, c.value), c.text)
            << c.target.toText() << "," << c.number.toText() << "," << c.value.toText();
}

TEST(ActionCodeText, PartsOfTheText)
{
    // The number comes from the two digits after the letter, so "08" gives 8. numberText() keeps
    // the leading zero.
    ActionCodeText t("C0850");
    EXPECT_TRUE(t.isCode());
    EXPECT_EQ(t.letter(), 'C');
    EXPECT_EQ(t.number(), 8);
    EXPECT_EQ(t.value(), 50);
    EXPECT_EQ(t.numberText(), "08");
    // The texts that are not codes here are the refusal text, an empty text, a text with the
    // letter T, and free text.
    EXPECT_FALSE(ActionCodeText("***").isCode());
    EXPECT_FALSE(ActionCodeText("").isCode());
    EXPECT_FALSE(ActionCodeText("T0101").isCode());
    EXPECT_FALSE(ActionCodeText("Nummer: 7").isCode());
}

TEST(FunctionSlot, AddressesOfButtons)
{
    // The expected slots fit (second − 1) × 20 + first − 1, so (1, 2) gives 20.
    EXPECT_EQ(FunctionSlot::slotOf(1, 1), 0);
    EXPECT_EQ(FunctionSlot::slotOf(20, 1), 19);
    EXPECT_EQ(FunctionSlot::slotOf(1, 2), 20);
    EXPECT_EQ(FunctionSlot::slotOf(20, 2), 39);
    // Three cells per slot: slot 19 starts at 57 and slot 39 at 117.
    EXPECT_EQ(FunctionSlot::firstCellOf(1, 1), 0);
    EXPECT_EQ(FunctionSlot::firstCellOf(20, 1), 57);
    EXPECT_EQ(FunctionSlot::firstCellOf(1, 2), 60);
    EXPECT_EQ(FunctionSlot::firstCellOf(20, 2), 117);
    // A first argument outside 1 to 20, or a second outside 1 to 2, gives −1.
    EXPECT_EQ(FunctionSlot::slotOf(0, 1), -1);
    EXPECT_EQ(FunctionSlot::slotOf(21, 1), -1);
    EXPECT_EQ(FunctionSlot::slotOf(3, 3), -1);
}

TEST(FunctionSlot, TableByKind)
{
    ModuleStore s;
    EXPECT_EQ(&FunctionSlot::FunctionSlotTable(s, ModuleType::Alarm), &s.AlarmImage);
    EXPECT_EQ(&FunctionSlot::FunctionSlotTable(s, ModuleType::Audio), &s.AudioImage);
    EXPECT_EQ(&FunctionSlot::FunctionSlotTable(s, ModuleType::Simulation), &s.SimulationImage);
    EXPECT_EQ(&FunctionSlot::FunctionSlotTable(s, ModuleType::Ir), &s.IrImage);
    // Every code tried other than the four kinds above maps to ModuleImage.
    for (int code : {0, 1, 4, 9, 11, 99}) EXPECT_EQ(&FunctionSlot::FunctionSlotTable(s, code), &s.ModuleImage);
}

TEST(FunctionSlot, StoredFormsSurviveReadAndWrite)
{
    // Slot 21 takes cells 63 to 65, since 21 × 3 = 63.
    Table t(164);
    FunctionSlot::write(t, 21, {Cell(83), Cell(4), Cell("02")});
    const ActionTriple a = FunctionSlot::read(t, 21);
    // sameStoredForm checks that the text "02" survives, not just its value 2.
    EXPECT_TRUE(a.value.sameStoredForm(Cell("02")));
    EXPECT_EQ(MakeActionCodeText(a), "S0502");
    FunctionSlot::clear(t, 21);
    EXPECT_TRUE(FunctionSlot::read(t, 21).isEmpty());
    // After clear(), the outer cells of the slot hold 42.
    EXPECT_EQ(t.number(63), 42);
    EXPECT_EQ(t.number(65), 42);
    // A triple that would run past the table is refused whole.
    Table small(4);
    // A triple at cell 2 would need cells 2 to 4, but the table ends at 3. So nothing is written,
    // and cell 2 stays empty.
    EXPECT_FALSE(ActionTriple::none().writeTo(small, 2));
    EXPECT_TRUE(small.at(2).isEmpty());
}

}  // namespace
