/*
 * Tests IrKeyActions on a 509-cell I.R. image: where each key's action slots lie, how a slot reads
 * as a row text, how store encodes the function picks into a slot's three cells, and how erase
 * empties a slot. A slot is three cells at 125 + 3·key + 48·IR number, for keys 0 to 15 and IR
 * numbers 0 to 7. store returns Written, NothingStored or Emptied, and the tests check that no
 * cell outside the slot moves. Emptying a slot writes 42, the same value that fills the test
 * image.
 */
#include "editors/ir/IrKeyActions.h"

#include "link/image/Table.h"

#include <gtest/gtest.h>

namespace {

using namespace IrKeyActions;

// Every cell holds 42, the value an emptied slot gets, so any cell that is written stands out.
Table emptyIrImage()
{
    Table t(509);
    t.fill(Cell(42));
    return t;
}

FunctionPicks withLetter(const char* letter, std::optional<TargetKind> kind = std::nullopt)
{
    FunctionPicks p;
    p.letter = letter;
    p.kind = kind;
    return p;
}

// A picked list entry: its text and its position in the list.
ListPick listPick(const char* text, int position) { return {text, position}; }

// The slot's three cells as text, so that numbers and fixed texts such as "02" compare alike.
std::vector<std::string> cells(const Table& t, int first)
{
    return {t.text(first), t.text(first + 1), t.text(first + 2)};
}

TEST(IrKeySlots, SlotCellsPerKeyAndIrNumber)
{
    // 125 + 3·3 + 48·0 = 134. Each IR number adds 48, which is 16 keys of 3 cells, so (3,1) is 182
    // and (12,7) is 125+36+336 = 497.
    EXPECT_EQ(slotCell(3, 0), 134);
    EXPECT_EQ(slotCell(3, 1), 182);
    EXPECT_EQ(slotCell(3, 3), 278);
    EXPECT_EQ(slotCell(12, 7), 497);
    EXPECT_EQ(slotCell(0, 0), 125);
    EXPECT_EQ(slotCell(15, 7) + 2, 508);  // the image's last cell
    // A key past 15, a negative key or an IR number past 7 gives -1.
    EXPECT_EQ(slotCell(16, 0), -1);
    EXPECT_EQ(slotCell(-1, 0), -1);
    EXPECT_EQ(slotCell(0, 8), -1);
}

TEST(IrKeySlots, Headings)
{
    EXPECT_EQ(heading(3, 1), "Acties voor toets 3");
    EXPECT_EQ(heading(0, 2), "Actions pour touche 0");
    // Keys 10 to 12 have names, the others are shown by number; language 1 is Dutch and 2 is
    // French.
    EXPECT_EQ(heading(10, 1), "Acties voor toets ON/OFF");
    EXPECT_EQ(heading(10, 2), "Actions pour touche ON/OFF");
    EXPECT_EQ(heading(11, 1), "Acties voor channel +");
    EXPECT_EQ(heading(11, 2), "Actions pour channel +");
    EXPECT_EQ(heading(12, 1), "Acties voor channel -");
    EXPECT_EQ(heading(12, 2), "Actions pour channel -");
}

TEST(IrKeySlots, RowTexts)
{
    Table t = emptyIrImage();
    // A slot still holding 42 shows as "***", as does a slot holding no numbers.
    EXPECT_EQ(rowText(t, 3, 0), "***");
    ActionTriple{65, 2, 1}.writeTo(t, 134);
    ActionTriple{90, 4, 6}.writeTo(t, 182);
    ActionTriple{83, 4, "02"}.writeTo(t, 230);
    ActionTriple{"x", "y", "z"}.writeTo(t, 278);  // no numbers at all
    ActionTriple{68, 34, 4}.writeTo(t, 497);
    // The row is the first cell's letter, then two digits for each other cell. The second cell
    // shows one more than stored (2 as 03). The third cell depends on the letter: 1 under A shows
    // 01, 6 under Z shows 07, 4 under D shows 05, and the text 02 under S shows as it is.
    EXPECT_EQ(rowText(t, 3, 0), "A0301");
    EXPECT_EQ(rowText(t, 3, 1), "Z0507");
    EXPECT_EQ(rowText(t, 3, 2), "S0502");
    EXPECT_EQ(rowText(t, 3, 3), "***");
    EXPECT_EQ(rowText(t, 12, 7), "D3505");
    Table never(509);  // never loaded: empty cells
    EXPECT_EQ(rowText(never, 0, 0), "***");
}

// Every kind of target, as the insert encodes it.
TEST(IrKeyStore, EncodesEveryKindOfTarget)
{
    struct Case {
        const char* what;
        FunctionPicks picks;
        std::vector<std::string> expected;
    };
    std::vector<Case> cases;

    FunctionPicks relay = withLetter("B", TargetKind::Relay);
    // List picks are stored by position: number "5" at position 4 is stored as 4, and "Aan" at
    // position 1 as 1. The letter B is stored as 66.
    relay.number = listPick("5", 4);
    relay.action = listPick("Aan", 1);
    cases.push_back({"relay", relay, {"66", "4", "1"}});

    FunctionPicks dc = relay;
    dc.kind = TargetKind::DcRelay;
    dc.action = listPick("Toggle", 2);
    cases.push_back({"DC relay", dc, {"66", "4", "2"}});

    FunctionPicks dimmer = withLetter("B", TargetKind::Dimmer);
    dimmer.number = listPick("2", 1);
    // A dimmer level is stored from its text, 30, not from its position 5.
    dimmer.action = listPick("30%", 5);
    cases.push_back({"dimmer level", dimmer, {"66", "1", "30"}});

    FunctionPicks lumora = withLetter("G", TargetKind::Lumora);
    lumora.number = listPick("8", 7);
    lumora.action = listPick("Toggle", 2);
    cases.push_back({"Lumora", lumora, {"71", "7", "2"}});

    FunctionPicks alarm = withLetter("E", TargetKind::Alarm);
    alarm.number = listPick("12", 11);
    alarm.action = listPick("Uit", 0);
    cases.push_back({"alarm", alarm, {"69", "11", "0"}});

    FunctionPicks mood = withLetter("S");
    mood.number = listPick("7", 6);
    // A mood has no kind; its third cell is the fixed text "02".
    cases.push_back({"mood", mood, {"83", "6", "02"}});

    FunctionPicks marendo = withLetter("Z");
    marendo.number = listPick("05", 4);
    // Marendo stores the position of its second code, 11, as the third cell.
    marendo.secondCode = listPick("12", 11);
    cases.push_back({"Marendo", marendo, {"90", "4", "11"}});

    FunctionPicks mainVolume = withLetter("D", TargetKind::Audio);
    // Audio packs zone and function into the second cell. Zone 3 with VOL.. gives 34 in either
    // zone, zone 3 with BAL.. gives 82, and zone 1 with Vol - gives 0. Each second-zone case
    // stores 20 in the third cell; the main zone stores the value's position there.
    mainVolume.zoneOption = AudioZone::Main;
    mainVolume.audioZone = listPick("3", 2);
    mainVolume.audioFunction = listPick("VOL..", 11);
    mainVolume.audioValue = listPick("5", 4);
    cases.push_back({"audio main zone VOL..", mainVolume, {"68", "34", "4"}});

    FunctionPicks secondVolume = mainVolume;
    secondVolume.zoneOption = AudioZone::Second;
    secondVolume.audioFunction = listPick("VOL..", 5);
    cases.push_back({"audio second zone VOL..", secondVolume, {"68", "34", "20"}});

    FunctionPicks secondBalance = secondVolume;
    secondBalance.audioFunction = listPick("BAL..", 6);
    cases.push_back({"audio second zone BAL..", secondBalance, {"68", "82", "20"}});

    FunctionPicks secondDown = withLetter("D", TargetKind::Audio);
    secondDown.zoneOption = AudioZone::Second;
    secondDown.audioZone = listPick("1", 0);
    secondDown.audioFunction = listPick("Vol -", 4);
    cases.push_back({"audio second zone Vol -", secondDown, {"68", "0", "20"}});

    FunctionPicks allRooms = withLetter("F", TargetKind::Temperature);
    // The options are one room, base one room, all rooms and base all rooms, in that order. The
    // all-room cases store 8 as the room, and the base cases store 99 as the value.
    allRooms.temperatureOptions = {false, false, true, false};
    allRooms.allRoomsTemperatureValue = listPick("21", 21);
    cases.push_back({"temperature all rooms", allRooms, {"70", "8", "21"}});

    FunctionPicks allBase = withLetter("F", TargetKind::Temperature);
    allBase.temperatureOptions = {false, false, false, true};
    cases.push_back({"temperature base all rooms", allBase, {"70", "8", "99"}});

    FunctionPicks roomBase = withLetter("F", TargetKind::Temperature);
    roomBase.temperatureOptions = {false, true, false, false};
    roomBase.roomBaseRoom = listPick("4", 3);
    cases.push_back({"temperature base one room", roomBase, {"70", "3", "99"}});

    FunctionPicks room = withLetter("F", TargetKind::Temperature);
    room.temperatureOptions = {true, false, false, false};
    room.roomTemperatureRoom = listPick("2", 1);
    room.roomTemperatureValue = listPick("18", 18);
    cases.push_back({"temperature one room", room, {"70", "1", "18"}});

    FunctionPicks simulation = withLetter("D", TargetKind::Simulation);
    // Simulation stores the fixed texts "00" and "01" for on, and "00" and "00" for off.
    simulation.simulationOn = true;
    cases.push_back({"simulation on", simulation, {"68", "00", "01"}});
    simulation.simulationOn = false;
    simulation.simulationOff = true;
    cases.push_back({"simulation off", simulation, {"68", "00", "00"}});

    for (const Case& c : cases) {
        Table t = emptyIrImage();
        // Every case targets key 3, IR number 1 (slot 182..184) of a module at address C.
        EXPECT_EQ(store(t, 3, 1, c.picks, "C"), StoreResult::Written) << c.what;
        EXPECT_EQ(cells(t, 182), c.expected) << c.what;
        // Nothing else moved.
        for (int i = 0; i < 509; ++i) {
            if (i < 182 || i > 184) {
                ASSERT_EQ(t.at(i), 42) << c.what << " cell " << i;
            }
        }
    }
}

TEST(IrKeyStore, TheFixedTextsKeepTheirForm)
{
    Table t = emptyIrImage();
    FunctionPicks mood = withLetter("S");
    mood.number = listPick("7", 6);
    ASSERT_EQ(store(t, 0, 0, mood, "C"), StoreResult::Written);
    // Cell 127 is the third cell of slot (0,0). The mood's "02" keeps its stored text form, and
    // rowText shows number 6 as 07.
    EXPECT_TRUE(t.at(127).sameStoredForm(Cell("02")));
    EXPECT_EQ(rowText(t, 0, 0), "S0702");
}

// A missing pick stores nothing; a module letter without a kind, and no
// letter without a kind, empty the slot.
TEST(IrKeyStore, MissingPicksAndTheNoKindCase)
{
    Table t = emptyIrImage();
    ActionTriple{65, 2, 1}.writeTo(t, 182);
    auto unchanged = [&] { return cells(t, 182) == std::vector<std::string>{"65", "2", "1"}; };

    std::vector<std::pair<const char*, FunctionPicks>> nothing;
    nothing.push_back({"mood without number", withLetter("S")});
    FunctionPicks marendo = withLetter("Z");
    marendo.number = listPick("05", 4);
    nothing.push_back({"Marendo without second code", marendo});
    FunctionPicks relay = withLetter("B", TargetKind::Relay);
    relay.number = listPick("5", 4);
    nothing.push_back({"relay without action", relay});
    FunctionPicks kindNoLetter = withLetter("", TargetKind::Relay);
    kindNoLetter.number = listPick("5", 4);
    kindNoLetter.action = listPick("Aan", 1);
    nothing.push_back({"kind without letter", kindNoLetter});
    nothing.push_back({"simulation without on or off", withLetter("D", TargetKind::Simulation)});
    FunctionPicks audio = withLetter("D", TargetKind::Audio);
    audio.zoneOption = AudioZone::Main;
    audio.audioZone = listPick("3", 2);
    audio.audioFunction = listPick("BRON..", 10);
    nothing.push_back({"audio value function without value", audio});
    nothing.push_back({"temperature without mode", withLetter("F", TargetKind::Temperature)});
    // Each incomplete set of picks returns NothingStored and leaves the slot's 65, 2, 1 in place.
    for (const auto& [what, picks] : nothing) {
        EXPECT_EQ(store(t, 3, 1, picks, "C"), StoreResult::NothingStored) << what;
        EXPECT_TRUE(unchanged()) << what;
    }

    // A letter with no kind empties the slot back to 42, and the row then reads "***".
    EXPECT_EQ(store(t, 3, 1, withLetter("B"), "C"), StoreResult::Emptied);
    EXPECT_EQ(cells(t, 182), (std::vector<std::string>{"42", "42", "42"}));
    EXPECT_EQ(rowText(t, 3, 1), "***");
    ActionTriple{65, 2, 1}.writeTo(t, 182);
    EXPECT_EQ(store(t, 3, 1, withLetter(""), "C"), StoreResult::Emptied);
    EXPECT_EQ(t.at(182), 42);
}

// The module's own address is never written as a target, whatever kind and
// values the lists hold; and only IR numbers 1 to 4 are written.
TEST(IrKeyStore, NeverAimsAtItselfAndWritesOnlyTheFirstFourIrNumbers)
{
    Table t = emptyIrImage();
    FunctionPicks own = withLetter("C", TargetKind::Relay);
    own.number = listPick("1", 0);
    own.action = listPick("Aan", 1);
    // With the module at C, a target letter of C stores nothing; with the module at D, the same
    // picks store C as 67.
    EXPECT_EQ(store(t, 3, 0, own, "C"), StoreResult::NothingStored);
    EXPECT_EQ(t.at(134), 42);
    EXPECT_EQ(store(t, 3, 0, own, "D"), StoreResult::Written);
    EXPECT_EQ(t.at(134), 67);
    // Back at module C, the target stored earlier is kept, not emptied.
    EXPECT_EQ(store(t, 3, 0, own, "C"), StoreResult::NothingStored);
    EXPECT_EQ(cells(t, 134), (std::vector<std::string>{"67", "0", "1"}));
    // Its letter without a kind aims at nothing: the slot is emptied, as
    // with any other letter.
    EXPECT_EQ(store(t, 3, 0, withLetter("C"), "C"), StoreResult::Emptied);
    EXPECT_EQ(cells(t, 134), (std::vector<std::string>{"42", "42", "42"}));

    FunctionPicks b = own;
    b.letter = "B";
    // IR numbers 4 and 7 have slots but are never written, and neither is -1. Every cell from 317,
    // slot (0,4), onward stays 42.
    for (int j : {4, 7, -1}) EXPECT_EQ(store(t, 3, j, b, "C"), StoreResult::NothingStored) << j;
    for (int i = 317; i < 509; ++i) ASSERT_EQ(t.at(i), 42) << i;
}

TEST(IrKeyStore, EraseEmptiesOneSlotOnly)
{
    Table t(509);
    // Each cell holds its index mod 7, never 42, so only the erased slot can show 42.
    for (int i = 0; i < 509; ++i) t.set(i, i % 7);
    // Slot (12,2) is 125+36+96 = cells 257..259.
    ASSERT_TRUE(erase(t, 12, 2));
    for (int i = 0; i < 509; ++i) {
        if (i >= 257 && i <= 259) {
            EXPECT_EQ(t.at(i), 42) << i;
        } else {
            ASSERT_EQ(t.at(i), i % 7) << i;
        }
    }
    EXPECT_TRUE(erase(t, 12, 7));
    EXPECT_EQ(t.at(497), 42);
    // A slot out of range returns false.
    EXPECT_FALSE(erase(t, 12, 8));
    EXPECT_FALSE(erase(t, 13 + 3, 0));
}

}  // namespace
