/*
 * Drives the action edit frame (Frame14) of the detector editor for detector 3. A double-click on
 * an action code opens the frame for that action, and the target lists build a code. Command24
 * then stores the code in the action's three cells, updates its label, hides the frame and enables
 * sending once. The tests cover each kind of target, the no-action box, incomplete and typed
 * picks, the module's own letter, clicks on the other code, a detector change while the frame is
 * open, and leaving without storing. All checks read the fixture's store.AlarmImage table and its
 * sendEnabled count.
 */
#include "editors/alarm/detector_editor_support.h"

#include "editors/pickers/ActionPicker.h"
#include "editors/pickers/PickerLists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

using namespace picker_test;

namespace {

// The action editor of detector 3 (cells 161..166).
class DetectorActions : public DetectorEditorTest {
protected:
    // Choosing detector 3 puts its trigger action at cells 161..163 and its end action at
    // 164..166.
    void SetUp() override
    {
        DetectorEditorTest::SetUp();
        choose(3);
    }
    // Renders three cells from first, quoting text cells and leaving numbers bare, so "68 \"03\"
    // \"01\"" shows which cells were stored as text and which as numbers.
    std::string cells(int first) const
    {
        std::string out;
        for (int i = first; i < first + 3; ++i) {
            const Cell& c = store.AlarmImage.at(i);
            out += (i > first ? " " : "") + (c.isText() ? "\"" + c.toText() + "\"" : c.toText());
        }
        return out;
    }
    // Command24 is the frame's confirm button.
    void store24() { click(w(), "Command24"); }
};

}  // namespace

TEST_F(DetectorActions, ADoubleClickOpensAFreshFrameForThatAction)
{
    // Label1 is the trigger action's code.
    doubleClick(window->Label1);
    ASSERT_TRUE(window->Frame14->isVisible());
    EXPECT_EQ(window->editedAction(), DetectorSettings::Action::Trigger);
    EXPECT_TRUE(window->Frame10->isHidden());  // the click's chooser is hidden again
    EXPECT_EQ(window->Frame14->title(), "Editeren:");
    EXPECT_EQ(window->Command24->text(), "Bevestigen");
    EXPECT_EQ(window->Check4->text(), "Geen actie");
    EXPECT_EQ(label("Label32"), "Module             Type");
    QStringList letters;
    for (char c = 'A'; c <= 'S'; ++c) letters << QString(QLatin1Char(c));
    letters << "Z";
    // The letter list runs from A to S and then jumps to Z.
    EXPECT_EQ(items(combo(w(), "Combo24")), letters);
    EXPECT_EQ(items(combo(w(), "Combo21")), (QStringList{"Relaismodule", "Dimmodule", "Temp. module", "Relaismodule DC",
                                                         "Audio interface", "Lumora module"}));
    // The kind list stays unusable until a letter is picked.
    EXPECT_FALSE(usable("Combo21"));
    EXPECT_FALSE(shown(w(), "Combo25") || shown(w(), "Combo26"));
    EXPECT_FALSE(shown(w(), "Option11") || shown(w(), "Combo45") || shown(w(), "Frame2") || shown(w(), "Frame8"));

    // Label13 opens the same frame, this time for the end action.
    doubleClick(window->Label13);
    EXPECT_EQ(window->editedAction(), DetectorSettings::Action::End);
}

TEST_F(DetectorActions, StoresEachKindOfTarget)
{
    struct Case {
        const char* what;
        // Each case starts from a freshly opened frame, and its picks fill the lists for one
        // target.
        std::function<void()> picks;
        const char* cells;
        const char* code;
    } cases[] = {
        {"relay D output 4 on",
         [&] {
             pick(w(), "Combo24", "D");
             pick(w(), "Combo21", "Relaismodule");
             pick(w(), "Combo25", "04");
             pick(w(), "Combo26", "Aan");
         },
         "68 \"03\" \"01\"", "D0401"},
        {"temperature D 5 in room 1",
         [&] {
             pick(w(), "Combo24", "D");
             pick(w(), "Combo21", "Temp. module");
             click(w(), "Option11");
             pick(w(), "Combo45", "5");
             pick(w(), "Combo46", "1");
         },
         "68 \"00\" \"05\"", "D0105"},
        {"audio E main zone 2 VOL.. 8",
         [&] {
             pick(w(), "Combo24", "E");
             pick(w(), "Combo21", "Audio interface");
             click(w(), "Option5");
             pick(w(), "Combo9", "2");
             pick(w(), "Combo8", "VOL..");
             pick(w(), "Combo15", "8");
         },
         "69 \"33\" \"07\"", "E3408"},
        {"audio E second zone 3 BAL.. 4",
         [&] {
             // The second zone with BAL.. stores three plain numbers instead of text cells, yet
             // the label still shows a five-character code.
             pick(w(), "Combo24", "E");
             pick(w(), "Combo21", "Audio interface");
             click(w(), "Option6");
             pick(w(), "Combo9", "3");
             pick(w(), "Combo8", "BAL..");
             pick(w(), "Combo15", "4");
         },
         "69 82 19", "E8320"},
        {"mood 12",
         [&] {
             pick(w(), "Combo24", "S");
             pick(w(), "Combo26", "12");
         },
         "83 \"11\" \"02\"", "S1202"},
        {"Marendo 05 17",
         [&] {
             pick(w(), "Combo24", "Z");
             pick(w(), "Combo10", "05");
             pick(w(), "Combo11", "17");
         },
         "90 \"04\" \"16\"", "Z0517"},
        {"dimmer B output 2 at 50%",
         [&] {
             // A dimmer stores its level as the number 50, not as text.
             pick(w(), "Combo24", "B");
             pick(w(), "Combo21", "Dimmodule");
             pick(w(), "Combo25", "2");
             pick(w(), "Combo26", "50%");
         },
         "66 \"01\" 50", "B0250"},
        {"Lumora F output 5 toggle",
         [&] {
             pick(w(), "Combo24", "F");
             pick(w(), "Combo21", "Lumora module");
             pick(w(), "Combo25", "5");
             pick(w(), "Combo26", "Toggle");
         },
         "70 \"04\" \"02\"", "F0502"},
    };
    for (const Case& c : cases) {
        // The count is reset for each case, so the check below sees only this store's one
        // enabling.
        sendEnabled = 0;
        doubleClick(window->Label1);
        c.picks();
        store24();
        EXPECT_EQ(cells(161), c.cells) << c.what;
        EXPECT_EQ(label("Label1"), c.code) << c.what;
        EXPECT_TRUE(window->Frame14->isHidden()) << c.what;
        EXPECT_EQ(sendEnabled, 1) << c.what;
        // Only the edited action's cells change; the end action keeps its initial 42 42 42.
        EXPECT_EQ(cells(164), "42 42 42") << c.what;  // the end action is another's
    }
}

TEST_F(DetectorActions, NoActionClearsTheActionWhateverThePicks)
{
    // The end action is preset and detector 3 chosen again, so the window rereads the cells before
    // editing.
    store.AlarmImage.set(164, 67);
    store.AlarmImage.set(165, 3);
    store.AlarmImage.set(166, 1);
    choose(3);
    doubleClick(window->Label13);
    pick(w(), "Combo24", "D");
    pick(w(), "Combo21", "Relaismodule");
    pick(w(), "Combo25", "04");
    pick(w(), "Combo26", "Aan");
    // Ticking Check4 greys every target list, and the store then ignores the picks made before.
    click(w(), "Check4");
    EXPECT_FALSE(usable("Combo24") || usable("Combo25") || usable("Combo26") || usable("Combo21"));
    store24();
    EXPECT_EQ(cells(164), "42 42 42");
    EXPECT_EQ(label("Label13"), "***");
    EXPECT_TRUE(window->Frame14->isHidden());
    // Storing no action writes the empty action and its "***" label but leaves sending unenabled,
    // unlike a target store.
    EXPECT_EQ(sendEnabled, 0);

    doubleClick(window->Label13);  // a fresh frame: the box is off, the letters usable again
    EXPECT_FALSE(ticked("Check4"));
    EXPECT_TRUE(usable("Combo24"));
    // A fresh frame hides the output list again until a kind is picked.
    EXPECT_FALSE(shown(w(), "Combo25") || usable("Combo25"));
}

TEST_F(DetectorActions, IncompletePicksStoreNothingAndKeepTheFrameOpen)
{
    // Each store24 below lacks one part of a target, so none of them may write anything.
    const Table before = store.AlarmImage;
    doubleClick(window->Label1);
    pick(w(), "Combo24", "D");
    store24();
    pick(w(), "Combo21", "Relaismodule");
    pick(w(), "Combo26", "Aan");
    store24();  // no output
    pick(w(), "Combo21", "Temp. module");
    click(w(), "Option12");
    store24();  // no room
    pick(w(), "Combo24", "Z");
    pick(w(), "Combo10", "05");
    store24();  // no second code
    EXPECT_TRUE(window->Frame14->isVisible());
    EXPECT_EQ(sendEnabled, 0);
    // Every cell of the table is compared, not only detector 3's, so a write anywhere fails the
    // test.
    for (int i = 0; i < before.size(); ++i) EXPECT_TRUE(store.AlarmImage.at(i).sameStoredForm(before.at(i))) << i;
}

TEST_F(DetectorActions, TheAlarmModulesOwnLetterIsNoTarget)
{
    doubleClick(window->Label1);
    // C is the module's own address in the window title, so it is no target: the kind list shows
    // --- and stays unusable.
    pick(w(), "Combo24", "C");
    EXPECT_EQ(text(w(), "Combo21"), "---");
    EXPECT_FALSE(usable("Combo21"));
    EXPECT_FALSE(shown(w(), "Combo25") || shown(w(), "Combo26"));
    store24();
    EXPECT_EQ(cells(161), "42 42 42");
    pick(w(), "Combo24", "A");
    EXPECT_EQ(text(w(), "Combo21"), "Module type ?");
    EXPECT_TRUE(usable("Combo21"));
}

// Typed text in the Marendo code lists would store code 100: it is refused
// as in the other lists.
TEST_F(DetectorActions, TypedMarendoCodesAreRefused)
{
    doubleClick(window->Label1);
    pick(w(), "Combo24", "Z");
    EXPECT_EQ(text(w(), "Combo21"), "Marendo");
    EXPECT_TRUE(shown(w(), "Frame8"));
    EXPECT_EQ(items(combo(w(), "Combo10")), PickerLists::numbers(1, 99, true));
    // Typed text is emptied instead of kept, so the store below finds no code and writes nothing.
    type(w(), "Combo10", "5");
    type(w(), "Combo11", "17");
    EXPECT_EQ(text(w(), "Combo10"), "");
    EXPECT_EQ(text(w(), "Combo11"), "");
    store24();
    EXPECT_EQ(cells(161), "42 42 42");
    EXPECT_TRUE(window->Frame14->isVisible());
}

// The frame keeps the action it was opened for: a click on the other
// action's code only describes it.
TEST_F(DetectorActions, AClickOnTheOtherCodeOnlyDescribesIt)
{
    doubleClick(window->Label1);
    pick(w(), "Combo24", "S");
    pick(w(), "Combo26", "03");
    // A single click on the end code only describes it; the frame stays bound to the trigger
    // action.
    QTest::mouseClick(window->Label13, Qt::LeftButton);
    EXPECT_EQ(window->editedAction(), DetectorSettings::Action::Trigger);
    store24();
    EXPECT_EQ(cells(161), "83 \"02\" \"02\"");
    EXPECT_EQ(label("Label1"), "S0302");
    EXPECT_EQ(cells(164), "42 42 42");
    EXPECT_EQ(label("Label13"), "***");
}

TEST_F(DetectorActions, AnotherDetectorChosenWhileOpenTakesTheStore)
{
    doubleClick(window->Label1);
    pick(w(), "Combo24", "S");
    pick(w(), "Combo26", "01");
    // Detector 5's trigger starts at 173: each detector takes six cells from 149, so 149 + 6 × 4 =
    // 173.
    choose(5);
    EXPECT_TRUE(window->Frame14->isVisible());
    store24();
    EXPECT_EQ(cells(173), "83 \"00\" \"02\"");
    EXPECT_EQ(cells(161), "42 42 42");
}

// Without a detector nothing can be stored: the frame goes with the
// detector, and a store that still comes writes nothing (cells 143..148
// are other detectors' service states and the version).
TEST_F(DetectorActions, NoDetectorNoStore)
{
    doubleClick(window->Label1);
    pick(w(), "Combo24", "S");
    pick(w(), "Combo26", "01");
    // Typing into the detector list drops the chosen detector, and the frame is hidden with it.
    type(w(), "Combo1", "x");
    EXPECT_TRUE(window->Frame14->isHidden());
    const Table before = store.AlarmImage;
    // Calling the store directly, first without and then with the no-action box, must still write
    // nothing.
    window->StoreDetectorAction();
    window->Check4->setChecked(true);
    window->StoreDetectorAction();
    for (int i = 0; i < before.size(); ++i) EXPECT_TRUE(store.AlarmImage.at(i).sameStoredForm(before.at(i))) << i;
    EXPECT_EQ(sendEnabled, 0);
}

TEST_F(DetectorActions, LeavingTheFrameStoresNothing)
{
    doubleClick(window->Label1);
    pick(w(), "Combo24", "S");
    pick(w(), "Combo26", "01");
    // Command3 closes the frame without storing the picks.
    click(w(), "Command3");
    EXPECT_TRUE(window->Frame14->isHidden());
    EXPECT_EQ(cells(161), "42 42 42");
    EXPECT_EQ(window->Command3->text(), "Verlaten");
}
