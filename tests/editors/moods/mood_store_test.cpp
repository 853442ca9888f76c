/*
 * Checks how encodeMoodActions turns the picks of a mood action into stored cell triples, and how
 * writeMoodActions and storePosition place them in a mood row. Each kind of target is encoded
 * once, with both its cell text and its three stored cells checked. Missing picks are refused, and
 * so are values that would read as the end mark. All-outputs picks expand into one action per
 * output, and writes are limited both by the memory left and by the mood's hundredth action.
 */
#include "editors/moods/MoodActionStore.h"

#include "editors/moods/MoodRows.h"
#include "link/image/Table.h"

#include <gtest/gtest.h>

using namespace moods;
using Outcome = EncodedMoodActions::Outcome;

namespace {

// Only the position is encoded; the text stands in for what the list would show.
ListPick at(int position, const char* text = "x") { return {text, position}; }

// Builds the picks for a module target, with its letter and kind set and everything else left
// empty.
MoodPicks module(const char* letter, TargetKind kind)
{
    MoodPicks m;
    m.picks.letter = letter;
    m.picks.kind = kind;
    return m;
}

// The single action the picks store, as stored forms: the cell text and
// the three cells.
struct Stored {
    QString text;
    ActionTriple cells;
};

// Encodes the picks and requires Ready with exactly one action. Returns the action's cell text
// ("?" if unreadable) and its cells, or an empty Stored after recording a failure.
Stored single(const MoodPicks& m)
{
    const EncodedMoodActions e = encodeMoodActions(m);
    EXPECT_EQ(e.outcome, Outcome::Ready);
    if (e.actions.size() != 1) {
        ADD_FAILURE() << "expected one action, got " << e.actions.size();
        return {};
    }
    const ActionTriple& a = e.actions[0];
    return {cellText(a.target, a.number, a.value).value_or("?"), a};
}

// sameStoredForm tells a text cell such as "02" from the number 2, so each expectation states
// which form the store must write.
void expectCells(const ActionTriple& a, const Cell& l, const Cell& n, const Cell& v)
{
    EXPECT_TRUE(a.target.sameStoredForm(l)) << a.target.toText();
    EXPECT_TRUE(a.number.sameStoredForm(n)) << a.number.toText();
    EXPECT_TRUE(a.value.sameStoredForm(v)) << a.value.toText();
}

// A row holding nothing: every cell is the end mark.
Table emptyRow()
{
    Table row(RowCells);
    row.fill(Cell(EndMark));
    return row;
}

}  // namespace

TEST(MoodStore, EncodingsOfEachKind)
{
    {
        MoodPicks m = module("C", TargetKind::Relay);
        m.picks.number = at(2, "03");
        m.picks.action = at(1, "Aan");
        const Stored s = single(m);
        EXPECT_EQ(s.text, "C0301");
        // Output position 2 is stored as the text "02" and shown as 03; action position 1 becomes
        // "01".
        expectCells(s.cells, 67, "02", "01");
    }
    {
        MoodPicks m = module("B", TargetKind::Dimmer);
        m.picks.number = at(0, "1");
        m.picks.action = at(7, "50%");
        const Stored s = single(m);
        EXPECT_EQ(s.text, "B0150");
        // A dimmer stores its output as text but its level as the number 50.
        expectCells(s.cells, 66, "00", 50);
    }
    {
        MoodPicks m = module("D", TargetKind::Temperature);
        m.picks.temperatureOptions = {false, false, true, false};
        m.picks.allRoomsTemperatureValue = at(5, "5");
        const Stored s = single(m);
        EXPECT_EQ(s.text, "D0905");
        // All rooms store "8" as the number, and value position 5 is stored as "05".
        expectCells(s.cells, 68, "8", "05");
    }
    {
        MoodPicks m = module("D", TargetKind::Temperature);
        m.picks.temperatureOptions = {false, true, false, false};
        m.picks.roomBaseRoom = at(2, "3");
        const Stored s = single(m);
        EXPECT_EQ(s.text, "D0399");
        // A base temperature stores the room as text ("02") and "99" as its value.
        expectCells(s.cells, 68, "02", "99");
    }
    {
        MoodPicks m = module("D", TargetKind::Temperature);
        m.picks.temperatureOptions = {true, false, false, false};
        m.picks.roomTemperatureValue = at(21, "21");
        m.picks.roomTemperatureRoom = at(0, "1");
        expectCells(single(m).cells, 68, "00", "21");
        // The room temperature and the fourth option both encode, and the fourth stores "8" with
        // "99".
        m.picks.temperatureOptions = {false, false, false, true};
        expectCells(single(m).cells, 68, "8", "99");
    }
    {
        MoodPicks m = module("F", TargetKind::Audio);
        m.picks.zoneOption = AudioZone::Main;
        m.picks.audioZone = at(1, "2");
        m.picks.audioFunction = at(11, "VOL..");
        m.picks.audioValue = at(4, "5");
        const Stored s = single(m);
        EXPECT_EQ(s.text, "F3405");
        // Zone and function combine into one number cell, 33, shown as 34. Value position 4 is
        // stored as the number 4 and shown as 05.
        expectCells(s.cells, 70, 33, 4);
    }
    {
        MoodPicks m = module("F", TargetKind::Audio);
        m.picks.zoneOption = AudioZone::Second;
        m.picks.audioZone = at(2, "3");
        m.picks.audioFunction = at(6, "BAL..");
        m.picks.audioValue = at(7, "8");
        const Stored s = single(m);
        EXPECT_EQ(s.text, "F8324");
        // The second zone gives a different number, 82, for the same kind of picks.
        expectCells(s.cells, 70, 82, 23);
    }
    {
        MoodPicks m = module("G", TargetKind::Simulation);
        m.picks.simulationOn = true;
        const Stored s = single(m);
        EXPECT_EQ(s.text, "G0101");
        expectCells(s.cells, 71, 0, 1);
        // Off is a separate flag, so on is cleared before it is set.
        m.picks.simulationOn = false;
        m.picks.simulationOff = true;
        expectCells(single(m).cells, 71, 0, 0);
    }
    {
        MoodPicks m;
        m.picks.letter = "Z";
        m.marendo = true;
        m.picks.number = at(11, "12");
        m.picks.secondCode = at(33, "34");
        const Stored s = single(m);
        EXPECT_EQ(s.text, "Z1234");
        // Marendo codes are stored as text of their positions and shown one higher.
        expectCells(s.cells, 90, "11", "33");
    }
    {
        MoodPicks m = module("H", TargetKind::Alarm);
        m.picks.number = at(11, "12");
        m.picks.action = at(0, "Uit");
        expectCells(single(m).cells, 72, "11", "00");
    }
}

TEST(MoodStore, MissingPicksStoreNothing)
{
    struct Case {
        MoodPicks m;
        const char* why;
    } cases[] = {
        {module("A", TargetKind::Relay), "no output, no action"},
        {module("D", TargetKind::Temperature), "no temperature option"},
        {module("F", TargetKind::Audio), "no zone kind"},
        {module("G", TargetKind::Simulation), "neither on nor off"},
        {module("E", TargetKind::Relay), "the kind is the prompt"},
        {MoodPicks{}, "no letter"},
    };
    // This case keeps its letter but has no kind, as when the type list still shows its prompt.
    cases[4].m.picks.kind.reset();
    for (auto& c : cases) EXPECT_EQ(encodeMoodActions(c.m).outcome, Outcome::Missing) << c.why;

    MoodPicks room = module("D", TargetKind::Temperature);
    room.picks.temperatureOptions = {true, false, false, false};
    room.picks.roomTemperatureRoom = at(2, "3");
    EXPECT_EQ(encodeMoodActions(room).outcome, Outcome::Missing) << "a room without a temperature";

    MoodPicks audio = module("F", TargetKind::Audio);
    audio.picks.zoneOption = AudioZone::Main;
    audio.picks.audioZone = at(0, "1");
    EXPECT_EQ(encodeMoodActions(audio).outcome, Outcome::Missing) << "a zone without a function";
    audio.picks.audioFunction = at(12, "TRE..");
    // Volume-like functions need a value pick before they encode.
    EXPECT_EQ(encodeMoodActions(audio).outcome, Outcome::Missing) << "a valued function without its value";

    MoodPicks relay = module("A", TargetKind::Relay);
    relay.allOutputs = true;
    // All outputs replace the output pick but still need an action.
    EXPECT_EQ(encodeMoodActions(relay).outcome, Outcome::Missing) << "all outputs, but no action";

    MoodPicks code;
    code.picks.letter = "Z";
    code.marendo = true;
    code.picks.number = at(0, "01");
    // A Marendo action needs both codes.
    EXPECT_EQ(encodeMoodActions(code).outcome, Outcome::Missing) << "one code only";
}

TEST(MoodStore, ValuesThatWouldReadAsTheEndMarkAreRefused)
{
    MoodPicks code;
    code.picks.letter = "Z";
    code.marendo = true;
    code.picks.number = at(42, "43");
    code.picks.secondCode = at(0, "01");
    // Code position 42 in either slot would store the end mark, so it is refused.
    EXPECT_EQ(encodeMoodActions(code).outcome, Outcome::CollidesWithEndMark);
    code.picks.number = at(0, "01");
    code.picks.secondCode = at(42, "43");
    EXPECT_EQ(encodeMoodActions(code).outcome, Outcome::CollidesWithEndMark);

    // The volume of zone 11, main zone (16 x 2 + 10) and second zone (10 + 32).
    MoodPicks audio = module("F", TargetKind::Audio);
    audio.picks.zoneOption = AudioZone::Main;
    audio.picks.audioZone = at(10, "11");
    audio.picks.audioFunction = at(11, "VOL..");
    audio.picks.audioValue = at(3, "4");
    EXPECT_EQ(encodeMoodActions(audio).outcome, Outcome::CollidesWithEndMark);
    audio.picks.zoneOption = AudioZone::Second;
    audio.picks.audioFunction = at(5, "VOL..");
    EXPECT_EQ(encodeMoodActions(audio).outcome, Outcome::CollidesWithEndMark);
    audio.picks.audioZone = at(9, "10");
    // Zone position 9 gives 41 instead of 42, so it encodes.
    EXPECT_EQ(encodeMoodActions(audio).outcome, Outcome::Ready);
    EXPECT_FALSE(endMarkMessage(1).isEmpty());
    // The message is not empty and depends on the language code.
    EXPECT_NE(endMarkMessage(1), endMarkMessage(2));
}

TEST(MoodStore, AllOutputsOfARelayOnAnEmptyMood)
{
    MoodPicks m = module("A", TargetKind::Relay);
    m.allOutputs = true;
    m.picks.number = at(4, "05");  // not read
    m.picks.action = at(2, "Toggle");
    const EncodedMoodActions e = encodeMoodActions(m);
    ASSERT_EQ(e.outcome, Outcome::Ready);
    ASSERT_EQ(e.actions.size(), 12u);

    Table row = emptyRow();
    // With room for 283 actions all twelve fit, and they are written from the first empty action.
    EXPECT_EQ(writeMoodActions(row, storePosition(row, 0), e.actions, 283), 12);
    const QStringList texts = listActions(row);
    ASSERT_EQ(texts.size(), 12);
    EXPECT_EQ(texts.first(), "A0102");
    EXPECT_EQ(texts.last(), "A1202");
    // The twelfth action starts at cell 33 (3 × 11) and names output position 11.
    expectCells(ActionTriple::readFrom(row, 33), 65, "11", "02");

    // Five actions left in the memory: five are written.
    Table small = emptyRow();
    // A limit of five writes only outputs 1 to 5.
    EXPECT_EQ(writeMoodActions(small, 0, e.actions, 5), 5);
    EXPECT_EQ(listActions(small).last(), "A0502");
}

TEST(MoodStore, AllDetectorsAllDimmerAndLumoraOutputs)
{
    MoodPicks alarm = module("B", TargetKind::Alarm);
    alarm.allOutputs = true;
    alarm.picks.action = at(1, "Aan");
    const auto a = encodeMoodActions(alarm).actions;
    ASSERT_EQ(a.size(), 12u);
    expectCells(a[11], 66, "11", "01");

    MoodPicks dimmer = module("C", TargetKind::Dimmer);
    dimmer.allOutputs = true;
    dimmer.picks.action = at(11, "90%");
    const auto d = encodeMoodActions(dimmer).actions;
    ASSERT_EQ(d.size(), 4u);
    // Action position 11 gives the dimmer level 90 for each of the four outputs.
    for (const auto& x : d) EXPECT_EQ(x.value, 90);

    MoodPicks lumora = module("D", TargetKind::Lumora);
    lumora.allOutputs = true;
    lumora.picks.action = at(0, "Uit");
    EXPECT_EQ(encodeMoodActions(lumora).actions.size(), 8u);
}

TEST(MoodStore, AllOutputsNearTheEndOfTheMoodStopAtItsHundredthAction)
{
    Table row = emptyRow();
    for (int a = 0; a < 98; ++a) ActionTriple{65, 0, 1}.writeTo(row, 3 * a);
    MoodPicks m = module("A", TargetKind::Relay);
    m.allOutputs = true;
    m.picks.action = at(1, "Aan");
    // Ninety-eight actions are already stored, so only two of the twelve are written, despite a
    // limit of 200.
    EXPECT_EQ(writeMoodActions(row, storePosition(row, 98), encodeMoodActions(m).actions, 200), 2);
    EXPECT_EQ(listActions(row).size(), 100);
}

// A store on an empty cell after the first empty one appends at the first
// empty one; on an action of the mood it replaces that action.
TEST(MoodStore, WhereAStoreWrites)
{
    Table row = emptyRow();
    for (int a = 0; a < 3; ++a) ActionTriple{65, a, 1}.writeTo(row, 3 * a);
    // Asking for a later empty slot still gives 3, the first empty action.
    EXPECT_EQ(storePosition(row, 19), 3);
    // Inside the mood, the asked action itself is returned, so a store there replaces it.
    EXPECT_EQ(storePosition(row, 1), 1);
    EXPECT_EQ(storePosition(row, 3), 3);
    writeMoodActions(row, storePosition(row, 19), {ActionTriple{90, 0, 0}}, 10);
    // The Marendo action with codes 0 and 0 is appended after the three relay actions and shown as
    // Z0101.
    EXPECT_EQ(listActions(row), (QStringList{"A0101", "A0201", "A0301", "Z0101"}));
}
