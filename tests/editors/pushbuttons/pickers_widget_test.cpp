/*
 * Drives the push-button pickers widget by object name through the picker_test helpers, against a
 * ModuleStore whose image tables receive Apply's writes. The fixture builds the widget with hooks
 * that append their own names to calls, so a test can check which side effects a choice or Apply
 * triggers, and in what order. A choice goes top-down: a push button in Combo3, then a letter
 * (Combo4 for the first function, Combo8 for the second), then a module type (Combo5/Combo9), then
 * output, action or mode pickers, and Command13 writes three cells. The first function of button b
 * starts at cell 3*(b-1) of the kind's table and the second at 60+3*(b-1).
 */
#include "editors/pushbuttons/PushButtonPickers.h"

#include "editors/pickers/PickerLists.h"
#include "editors/pickers/picker_support.h"
#include "link/image/ModuleStore.h"

#include <QPushButton>

#include <memory>
#include <string>
#include <vector>

using namespace picker_test;

namespace {

class ButtonPickers : public ::testing::Test {
protected:
    // The store's type code and language are set before the widget is built and prepared, so both
    // steps see them; calls is emptied afterwards so hook calls made while preparing never count
    // in a test's expectations.
    void open(int moduleTypeCode, int lang = 1, QString own = {})
    {
        store.ModuleTypeCode = moduleTypeCode;
        store.settings.LanguageCode = lang;
        ownAddress = own;
        PushButtonPickerHooks hooks;
        hooks.clearDescription = [this] { calls.push_back("clearDescription"); };
        hooks.markImageChanged = [this] { calls.push_back("markImageChanged"); };
        hooks.resetClearBoxes = [this] { calls.push_back("resetClearBoxes"); };
        hooks.showFunctionTable = [this] { calls.push_back("showFunctionTable"); };
        // The hook ignores its int argument, so every own-address query returns the same letter; a
        // test's letter pick matches it only when they are equal.
        hooks.ownAddress = [this](int) { return ownAddress; };
        w = std::make_unique<PushButtonPickers>(store, hooks);
        w->prepare();
        calls.clear();
    }
    QWidget* root() { return w.get(); }
    // Picks the button's number as list text, e.g. b = 7 picks "7".
    void chooseButton(int b) { pick(root(), "Combo3", QString::number(b)); }
    void apply() { click(root(), "Command13"); }
    Table& image() { return store.pushButtonImage(); }
    // Checks cells first..first+2 against cells[0..2] in stored form and prints the cell's text on
    // failure; cells must hold at least three values, or the index runs past its end.
    void expectSlot(int first, std::vector<Cell> cells)
    {
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(image().at(first + i).sameStoredForm(cells[static_cast<std::size_t>(i)]))
                << "cell " << first + i << " = '" << image().at(first + i).toText() << "'";
    }

    ModuleStore store;
    QString ownAddress;
    std::vector<std::string> calls;
    std::unique_ptr<PushButtonPickers> w;
};

}  // namespace

// A fresh widget has 20 buttons, 20 letters ending in "Z" and 8 module types, with no button
// chosen; everything below the button list is disabled and the value pickers are hidden, and
// language 1 gives the Dutch captions.
TEST_F(ButtonPickers, OpeningLeavesEveryPickerClosed)
{
    open(0);
    EXPECT_EQ(items(combo(root(), "Combo3")).size(), 20);
    EXPECT_EQ(items(combo(root(), "Combo4")).size(), 20);
    EXPECT_EQ(items(combo(root(), "Combo8")).last(), "Z");
    EXPECT_EQ(items(combo(root(), "Combo5")).size(), 8);
    EXPECT_EQ(items(combo(root(), "Combo9")).last(), "Lumora dimmer");
    EXPECT_EQ(position(root(), "Combo3"), -1);
    for (const char* n : {"Frame6", "Frame7", "Combo4", "Combo5", "Combo8", "Combo9", "Check1", "Command13", "Label6"})
        EXPECT_FALSE(find(root(), n)->isEnabled()) << n;
    for (const char* n : {"Combo6", "Combo7", "Combo10", "Combo11", "Combo19", "Combo20", "Option1", "Combo12",
                          "Combo43", "Label8", "Label46"})
        EXPECT_FALSE(shown(root(), n)) << n;
    EXPECT_EQ(find<QPushButton>(root(), "Command13")->text(), "<--Invoegen");
    EXPECT_EQ(find<QCheckBox>(root(), "Check1")->text(), "Geen");
    EXPECT_EQ(find<QRadioButton>(root(), "Option11")->text(), "Hoofdzone");
}

// Own address "B" differs from the letter picked below, so the type is not preselected and must be
// picked by hand.
TEST_F(ButtonPickers, RelayPickedByHandAndApplied)
{
    open(0, 1, "B");
    // Choosing a button only clears the description; the type list stays disabled and keeps its
    // prompt until a letter is picked.
    chooseButton(1);
    EXPECT_EQ(calls, std::vector<std::string>{"clearDescription"});
    EXPECT_TRUE(enabled(root(), "Combo4"));
    EXPECT_FALSE(enabled(root(), "Combo5"));
    EXPECT_EQ(text(root(), "Combo5"), "Module type?");

    pick(root(), "Combo4", "C");
    EXPECT_TRUE(enabled(root(), "Combo5"));
    EXPECT_TRUE(enabled(root(), "Label7"));
    EXPECT_EQ(text(root(), "Combo5"), "Module type?");
    EXPECT_FALSE(shown(root(), "Combo6"));

    // Picking the relay type fills 12 outputs and the three switch actions; Apply stays disabled
    // until an output is picked.
    pick(root(), "Combo5", "Relaismodule");
    EXPECT_EQ(items(combo(root(), "Combo6")), PickerLists::numbers(1, 12));
    EXPECT_EQ(items(combo(root(), "Combo7")), QStringList({"Uit", "Aan", "Toggle"}));
    EXPECT_EQ(caption(root(), "Label8"), "Uitgang:");
    EXPECT_EQ(caption(root(), "Label9"), "Actie:");
    EXPECT_FALSE(enabled(root(), "Command13"));

    pick(root(), "Combo6", "12");
    EXPECT_TRUE(enabled(root(), "Command13"));
    pick(root(), "Combo7", "Toggle");
    calls.clear();
    apply();
    // Letter C is stored as 67, output 12 one lower as 11, and "Toggle", the third action, as
    // index 2, in button 1's first slot at cell 0.
    expectSlot(0, {67, 11, 2});
    // Apply runs its hooks in this order around the write and also marks the module image changed
    // once.
    EXPECT_EQ(calls, (std::vector<std::string>{"clearDescription", "markImageChanged", "resetClearBoxes",
                                               "showFunctionTable"}));
    EXPECT_EQ(store.changed.ModuleImageChanged, 1);
    // Apply disables itself after writing, so the next write needs a new choice.
    EXPECT_FALSE(enabled(root(), "Command13"));
}

// Typing a button number instead of picking it empties Combo3, so no button is chosen.
TEST_F(ButtonPickers, EmptyPushButtonListMakesApplyDoNothing)
{
    open(0);
    chooseButton(3);
    pick(root(), "Combo4", "S");
    pick(root(), "Combo6", "5");
    type(root(), "Combo3", "5");
    EXPECT_EQ(text(root(), "Combo3"), "");
    calls.clear();
    apply();
    // With no button, Apply runs no hook, marks nothing, and button 3's first slot at cell 6 stays
    // empty.
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(store.changed.ModuleImageChanged, 0);
    EXPECT_TRUE(image().at(6).isEmpty());
}

// The dimmer module type, with all 120 cells set to 65 so any cell Apply leaves alone is still
// visible as 65.
TEST_F(ButtonPickers, SwitchedOffSecondFunctionGives42)
{
    open(1);
    image().fill(0, 119, Cell(65));
    chooseButton(20);
    pick(root(), "Combo8", "S");
    pick(root(), "Combo10", "7");
    // Ticking Check1 switches the second function off: it empties and locks the second letter,
    // resets its type list to the prompt, hides its value picker and enables Apply.
    click(root(), "Check1");
    EXPECT_TRUE(find<QCheckBox>(root(), "Check1")->isChecked());
    EXPECT_TRUE(enabled(root(), "Command13"));
    EXPECT_EQ(text(root(), "Combo8"), "");
    EXPECT_EQ(text(root(), "Combo9"), "Module type?");
    EXPECT_FALSE(enabled(root(), "Combo8"));
    EXPECT_FALSE(shown(root(), "Combo10"));
    apply();
    // Button 20's second slot (60 + 3*19 = 117) gets 42 in all three cells, while its first slot
    // at 57 keeps 65.
    expectSlot(117, {42, 42, 42});
    expectSlot(57, {65, 65, 65});

    // Unticking opens the 2nd letter list only.
    click(root(), "Check1");
    // Only the letter list opens again; the type list waits for a letter, as on a fresh choice.
    EXPECT_TRUE(enabled(root(), "Combo8"));
    EXPECT_TRUE(enabled(root(), "Label43"));
    EXPECT_FALSE(enabled(root(), "Combo9"));
}

TEST_F(ButtonPickers, ChoosingAButtonUnticksTheBoxAndApplyThenStoresNothing)
{
    open(0);
    image().fill(0, 119, Cell(66));
    // Choosing the same button again unticks the box, and that unticking runs the box's handler,
    // which enables Apply.
    chooseButton(2);
    click(root(), "Check1");
    chooseButton(2);
    EXPECT_FALSE(find<QCheckBox>(root(), "Check1")->isChecked());
    EXPECT_TRUE(enabled(root(), "Command13"));  // unticking ran the box's handler
    calls.clear();
    apply();
    // Both of button 2's slots, at 3 and 63, keep 66: Apply with no letter and no ticked box
    // writes nothing.
    expectSlot(3, {66, 66, 66});
    expectSlot(63, {66, 66, 66});
    EXPECT_EQ(store.changed.ModuleImageChanged, 1);
    // Nothing written, yet every step of Apply around the writing ran.
    EXPECT_EQ(calls, (std::vector<std::string>{"clearDescription", "markImageChanged", "resetClearBoxes",
                                               "showFunctionTable"}));
    EXPECT_FALSE(enabled(root(), "Command13"));

    // Without the box, a new choice leaves Apply disabled.
    chooseButton(4);
    EXPECT_FALSE(enabled(root(), "Command13"));
}

// Master module: its installation list keeps 18 letters at cells 123..140 and their kinds at
// 141..158, entry n at 123+n and 141+n; 42 marks an entry as empty.
TEST_F(ButtonPickers, MasterLooksTheLetterUpInItsInstallationList)
{
    open(9);
    for (int i = 0; i < 18; ++i) {
        store.ModuleImage.set(123 + i, Cell(42));
        store.ModuleImage.set(141 + i, Cell(42));
    }
    store.ModuleImage.set(125, Cell(67));  // entry 2: "C", dimmer
    store.ModuleImage.set(143, Cell(1));
    store.ModuleImage.set(127, Cell(69));  // entry 4: "E", display
    store.ModuleImage.set(145, Cell(3));
    chooseButton(1);
    pick(root(), "Combo4", "C");
    // Letter C is found at entry 2 with kind 1, so the type is preset to the dimmer (list position
    // 1) and locked.
    EXPECT_EQ(text(root(), "Combo5"), "Dimmodule");
    EXPECT_EQ(position(root(), "Combo5"), 1);
    EXPECT_FALSE(enabled(root(), "Combo5"));
    // The dimmer offers outputs 1-4 and 12 levels.
    EXPECT_EQ(items(combo(root(), "Combo6")), PickerLists::numbers(1, 4));
    EXPECT_EQ(items(combo(root(), "Combo7")).size(), 12);
    EXPECT_TRUE(shown(root(), "Combo6"));
    EXPECT_TRUE(shown(root(), "Combo7"));
    pick(root(), "Combo6", "2");
    pick(root(), "Combo7", "90%");
    apply();
    // Output 2 is stored one lower as 1 and "90%" as 90.
    expectSlot(0, {67, 1, 90});

    // A display module: "---", locked, no value picker.
    chooseButton(2);
    pick(root(), "Combo8", "E");
    // Kind 3 in entry 4 gives the display placeholder "---", which needs no value, so the value
    // pickers stay hidden.
    EXPECT_EQ(text(root(), "Combo9"), "---");
    EXPECT_FALSE(enabled(root(), "Combo9"));
    EXPECT_FALSE(shown(root(), "Combo10"));
    EXPECT_FALSE(shown(root(), "Frame2"));

    // A letter in no entry is left to the user.
    pick(root(), "Combo8", "F");
    EXPECT_EQ(text(root(), "Combo9"), "Module type?");
    EXPECT_TRUE(enabled(root(), "Combo9"));
    EXPECT_TRUE(enabled(root(), "Label44"));
}

TEST_F(ButtonPickers, OwnAddressSelectsTheEditedKind)
{
    // DC relay module whose own letter is "B", with French captions.
    open(4, 2, "B");  // DC relay at "B", French
    chooseButton(1);
    pick(root(), "Combo4", "B");
    // Picking the module's own letter presets and locks its own kind, the relay at list position
    // 0, with French actions.
    EXPECT_EQ(text(root(), "Combo5"), "Module relais");
    EXPECT_EQ(position(root(), "Combo5"), 0);
    EXPECT_FALSE(enabled(root(), "Combo5"));
    EXPECT_EQ(items(combo(root(), "Combo7")), QStringList({"OFF", "ON", "Toggle"}));
    // Any other letter returns the type list to the French prompt and hides the outputs.
    pick(root(), "Combo4", "C");
    EXPECT_EQ(text(root(), "Combo5"), "Type module?");
    EXPECT_TRUE(enabled(root(), "Combo5"));
    EXPECT_FALSE(shown(root(), "Combo6"));
}

TEST_F(ButtonPickers, OwnAddressOfAnAudioInterfaceOpensItsZonePickers)
{
    // Audio interface module whose own letter is "D".
    open(6, 1, "D");
    chooseButton(1);
    pick(root(), "Combo4", "D");
    // Its own letter presets the audio type at position 5 and shows the zone frame, but with no
    // zone option checked the zone and function lists stay disabled and the value list hidden.
    EXPECT_EQ(position(root(), "Combo5"), 5);
    EXPECT_TRUE(shown(root(), "Frame1"));
    EXPECT_FALSE(find<QRadioButton>(root(), "Option5")->isChecked());
    EXPECT_FALSE(find<QRadioButton>(root(), "Option6")->isChecked());
    EXPECT_FALSE(enabled(root(), "Combo1"));
    EXPECT_FALSE(enabled(root(), "Combo2"));
    EXPECT_FALSE(shown(root(), "Combo15"));
}

// The I.R. module's own letter presets no type, unlike the relay and audio kinds above.
TEST_F(ButtonPickers, IrModuleLeavesEveryLetterToTheUser)
{
    open(8, 1, "A");
    chooseButton(1);
    pick(root(), "Combo4", "A");
    EXPECT_EQ(text(root(), "Combo5"), "Module type?");
    EXPECT_TRUE(enabled(root(), "Combo5"));
}

// Letter S means a mood in any module: the type is fixed to the French mood caption, 50 mood
// numbers are offered, and no action list is shown.
TEST_F(ButtonPickers, MoodInFrench)
{
    open(0, 2);
    chooseButton(1);
    pick(root(), "Combo4", "S");
    EXPECT_EQ(text(root(), "Combo5"), "Contexte");
    EXPECT_FALSE(enabled(root(), "Combo5"));
    EXPECT_EQ(caption(root(), "Label8"), "Contexte:");
    EXPECT_EQ(items(combo(root(), "Combo6")), PickerLists::numbers(1, 50));
    EXPECT_FALSE(shown(root(), "Combo19"));
    EXPECT_FALSE(shown(root(), "Combo7"));
}

// Letter Z means Marendo: the type is fixed and two code lists of 1-99 are shown, the true
// argument giving padded entries such as "05".
TEST_F(ButtonPickers, MarendoCodesAppliedAsSecondFunction)
{
    open(0);
    chooseButton(1);
    pick(root(), "Combo8", "Z");
    EXPECT_EQ(text(root(), "Combo9"), "Marendo");
    EXPECT_FALSE(enabled(root(), "Combo9"));
    EXPECT_EQ(caption(root(), "Label45"), "Code:");
    EXPECT_EQ(items(combo(root(), "Combo10")), PickerLists::numbers(1, 99, true));
    EXPECT_EQ(items(combo(root(), "Combo20")), PickerLists::numbers(1, 99, true));
    EXPECT_TRUE(shown(root(), "Combo20"));
    pick(root(), "Combo10", "99");
    pick(root(), "Combo20", "05");
    EXPECT_TRUE(enabled(root(), "Command13"));
    apply();
    // In button 1's second slot at 60: Z as 90, codes 99 and 05 each stored one lower as 98 and 4.
    expectSlot(60, {90, 98, 4});
}

TEST_F(ButtonPickers, TypedTextInTheTypeListPutsThePromptBack)
{
    open(0);
    chooseButton(1);
    pick(root(), "Combo4", "C");
    pick(root(), "Combo5", "Dimmodule");
    // Text typed into the type list is not taken as a pick: the prompt returns with no position,
    // and every picker that depends on the type is hidden.
    type(root(), "Combo5", "x");
    EXPECT_EQ(text(root(), "Combo5"), "Module type?");
    EXPECT_EQ(position(root(), "Combo5"), -1);
    for (const char* n : {"Combo6", "Combo7", "Label8", "Label9", "Frame1", "Frame9", "Option1", "Combo12"})
        EXPECT_FALSE(shown(root(), n)) << n;
}

TEST_F(ButtonPickers, TypedLetterEmptiesTheActionOnlyInTheFirstFunction)
{
    open(0);
    chooseButton(1);
    pick(root(), "Combo4", "C");
    pick(root(), "Combo5", "Relaismodule");
    pick(root(), "Combo6", "1");
    pick(root(), "Combo7", "Aan");
    pick(root(), "Combo8", "C");
    pick(root(), "Combo9", "Relaismodule");
    pick(root(), "Combo10", "1");
    pick(root(), "Combo11", "Aan");

    // Typing into the first letter list empties the letter and the first function's action, but
    // keeps its output.
    type(root(), "Combo4", "q");
    EXPECT_EQ(text(root(), "Combo4"), "");
    EXPECT_EQ(text(root(), "Combo7"), "");
    EXPECT_EQ(text(root(), "Combo6"), "1");
    // The same typing in the second letter list keeps that function's action.
    type(root(), "Combo8", "q");
    EXPECT_EQ(text(root(), "Combo8"), "");
    EXPECT_EQ(text(root(), "Combo11"), "Aan");

    // Neither function has a letter now: Apply keeps both slots.
    image().fill(0, 119, Cell(42));
    apply();
    expectSlot(0, {42, 42, 42});
    expectSlot(60, {42, 42, 42});
}

// Typing into the action list clears its pick, so Apply below has no action and leaves button 1's
// slot at 42.
TEST_F(ButtonPickers, TypedActionClearsThePick)
{
    open(0);
    image().fill(0, 119, Cell(42));
    chooseButton(1);
    pick(root(), "Combo4", "C");
    pick(root(), "Combo5", "Relaismodule");
    pick(root(), "Combo6", "3");
    pick(root(), "Combo7", "Aan");
    type(root(), "Combo7", "A");
    EXPECT_EQ(text(root(), "Combo7"), "");
    EXPECT_EQ(position(root(), "Combo7"), -1);
    apply();
    expectSlot(0, {42, 42, 42});
}

TEST_F(ButtonPickers, LumoraActionsFollowTheOutput)
{
    open(0);
    chooseButton(1);
    pick(root(), "Combo8", "B");
    pick(root(), "Combo9", "Lumora dimmer");
    // The second function's Lumora action list has the three switch actions before any output is
    // picked.
    EXPECT_EQ(items(combo(root(), "Combo11")), QStringList({"Uit", "Aan", "Toggle"}));  // before any output

    pick(root(), "Combo4", "B");
    pick(root(), "Combo5", "Lumora dimmer");
    EXPECT_EQ(items(combo(root(), "Combo6")), PickerLists::numbers(1, 8));
    // In the first function, the action list stays empty until an output is picked, because its
    // contents depend on the output.
    EXPECT_EQ(combo(root(), "Combo7")->count(), 0);  // left to the output pick
    pick(root(), "Combo6", "4");
    // Output 4 gets 12 levels ending in "90%", while output 5 switches to the 3 switch actions.
    EXPECT_EQ(combo(root(), "Combo7")->count(), 12);
    EXPECT_EQ(combo(root(), "Combo7")->itemText(11), "90%");
    pick(root(), "Combo6", "5");
    EXPECT_EQ(combo(root(), "Combo7")->count(), 3);
    pick(root(), "Combo6", "3");
    pick(root(), "Combo7", "50%");
    apply();
    // B as 66, output 3 stored one lower as 2, level "50%" as 50.
    expectSlot(0, {66, 2, 50});

    // Typing into the output list empties the output and the action list.
    type(root(), "Combo6", "7");
    EXPECT_EQ(text(root(), "Combo6"), "");
    EXPECT_EQ(combo(root(), "Combo7")->count(), 0);
}

TEST_F(ButtonPickers, TypedOutputOfARelayKeepsTheActions)
{
    open(0);
    chooseButton(1);
    pick(root(), "Combo4", "A");
    pick(root(), "Combo5", "Relaismodule");
    pick(root(), "Combo6", "3");
    // For a relay, typing into the output list empties the output but keeps the 3 actions, because
    // they do not depend on the output.
    type(root(), "Combo6", "9");
    EXPECT_EQ(text(root(), "Combo6"), "");
    EXPECT_EQ(combo(root(), "Combo7")->count(), 3);
}

TEST_F(ButtonPickers, DimmerOutputPickKeepsTheTypesActions)
{
    open(0);
    chooseButton(1);
    pick(root(), "Combo4", "A");
    pick(root(), "Combo5", "Dimmodule");
    // For the dimmer, an output pick keeps the type's 12 levels.
    pick(root(), "Combo6", "2");
    EXPECT_EQ(combo(root(), "Combo7")->count(), 12);
}

TEST_F(ButtonPickers, TemperatureListsComeBackAsTheFunctionLeftThem)
{
    open(0);
    chooseButton(1);
    for (const char* letter : {"Combo4", "Combo8"}) pick(root(), letter, "C");
    pick(root(), "Combo5", "Temp. module");
    pick(root(), "Combo9", "Temp. module");
    // The first temperature option's caption is padded with 14 spaces before its text.
    EXPECT_EQ(find<QRadioButton>(root(), "Option1")->text(), QString(14, ' ') + QString::fromUtf8("°C in ruimte:"));
    // Option1 in the first function and Option7 in the second each enable their first value list.
    click(root(), "Option1");
    click(root(), "Option7");
    EXPECT_TRUE(enabled(root(), "Combo12"));
    EXPECT_TRUE(enabled(root(), "Combo40"));
    // Leaving the temperature type in both functions and picking it again.
    pick(root(), "Combo5", "Relaismodule");
    pick(root(), "Combo9", "Relaismodule");
    pick(root(), "Combo5", "Temp. module");
    pick(root(), "Combo9", "Temp. module");
    // After re-entry, no mode option is checked in either function; the first function's lists
    // come back disabled while the second's stay enabled.
    EXPECT_FALSE(enabled(root(), "Combo12"));
    EXPECT_FALSE(enabled(root(), "Combo13"));
    EXPECT_TRUE(enabled(root(), "Combo40"));
    EXPECT_TRUE(enabled(root(), "Combo41"));
    for (const char* o : {"Option1", "Option2", "Option3", "Option4", "Option7", "Option8", "Option9", "Option10"})
        EXPECT_FALSE(find<QRadioButton>(root(), o)->isChecked()) << o;
}

TEST_F(ButtonPickers, TemperatureModesEnableTheirListsAndEncode)
{
    open(0);
    image().fill(0, 119, Cell(42));
    chooseButton(1);
    // Letter R picked by hand, with the temperature type.
    pick(root(), "Combo4", "R");
    pick(root(), "Combo5", "Temp. module");
    // Option1 alone enables Apply, before any value is picked.
    click(root(), "Option1");
    EXPECT_TRUE(enabled(root(), "Command13"));
    pick(root(), "Combo12", "21");
    pick(root(), "Combo13", "2");
    // Switching to Option3 disables Option1's lists but keeps their picks, and enables Combo39.
    click(root(), "Option3");
    EXPECT_FALSE(enabled(root(), "Combo12"));
    EXPECT_EQ(text(root(), "Combo12"), "21");  // the picks stay, disabled
    EXPECT_TRUE(enabled(root(), "Combo39"));
    pick(root(), "Combo39", "40");
    apply();
    // R is stored as 82, with the mode and value as text cells, "8" and "40".
    expectSlot(0, {82, "8", "40"});

    // Option4 needs no value: all four lists are disabled and Apply stores "99" as the value.
    click(root(), "Option4");
    for (const char* n : {"Combo12", "Combo13", "Combo38", "Combo39"}) EXPECT_FALSE(enabled(root(), n)) << n;
    apply();
    expectSlot(0, {82, "8", "99"});
}

TEST_F(ButtonPickers, AudioZonesFunctionsAndValues)
{
    open(0);
    chooseButton(1);
    pick(root(), "Combo4", "B");
    pick(root(), "Combo5", "Audio interface");
    // Option5 opens the zone list and a 15-entry function list, but does not enable Apply.
    click(root(), "Option5");
    EXPECT_FALSE(enabled(root(), "Command13"));  // a zone option enables nothing
    EXPECT_TRUE(enabled(root(), "Combo1"));
    EXPECT_EQ(combo(root(), "Combo2")->count(), 15);
    pick(root(), "Combo1", "16");
    // "Bas -" needs no value, so the value list stays hidden.
    pick(root(), "Combo2", "Bas -");
    EXPECT_FALSE(shown(root(), "Combo15"));
    // "BRON.." shows a value list of 1-4; "BAL.." below replaces it with 16 values.
    pick(root(), "Combo2", "BRON..");
    EXPECT_TRUE(shown(root(), "Combo15"));
    EXPECT_EQ(items(combo(root(), "Combo15")), PickerLists::numbers(1, 4));
    pick(root(), "Combo2", "BAL..");
    EXPECT_EQ(combo(root(), "Combo15")->count(), 16);
    pick(root(), "Combo15", "16");
    apply();
    // Zone 16, "BAL.." and value 16 give the triple B (66), 95, 15.
    expectSlot(0, {66, 95, 15});

    // Option6 keeps the zone, swaps in a 7-entry function list and clears the function pick.
    click(root(), "Option6");
    EXPECT_EQ(text(root(), "Combo1"), "16");  // the zone stays
    EXPECT_EQ(combo(root(), "Combo2")->count(), 7);
    EXPECT_EQ(text(root(), "Combo2"), "");
    EXPECT_FALSE(shown(root(), "Combo15"));
    pick(root(), "Combo2", "Vol -");
    EXPECT_FALSE(shown(root(), "Combo15"));
    pick(root(), "Combo2", "VOL..");
    EXPECT_EQ(combo(root(), "Combo15")->count(), 16);
    apply();  // valued without a value: nothing written
    expectSlot(0, {66, 95, 15});
    pick(root(), "Combo15", "10");
    apply();
    expectSlot(0, {66, 47, 25});  // zone 16 (15) + 32, value 10 (9) + 16
}

TEST_F(ButtonPickers, SimulationSwitchInTheSecondFunctionOfButton20)
{
    // Simulation module in French, on button 20, whose second slot is at cell 117.
    open(7, 2);
    chooseButton(20);
    pick(root(), "Combo8", "A");
    pick(root(), "Combo9", "Module simulation");
    EXPECT_TRUE(shown(root(), "Frame10"));
    EXPECT_EQ(find<QRadioButton>(root(), "Option23")->text(), "Simulation OFF");
    // Without a checked option Apply writes nothing to the simulation image.
    apply();  // no option set: nothing
    EXPECT_TRUE(store.SimulationImage.at(117).isEmpty());
    click(root(), "Option23");
    EXPECT_TRUE(enabled(root(), "Command13"));
    apply();
    // The letter is stored as a number (65) and the two remaining cells as the text "00".
    EXPECT_TRUE(store.SimulationImage.at(117).sameStoredForm(Cell(65)));
    EXPECT_TRUE(store.SimulationImage.at(118).sameStoredForm(Cell("00")));
    EXPECT_TRUE(store.SimulationImage.at(119).sameStoredForm(Cell("00")));
    // The write goes only to the simulation image; the module image slot at 117 stays empty.
    EXPECT_TRUE(store.ModuleImage.at(117).isEmpty());
}

TEST_F(ButtonPickers, LetterWithoutKindWritesNothingForEitherFunction)
{
    open(0);
    image().fill(0, 119, Cell(65));
    chooseButton(1);
    // Stale mood picks stand in the number lists; the letters then get no kind.
    pick(root(), "Combo4", "S");
    pick(root(), "Combo6", "4");
    pick(root(), "Combo8", "S");
    pick(root(), "Combo10", "4");
    pick(root(), "Combo4", "C");
    pick(root(), "Combo8", "D");
    // Letters picked after S reset the type list to its prompt, so neither function has a kind and
    // Apply writes nothing, despite the mood numbers left in the lists.
    EXPECT_EQ(text(root(), "Combo5"), "Module type?");
    apply();
    expectSlot(0, {65, 65, 65});
    expectSlot(60, {65, 65, 65});
}

TEST_F(ButtonPickers, GridDoubleClickChoosesTheButtonByProgram)
{
    open(0);
    // The same choice a grid double-click makes: it selects button 7 at list position 6 and opens
    // the letter list, as a user pick does.
    w->chooseButtonByProgram(7);
    EXPECT_EQ(position(root(), "Combo3"), 6);
    EXPECT_EQ(text(root(), "Combo3"), "7");
    EXPECT_TRUE(enabled(root(), "Combo4"));
    pick(root(), "Combo4", "S");
    pick(root(), "Combo6", "1");
    apply();
    // Button 7's first slot starts at 3*6 = 18: S as 83, mood 1 stored one lower as 0, and the
    // text "02".
    expectSlot(18, {83, 0, "02"});
}

TEST_F(ButtonPickers, AlarmDetectorCaptions)
{
    // Alarm module, own letter "D", with French captions.
    open(5, 2, "D");
    chooseButton(1);
    pick(root(), "Combo4", "D");
    // The own letter presets the alarm type at position 4, with the French detector caption and
    // only two actions.
    EXPECT_EQ(position(root(), "Combo5"), 4);
    EXPECT_EQ(caption(root(), "Label8"), QString::fromUtf8("Détecteur:"));
    EXPECT_EQ(items(combo(root(), "Combo7")), QStringList({"OFF", "ON"}));
    pick(root(), "Combo6", "12");
    pick(root(), "Combo7", "OFF");
    apply();
    // Writes to the alarm image: D as 68, detector 12 stored as 11, and OFF as 0.
    EXPECT_TRUE(store.AlarmImage.at(0).sameStoredForm(Cell(68)));
    EXPECT_EQ(store.AlarmImage.number(1), 11);
    EXPECT_EQ(store.AlarmImage.number(2), 0);
}
