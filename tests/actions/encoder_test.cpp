/*
 * Tests ApplyButtonFunction, which encodes the picks made for a push button's first and second
 * function as three-cell triples in a module image. Helpers build FunctionPicks per target kind,
 * deriving list positions the way the lists number their entries. The cases table pairs each with
 * the expected triple, whose first cell is the character code of the module letter. Button p's
 * first triple lands at cells 3p to 3p+2 and its second 60 cells further on; an incomplete pick
 * set writes nothing. The ModuleStore overload also picks the image by ModuleTypeCode and sets
 * ModuleImageChanged.
 */
#include "actions/ButtonFunctionEncoder.h"

#include "link/image/ModuleStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ButtonFunctionEncoder;

namespace {

// A list pick pairs the shown text with its position. Empty text with the default -1 is how these
// tests express nothing picked, as in the "without action" cases.
ListPick pick(std::string text, int position = -1) { return {std::move(text), position}; }
// A number list pick: "12" at position 11 in a list starting at `first`.
ListPick numberPick(const std::string& text, int first = 1) { return {text, Cell(text).toInt() - first}; }

// Starts picks with only a module letter. A kind left at nullopt counts as not picked, and the
// encoder then writes nothing for the slot.
FunctionPicks letter(std::string l, std::optional<TargetKind> kind = std::nullopt)
{
    FunctionPicks p;
    p.letter = std::move(l);
    p.kind = kind;
    return p;
}

// Mood picks: letter S and a number from a list starting at 1, so mood 50 becomes position 49, the
// triple's second cell.
FunctionPicks mood(const std::string& n)
{
    auto p = letter("S");
    p.number = numberPick(n);
    return p;
}

// Marendo picks: letter Z, a number and a second code, both counted from 1, so 99 and 05 give 98
// and 4.
FunctionPicks marendo(const std::string& a, const std::string& b)
{
    auto p = letter("Z");
    p.number = numberPick(a);
    p.secondCode = numberPick(b);
    return p;
}

// Output picks for relays, dimmers, alarms and Lumora. Output n becomes position n-1, and the
// action keeps its own text and list position.
FunctionPicks output(const std::string& l, TargetKind kind, const std::string& n, std::string actionText, int actionPos)
{
    auto p = letter(l, kind);
    p.number = numberPick(n);
    p.action = pick(std::move(actionText), actionPos);
    return p;
}

// mode indexes the four temperature option boxes, and -1 ticks none. Temperatures come from lists
// starting at 0, so "21" stays 21, while rooms start at 1. An empty string leaves its pick unset.
FunctionPicks temperature(const std::string& l, int mode, std::string rtTemp = {}, std::string rtRoom = {},
                          std::string baseRoom = {}, std::string allTemp = {})
{
    auto p = letter(l, TargetKind::Temperature);
    if (mode >= 0) p.temperatureOptions[static_cast<std::size_t>(mode)] = true;
    if (!rtTemp.empty()) p.roomTemperatureValue = numberPick(rtTemp, 0);
    if (!rtRoom.empty()) p.roomTemperatureRoom = numberPick(rtRoom);
    if (!baseRoom.empty()) p.roomBaseRoom = numberPick(baseRoom);
    if (!allTemp.empty()) p.allRoomsTemperatureValue = numberPick(allTemp, 0);
    return p;
}

// Audio picks. v is the value needed by functions such as VOL.., BRON.. and BAL.., and it stays
// unset when empty.
FunctionPicks audio(const std::string& l, AudioZone zone, const std::string& z, std::string fText, int f,
                    const std::string& v = {})
{
    auto p = letter(l, TargetKind::Audio);
    p.zoneOption = zone;
    p.audioZone = numberPick(z);
    p.audioFunction = pick(std::move(fText), f);
    if (!v.empty()) p.audioValue = numberPick(v);
    return p;
}

FunctionPicks simulation(const std::string& l, bool on, bool off)
{
    auto p = letter(l, TargetKind::Simulation);
    p.simulationOn = on;
    p.simulationOff = off;
    return p;
}

struct Case {
    const char* name;
    FunctionPicks picks;
    std::vector<Cell> expected;  // empty: nothing is written
};

// The worked examples of every target kind. Cells are compared in their
// stored form: a number stays a number, "02" stays the text "02".
std::vector<Case> cases()
{
    using K = TargetKind;
    // Plain outputs store the action position, so Toggle at position 2 gives 2. Percent actions
    // store the percentage, so 90% at position 11 gives 90. Valued audio functions store a
    // per-function offset plus zone minus one, then value minus one: main zone 2 VOL 10 gives 33
    // and 9. The second zone adds 16 to the third cell, so Uit gives 16 and VOL 10 gives 25.
    // Temperature writes some cells as text, with "99" in the base-temperature modes.
    return {
        {"mood 1", mood("1"), {83, 0, "02"}},
        {"mood 50", mood("50"), {83, 49, "02"}},
        {"Marendo 01 01", marendo("01", "01"), {90, 0, 0}},
        {"Marendo 99 05", marendo("99", "05"), {90, 98, 4}},
        {"relay C 12 toggle", output("C", K::Relay, "12", "Toggle", 2), {67, 11, 2}},
        {"DC relay C 12 toggle", output("C", K::DcRelay, "12", "Toggle", 2), {67, 11, 2}},
        {"dimmer A 4 on", output("A", K::Dimmer, "4", "Aan", 1), {65, 3, 1}},
        {"dimmer A 1 10%", output("A", K::Dimmer, "1", "10%", 3), {65, 0, 10}},
        {"dimmer A 2 90%", output("A", K::Dimmer, "2", "90%", 11), {65, 1, 90}},
        {"dimmer toggle", output("A", K::Dimmer, "3", "Toggle", 2), {65, 2, 2}},
        {"alarm E 12 off", output("E", K::Alarm, "12", "Uit", 0), {69, 11, 0}},
        {"temp C room 1 at 0", temperature("C", 0, "0", "1"), {67, 0, "0"}},
        {"temp A base room 8", temperature("A", 1, {}, {}, "8"), {65, 7, "99"}},
        {"temp R all rooms 40", temperature("R", 2, {}, {}, {}, "40"), {82, "8", "40"}},
        {"temp all rooms base", temperature("B", 3), {66, "8", "99"}},
        {"temp no option = room temperature", temperature("D", -1, "21", "3"), {68, 2, "21"}},
        {"temp all rooms ignores room pick", temperature("D", 2, "5", "3", {}, "5"), {68, "8", "5"}},
        {"audio main 3 Vol+", audio("C", AudioZone::Main, "3", "Vol +", 3), {67, 2, 3}},
        {"audio main 1 source 4", audio("C", AudioZone::Main, "1", "BRON..", 10, "4"), {67, 16, 3}},
        {"audio main 16 BAL 16", audio("B", AudioZone::Main, "16", "BAL..", 14, "16"), {66, 95, 15}},
        {"audio main 2 VOL 10", audio("B", AudioZone::Main, "2", "VOL..", 11, "10"), {66, 33, 9}},
        {"audio second 1 off", audio("B", AudioZone::Second, "1", "Uit", 0), {66, 0, 16}},
        {"audio second 16 Vol-", audio("B", AudioZone::Second, "16", "Vol -", 4), {66, 15, 20}},
        {"audio second 2 VOL 10", audio("B", AudioZone::Second, "2", "VOL..", 5, "10"), {66, 33, 25}},
        {"audio second 16 BAL 16", audio("B", AudioZone::Second, "16", "BAL..", 6, "16"), {66, 95, 31}},
        {"audio plain ignores value", audio("B", AudioZone::Main, "1", "Aan", 1, "7"), {66, 0, 1}},
        {"simulation C on", simulation("C", true, false), {67, "00", "01"}},
        {"simulation A off", simulation("A", false, true), {65, "00", "00"}},
        {"Lumora B 3 50%", output("B", K::Lumora, "3", "50%", 7), {66, 2, 50}},
        {"Lumora 8 toggle", output("B", K::Lumora, "8", "Toggle", 2), {66, 7, 2}},
        {"Lumora 1 off", output("B", K::Lumora, "1", "Uit", 0), {66, 0, 0}},
        {"Lumora 4 90%", output("B", K::Lumora, "4", "90%", 11), {66, 3, 90}},
        {"Lumora 2 10%", output("B", K::Lumora, "2", "10%", 3), {66, 1, 10}},
        // Missing picks: nothing is written.
        {"no letter", letter(""), {}},
        {"mood without number", letter("S"), {}},
        {"Marendo without second code",
         [] {
             auto p = marendo("01", "01");
             p.secondCode = {};
             return p;
         }(),
         {}},
        {"relay without action",
         [] {
             auto p = output("C", K::Relay, "1", "", -1);
             return p;
         }(),
         {}},
        {"relay without output",
         [] {
             auto p = output("C", K::Relay, "1", "Aan", 1);
             p.number = {};
             return p;
         }(),
         {}},
        {"temp room without temperature", temperature("C", 0, {}, "1"), {}},
        {"temp room temperature without room", temperature("C", 0, "20"), {}},
        {"temp base with only the other mode's picks", temperature("C", 1, "20", "1"), {}},
        {"temp all rooms without temperature", temperature("C", 2, "20", "1"), {}},
        {"audio without zone option", audio("B", AudioZone::None, "1", "Aan", 1), {}},
        {"audio without zone",
         [] {
             auto p = audio("B", AudioZone::Main, "1", "Aan", 1);
             p.audioZone = {};
             return p;
         }(),
         {}},
        {"audio without function",
         [] {
             auto p = audio("B", AudioZone::Main, "1", "", -1);
             return p;
         }(),
         {}},
        {"audio main valued without value", audio("B", AudioZone::Main, "1", "VOL..", 11), {}},
        {"audio second valued without value", audio("B", AudioZone::Second, "1", "BAL..", 6), {}},
        {"simulation without option", simulation("C", false, false), {}},
        {"Lumora output without action", output("B", K::Lumora, "3", "", -1), {}},
        {"Lumora action without output",
         [] {
             auto p = output("B", K::Lumora, "3", "Aan", 1);
             p.number = {};
             return p;
         }(),
         {}},
        // A module letter whose kind was never picked (prompt, "---") is a
        // missing pick, even with stale value picks standing in the lists.
        {"letter without kind",
         [] {
             auto p = output("C", K::Relay, "5", "Aan", 1);
             p.kind.reset();
             return p;
         }(),
         {}},
    };
}

// A table of size cells all holding with, so cells left untouched can be told from written ones.
Table filledTable(int size, const Cell& with)
{
    Table t(static_cast<std::size_t>(size));
    t.fill(with);
    return t;
}

// Compares exactly three cells from first by stored form, so the number 2 and the text "02"
// differ. expected must hold at least three entries.
void expectCells(const Table& t, int first, const std::vector<Cell>& expected, const std::string& what)
{
    for (int i = 0; i < 3; ++i) {
        const Cell& got = t.at(first + i);
        EXPECT_TRUE(got.sameStoredForm(expected[static_cast<std::size_t>(i)]))
            << what << ": cell " << first + i << " holds '" << got.toText() << "' (kind " << int(got.kind())
            << "), expected '" << expected[static_cast<std::size_t>(i)].toText() << "'";
    }
}

}  // namespace

// Every case as the 1st and the 2nd function of push buttons 1 and 20.
TEST(ButtonFunctionEncoder, EveryKindLandsInBothSlotsOfButtons1And20)
{
    // position is the zero-based button, second picks the second function, and firstCell is the
    // first cell of that triple: 19*3 = 57 and 60 + 57 = 117.
    struct Slot {
        int position;
        bool second;
        int firstCell;
    };
    const Slot targets[] = {{0, false, 0}, {0, true, 60}, {19, false, 57}, {19, true, 117}};
    const Cell before(7);
    for (const Case& c : cases()) {
        for (const Slot& s : targets) {
            Table t = filledTable(164, before);
            const FunctionPicks none;
            // The picks under test go into one slot while the other gets default picks, which
            // write nothing. The final false leaves the second slot to its picks instead of
            // emptying it.
            const auto out = s.second ? ApplyButtonFunction(t, s.position, none, c.picks, false)
                                      : ApplyButtonFunction(t, s.position, c.picks, none, false);
            const std::string what = std::string(c.name) + " button " + std::to_string(s.position + 1)
                                     + (s.second ? " 2nd" : " 1st");
            // acted holds for any chosen button, even when nothing is written. The tested slot's
            // written flag follows whether the case expects a triple.
            EXPECT_TRUE(out.acted);
            EXPECT_EQ(s.second ? out.secondWritten : out.firstWritten, !c.expected.empty()) << what;
            if (c.expected.empty()) expectCells(t, s.firstCell, {before, before, before}, what);
            else expectCells(t, s.firstCell, c.expected, what);
            // Nothing else of the table moves.
            for (int i = 0; i < t.size(); ++i)
                if (i < s.firstCell || i > s.firstCell + 2) {
                    ASSERT_TRUE(t.at(i).sameStoredForm(before)) << what << " cell " << i;
                }
        }
    }
}

// Button -1 chooses none. Nothing is written and the changed flag stays 0, even with the final
// true that otherwise empties the second slot.
TEST(ButtonFunctionEncoder, NoButtonChosenWritesNothingAndLeavesTheFlag)
{
    ModuleStore store;
    store.ModuleTypeCode = 0;
    store.ModuleImage.fill(Cell(7));
    const auto out = ApplyButtonFunction(store, -1, mood("3"), mood("4"), true);
    EXPECT_FALSE(out.acted);
    EXPECT_EQ(store.changed.ModuleImageChanged, 0);
    for (int i = 0; i < 120; ++i) ASSERT_EQ(store.ModuleImage.number(i), 7);
}

// A chosen button with empty picks writes no cell yet still sets ModuleImageChanged to 1.
TEST(ButtonFunctionEncoder, ButtonWithNothingPickedStillMarksTheImageChanged)
{
    ModuleStore store;
    store.ModuleTypeCode = 1;
    store.ModuleImage.fill(Cell(7));
    const auto out = ApplyButtonFunction(store, 4, FunctionPicks{}, FunctionPicks{}, false);
    EXPECT_TRUE(out.acted);
    EXPECT_FALSE(out.firstWritten);
    EXPECT_FALSE(out.secondWritten);
    EXPECT_EQ(store.changed.ModuleImageChanged, 1);
    for (int i = 0; i < 120; ++i) ASSERT_EQ(store.ModuleImage.number(i), 7);
}

// With the final argument true, button 3's second triple at 66 becomes 42, 42, 42 and
// secondCleared is set, although mood 9 was picked. The first triple is still written at 6.
TEST(ButtonFunctionEncoder, NoSecondFunctionEmptiesTheSecondSlotWhateverItsPicks)
{
    Table t = filledTable(164, Cell(7));
    const auto out = ApplyButtonFunction(t, 2, mood("5"), mood("9"), true);
    EXPECT_TRUE(out.secondCleared);
    expectCells(t, 6, {83, 4, "02"}, "1st");
    expectCells(t, 66, {42, 42, 42}, "2nd");
}

// The second picks are incomplete, a simulation with neither on nor off, so cells 60 to 62 keep 7
// while the first triple is written.
TEST(ButtonFunctionEncoder, FailedSecondGuardKeepsTheFirstWritten)
{
    Table t = filledTable(164, Cell(7));
    ApplyButtonFunction(t, 0, mood("1"), simulation("C", false, false), false);
    expectCells(t, 0, {83, 0, "02"}, "1st");
    expectCells(t, 60, {7, 7, 7}, "2nd");
}

// Identical picks encode identically in both slots; only the offset of 60 cells separates them.
TEST(ButtonFunctionEncoder, SamePicksGiveTheSameTripleInBothSlotsOfButton3)
{
    Table t = filledTable(164, Cell(7));
    const auto picks = output("E", TargetKind::Alarm, "12", "Uit", 0);
    ApplyButtonFunction(t, 2, picks, picks, false);
    expectCells(t, 6, {69, 11, 0}, "1st");
    expectCells(t, 66, {69, 11, 0}, "2nd");
}

// Member pointers name the image expected for each ModuleTypeCode: 5 alarm, 6 audio, 7 simulation,
// 8 IR, and 0, 1, 4, 9 and 11 the general ModuleImage. Only that image gets the triples at 57 and
// 117, and the other images of a fresh store stay empty at 57. The flag set is ModuleImageChanged
// whichever image was written.
TEST(ButtonFunctionEncoder, TheImageIsChosenByTheEditedModuleKind)
{
    struct Kind {
        int code;
        Table ModuleStore::*image;
    };
    const Kind kinds[] = {
        {0, &ModuleStore::ModuleImage}, {1, &ModuleStore::ModuleImage},     {4, &ModuleStore::ModuleImage},
        {9, &ModuleStore::ModuleImage}, {11, &ModuleStore::ModuleImage},    {5, &ModuleStore::AlarmImage},
        {6, &ModuleStore::AudioImage},  {7, &ModuleStore::SimulationImage}, {8, &ModuleStore::IrImage}};
    const Table ModuleStore::*all[] = {&ModuleStore::ModuleImage, &ModuleStore::AlarmImage, &ModuleStore::AudioImage,
                                       &ModuleStore::SimulationImage, &ModuleStore::IrImage};
    for (const Kind& k : kinds) {
        ModuleStore store;
        store.ModuleTypeCode = k.code;
        ApplyButtonFunction(store, 19, simulation("C", true, false), output("B", TargetKind::Lumora, "3", "50%", 7),
                            false);
        const Table& t = store.*(k.image);
        expectCells(t, 57, {67, "00", "01"}, "kind " + std::to_string(k.code) + " 1st");
        expectCells(t, 117, {66, 2, 50}, "kind " + std::to_string(k.code) + " 2nd");
        for (auto other : all)
            if (other != k.image) {
                EXPECT_TRUE((store.*other).at(57).isEmpty()) << "kind " << k.code;
            }
        EXPECT_EQ(store.changed.ModuleImageChanged, 1);
    }
}

// temperatureModeOf takes the lowest ticked option. With none ticked it falls back to room
// temperature; with options 2 and 3 both ticked, option 2 (all rooms) wins.
TEST(ButtonFunctionEncoder, TemperatureModeIsTheFirstOptionSet)
{
    auto p = temperature("A", -1);
    EXPECT_EQ(temperatureModeOf(p), TemperatureMode::RoomTemperature);
    p.temperatureOptions = {false, false, true, true};
    EXPECT_EQ(temperatureModeOf(p), TemperatureMode::AllRoomsTemperature);
}

// The slots are judged separately. A mood missing its number leaves cells 0 to 2 at 7, while the
// second mood 3 is written at 60 with position 2.
TEST(ButtonFunctionEncoder, FirstMoodWithoutNumberStillLetsTheSecondThrough)
{
    Table t = filledTable(164, Cell(7));
    const auto out = ApplyButtonFunction(t, 0, letter("S"), mood("3"), false);
    EXPECT_FALSE(out.firstWritten);
    EXPECT_TRUE(out.secondWritten);
    expectCells(t, 0, {7, 7, 7}, "1st");
    expectCells(t, 60, {83, 2, "02"}, "2nd");
}
