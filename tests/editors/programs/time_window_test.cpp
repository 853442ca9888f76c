/*
 * Drives the time-program window through ProgramWindowFixture, opened over store.TimeProgramTable.
 * Double-clicking a row opens either the entry frame Frame14 or the delete question Frame27. The
 * tests then pick from combo boxes and press Command24 to store, or Command23 or Command4 to
 * answer the question. Each test checks widget texts and visibility, the cells written to the
 * table, the free count in Label29, and the sendEnabled and store.changed flags. Language 1 gives
 * the Dutch texts and 2 the French ones, and entries nobody wrote read 42.
 */
#include "ProgramWindowFixture.h"

#include "editors/pickers/PickerLists.h"
#include "editors/programs/ProgramTexts.h"

#include <QCalendarWidget>
#include <QLabel>

using programs::ProgramKind;

namespace {

class TimeWindow : public ProgramWindowFixture {
protected:
    // Entries 0..n-1 in use, each a relay action of A with output e + 1 on,
    // at 07:00 every day.
    void fillEntries(int n)
    {
        for (int e = 0; e < n; ++e) {
            // Cell 2 holds 9, the every-day code, and cell 7 holds e. Entry e therefore shows as
            // row e + 1 with "A", then e + 1 and "01", so entry 2 shows as "A0301" in row 3.
            const Cell cells[9] = {Cell(7), Cell(0), Cell(9), Cell(0), Cell(0), Cell(0), Cell(65), Cell(e), Cell(1)};
            for (int k = 0; k < 9; ++k) store.TimeProgramTable.set(9 * e + k, cells[k]);
        }
    }

    // Opens the entry frame on an empty row and picks a relay action of
    // output 3 on at 08:05; the day is the test's.
    void pickRelayAction(int row = 1)
    {
        // Column 1 of an empty row opens the entry frame, and the word for "on" depends on
        // LanguageCode.
        doubleClick(row, 1);
        pick("Combo24", "A");
        pick("Combo25", "03");
        pick("Combo26", store.settings.LanguageCode == 2 ? "ON" : "Aan");
        pick("Combo22", "08:05");
    }

    DateCalendar* calendar() { return picker_test::find<DateCalendar>(root(), "Calendar1"); }
};

}  // namespace

TEST_F(TimeWindow, EmptyTableInBothLanguages)
{
    for (int lang : {1, 2}) {
        store.settings.LanguageCode = lang;
        open(ProgramKind::Time);
        EXPECT_EQ(window->objectName(), "Form11");
        ASSERT_EQ(window->rowCount(), 110);
        // Row 0 holds the headers, so rows 1 to 110 are the entries, each numbered and empty.
        for (int r = 1; r <= 110; ++r) {
            EXPECT_EQ(cell(r, 0), QString::number(r));
            for (int c = 1; c <= 3; ++c) EXPECT_EQ(cell(r, c), "");
        }
        EXPECT_EQ(caption("Label29"), "110");
        const QStringList headers = lang == 1 ? QStringList{"Nr", "Actie", "Uur", "Dag"}
                                              : QStringList{"Nr", "Action", "Heure", "Jour"};
        for (int c = 0; c < 4; ++c) EXPECT_EQ(cell(0, c), headers[c]);
        EXPECT_EQ(caption("Label28"), lang == 1 ? "Vrij geheugen" : "Mémoire libre");
        EXPECT_EQ(window->windowTitle(), lang == 1 ? "Mastermodule KM2514" : "Module master KM2514");
        EXPECT_EQ(picker_test::find<QPushButton>(root(), "Command1")->text(), lang == 1 ? "Verlaten" : "Quitter");
        EXPECT_EQ(picker_test::find<QGroupBox>(root(), "Frame12")->title(),
                  lang == 1 ? "Tijdprogrammaties:" : "Programmations temps:");
        // Neither the entry frame nor the delete question shows until a row is double-clicked.
        EXPECT_FALSE(shown("Frame14"));
        EXPECT_FALSE(shown("Frame27"));

        // The day list of the entry frame.
        doubleClick(1, 2);
        ASSERT_TRUE(shown("Frame14"));
        // The day list follows the language, and the time list holds the 288 five-minute times.
        EXPECT_EQ(picker_test::items(picker_test::combo(root(), "Combo23")), programs::dayNames(lang));
        EXPECT_EQ(picker_test::combo(root(), "Combo22")->count(), 288);
        EXPECT_EQ(caption("Label32"), "Module             Type");
    }
}

TEST_F(TimeWindow, StoresARelayActionOnADate)
{
    open(ProgramKind::Time);
    pickRelayAction();
    // A letter with a known module type fills the type list and locks it.
    EXPECT_EQ(text("Combo21"), "Relaismodule");
    EXPECT_FALSE(enabled("Combo21"));
    EXPECT_TRUE(shown("Combo22"));
    EXPECT_EQ(caption("Label50"), "Tijd");
    EXPECT_EQ(caption("Label51"), "Weekdag");

    // Choosing the date entry opens the calendar at today's date. It disables Command24 and
    // Command3 until a date is clicked, while Command1 stays usable.
    pick("Combo23", "Op datum");
    EXPECT_TRUE(shown("Calendar1"));
    EXPECT_EQ(calendar()->selectedDate(), QDate::currentDate());
    EXPECT_FALSE(enabled("Command24"));
    EXPECT_FALSE(enabled("Command3"));
    EXPECT_TRUE(enabled("Command1"));
    // A click writes the date back as "05-03-13" and closes the calendar.
    emit calendar()->clicked(QDate(2013, 3, 5));
    EXPECT_EQ(text("Combo23"), "05-03-13");
    EXPECT_FALSE(shown("Calendar1"));
    EXPECT_TRUE(enabled("Command24"));

    press("Command24");
    // Hour, minute, day, month, year and value are stored as two-digit texts. The date code 8 and
    // target 65 are stored as numbers, and output 3 is stored as "02", one lower than shown. One
    // used entry leaves 109 free, and the store enables sending once.
    expectStored(1,
                 {Cell("08"), Cell("05"), Cell(8), Cell("05"), Cell("03"), Cell("13"), Cell(65), Cell("02"),
                  Cell("01")},
                 {"A0301", "08:05", "05-03-13"}, "109");
    EXPECT_EQ(sendEnabled, 1);
}

TEST_F(TimeWindow, AWeekdayOrEveryDayTakesNoCalendar)
{
    store.settings.LanguageCode = 2;
    open(ProgramKind::Time);
    pickRelayAction();
    // In French the date entry also opens the calendar. Switching to every day closes it,
    // re-enables storing and stores day code 9.
    pick("Combo23", "A la date du");
    EXPECT_TRUE(shown("Calendar1"));
    pick("Combo23", "Quotidien");
    EXPECT_FALSE(shown("Calendar1"));
    EXPECT_TRUE(enabled("Command24"));
    press("Command24");
    EXPECT_EQ(store.TimeProgramTable.at(2), 9);
    EXPECT_EQ(cell(1, 3), "Quotidien");
}

TEST_F(TimeWindow, AFreshEntryClosesTheCalendar)
{
    open(ProgramKind::Time);
    pickRelayAction();
    pick("Combo23", "Op datum");
    ASSERT_TRUE(shown("Calendar1"));
    // Besides closing the calendar, the reset re-enables both buttons, clears the letter and hides
    // the day list.
    doubleClick(7, 2);  // the entry frame is prepared again
    EXPECT_FALSE(shown("Calendar1"));
    EXPECT_TRUE(enabled("Command24"));
    EXPECT_TRUE(enabled("Command3"));
    EXPECT_EQ(text("Combo24"), "");
    EXPECT_FALSE(shown("Combo23"));
}

TEST_F(TimeWindow, TypedTimesAndDaysAreCleared)
{
    open(ProgramKind::Time);
    pickRelayAction();
    // Text typed into the time or day list is cleared, so only picked items count.
    type("Combo22", "9");
    EXPECT_EQ(text("Combo22"), "");
    type("Combo23", "Maandag");
    EXPECT_EQ(text("Combo23"), "");
    // A date put in whole stays only when it is a real one.
    QLineEdit* day = picker_test::combo(root(), "Combo23")->lineEdit();
    // setText emits no textEdited, so the signal is emitted by hand to run the window's check, and
    // 31 February is rejected.
    day->setText("31-02-13");
    emit day->textEdited(day->text());
    EXPECT_EQ(text("Combo23"), "");
    pick("Combo22", "08:05");
    press("Command24");
    // With no day picked, entry 0's target cell 6 keeps its 42.
    EXPECT_TRUE(shown("Frame14")) << "no day: nothing is stored";
    EXPECT_EQ(store.TimeProgramTable.at(6), 42);
    EXPECT_EQ(sendEnabled, 0);
}

TEST_F(TimeWindow, StoreGoesIntoTheFirstEmptyRow)
{
    fillEntries(6);
    // Clearing entry 4's nine cells leaves row 5 as the first empty row, though row 6 is in use.
    // The double-click on row 80 only opens the frame, and the store still lands in row 5.
    for (int k = 36; k < 45; ++k) store.TimeProgramTable.set(k, Cell(42));  // row 5 empty, row 6 in use
    open(ProgramKind::Time);
    doubleClick(80, 2);
    pick("Combo24", "S");
    EXPECT_EQ(text("Combo21"), "Sfeer");
    EXPECT_FALSE(enabled("Combo21"));
    EXPECT_EQ(caption("Label49"), "Sfeer");
    EXPECT_FALSE(shown("Combo25"));
    // A mood has no number picker, and its level list runs from 1 to 50.
    EXPECT_EQ(picker_test::items(picker_test::combo(root(), "Combo26")), PickerLists::numbers(1, 50, true));
    EXPECT_TRUE(shown("Combo22"));
    EXPECT_EQ(text("Combo22"), "");
    pick("Combo26", "12");
    pick("Combo22", "23:55");
    pick("Combo23", "Zaterdag");
    press("Command24");
    // Saturday is day code 7 and the date cells stay 0. Mood 12 is stored as "11" and the value as
    // "02", and six used entries leave 104 free.
    expectStored(5, {Cell("23"), Cell("55"), Cell(7), Cell(0), Cell(0), Cell(0), Cell(83), Cell("11"), Cell("02")},
                 {"S1202", "23:55", "Zaterdag"}, "104");
}

TEST_F(TimeWindow, DeleteMovesTheLaterRowsUp)
{
    fillEntries(5);
    open(ProgramKind::Time);
    // Column 2 of a used row opens the delete question instead of the entry frame.
    doubleClick(3, 2);
    EXPECT_TRUE(shown("Frame27"));
    EXPECT_EQ(caption("Label17"), "Programmatie wissen?");
    press("Command4");  // "Nee"
    EXPECT_FALSE(shown("Frame27"));
    EXPECT_EQ(cell(3, 1), "A0301");

    // After "Ja", rows 4 and 5 move up to rows 3 and 4, row 5 empties and 106 are free. Both the
    // send flag and TimeProgramsChanged are set.
    doubleClick(3, 1);
    press("Command23");  // "Ja"
    EXPECT_EQ(cell(3, 1), "A0401");
    EXPECT_EQ(cell(4, 1), "A0501");
    EXPECT_EQ(cell(5, 1), "");
    EXPECT_EQ(caption("Label29"), "106");
    EXPECT_EQ(sendEnabled, 1);
    EXPECT_EQ(store.changed.TimeProgramsChanged, 1);
    EXPECT_FALSE(shown("Frame27"));
}

TEST_F(TimeWindow, DeleteOfAnEmptyRowDoesNothing)
{
    fillEntries(2);
    open(ProgramKind::Time);
    doubleClick(2, 1);
    ASSERT_TRUE(shown("Frame27"));
    // With the current cell on empty row 40, "Ja" leaves row 2 in place and sets neither flag.
    click(40, 1);  // the current cell moves on while the question is open
    press("Command23");
    EXPECT_EQ(cell(2, 1), "A0201");
    EXPECT_EQ(sendEnabled, 0);
    EXPECT_EQ(store.changed.TimeProgramsChanged, 0);
    // While the question is open, an empty row opens no entry frame.
    doubleClick(50, 1);
    EXPECT_FALSE(shown("Frame14"));
}

TEST_F(TimeWindow, AFullListRefusesTheStoreWithAMessage)
{
    // 109 entries leave only row 110 free when the window opens, so the frame can be filled for
    // it. Filling entry 110 before the store makes the table full under the window. The store then
    // shows one message and changes no cell or flag.
    fillEntries(109);
    open(ProgramKind::Time);
    pickRelayAction(110);
    pick("Combo23", "Elke dag");
    fillEntries(110);  // the last free entry went meanwhile
    const Table before = store.TimeProgramTable;
    press("Command24");
    EXPECT_EQ(messages.texts.size(), 1);
    EXPECT_EQ(store.TimeProgramTable.cells(), before.cells());
    EXPECT_EQ(sendEnabled, 0);
    EXPECT_EQ(store.changed.TimeProgramsChanged, 0);
}

TEST_F(TimeWindow, LettersBringUpTheirPickersAndTheTimeAndDay)
{
    open(ProgramKind::Time);
    doubleClick(1, 1);
    // Before a letter is picked, the type list asks for a type and stays locked.
    EXPECT_EQ(text("Combo21"), "Module type ?");
    EXPECT_FALSE(enabled("Combo21"));

    // A display module gets no pickers and no time list, and its type shows as "---".
    pick("Combo24", "G");  // a display module
    EXPECT_EQ(text("Combo21"), "---");
    EXPECT_FALSE(enabled("Combo21"));
    EXPECT_FALSE(shown("Combo25"));
    EXPECT_FALSE(shown("Combo22"));
    EXPECT_FALSE(shown("Label50"));

    // Z opens Frame2 with 99 items in Combo3 and shows the time and day lists, but not the number
    // or value lists.
    pick("Combo24", "Z");
    EXPECT_EQ(text("Combo21"), "Marendo");
    EXPECT_TRUE(shown("Frame2"));
    EXPECT_EQ(picker_test::combo(root(), "Combo3")->count(), 99);
    EXPECT_FALSE(shown("Combo25"));
    EXPECT_FALSE(shown("Combo26"));
    EXPECT_TRUE(shown("Combo22"));
    EXPECT_TRUE(shown("Combo23"));

    // A letter that matches no module type unlocks the type list. Picking Alarmmodule then gives
    // the detector pickers with off and on values.
    pick("Combo24", "K");  // in no entry
    EXPECT_EQ(text("Combo21"), "Module type ?");
    EXPECT_TRUE(enabled("Combo21"));
    EXPECT_FALSE(shown("Frame2"));
    EXPECT_FALSE(shown("Combo22"));
    pick("Combo21", "Alarmmodule");
    EXPECT_EQ(caption("Label48"), "Detector");
    EXPECT_EQ(picker_test::items(picker_test::combo(root(), "Combo26")), (QStringList{"Uit", "Aan"}));
    EXPECT_TRUE(shown("Combo22"));

    // A temperature letter shows the room options, and Option13 enables Combo48 while locking
    // Combo45.
    pick("Combo24", "C");  // a temperature module
    EXPECT_TRUE(shown("Option11"));
    EXPECT_EQ(picker_test::find<QRadioButton>(root(), "Option11")->text(), QString(14, ' ') + "°C in ruimte:");
    picker_test::click(root(), "Option13");
    EXPECT_TRUE(enabled("Combo48"));
    EXPECT_FALSE(enabled("Combo45"));

    // Lumora selects index 6 of the type list, and picking 5 leaves three items in Combo26.
    pick("Combo24", "E");  // Lumora
    EXPECT_EQ(text("Combo21"), "Lumora module");
    EXPECT_EQ(picker_test::combo(root(), "Combo21")->currentIndex(), 6);
    pick("Combo25", "5");
    EXPECT_EQ(picker_test::combo(root(), "Combo26")->count(), 3);

    // Typing into the type list or the letter list takes the pickers away.
    pick("Combo24", "K");
    pick("Combo21", "Dimmodule");
    pick("Combo22", "12:00");
    // Typing into the type list resets it to the question and hides the time and number lists.
    // Typing into the letter list clears it and locks the type list again.
    type("Combo21", "x");
    EXPECT_EQ(text("Combo21"), "Module type ?");
    EXPECT_FALSE(shown("Combo22"));
    EXPECT_FALSE(shown("Combo25"));
    type("Combo24", "y");
    EXPECT_EQ(text("Combo24"), "");
    EXPECT_FALSE(enabled("Combo21"));
}

TEST_F(TimeWindow, AudioAndTemperatureActionsAreStored)
{
    open(ProgramKind::Time);
    doubleClick(1, 1);
    // For letter D, Option5 with "VOL.." refuses the store until Combo15 has a value, and the row
    // then shows "D3505".
    pick("Combo24", "D");
    EXPECT_TRUE(shown("Frame1"));
    picker_test::click(root(), "Option5");
    pick("Combo1", "3");
    pick("Combo2", "VOL..");
    pick("Combo22", "06:30");
    pick("Combo23", "Maandag");
    press("Command24");
    EXPECT_TRUE(shown("Frame14")) << "the volume needs its value";
    pick("Combo15", "5");
    press("Command24");
    EXPECT_EQ(cell(1, 1), "D3505");

    doubleClick(2, 1);
    pick("Combo24", "C");
    // Option11 with 21 degrees and 3 shows "C0321", and entry 1's value cell, 9 + 8, holds the
    // text "21".
    picker_test::click(root(), "Option11");
    pick("Combo45", "21");
    pick("Combo46", "3");
    pick("Combo22", "06:30");
    pick("Combo23", "Maandag");
    press("Command24");
    EXPECT_EQ(cell(2, 1), "C0321");
    EXPECT_TRUE(store.TimeProgramTable.at(9 + 8).sameStoredForm(Cell("21")));
}

TEST_F(TimeWindow, SentencesOfTheSelectedAction)
{
    // Each case gives the language, target, number and value, then the sentence for that row. The
    // number shows one higher, so 2 becomes output 03. Target 67 with "8" and "99" gives the base
    // temperature for all rooms. A target that matches no module type gives no sentence, even with
    // a value-function number.
    expectSentences(ProgramKind::Time,
                    {
                        {1, Cell(65), Cell(2), Cell(1), "Relaismodule 'A':  Uitgang 03 aan"},
                        {2, Cell(66), Cell(1), Cell(50), "Module dim 'B':  Sortie 02 sur 50%"},
                        {1, Cell(67), Cell(2), Cell(21), "Temp. module 'C':  21°C in ruimte 03"},
                        {1, Cell(67), Cell("8"), Cell("99"), "Temp. module 'C':  Basistemperatuur in alle ruimtes"},
                        {1, Cell(68), Cell(34), Cell(4), "Audio interface 'D':  Hoofdzone 3 volume op 05"},
                        {1, Cell(68), Cell(34), Cell(20), "Audio interface 'D':  Nevenzone 3 volume op 5"},
                        {1, Cell(69), Cell(0), Cell(50), "Lumora module 'E':  Uitgang 01 op 50%"},
                        {2, Cell(69), Cell(0), Cell(50), "Module Lumora 'E':  Sortie 01 sur 50%"},
                        {1, Cell(70), Cell(2), Cell(1), "Alarmmodule 'F':  Detector 03 aan"},
                        {1, Cell(83), Cell(4), Cell("02"), "Sfeer 05"},
                        {2, Cell(83), Cell(4), Cell("02"), "Contexte 05"},
                        {2, Cell(90), Cell(0), Cell(1), "Marendo code: Z0102"},
                        {1, Cell(75), Cell(2), Cell(1), ""},   // K: in no entry
                        {1, Cell(75), Cell(34), Cell(4), ""},  // a value function of a letter in no entry
                    });
}

TEST_F(TimeWindow, NoSentenceLeavesTheLabelAndADoubleClickEmptiesIt)
{
    // Target 71 has no sentence, so a single click leaves Label3 as it was, while a double-click
    // clears it.
    const Cell cells[9] = {Cell(8), Cell(0), Cell(2), Cell(0), Cell(0), Cell(0), Cell(71), Cell(0), Cell(1)};
    for (int k = 0; k < 9; ++k) store.TimeProgramTable.set(k, cells[k]);  // G: a display module
    open(ProgramKind::Time);
    window->Label3->setText("earlier sentence");
    click(1, 1);
    EXPECT_EQ(window->Label3->text(), "earlier sentence");
    doubleClick(1, 1);
    EXPECT_EQ(window->Label3->text(), "");
}
