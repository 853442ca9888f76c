/*
 * Drives an ActionPicker built with the mood editor's options through its widgets, found by object
 * name, and checks which groups show, what the lists hold and what picks the picker reports. Each
 * test starts from a fixture whose module store lists four module letters with their types.
 * Picking one of those letters selects the layout for that type. A letter outside the four leaves
 * the type list open for the user.
 */
#include "editors/moods/MoodPickerOptions.h"
#include "editors/pickers/ActionPicker.h"

#include "editors/pickers/PickerLists.h"
#include "editors/pickers/picker_support.h"
#include "link/image/ModuleStore.h"

#include <QCheckBox>
#include <QGroupBox>

using namespace picker_test;

namespace {

// The picker with the mood editor's options, alone.
class MoodLikePicker : public ::testing::Test {
protected:
    // The store is filled before the picker is built, and the two fill calls come after it, so the
    // letter and type lists are read from the four entries written here.
    void SetUp() override
    {
        store.ModuleTypeCode = 9;
        store.ModuleImage.fill(123, 158, Cell(42));
        entry(0, 'A', 0);   // relay
        entry(1, 'B', 5);   // alarm
        entry(2, 'C', 11);  // Lumora
        entry(3, 'D', 2);   // temperature
        picker = std::make_unique<ActionPicker>(store, moodPickerOptions());
        picker->fillMarendoCodes();
        picker->fillLetterAndTypeLists();
    }
    // Module i keeps its letter at cell 123 + i and its type eighteen cells further on, at 141 +
    // i.
    void entry(int i, char letter, int type)
    {
        store.ModuleImage.set(123 + i, Cell(int(letter)));
        store.ModuleImage.set(141 + i, Cell(type));
    }
    QWidget* root() { return picker.get(); }
    // Looked up again on each call, so tests always act on the live all-outputs check box.
    QCheckBox* box() { return find<QCheckBox>(root(), "Check1"); }

    ModuleStore store;
    std::unique_ptr<ActionPicker> picker;
};

}  // namespace

TEST_F(MoodLikePicker, MarendoCodesHaveAGroupOfTheirOwn)
{
    EXPECT_FALSE(shown(root(), "Frame2"));
    pick(root(), "Combo32", "Z");
    EXPECT_EQ(text(root(), "Combo49"), "Marendo");
    EXPECT_FALSE(enabled(root(), "Combo49"));
    EXPECT_TRUE(shown(root(), "Frame2"));
    EXPECT_FALSE(shown(root(), "Combo33"));
    EXPECT_EQ(caption(root(), "Label2"), "Code");
    EXPECT_EQ(items(combo(root(), "Combo3")), PickerLists::numbers(1, 99, true));
    EXPECT_EQ(items(combo(root(), "Combo4")), PickerLists::numbers(1, 99, true));
    pick(root(), "Combo3", "12");
    pick(root(), "Combo4", "34");
    FunctionPicks p = picker->picks();
    // Positions count from zero in the 1..99 lists, so picking "12" and "34" reports 11 and 33.
    EXPECT_EQ(p.number.position, 11);
    EXPECT_EQ(p.secondCode.position, 33);

    // Another "Z" empties both codes; a module letter hides the group.
    pick(root(), "Combo32", "Z");
    EXPECT_EQ(text(root(), "Combo3"), "");
    EXPECT_EQ(text(root(), "Combo4"), "");
    // Only the texts are cleared; the list still holds all 99 numbers.
    EXPECT_EQ(combo(root(), "Combo3")->count(), 99);
    pick(root(), "Combo32", "A");
    EXPECT_FALSE(shown(root(), "Frame2"));
    EXPECT_TRUE(shown(root(), "Combo33"));
}

TEST_F(MoodLikePicker, OneActionForEveryOutputOrDetector)
{
    pick(root(), "Combo32", "A");
    EXPECT_TRUE(shown(root(), "Check1"));
    EXPECT_EQ(box()->text(), "Alle uitgangen");
    EXPECT_EQ(caption(root(), "Label23"), "Uitgang");
    EXPECT_EQ(caption(root(), "Label36"), "Functie");
    EXPECT_EQ(items(combo(root(), "Combo33")), PickerLists::numbers(1, 12, true));
    box()->click();
    EXPECT_TRUE(picker->allOutputsTicked());
    EXPECT_FALSE(enabled(root(), "Combo33"));

    // Another kind unticks the box and gives the output list back.
    pick(root(), "Combo32", "B");
    EXPECT_EQ(box()->text(), "Alle detectoren");
    EXPECT_FALSE(box()->isChecked());
    EXPECT_TRUE(enabled(root(), "Combo33"));
    EXPECT_EQ(caption(root(), "Label23"), "Detector");

    // Lumora: the box leaves the three switch actions; unticking keeps them
    // until an output is picked.
    pick(root(), "Combo32", "C");
    pick(root(), "Combo33", "4");
    // A Lumora output lists twelve actions.
    EXPECT_EQ(combo(root(), "Combo34")->count(), 12);
    box()->click();
    EXPECT_EQ(items(combo(root(), "Combo34")), PickerLists::switchActions(1, false));
    box()->click();
    EXPECT_TRUE(enabled(root(), "Combo33"));
    // Unticking re-enables the output list but keeps the three switch actions; only picking an
    // output brings back all twelve.
    EXPECT_EQ(combo(root(), "Combo34")->count(), 3);
    pick(root(), "Combo33", "2");
    EXPECT_EQ(combo(root(), "Combo34")->count(), 12);

    // No box for a temperature module, nor after typed text in the type list.
    pick(root(), "Combo32", "D");
    EXPECT_FALSE(shown(root(), "Check1"));
    // "E" has no entry in the store, so the type list stays enabled and a type must be picked by
    // hand.
    pick(root(), "Combo32", "E");
    pick(root(), "Combo49", "Dimmodule");
    EXPECT_TRUE(shown(root(), "Check1"));
    type(root(), "Combo49", "x");
    EXPECT_FALSE(shown(root(), "Check1"));

    // The box text follows the store's language code, and the change shows on the next letter
    // pick.
    store.settings.LanguageCode = 2;
    pick(root(), "Combo32", "A");
    EXPECT_EQ(box()->text(), "Tout les sorties");
}

TEST_F(MoodLikePicker, TemperatureListsStayEnabledWhateverTheOption)
{
    pick(root(), "Combo32", "D");
    EXPECT_TRUE(shown(root(), "Frame20"));
    for (const char* list : {"Combo50", "Combo51", "Combo52", "Combo53"}) EXPECT_TRUE(enabled(root(), list)) << list;
    // Choosing this option must leave all four temperature lists enabled.
    click(root(), "Option16");
    for (const char* list : {"Combo50", "Combo51", "Combo52", "Combo53"}) EXPECT_TRUE(enabled(root(), list)) << list;
}

TEST_F(MoodLikePicker, MoodWordsAreNoTypeListTextWithoutMoods)
{
    // "F" has no store entry, so the type list takes typed text; the mood word is not kept and the
    // prompt text comes back.
    pick(root(), "Combo32", "F");
    EXPECT_TRUE(enabled(root(), "Combo49"));
    type(root(), "Combo49", "Sfeer");
    EXPECT_EQ(text(root(), "Combo49"), "Module type?");
}
