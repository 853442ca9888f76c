/*
 * Tests how Encode turns a FunctionPicks (a module letter, a target kind and list picks, each a
 * text with its list position) into an optional ActionTriple of target, number and value cells. It
 * also covers how MakeActionCodeText spells that triple as a code. The helpers below build picks
 * and print a result as one string, so each expectation checks all three cells and the code at
 * once. Encode also takes the type-list word and a number, and a word is only recognised together
 * with its number.
 */
#include "editors/alarm/DetectorActionStore.h"

#include <gtest/gtest.h>

#include <string>

using namespace DetectorActionStore;

namespace {

// Builds one list pick; the stored cells take the position while the code text takes the list
// text.
ListPick at(std::string text, int position) { return {std::move(text), position}; }

// Picks with only the module letter and target kind set; each test fills in the rest.
FunctionPicks module(const char* letter, TargetKind kind)
{
    FunctionPicks p;
    p.letter = letter;
    p.kind = kind;
    return p;
}

// The three cells as stored: numbers plain, texts in quotes.
std::string stored(const std::optional<ActionTriple>& a)
{
    // An empty result prints as one word, so the incomplete cases compare to "nothing"; otherwise
    // the code text follows the three cells.
    if (!a) return "nothing";
    auto one = [](const Cell& c) { return c.isText() ? "\"" + c.toText() + "\"" : c.toText(); };
    return one(a->target) + " " + one(a->number) + " " + one(a->value) + " " + MakeActionCodeText(*a);
}

}  // namespace

// The target cell is the letter's character code (C gives 67, B gives 66). The number cell is the
// output pick's position as two-digit text: "04" at position 3 stores "03", yet the code reads
// C04. Dimmer percentages store as plain numbers, while "Uit" stays the text "00".
TEST(DetectorActionStore, OutputModules)
{
    FunctionPicks relay = module("C", TargetKind::Relay);
    relay.number = at("04", 3);
    relay.action = at("Aan", 1);
    EXPECT_EQ(stored(Encode(relay, "Relaismodule", 1)), "67 \"03\" \"01\" C0401");
    relay.kind = TargetKind::DcRelay;
    relay.action = at("Toggle", 2);
    EXPECT_EQ(stored(Encode(relay, "Relaismodule DC", 1)), "67 \"03\" \"02\" C0402");

    FunctionPicks dimmer = module("B", TargetKind::Dimmer);
    dimmer.number = at("2", 1);
    dimmer.action = at("50%", 7);
    EXPECT_EQ(stored(Encode(dimmer, "Dimmodule", 1)), "66 \"01\" 50 B0250");
    dimmer.action = at("Uit", 0);
    EXPECT_EQ(stored(Encode(dimmer, "Dimmodule", 1)), "66 \"01\" \"00\" B0200");
    dimmer.kind = TargetKind::Lumora;
    dimmer.number = at("8", 7);
    dimmer.action = at("90%", 11);
    EXPECT_EQ(stored(Encode(dimmer, "Lumora module", 1)), "66 \"07\" 90 B0890");
}

// The mode comes from which of the four flags is set. Both all-rooms modes store "08" as the
// number and show 09 in the code, and the two modes without a picked temperature store "99".
TEST(DetectorActionStore, Temperatures)
{
    FunctionPicks t = module("D", TargetKind::Temperature);
    t.temperatureOptions = {true, false, false, false};
    t.roomTemperatureValue = at("5", 5);
    t.roomTemperatureRoom = at("1", 0);
    EXPECT_EQ(stored(Encode(t, "Temp. module", 1)), "68 \"00\" \"05\" D0105");

    t.letter = "C";
    t.roomTemperatureValue = at("21", 21);
    t.roomTemperatureRoom = at("3", 2);
    EXPECT_EQ(stored(Encode(t, "Temp. module", 1)), "67 \"02\" \"21\" C0321");

    t.temperatureOptions = {false, true, false, false};
    t.roomBaseRoom = at("8", 7);
    EXPECT_EQ(stored(Encode(t, "Temp. module", 1)), "67 \"07\" \"99\" C0899");

    t.temperatureOptions = {false, false, true, false};
    t.allRoomsTemperatureValue = at("40", 40);
    EXPECT_EQ(stored(Encode(t, "Temp. module", 1)), "67 \"08\" \"40\" C0940");

    t.temperatureOptions = {false, false, false, true};
    EXPECT_EQ(stored(Encode(t, "Temp. module", 1)), "67 \"08\" \"99\" C0999");
}

// In the main zone the cells are two-digit texts. In the second zone they become plain numbers,
// except that "Uit" and "Vol -" keep the text "02". In every case here the code's first pair is
// one more than the number cell, so 33 gives E34.
TEST(DetectorActionStore, Audio)
{
    FunctionPicks a = module("E", TargetKind::Audio);
    a.zoneOption = AudioZone::Main;
    a.audioZone = at("2", 1);
    a.audioFunction = at("VOL..", 11);
    a.audioValue = at("8", 7);
    EXPECT_EQ(stored(Encode(a, "Audio interface", 1)), "69 \"33\" \"07\" E3408");
    a.audioFunction = at("Bas -", 9);
    EXPECT_EQ(stored(Encode(a, "Audio interface", 1)), "69 \"01\" \"09\" E0209");

    a.zoneOption = AudioZone::Second;
    a.audioZone = at("3", 2);
    a.audioFunction = at("BAL..", 6);
    a.audioValue = at("4", 3);
    EXPECT_EQ(stored(Encode(a, "Audio interface", 1)), "69 82 19 E8320");
    a.audioFunction = at("VOL..", 5);
    a.audioValue = at("16", 15);
    EXPECT_EQ(stored(Encode(a, "Audio interface", 1)), "69 34 31 E3532");
    a.audioFunction = at("Uit", 0);
    EXPECT_EQ(stored(Encode(a, "Audio interface", 1)), "69 \"02\" 16 E0316");
    a.audioFunction = at("Vol -", 4);
    EXPECT_EQ(stored(Encode(a, "Audio interface", 1)), "69 \"02\" 20 E0320");
}

// Mood always stores target 83 with "S" in the code, whatever letter was picked. The word must
// match the number passed: "Sfeer" works only with 1 and "Contexte" only with 2.
TEST(DetectorActionStore, MoodAndMarendoByTheTypeListsWord)
{
    FunctionPicks mood;
    mood.letter = "A";  // the letter list is not looked at
    mood.action = at("12", 11);
    EXPECT_EQ(stored(Encode(mood, "Sfeer", 1)), "83 \"11\" \"02\" S1202");
    EXPECT_EQ(stored(Encode(mood, "Contexte", 2)), "83 \"11\" \"02\" S1202");
    EXPECT_EQ(stored(Encode(mood, "Contexte", 1)), "nothing");
    EXPECT_EQ(stored(Encode(mood, "Sfeer", 2)), "nothing");

    FunctionPicks code;
    code.letter = "Z";
    code.number = at("05", 4);
    code.secondCode = at("17", 16);
    EXPECT_EQ(stored(Encode(code, "Marendo", 2)), "90 \"04\" \"16\" Z0517");
}

// Each case leaves out one pick that its kind needs, and Encode then returns no triple rather than
// a partial one.
TEST(DetectorActionStore, IncompletePicksStoreNothing)
{
    FunctionPicks relay = module("C", TargetKind::Relay);
    relay.action = at("Aan", 1);
    EXPECT_EQ(stored(Encode(relay, "Relaismodule", 1)), "nothing");  // no output
    relay.number = at("04", 3);
    relay.letter.clear();
    EXPECT_EQ(stored(Encode(relay, "Relaismodule", 1)), "nothing");  // no letter

    FunctionPicks t = module("D", TargetKind::Temperature);
    EXPECT_EQ(stored(Encode(t, "Temp. module", 1)), "nothing");  // no mode
    t.temperatureOptions = {true, false, false, false};
    t.roomTemperatureValue = at("5", 5);
    EXPECT_EQ(stored(Encode(t, "Temp. module", 1)), "nothing");  // no room
    t.temperatureOptions = {false, false, true, false};
    EXPECT_EQ(stored(Encode(t, "Temp. module", 1)), "nothing");  // no temperature for all rooms

    FunctionPicks a = module("E", TargetKind::Audio);
    a.audioZone = at("2", 1);
    a.audioFunction = at("VOL..", 11);
    EXPECT_EQ(stored(Encode(a, "Audio interface", 1)), "nothing");  // no zone option
    a.zoneOption = AudioZone::Main;
    EXPECT_EQ(stored(Encode(a, "Audio interface", 1)), "nothing");  // a value function without value
    a.zoneOption = AudioZone::Second;
    a.audioFunction = at("Toggle", 2);
    a.audioZone = {};
    EXPECT_EQ(stored(Encode(a, "Audio interface", 1)), "nothing");  // no zone

    FunctionPicks code;
    code.number = at("05", 4);
    EXPECT_EQ(stored(Encode(code, "Marendo", 1)), "nothing");  // no second code
    code.secondCode = at("17", -1);                            // a text that names no entry
    EXPECT_EQ(stored(Encode(code, "Marendo", 1)), "nothing");

    FunctionPicks own;  // the alarm module's own letter: "---", no kind
    own.letter = "C";
    own.number = at("04", 3);
    own.action = at("Aan", 1);
    EXPECT_EQ(stored(Encode(own, "---", 1)), "nothing");
    EXPECT_EQ(stored(Encode(own, "Module type ?", 1)), "nothing");
}

// Numbers are padded to two digits and compare equal to the matching text cell.
TEST(DetectorActionStore, TwoDigitTexts)
{
    EXPECT_TRUE(TwoDigitText(7).sameStoredForm(Cell("07")));
    EXPECT_TRUE(TwoDigitText(0).sameStoredForm(Cell("00")));
    EXPECT_TRUE(TwoDigitText(40).sameStoredForm(Cell("40")));
}
