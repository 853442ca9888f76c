/*
 * Checks the helpers behind the temperature module's identifier and valve page. They build the
 * byte, letter and output lists, turn cells into hexadecimal, letter and output texts, and map a
 * valve position to its module and output cells. They also decide whether a valve sits on the
 * module's own connection and clamp the room count read from the header. Module cells are driven
 * directly through a ModuleStore without any window.
 */
#include "editors/temperature/IdsAndValves.h"
#include "editors/temperature/TemperatureWindowTexts.h"
#include "link/image/ModuleStore.h"

#include <gtest/gtest.h>

using namespace idsandvalves;

TEST(IdsAndValvesLists, ItemsAtTheirValues)
{
    const QStringList bytes = byteItems();
    // Each item's index is its value, written as two uppercase hexadecimal digits.
    ASSERT_EQ(bytes.size(), 256);
    EXPECT_EQ(bytes[0], "00");
    EXPECT_EQ(bytes[10], "0A");
    EXPECT_EQ(bytes[15], "0F");
    EXPECT_EQ(bytes[16], "10");
    EXPECT_EQ(bytes[171], "AB");
    EXPECT_EQ(bytes[255], "FF");
    EXPECT_EQ(letterItems(),
              QStringList({"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R"}));
    EXPECT_EQ(outputItems(), QStringList({"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12"}));
}

TEST(IdsAndValvesLists, ByteTexts)
{
    struct Case {
        Cell cell;
        const char* text;
    } cases[] = {
        {Cell(40), "28"},  {Cell(5), "05"},    {Cell(255), "FF"}, {Cell(0), "00"},    {Cell(16), "10"},
        {Cell(15), "0F"},  {Cell(171), "AB"},  {Cell(9), "09"},   {Cell(300), "12C"}, {Cell(), "00"},
        {Cell("*"), "00"}, {Cell("12"), "0C"}, {Cell(-3), "00"},
    };
    // Values above 255 get more digits (300 gives "12C"). Empty cells, non-numbers and negatives
    // show "00", and the numeric text "12" reads as 12, giving "0C".
    for (const Case& c : cases) EXPECT_EQ(byteText(c.cell), c.text) << c.cell.toText();
}

TEST(ValveItems, RoomsThenThePump)
{
    // Three rooms: positions 0..2 are rooms 1..3, position 3 the pump.
    const auto room3 = valveItem(2, 3);
    ASSERT_TRUE(room3);
    EXPECT_FALSE(room3->pump);
    EXPECT_EQ(room3->moduleCell, 68);
    EXPECT_EQ(room3->outputCell, 69);
    EXPECT_EQ(room3->ownConnection, 2);
    const auto pump = valveItem(3, 3);
    ASSERT_TRUE(pump);
    EXPECT_TRUE(pump->pump);
    EXPECT_EQ(pump->moduleCell, 80);
    EXPECT_EQ(pump->outputCell, 81);
    EXPECT_EQ(pump->ownConnection, 8);
    // Eight rooms: the pump's cells are also 64 + 2*8 and 65 + 2*8.
    EXPECT_EQ(valveItem(8, 8)->moduleCell, 80);
    // A position past the pump or below zero yields no item.
    EXPECT_FALSE(valveItem(4, 3));
    EXPECT_FALSE(valveItem(-1, 3));
    // No rooms: only the pump.
    EXPECT_TRUE(valveItem(0, 0)->pump);
}

TEST(ValveItems, ModuleConnectionByTheOwnAddress)
{
    ModuleStore store;
    // Room 2's module cell is 64+2*1 = 66; it matches the own address 68, so the valve is on the
    // module's own connection.
    store.TempHeader.set(0, Cell(68));  // "D"
    store.TempLedIdsAndValves.set(66, Cell(68));
    store.TempLedIdsAndValves.set(67, Cell(5));
    const auto room2 = valveItem(1, 3);
    EXPECT_TRUE(isModuleConnection(store, *room2));
    // Storing the own connection writes the room's position, 1, into its output cell 67.
    storeModuleConnection(store, *room2);
    EXPECT_EQ(store.TempLedIdsAndValves.at(66), 68);
    EXPECT_EQ(store.TempLedIdsAndValves.at(67), 1);
    // Room 1's letter 67 differs from the own address 68.
    store.TempLedIdsAndValves.set(64, Cell(67));
    EXPECT_FALSE(isModuleConnection(store, *valveItem(0, 3)));
}

TEST(ValveItems, Texts)
{
    EXPECT_EQ(letterText(Cell(67)), "C");
    EXPECT_EQ(letterText(Cell()), "");
    EXPECT_EQ(letterText(Cell(1000)), "");
    const struct {
        int index;
        const char* text;
    } outputs[] = {{0, "01"}, {4, "05"}, {8, "09"}, {9, "10"}, {11, "12"}};
    // The text is the index plus one, in two digits; a non-number shows "01".
    for (const auto& o : outputs) EXPECT_EQ(outputText(Cell(o.index)), o.text);
    EXPECT_EQ(outputText(Cell("x")), "01");
    // The largest number a module file can hold still shows, one up.
    EXPECT_EQ(outputText(Cell(2147483647)), "2147483648");
    // Language 1 gives Dutch and 2 gives French; a room shows its position plus one, and the pump
    // shows "P".
    EXPECT_EQ(connectionText(1, *valveItem(1, 3)), "Aansluiting 2 op de temperatuurmodule");
    EXPECT_EQ(connectionText(2, *valveItem(1, 3)), QString::fromUtf8("Borne 2 du module température"));
    EXPECT_EQ(connectionText(1, *valveItem(3, 3)), "Aansluiting P op de temperatuurmodule");
    EXPECT_EQ(connectionText(2, *valveItem(3, 3)), QString::fromUtf8("Borne P du module température"));
}

TEST(ValveItems, RoomCountStaysWithinEight)
{
    ModuleStore store;
    // The count comes from header cell 1: an empty cell gives 0, and 42 is clamped to 8.
    EXPECT_EQ(roomCount(store), 0);
    store.TempHeader.set(1, Cell(3));
    EXPECT_EQ(roomCount(store), 3);
    store.TempHeader.set(1, Cell(42));
    EXPECT_EQ(roomCount(store), 8);
    // A room item shows its index plus one.
    EXPECT_EQ(temperaturewindow::roomItem(1, 2), "Ruimte 3");
    EXPECT_EQ(temperaturewindow::roomItem(2, 2), QString::fromUtf8("Pièce 3"));
    EXPECT_EQ(temperaturewindow::title(1, "C"), "Temperatuurmodule KM2564 <adres = C>");
    EXPECT_EQ(temperaturewindow::title(2, ""), QString::fromUtf8("Module température KM2564 <adresse = >"));
}
