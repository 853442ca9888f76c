/*
 * Exercises the mood editor over a store whose mood image is built cell by cell. Cells 0 to 99
 * hold two pointer cells per mood (the hundreds and the remainder of the body's start), and from
 * 100 on each body is a run of three-cell actions ended by 42. SetUp also lists ten modules by
 * letter and type code in the module image; the letter lists and descriptions checked below come
 * from these. Each test opens the editor through the same three calls, picks a mood in Combo31 and
 * double-clicks grid cells to open the insert or delete frame. It then checks the grid texts, the
 * free count, the packed image and the send counter.
 */
#include "editors/moods/MoodEditor.h"
#include "editors/moods/MoodEditorLaunch.h"

#include "editors/pickers/ActionPicker.h"
#include "editors/pickers/PickList.h"
#include "editors/pickers/picker_support.h"
#include "link/dispatch/EditorFills.h"
#include "link/dispatch/MoodUnpacking.h"
#include "link/image/ModuleStore.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>

using namespace picker_test;

namespace {

class MoodEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        store.ModuleTypeCode = 9;
        // The ten letters go to cells 123 to 132 and their type codes to 141 to 150; the rest of
        // 123 to 158 keeps 42.
        store.ModuleImage.fill(123, 158, Cell(42));
        // By the descriptions checked below, type 0 reads as relay module, 6 as audio interface, 7
        // as simulation module and 11 as Lumora module; E (3) and J (8) give no description.
        const std::pair<char, int> list[] = {{'A', 0}, {'B', 1}, {'C', 0}, {'D', 2},  {'E', 3},
                                             {'F', 6}, {'G', 7}, {'H', 5}, {'I', 11}, {'J', 8}};
        int i = 0;
        for (auto [letter, type] : list) {
            store.ModuleImage.set(123 + i, Cell(int(letter)));
            store.ModuleImage.set(141 + i, Cell(type));
            ++i;
        }
        // Pointer cells at 0 mean no mood has a body; 100 to 999 filled with 42 is empty body
        // memory, shown as 283 free.
        store.MoodImage.fill(0, 99, Cell(0));
        store.MoodImage.fill(100, 999, Cell(42));
    }

    // Mood `mood` (1..50) with the actions as (target, number, value) from cell `at` on.
    void moodInImage(int mood, int at, std::initializer_list<int> cells)
    {
        // Mood 3 at 100 gives pointer cells 4 and 5 the values 1 and 0.
        store.MoodImage.set(2 * (mood - 1), Cell(at / 100));
        store.MoodImage.set(2 * (mood - 1) + 1, Cell(at % 100));
        int p = at;
        for (int c : cells) store.MoodImage.set(p++, Cell(c));
        // The 42 after the given cells ends the body; a cell list whose length is not a multiple
        // of three leaves a broken last action.
        store.MoodImage.set(p, Cell(42));
    }

    void open(int language = 1)
    {
        store.settings.LanguageCode = language;
        // The second argument is the send hook, whose calls the tests count.
        w = std::make_unique<MoodEditor>(store, [this] { ++sendEnabled; });
        // The editor is prepared, then given the free count that UnpackMoods returns for this
        // store, then the close caption and the window title; OpenMoodEditorAfterRead is checked
        // to hand over the same things.
        w->prepareOpening();
        w->showFreeCount(UnpackMoods(store));
        w->readyForEditing(language == 1 ? "Verlaten" : "Quitter", "Mastermodule KM2514");
    }
    QWidget* root() { return w.get(); }
    // Mood n is the (n − 1)th item of Combo31, picked by its text.
    void chooseMood(int mood) { pick(root(), "Combo31", w->Combo31->itemText(mood - 1)); }
    void doubleClick(int row, int column)
    {
        w->Grid7->setCurrentCell(row, column);
        // setCurrentCell does not emit cellDoubleClicked, so the signal is emitted by hand after
        // the current cell moves; select below does the same for cellClicked.
        emit w->Grid7->cellDoubleClicked(row, column);
    }
    void select(int row, int column)
    {
        w->Grid7->setCurrentCell(row, column);
        emit w->Grid7->cellClicked(row, column);
    }
    QString cell(int row, int column) { return w->cellText(row, column); }
    QString label3() { return caption(root(), "Label3"); }
    QString free() { return caption(root(), "Label41"); }

    ModuleStore store;
    MessageCapture messages;
    std::unique_ptr<MoodEditor> w;
    int sendEnabled = 0;
};

}  // namespace

TEST_F(MoodEditorTest, OpensWithNoMoodChosenAndTheFreeCount)
{
    open();
    EXPECT_EQ(w->findChild<QGroupBox*>("Frame16")->title(), "Sferen:");
    EXPECT_EQ(text(root(), "Combo31"), "Sfeer ?");
    EXPECT_TRUE(enabled(root(), "Combo31"));
    EXPECT_EQ(items(combo(root(), "Combo31")).size(), 50);
    EXPECT_EQ(items(combo(root(), "Combo31")).first(), "Sfeer 1");
    EXPECT_EQ(free(), "283");
    EXPECT_EQ(caption(root(), "Label40"), "Vrij geheugen");
    EXPECT_EQ(w->Grid7->toolTip(), "Dubbelklik om te editeren !");
    EXPECT_FALSE(shown(root(), "Frame17"));
    EXPECT_FALSE(shown(root(), "Frame19"));
    EXPECT_TRUE(shown(root(), "Frame3"));
    EXPECT_EQ(w->Command1->text(), "Verlaten");
    EXPECT_EQ(w->windowTitle(), "Mastermodule KM2514");
    // 21 rows of five cells: 100 actions fill rows 0 to 19 and leave row 20 empty.
    EXPECT_EQ(w->Grid7->rowCount(), 21);
    EXPECT_EQ(w->Grid7->columnCount(), 5);

    // No mood chosen: double clicks do nothing.
    doubleClick(0, 0);
    EXPECT_FALSE(shown(root(), "Frame17"));
    EXPECT_FALSE(shown(root(), "Frame19"));
    // A key typed into the selector puts the prompt back.
    type(root(), "Combo31", "3");
    EXPECT_EQ(text(root(), "Combo31"), "Sfeer ?");
}

TEST_F(MoodEditorTest, FrenchCaptions)
{
    open(2);
    EXPECT_EQ(text(root(), "Combo31"), "Contexte ?");
    EXPECT_EQ(items(combo(root(), "Combo31")).last(), "Contexte 50");
    EXPECT_EQ(caption(root(), "Label40"), "Mémoire libre");
    EXPECT_EQ(w->findChild<QGroupBox*>("Frame3")->title(), "Description:");
    chooseMood(1);
    doubleClick(0, 0);
    EXPECT_EQ(w->findChild<QGroupBox*>("Frame17")->title(), "Editer:");
    EXPECT_EQ(items(combo(root(), "Combo49")).last(), "Module Lumora");
}

TEST_F(MoodEditorTest, ListsAMoodAndDescribesTheSelectedAction)
{
    // Six actions: {67,2,1} shows C0301, {90,11,33} shows Z1234 (Z shows both numbers one up),
    // {70,33,4} shows F3405, and so on.
    moodInImage(3, 100, {67, 2, 1, 90, 11, 33, 70, 33, 4, 73, 2, 50, 71, 0, 1, 71, 0, 2});
    open();
    // 283 − 6 = 277.
    EXPECT_EQ(free(), "277");
    chooseMood(3);
    EXPECT_EQ(cell(0, 0), "C0301");
    EXPECT_EQ(cell(0, 1), "Z1234");
    EXPECT_EQ(cell(0, 2), "F3405");
    EXPECT_EQ(cell(0, 3), "I0350");
    EXPECT_EQ(cell(0, 4), "G0101");
    EXPECT_EQ(cell(1, 0), "G0102");
    EXPECT_EQ(cell(1, 1), "");

    select(0, 0);
    EXPECT_EQ(label3(), "Relaismodule 'C':  Uitgang 03 aan");
    select(0, 1);
    EXPECT_EQ(label3(), "Marendo code: Z1234");
    select(0, 2);
    EXPECT_EQ(label3(), "Audio interface 'F':  Hoofdzone 2 volume op 05");
    select(0, 3);
    EXPECT_EQ(label3(), "Lumora module 'I':  Uitgang 03 op 50%");
    select(0, 4);
    EXPECT_EQ(label3(), "Simulatiemodule 'G':  Simulatie aan");
    select(1, 0);  // a simulation value of 2 has no sentence: the caption stays
    EXPECT_EQ(label3(), "Simulatiemodule 'G':  Simulatie aan");
    select(1, 1);
    EXPECT_EQ(label3(), "");

    // The language is read from the settings at each selection, so changing it switches the
    // sentence without reopening.
    store.settings.LanguageCode = 2;
    select(0, 3);
    EXPECT_EQ(label3(), "Module Lumora 'I':  Sortie 03 sur 50%");
}

TEST_F(MoodEditorTest, DescriptionsThatTheListDoesNotGive)
{
    // "S" from a module, a display module, an I.R. module, a letter nobody holds.
    moodInImage(1, 100, {83, 3, 2, 69, 0, 1, 74, 0, 1, 75, 0, 1, 75, 20, 1});
    open();
    chooseMood(1);
    select(0, 0);
    EXPECT_EQ(label3(), "");
    // Label3 is preset so that a selection which writes no sentence can be told apart from one
    // which clears the caption.
    w->Label3->setText("vorige");
    select(0, 1);
    EXPECT_EQ(label3(), "vorige") << "a display module gives no sentence";
    select(0, 2);
    EXPECT_EQ(label3(), "vorige") << "an I.R. module gives no sentence";
    select(0, 3);
    EXPECT_EQ(label3(), "") << "a letter the list does not hold";
    w->Label3->setText("vorige");
    select(0, 4);
    EXPECT_EQ(label3(), "vorige") << "a high number on such a letter keeps the caption";
}

TEST_F(MoodEditorTest, DoubleClickOnAnEmptyCellOpensThePickerOnTheFirstEmptyOne)
{
    moodInImage(2, 100, {65, 0, 1, 65, 1, 1, 65, 2, 1});
    open();
    chooseMood(2);
    // The double click on (3,4) lands on (0,3), the first empty cell after the three actions.
    doubleClick(3, 4);
    EXPECT_TRUE(shown(root(), "Frame17"));
    EXPECT_EQ(w->currentRow(), 0);
    EXPECT_EQ(w->currentColumn(), 3);
    EXPECT_EQ(caption(root(), "Label35"), "Module             Type");
    // The letter list here has 19 entries and leaves out S.
    EXPECT_EQ(items(combo(root(), "Combo32")).size(), 19);
    EXPECT_FALSE(items(combo(root(), "Combo32")).contains("S"));
    EXPECT_EQ(text(root(), "Combo49"), "Module type?");
    EXPECT_FALSE(shown(root(), "Combo33"));
    EXPECT_FALSE(shown(root(), "Check1"));
    EXPECT_EQ(w->Command30->text(), "Bevestigen");
    EXPECT_EQ(w->Command28->text(), "Verlaten");

    // While the picker is open a double click only empties the description.
    w->Label3->setText("x");
    doubleClick(0, 0);
    EXPECT_EQ(label3(), "");
    EXPECT_FALSE(shown(root(), "Frame19"));
    click(root(), "Command28");
    EXPECT_FALSE(shown(root(), "Frame17"));
}

TEST_F(MoodEditorTest, StoresARelayActionAndRepacks)
{
    // B {66,0,50} shows B0150.
    moodInImage(5, 100, {66, 0, 50});
    open();
    chooseMood(5);
    // The double click on (2,2) opens on (0,1), the first empty cell.
    doubleClick(2, 2);
    pick(root(), "Combo32", "C");
    // C is a relay module in SetUp, so the kind is filled in and locked.
    EXPECT_EQ(text(root(), "Combo49"), "Relaismodule");
    EXPECT_FALSE(enabled(root(), "Combo49"));
    pick(root(), "Combo33", "03");
    pick(root(), "Combo34", "Aan");
    click(root(), "Command30");
    EXPECT_FALSE(shown(root(), "Frame17"));
    EXPECT_EQ(cell(0, 0), "B0150");
    EXPECT_EQ(cell(0, 1), "C0301");
    // MoodTable[4] is mood 5 unpacked; cells 3 to 5 hold the new action: 67, output 03 stored as
    // "02", and Aan as "01".
    const Table& row = store.MoodTable[4];
    EXPECT_TRUE(row[3].sameStoredForm(Cell(67)));
    EXPECT_TRUE(row[4].sameStoredForm(Cell("02")));
    EXPECT_TRUE(row[5].sameStoredForm(Cell("01")));
    // Repacking puts mood 5 at 100: B at 100 to 102, C at 103 to 105, and the end mark 42 at 106.
    EXPECT_EQ(store.MoodImage[103], 67);
    EXPECT_TRUE(store.MoodImage[104].sameStoredForm(Cell("02")));
    EXPECT_EQ(store.MoodImage[106], 42);
    // 283 − 2 = 281.
    EXPECT_EQ(free(), "281");
    EXPECT_EQ(store.changed.MoodsChanged, 1);
    EXPECT_EQ(sendEnabled, 1);
}

TEST_F(MoodEditorTest, MissingPickLeavesThePickerOpenAndNothingChanged)
{
    open();
    chooseMood(1);
    doubleClick(0, 0);
    pick(root(), "Combo32", "D");
    // Option15 with Combo51 but no Combo50 is an incomplete pick: confirming keeps the frame open
    // and changes nothing.
    click(root(), "Option15");
    pick(root(), "Combo51", "2");
    click(root(), "Command30");
    EXPECT_TRUE(shown(root(), "Frame17"));
    EXPECT_EQ(sendEnabled, 0);
    EXPECT_EQ(store.changed.MoodsChanged, 0);
    pick(root(), "Combo50", "21");
    click(root(), "Command30");
    // Number 2 and value 21 give D0221.
    EXPECT_EQ(cell(0, 0), "D0221");

    // A display module's letter leaves nothing to pick and stores nothing.
    doubleClick(0, 1);
    pick(root(), "Combo32", "E");
    EXPECT_EQ(text(root(), "Combo49"), "---");
    click(root(), "Command30");
    EXPECT_TRUE(shown(root(), "Frame17"));
}

TEST_F(MoodEditorTest, EndMarkValuesAreRefusedWithAMessage)
{
    open();
    chooseMood(1);
    doubleClick(0, 0);
    pick(root(), "Combo32", "Z");
    EXPECT_TRUE(shown(root(), "Frame2"));
    // Z stores each code one below the picked one (Z1234 comes from 11 and 33), so code 43 would
    // land as 42, the body's end mark; it is refused with a message naming 43.
    pick(root(), "Combo3", "43");
    pick(root(), "Combo4", "01");
    click(root(), "Command30");
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].contains("43"));
    EXPECT_TRUE(shown(root(), "Frame17"));
    EXPECT_EQ(cell(0, 0), "");
    EXPECT_EQ(store.changed.MoodsChanged, 0);
    pick(root(), "Combo3", "12");
    pick(root(), "Combo4", "34");
    click(root(), "Command30");
    EXPECT_EQ(cell(0, 0), "Z1234");
}

TEST_F(MoodEditorTest, AllOutputsOfARelayOnAnEmptyMood)
{
    open();
    EXPECT_EQ(free(), "283");
    chooseMood(9);
    doubleClick(0, 0);
    pick(root(), "Combo32", "A");
    // Check1 appears for the relay letter and, when set, disables the output list.
    EXPECT_TRUE(shown(root(), "Check1"));
    click(root(), "Check1");
    EXPECT_FALSE(enabled(root(), "Combo33"));
    pick(root(), "Combo34", "Toggle");
    click(root(), "Command30");
    // Twelve outputs fill rows 0 to 2, A0102 to A1202, with Toggle shown as 02; the free count
    // drops to 283 − 12 = 271.
    EXPECT_EQ(cell(0, 0), "A0102");
    EXPECT_EQ(cell(0, 4), "A0502");
    EXPECT_EQ(cell(2, 1), "A1202");
    EXPECT_EQ(cell(2, 2), "");
    EXPECT_EQ(free(), "271");
}

TEST_F(MoodEditorTest, AllOutputsWithinTheFreeMemory)
{
    // Other moods use all but five actions of the memory: 278 actions.
    for (int m = 1; m <= 3; ++m) {
        std::vector<int> body;
        // Moods 1 and 2 take 100 actions each and mood 3 takes 78: 278 actions, leaving five.
        const int actions = m < 3 ? 100 : 78;
        for (int a = 0; a < actions; ++a) body.insert(body.end(), {65, 0, 1});
        // Each body takes 300 cells plus its end mark, so the bodies start at 100, 401 and 702.
        const int at = 100 + (m - 1) * 301;
        store.MoodImage.set(2 * (m - 1), Cell(at / 100));
        store.MoodImage.set(2 * (m - 1) + 1, Cell(at % 100));
        for (std::size_t i = 0; i < body.size(); ++i) store.MoodImage.set(at + static_cast<int>(i), Cell(body[i]));
        store.MoodImage.set(at + static_cast<int>(body.size()), Cell(42));
    }
    open();
    EXPECT_EQ(free(), "5");
    chooseMood(10);
    doubleClick(0, 0);
    pick(root(), "Combo32", "A");
    click(root(), "Check1");
    pick(root(), "Combo34", "Toggle");
    // Only five of the twelve outputs fit: A0102 to A0502 in row 0, and the free count reaches 0.
    click(root(), "Command30");
    EXPECT_EQ(cell(0, 4), "A0502");
    EXPECT_EQ(cell(1, 0), "");
    EXPECT_EQ(free(), "0");

    // Full memory: the picker stays closed with its message.
    doubleClick(1, 0);
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_EQ(messages.texts[0], "Geheugen vol !!");
    EXPECT_FALSE(shown(root(), "Frame17"));

    // A mood of 100 actions fills the grid's rows 0 to 19: a double click on
    // the empty row below finds no empty cell and does nothing.
    chooseMood(1);
    EXPECT_EQ(cell(19, 4), "A0101");
    doubleClick(20, 0);
    EXPECT_EQ(messages.texts.size(), 1);
    EXPECT_FALSE(shown(root(), "Frame17"));
}

// A block that holds more than fits shows a negative count and takes no
// action at all.
TEST_F(MoodEditorTest, OverfullBlockRefusesEveryNewAction)
{
    open();
    // The count handed in is -4 and the label reads -2; the next double click is refused with the
    // full-memory message.
    w->showFreeCount(-4);
    EXPECT_EQ(free(), "-2");
    chooseMood(4);
    doubleClick(0, 0);
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_EQ(messages.texts[0], "Geheugen vol !!");
    EXPECT_FALSE(shown(root(), "Frame17"));
}

TEST_F(MoodEditorTest, DeletesOneOrAllActions)
{
    moodInImage(4, 100, {67, 2, 1, 90, 11, 33, 70, 33, 4});
    open();
    EXPECT_EQ(free(), "280");
    chooseMood(4);
    doubleClick(0, 0);
    EXPECT_TRUE(shown(root(), "Frame19"));
    EXPECT_EQ(w->findChild<QRadioButton*>("Option2")->text(), "Alles wissen !!");
    EXPECT_TRUE(w->findChild<QRadioButton*>("Option1")->isChecked());
    // Option1 (delete one action) is the default, so Command29 deletes the selected C action and
    // the others move one cell left.
    click(root(), "Command29");
    EXPECT_FALSE(shown(root(), "Frame19"));
    EXPECT_EQ(cell(0, 0), "Z1234");
    EXPECT_EQ(cell(0, 1), "F3405");
    EXPECT_EQ(cell(0, 2), "");
    EXPECT_EQ(free(), "281");
    EXPECT_EQ(store.MoodImage[106], 42);
    EXPECT_EQ(store.MoodImage[107], 42) << "a delete leaves 42 behind the block";
    EXPECT_EQ(store.changed.MoodsChanged, 1);

    // Cancel changes nothing.
    doubleClick(0, 0);
    // Command16 cancels the delete frame.
    click(root(), "Command16");
    EXPECT_FALSE(shown(root(), "Frame19"));
    EXPECT_EQ(cell(0, 0), "Z1234");

    doubleClick(0, 1);
    click(root(), "Option2");
    click(root(), "Command29");
    EXPECT_EQ(cell(0, 0), "");
    // Deleting all resets mood 4's pointer cells 6 and 7 to 0 and frees its three actions: 280 + 3
    // = 283.
    EXPECT_EQ(store.MoodImage[6], 0);
    EXPECT_EQ(store.MoodImage[7], 0);
    EXPECT_EQ(free(), "283");
}

TEST_F(MoodEditorTest, StoreOnAnEmptyCellAfterTheFirstAppends)
{
    moodInImage(6, 100, {65, 0, 1});
    open();
    chooseMood(6);
    doubleClick(0, 3);  // opens on (0, 1)
    select(4, 2);       // the user moves on while the picker is open
    pick(root(), "Combo32", "G");
    click(root(), "Option20");
    click(root(), "Command30");
    EXPECT_EQ(cell(0, 1), "G0101");
    EXPECT_EQ(cell(4, 2), "");
    // MoodTable[5] is mood 6; cell 3 is the letter of its second action, G (71).
    EXPECT_EQ(store.MoodTable[5][3], 71);
    EXPECT_EQ(free(), "281");
}

// A block from a module or a file whose mood 1 stops inside an action and
// whose mood 2 runs to the block's last cell without an end mark: each mood
// lists its whole actions only, no phantom cells after them, and the next
// store packs the mood without the broken action.
TEST_F(MoodEditorTest, BodyThatStopsInsideAnActionListsItsWholeActionsOnly)
{
    // Mood 1 holds one whole action and a lone 66 before the 42 end mark.
    moodInImage(1, 100, {65, 2, 1, 66});
    // Pointer 9, 95 puts mood 2 at 995; its five cells of 65 hold one whole action and two
    // leftover cells, with no end mark before 999.
    store.MoodImage.set(2, Cell(9));
    store.MoodImage.set(3, Cell(95));
    for (int p = 995; p <= 999; ++p) store.MoodImage.set(p, Cell(65));
    open();
    chooseMood(2);
    EXPECT_EQ(cell(0, 0), "A6666");
    EXPECT_EQ(cell(0, 1), "");
    chooseMood(1);
    EXPECT_EQ(cell(0, 0), "A0301");
    for (int r = 0; r < 20; ++r)
        for (int c = r == 0 ? 1 : 0; c < 5; ++c) ASSERT_EQ(cell(r, c), "") << r << "," << c;

    doubleClick(2, 2);
    ASSERT_TRUE(shown(root(), "Frame17")) << "the mood has room";
    EXPECT_EQ(w->currentRow(), 0);
    EXPECT_EQ(w->currentColumn(), 1);
    pick(root(), "Combo32", "G");
    click(root(), "Option21");
    click(root(), "Command30");
    EXPECT_EQ(cell(0, 1), "G0100");
    // The packed mood keeps A, adds G with 0 and 0, and ends with 42 at 106; the lone 66 is gone.
    const int packed[] = {65, 2, 1, 71, 0, 0, 42};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(store.MoodImage[100 + i], packed[i]) << "cell " << 100 + i;
}

// The opening by the main window's hook, at the end of a read: what the
// read unpacked, counted and captioned.
TEST(MoodEditorLaunch, AfterAReadShowsWhatTheReadHandsOver)
{
    ModuleStore store;
    store.MoodImage.fill(0, 99, Cell(0));
    store.MoodImage.fill(100, 999, Cell(42));
    const int free = UnpackMoods(store);
    MoodEditorFill fill;
    fill.freeCells = free;
    fill.freeText = "283";
    fill.closeCaption = "Quitter";
    fill.title = "Module master KM2514";
    QString title, close, count;
    bool selector = false;
    // The single-shot timer fires once OpenMoodEditorAfterRead has the editor running modally: it
    // reads the shown texts and the selector's state, then clicks Command1 so the call returns and
    // the checks below run.
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<MoodEditor*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        title = w->windowTitle();
        close = w->Command1->text();
        count = w->Label41->text();
        selector = w->Combo31->box()->isEnabled();
        w->Command1->click();
    });
    OpenMoodEditorAfterRead(store, fill, nullptr);
    EXPECT_EQ(title, "Module master KM2514");
    EXPECT_EQ(close, "Quitter");
    EXPECT_EQ(count, "283");
    EXPECT_TRUE(selector);
}

// Enter in a list or in the grid presses no button: once the focus had passed
// over the delete frame's buttons, Enter in the mood list pressed
// "Bevestigen" and, with "Alles wissen !!" chosen, emptied the mood.
TEST_F(MoodEditorTest, EnterInAListOrTheGridDeletesNothing)
{
    moodInImage(4, 100, {67, 2, 1, 90, 11, 33, 70, 33, 4});
    open();
    w->show();
    QApplication::setActiveWindow(w.get());
    chooseMood(4);
    // Double-clicking the filled cell (0,1) opens the delete frame; Option2 selects deleting
    // everything, so a stray press of Command29 would empty the mood.
    doubleClick(0, 1);
    ASSERT_TRUE(shown(root(), "Frame19"));
    click(root(), "Option2");
    for (QWidget* passed : {static_cast<QWidget*>(w->Command29), static_cast<QWidget*>(w->Command16)}) {
        passed->setFocus();
        for (QWidget* box :
             {find(root(), "Combo31"), static_cast<QWidget*>(w->Grid7), static_cast<QWidget*>(w->Option2)}) {
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Return);
            QTest::keyClick(box, Qt::Key_Enter);
        }
    }
    // After Return and Enter in the mood list, the grid and Option2, all three actions remain and
    // nothing is marked as changed.
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(cell(0, 0), "C0301");
    EXPECT_EQ(cell(0, 1), "Z1234");
    EXPECT_EQ(cell(0, 2), "F3405");
    EXPECT_EQ(store.changed.MoodsChanged, 0);
}
