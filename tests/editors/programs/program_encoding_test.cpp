/*
 * Checks the encoders that turn a user's picks into a program entry, or into nothing when a pick
 * is missing or invalid. EncodeTimeProgram gives nine cells: hour, minute, day code, day, month,
 * year, then letter code, number and action. EncodeLightProgram gives five: direction, level,
 * letter code, number and action. Picks carry list positions along with their texts, and most
 * cells hold the position as two-digit text, so "03" at position 2 is stored as "02". Each case
 * starts from a valid relay pick and changes only the fields under test.
 */
#include "editors/programs/ProgramEncoding.h"
#include "program_cells.h"

#include <gtest/gtest.h>

using namespace programs;

namespace {

// Takes the position first for reading and fills the pick as {text, position}.
ListPick at(int position, const char* text) { return {text, position}; }

// Fails the test at a missing entry before any cell is compared.
void expectEntry(const std::optional<Entry>& got, const Entry& want)
{
    ASSERT_TRUE(got.has_value());
    expectCells(*got, want);
}

// Relay A, output 03 (position 2), on (position 1), at 08:05 on the date 05-03-13, in Dutch type
// text.
ProgramPicks timeRelay()
{
    ProgramPicks p;
    p.action.letter = "A";
    p.action.kind = TargetKind::Relay;
    p.action.number = at(2, "03");
    p.action.action = at(1, "Aan");
    p.typeText = "Relaismodule";
    p.timeText = "08:05";
    p.dayText = "05-03-13";
    return p;
}

// Relay C, output 12 (position 11), toggle (position 2), light to dark at level 07.
ProgramPicks lightRelay()
{
    ProgramPicks p;
    p.action.letter = "C";
    p.action.kind = TargetKind::Relay;
    p.action.number = at(11, "12");
    p.action.action = at(2, "Toggle");
    p.typeText = "Relaismodule";
    p.direction = 0;
    p.levelText = "07";
    return p;
}

}  // namespace

TEST(TimeProgramEncoding, RelayOnADate)
{
    // On a date the day code is 8, followed by day, month and year as text; the hour and minute
    // are kept as typed.
    expectEntry(EncodeTimeProgram(timeRelay(), 1), {Cell("08"), Cell("05"), Cell(8), Cell("05"), Cell("03"), Cell("13"),
                                                    Cell(65), Cell("02"), Cell("01")});
}

TEST(TimeProgramEncoding, DaysOfTheLanguage)
{
    // Weekdays count from Sunday as 1 to Saturday as 7, and every day is 9; the three date cells
    // then hold the number 0.
    struct Case {
        int lang;
        const char* day;
        int code;
    } cases[] = {{1, "Zondag", 1},   {1, "Zaterdag", 7}, {1, "Elke dag", 9},
                 {2, "Dimanche", 1}, {2, "Mercredi", 4}, {2, "Quotidien", 9}};
    for (const auto& c : cases) {
        ProgramPicks p = timeRelay();
        p.dayText = c.day;
        const auto e = EncodeTimeProgram(p, c.lang);
        ASSERT_TRUE(e) << c.day;
        EXPECT_EQ((*e)[2], c.code) << c.day;
        for (int i = 3; i <= 5; ++i) EXPECT_TRUE((*e)[i].sameStoredForm(Cell(0))) << c.day;
    }
}

TEST(TimeProgramEncoding, MissingOrInvalidFieldsStoreNothing)
{
    // Each spoiler breaks one field of an otherwise valid pick, and the index in the failure
    // message points to it.
    const std::function<void(ProgramPicks&)> spoil[] = {
        [](ProgramPicks& p) { p.timeText.clear(); },
        [](ProgramPicks& p) { p.timeText = "8:05"; },
        [](ProgramPicks& p) { p.dayText.clear(); },
        [](ProgramPicks& p) { p.dayText = "Lundi"; },     // a day of the other language
        [](ProgramPicks& p) { p.dayText = "Op datum"; },  // no date picked
        [](ProgramPicks& p) { p.dayText = "31-02-13"; },  // no such date
        [](ProgramPicks& p) { p.dayText = "05-3-13x"; },
        [](ProgramPicks& p) { p.action.number = {}; },
        [](ProgramPicks& p) { p.action.action = {}; },
        [](ProgramPicks& p) { p.action.letter.clear(); },  // a kind without a letter
        [](ProgramPicks& p) {
            p.action.kind.reset();
            p.typeText = "Module type ?";
        },
        [](ProgramPicks& p) {
            p.action.kind.reset();
            p.typeText = "---";
        },
    };
    for (std::size_t i = 0; i < std::size(spoil); ++i) {
        ProgramPicks p = timeRelay();
        spoil[i](p);
        EXPECT_FALSE(EncodeTimeProgram(p, 1)) << "case " << i;
    }
}

TEST(TimeProgramEncoding, ActionsOfEveryTarget)
{
    struct Case {
        const char* name;
        std::function<void(ProgramPicks&)> pick;
        Entry action;
    };
    // Only the three action cells are checked for each target; fields a case leaves unset keep the
    // values from timeRelay.
    const Case cases[] = {
        {"dimmer on",
         [](ProgramPicks& p) {
             p.action.kind = TargetKind::Dimmer;
             p.action.number = at(1, "2");
             p.action.action = at(1, "Aan");
         },
         {Cell(65), Cell("01"), Cell("01")}},
        {"dimmer 30%",
         [](ProgramPicks& p) {
             p.action.kind = TargetKind::Dimmer;
             p.action.number = at(1, "2");
             // A percentage is stored as its number, 30, while on keeps its position as the text
             // "01".
             p.action.action = at(5, "30%");
         },
         {Cell(65), Cell("01"), Cell(30)}},
        {"Lumora 90%",
         [](ProgramPicks& p) {
             p.action.kind = TargetKind::Lumora;
             p.action.number = at(3, "4");
             p.action.action = at(11, "90%");
         },
         {Cell(65), Cell("03"), Cell(90)}},
        {"DC relay toggle",
         [](ProgramPicks& p) {
             // No number is set, so the relay pick's output position 2 stays and gives "02".
             p.action.kind = TargetKind::DcRelay;
             p.action.action = at(2, "Toggle");
         },
         {Cell(65), Cell("02"), Cell("02")}},
        {"alarm detector 12 off",
         [](ProgramPicks& p) {
             p.action.kind = TargetKind::Alarm;
             p.action.number = at(11, "12");
             p.action.action = at(0, "Uit");
         },
         {Cell(65), Cell("11"), Cell("00")}},
        {"21 C in room 3",
         [](ProgramPicks& p) {
             p.action.kind = TargetKind::Temperature;
             // The four flags choose room temperature, room base, all-rooms temperature and
             // all-rooms base, in that order; all-rooms entries store "8" as the number and base
             // entries store "99".
             p.action.temperatureOptions = {true, false, false, false};
             p.action.roomTemperatureValue = at(21, "21");
             p.action.roomTemperatureRoom = at(2, "3");
         },
         {Cell(65), Cell("02"), Cell("21")}},
        {"base in room 8",
         [](ProgramPicks& p) {
             p.action.kind = TargetKind::Temperature;
             p.action.temperatureOptions = {false, true, false, false};
             p.action.roomBaseRoom = at(7, "8");
         },
         {Cell(65), Cell("07"), Cell("99")}},
        {"5 C in all rooms",
         [](ProgramPicks& p) {
             p.action.kind = TargetKind::Temperature;
             p.action.temperatureOptions = {false, false, true, false};
             // The value text "5" is stored padded as "05".
             p.action.allRoomsTemperatureValue = at(5, "5");
         },
         {Cell(65), Cell("8"), Cell("05")}},
        {"base in all rooms",
         [](ProgramPicks& p) {
             p.action.kind = TargetKind::Temperature;
             p.action.temperatureOptions = {false, false, false, true};
         },
         {Cell(65), Cell("8"), Cell("99")}},
        {"audio main zone 3 toggle",
         [](ProgramPicks& p) {
             // Audio cells are stored as numbers, not text, and depend on the zone option, zone,
             // function and value together.
             p.action.kind = TargetKind::Audio;
             p.action.zoneOption = AudioZone::Main;
             p.action.audioZone = at(2, "3");
             p.action.audioFunction = at(2, "Toggle");
         },
         {Cell(65), Cell(2), Cell(2)}},
        {"audio main zone 3 volume 5",
         [](ProgramPicks& p) {
             p.action.kind = TargetKind::Audio;
             p.action.zoneOption = AudioZone::Main;
             p.action.audioZone = at(2, "3");
             p.action.audioFunction = at(11, "VOL..");
             p.action.audioValue = at(4, "5");
         },
         {Cell(65), Cell(34), Cell(4)}},
        {"audio second zone 3 balance 5",
         [](ProgramPicks& p) {
             p.action.kind = TargetKind::Audio;
             p.action.zoneOption = AudioZone::Second;
             p.action.audioZone = at(2, "3");
             p.action.audioFunction = at(6, "BAL..");
             p.action.audioValue = at(4, "5");
         },
         {Cell(65), Cell(82), Cell(20)}},
        {"mood 50",
         [](ProgramPicks& p) {
             // Mood and Marendo have no kind, so the letter and the type text decide the encoding.
             p.action.kind.reset();
             p.action.letter = "S";
             p.typeText = "Sfeer";
             p.action.action = at(49, "50");
         },
         {Cell(83), Cell("49"), Cell("02")}},
        {"Marendo 01 99",
         [](ProgramPicks& p) {
             p.action.kind.reset();
             p.action.letter = "Z";
             p.typeText = "Marendo";
             p.action.number = at(0, "01");
             p.action.secondCode = at(98, "99");
         },
         {Cell(90), Cell("00"), Cell("98")}},
    };
    for (const auto& c : cases) {
        ProgramPicks p = timeRelay();
        c.pick(p);
        const auto e = EncodeTimeProgram(p, 1);
        ASSERT_TRUE(e) << c.name;
        // Cells 6 to 8 are the action; the time and date before them come from timeRelay and stay
        // valid.
        expectCells(Entry(e->begin() + 6, e->end()), c.action);
    }
}

TEST(TimeProgramEncoding, ValueFunctionsNeedTheirValueAndTheMoodItsWord)
{
    ProgramPicks p = timeRelay();
    p.action.kind = TargetKind::Audio;
    p.action.zoneOption = AudioZone::Main;
    p.action.audioZone = at(2, "3");
    // A source function without its value is refused, and so is any audio function with no zone
    // option.
    p.action.audioFunction = at(10, "BRON..");
    EXPECT_FALSE(EncodeTimeProgram(p, 1));
    p.action.zoneOption = AudioZone::None;
    p.action.audioFunction = at(2, "Toggle");
    EXPECT_FALSE(EncodeTimeProgram(p, 1));

    ProgramPicks mood = timeRelay();
    mood.action.kind.reset();
    mood.action.letter = "S";
    mood.typeText = "Sfeer";
    mood.action.action = at(4, "05");
    EXPECT_TRUE(EncodeTimeProgram(mood, 1));
    EXPECT_FALSE(EncodeTimeProgram(mood, 2)) << "in French the word is Contexte";
    mood.typeText = "Contexte";
    mood.dayText = "Lundi";
    EXPECT_TRUE(EncodeTimeProgram(mood, 2));
}

TEST(LightProgramEncoding, TheEntriesOfThePart)
{
    // Direction 0 and level "07" lead, then letter code 67 for C, output 12 as "11" and toggle as
    // "02".
    expectEntry(EncodeLightProgram(lightRelay(), 1), {Cell(0), Cell("07"), Cell(67), Cell("11"), Cell("02")});

    ProgramPicks mood = lightRelay();
    mood.action.kind.reset();
    mood.action.letter = "S";
    mood.typeText = "Sfeer";
    mood.action.action = at(49, "50");
    mood.direction = 1;
    mood.levelText = "33";
    expectEntry(EncodeLightProgram(mood, 1), {Cell(1), Cell("33"), Cell(83), Cell("49"), Cell("02")});

    ProgramPicks marendo = lightRelay();
    marendo.action.kind.reset();
    marendo.action.letter = "Z";
    marendo.typeText = "Marendo";
    marendo.action.number = at(0, "01");
    marendo.action.secondCode = at(98, "99");
    // Marendo also encodes in French with the same type text.
    expectEntry(EncodeLightProgram(marendo, 2), {Cell(0), Cell("07"), Cell(90), Cell("00"), Cell("98")});

    ProgramPicks dimmer = lightRelay();
    dimmer.action.kind = TargetKind::Dimmer;
    dimmer.action.number = at(1, "2");
    dimmer.action.action = at(5, "30%");
    // As in time programs, a dimmer percentage is stored as a number and on as "01".
    expectEntry(EncodeLightProgram(dimmer, 1), {Cell(0), Cell("07"), Cell(67), Cell("01"), Cell(30)});
    dimmer.action.action = at(1, "Aan");
    expectEntry(EncodeLightProgram(dimmer, 1), {Cell(0), Cell("07"), Cell(67), Cell("01"), Cell("01")});
}

TEST(LightProgramEncoding, MissingFieldsStoreNothing)
{
    const std::function<void(ProgramPicks&)> spoil[] = {
        [](ProgramPicks& p) { p.direction.reset(); },
        [](ProgramPicks& p) { p.levelText.clear(); },
        [](ProgramPicks& p) { p.levelText = "51"; },
        [](ProgramPicks& p) { p.action.number = {}; },
        [](ProgramPicks& p) { p.action.action = {}; },
        [](ProgramPicks& p) { p.action.kind = TargetKind::Alarm; },  // not a light program's target
        [](ProgramPicks& p) {
            p.action.kind.reset();
            p.typeText = "---";
        },
    };
    for (std::size_t i = 0; i < std::size(spoil); ++i) {
        ProgramPicks p = lightRelay();
        spoil[i](p);
        EXPECT_FALSE(EncodeLightProgram(p, 1)) << "case " << i;
    }
}
