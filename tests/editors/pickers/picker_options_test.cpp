#include "editors/pickers/ActionPicker.h"

#include "actions/ButtonFunctionEncoder.h"
#include "editors/pickers/PickerLists.h"
#include "editors/pickers/picker_support.h"
#include "link/image/ModuleStore.h"

#include <QPushButton>

using namespace picker_test;

namespace {

// The picker as a master-only editor without apply button uses it (the
// time program editor's differences): no simulation kind, so Lumora sits
// at position 6 as "Lumora module"; kinds always from the installation
// list; captions without colon; two-digit relay numbers and moods in the
// action list; a blank in the prompt; typed letters empty the kind.
ActionPickerOptions timeProgramLike()
{
    ActionPickerOptions o = ActionPickerOptions::programEditors();
    o.kinds = {TargetKind::Relay, TargetKind::Dimmer, TargetKind::Temperature, TargetKind::DcRelay,
               TargetKind::Alarm, TargetKind::Audio,  TargetKind::Lumora};
    o.names.firstCodeList = "Combo3", o.names.secondCodeList = "Combo33";
    return o;
}

class ConfiguredPicker : public ::testing::Test {
protected:
    void SetUp() override
    {
        store.ModuleTypeCode = 9;
        for (int i = 0; i < 18; ++i) {
            store.ModuleImage.set(123 + i, Cell(42));
            store.ModuleImage.set(141 + i, Cell(42));
        }
        entry(0, 'A', 0);
        entry(1, 'B', 7);  // a simulation module: not offered here
        entry(2, 'G', 11);
        picker = std::make_unique<ActionPicker>(store, timeProgramLike());
        picker->enableApply = [this] { ++applyEnabled; };
        picker->fillLetterAndTypeLists();
        picker->letterList().setEnabled(true);
    }
    void entry(int i, char letter, int type)
    {
        store.ModuleImage.set(123 + i, Cell(int(letter)));
        store.ModuleImage.set(141 + i, Cell(type));
    }
    QWidget* root() { return picker.get(); }

    ModuleStore store;
    std::unique_ptr<ActionPicker> picker;
    int applyEnabled = 0;
};

}  // namespace

TEST_F(ConfiguredPicker, KindsComeFromTheInstallationListAtTheWindowsPositions)
{
    EXPECT_EQ(items(combo(root(), "Combo5")).last(), "Lumora module");
    pick(root(), "Combo4", "A");
    EXPECT_EQ(text(root(), "Combo5"), "Relaismodule");
    EXPECT_FALSE(enabled(root(), "Combo5"));
    EXPECT_EQ(items(combo(root(), "Combo6")), PickerLists::numbers(1, 12, true));
    EXPECT_EQ(caption(root(), "Label8"), "Uitgang");
    EXPECT_EQ(caption(root(), "Label9"), "Functie");

    pick(root(), "Combo4", "G");
    EXPECT_EQ(position(root(), "Combo5"), 6);
    pick(root(), "Combo6", "4");
    EXPECT_EQ(combo(root(), "Combo7")->count(), 12);
    pick(root(), "Combo7", "90%");
    const auto encoded = ButtonFunctionEncoder::EncodeFunction(picker->picks());
    ASSERT_TRUE(encoded.has_value());
    EXPECT_EQ(MakeActionCodeText(*encoded), "G0490");

    pick(root(), "Combo4", "B");
    EXPECT_EQ(text(root(), "Combo5"), "---");
    EXPECT_FALSE(enabled(root(), "Combo5"));
    EXPECT_FALSE(shown(root(), "Combo6"));
    EXPECT_FALSE(ButtonFunctionEncoder::EncodeFunction(picker->picks()).has_value());

    pick(root(), "Combo4", "C");
    EXPECT_EQ(text(root(), "Combo5"), "Module type ?");
    EXPECT_TRUE(enabled(root(), "Combo5"));
    pick(root(), "Combo5", "Dimmodule");
    EXPECT_EQ(items(combo(root(), "Combo6")), PickerLists::numbers(1, 4));

    EXPECT_EQ(applyEnabled, 0);  // no apply button in this window
}

TEST_F(ConfiguredPicker, MoodsGoIntoTheActionList)
{
    pick(root(), "Combo4", "S");
    EXPECT_EQ(text(root(), "Combo5"), "Sfeer");
    EXPECT_FALSE(shown(root(), "Combo6"));
    EXPECT_TRUE(shown(root(), "Combo7"));
    EXPECT_EQ(caption(root(), "Label9"), "Sfeer");
    EXPECT_EQ(items(combo(root(), "Combo7")), PickerLists::numbers(1, 50, true));
}

TEST_F(ConfiguredPicker, TypedLetterEmptiesTheKindAndLocksTheTypeList)
{
    pick(root(), "Combo4", "A");
    type(root(), "Combo4", "x");
    EXPECT_EQ(text(root(), "Combo4"), "");
    EXPECT_EQ(text(root(), "Combo5"), "Module type ?");
    EXPECT_FALSE(enabled(root(), "Combo5"));
    EXPECT_FALSE(shown(root(), "Combo6"));
}

TEST(PickerOptions, MoodEditorLetterListHasNoMood)
{
    ModuleStore store;
    ActionPickerOptions o;
    o.offerMood = false;
    ActionPicker p(store, o);
    p.fillLetterAndTypeLists();
    const QStringList letters = items(combo(&p, "Combo4"));
    EXPECT_EQ(letters.size(), 19);
    EXPECT_EQ(letters.last(), "Z");
    EXPECT_FALSE(letters.contains("S"));
}

TEST(PickerOptions, OwnAddressOfTheAlarmEditorGetsNoKind)
{
    ModuleStore store;
    store.ModuleTypeCode = 5;
    ActionPickerOptions o;
    o.kinds = {TargetKind::Relay,   TargetKind::Dimmer, TargetKind::Temperature,
               TargetKind::DcRelay, TargetKind::Audio,  TargetKind::Lumora};
    o.lumoraAsModule = true;
    o.lookup = KindLookup::OwnAddressIsNoTarget;
    o.hasApply = false;
    ActionPicker p(store, o);
    p.ownAddress = [](int) { return QStringLiteral("D"); };
    p.fillLetterAndTypeLists();
    pick(&p, "Combo4", "D");
    EXPECT_EQ(text(&p, "Combo5"), "---");
    EXPECT_FALSE(enabled(&p, "Combo5"));
    pick(&p, "Combo4", "E");
    EXPECT_EQ(text(&p, "Combo5"), "Module type?");
    EXPECT_TRUE(enabled(&p, "Combo5"));
    pick(&p, "Combo5", "Lumora module");
    EXPECT_EQ(position(&p, "Combo5"), 5);
    EXPECT_EQ(items(combo(&p, "Combo6")), PickerLists::numbers(1, 8));
}

TEST(PickerOptions, AWindowCanRefuseALetterBeforeAnythingChanges)
{
    ModuleStore store;
    store.ModuleTypeCode = 8;
    ActionPickerOptions o;
    o.lookup = KindLookup::None;
    ActionPicker p(store, o);
    int refusals = 0;
    p.refuseLetterPick = [&] {
        if (p.letterList().text() != "B") return false;
        ++refusals;
        return true;
    };
    p.fillLetterAndTypeLists();
    pick(&p, "Combo4", "B");
    EXPECT_EQ(refusals, 1);
    EXPECT_FALSE(enabled(&p, "Combo5"));
    pick(&p, "Combo4", "C");
    EXPECT_TRUE(enabled(&p, "Combo5"));
}

// The I.R. editor's plain value pickers: the type list keeps list entries
// only (its prompt and the mood and Marendo words never show, and typing
// leaves the last kind's pickers in place), and the number list is a plain
// list, so a Lumora output does not change the three switch actions.
TEST(PickerOptions, TypeListOfEntriesOnlyAndAPlainNumberList)
{
    ModuleStore store;
    store.ModuleTypeCode = 8;
    ActionPickerOptions o = ActionPickerOptions::form8Second();
    o.lookup = KindLookup::None;
    o.hasApply = false;
    o.typeListTakesEntriesOnly = true;
    o.lumoraActionsFollowOutput = false;
    ActionPicker p(store, o);
    p.fillLetterAndTypeLists();
    EXPECT_EQ(text(&p, "Combo9"), "");
    p.letterList().setEnabled(true);

    pick(&p, "Combo8", "S");
    EXPECT_EQ(text(&p, "Combo9"), "");
    EXPECT_FALSE(enabled(&p, "Combo9"));
    EXPECT_EQ(items(combo(&p, "Combo10")), PickerLists::numbers(1, 50));
    pick(&p, "Combo8", "Z");
    EXPECT_EQ(text(&p, "Combo9"), "");
    EXPECT_TRUE(shown(&p, "Combo20"));

    pick(&p, "Combo8", "D");
    EXPECT_EQ(text(&p, "Combo9"), "");
    EXPECT_EQ(position(&p, "Combo9"), -1);
    EXPECT_TRUE(enabled(&p, "Combo9"));
    pick(&p, "Combo9", "Lumora dimmer");
    pick(&p, "Combo10", "2");
    EXPECT_EQ(items(combo(&p, "Combo11")), PickerLists::switchActions(1, false));
    type(&p, "Combo10", "7");
    EXPECT_EQ(text(&p, "Combo10"), "");
    EXPECT_EQ(combo(&p, "Combo11")->count(), 3);

    type(&p, "Combo9", "x");
    EXPECT_EQ(text(&p, "Combo9"), "");
    EXPECT_EQ(position(&p, "Combo9"), -1);
    EXPECT_TRUE(shown(&p, "Combo10"));
    EXPECT_TRUE(shown(&p, "Combo11"));
    EXPECT_FALSE(p.picks().kind.has_value());
}

TEST(PickerOptions, AFooterWidgetLiesInsideTheFrame)
{
    ModuleStore store;
    ActionPicker p(store, ActionPickerOptions::form8Second());
    auto* button = new QPushButton("Invoegen");
    p.addFooterWidget(button);
    EXPECT_TRUE(p.isAncestorOf(button));
    p.show();
    EXPECT_TRUE(button->isVisible());
    p.hide();
    EXPECT_FALSE(button->isVisible());
}

namespace {

// The program editors' one header over the letter and type lists,
// temperature lists that keep their state while hidden, and the outcome of
// each letter pick for the window's own pickers.
class ProgramPicker : public ConfiguredPicker {
protected:
    void SetUp() override
    {
        ConfiguredPicker::SetUp();
        entry(3, 'J', 2);  // a temperature module
        picker = std::make_unique<ActionPicker>(store, timeProgramLike());
        picker->fillMarendoCodes();
        picker->afterLetterPick = [this](ActionPicker::LetterOutcome o) { outcomes.push_back(o); };
        picker->fillLetterAndTypeLists();
    }
    std::vector<ActionPicker::LetterOutcome> outcomes;
};

}  // namespace

TEST_F(ProgramPicker, EachLetterPickTellsHowItEnded)
{
    using O = ActionPicker::LetterOutcome;
    pick(root(), "Combo4", "Z");
    EXPECT_TRUE(shown(root(), "Frame2"));
    pick(root(), "Combo4", "A");
    EXPECT_FALSE(shown(root(), "Frame2"));
    pick(root(), "Combo4", "S");
    pick(root(), "Combo4", "B");
    pick(root(), "Combo4", "C");
    EXPECT_EQ(outcomes, (std::vector<O>{O::Marendo, O::Kind, O::Mood, O::NoKindHere, O::KindOpen}));
    pick(root(), "Combo5", "Dimmodule");
    EXPECT_EQ(outcomes.size(), 5u) << "a type pick is no letter pick";
}

TEST_F(ProgramPicker, OneHeaderAndTemperatureListsKeepTheirState)
{
    EXPECT_FALSE(shown(root(), "Label7"));
    pick(root(), "Combo4", "J");
    EXPECT_EQ(text(root(), "Combo5"), "Temp. module");
    find<QRadioButton>(root(), "Option2")->click();
    EXPECT_TRUE(enabled(root(), "Combo38"));
    pick(root(), "Combo4", "C");
    pick(root(), "Combo5", "Relaismodule");
    pick(root(), "Combo5", "Temp. module");
    EXPECT_TRUE(enabled(root(), "Combo38")) << "as the last mode left it";
    EXPECT_FALSE(enabled(root(), "Combo12"));
    EXPECT_FALSE(find<QRadioButton>(root(), "Option2")->isChecked());
}

// The simulation module's participating actions: a letter opens the type
// list only, the kinds show tick boxes per output, the prompt is empty and
// only the mood word stands in the type list.
TEST(PickerOptions, OutputBoxesAndALetterThatOnlyOpensTheTypeList)
{
    ModuleStore store;
    store.ModuleTypeCode = 7;
    const ActionPickerOptions o = ActionPickerOptions::participatingActions();
    ActionPicker p(store, o);
    p.fillLetterAndTypeLists();
    p.letterList().setEnabled(true);
    EXPECT_EQ(items(combo(&p, "Combo4")).last(), "S");
    EXPECT_EQ(text(&p, "Combo5"), "");
    EXPECT_FALSE(shown(&p, "Check5"));

    pick(&p, "Combo4", "S");
    EXPECT_EQ(text(&p, "Combo5"), "Sfeer");
    EXPECT_FALSE(enabled(&p, "Combo5"));
    EXPECT_EQ(items(combo(&p, "Combo6")), PickerLists::numbers(1, 50, true));
    pick(&p, "Combo4", "S");
    EXPECT_EQ(combo(&p, "Combo6")->count(), 50);

    // A module letter opens the kind list and leaves the rest as it was.
    pick(&p, "Combo4", "C");
    EXPECT_TRUE(enabled(&p, "Combo5"));
    EXPECT_EQ(text(&p, "Combo5"), "Sfeer");
    EXPECT_TRUE(shown(&p, "Combo6"));

    pick(&p, "Combo5", "Dimmodule");
    EXPECT_FALSE(shown(&p, "Combo6"));
    EXPECT_TRUE(shown(&p, "Label12"));
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(p.outputBox(k)->isVisibleTo(&p), k <= 4) << k;
    p.outputBox(2)->setChecked(true);
    pick(&p, "Combo5", "Dimmodule");
    EXPECT_FALSE(p.outputBox(2)->isChecked());
    p.outputBox(3)->setChecked(true);
    pick(&p, "Combo5", "Lumora module");
    EXPECT_FALSE(p.outputTicks()[2]);
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(p.outputBox(k)->isVisibleTo(&p), k <= 8) << k;
    EXPECT_EQ(p.outputBox(5)->objectName(), "Check9");
    pick(&p, "Combo5", "Relaismodule DC");
    EXPECT_TRUE(p.outputBox(12)->isVisibleTo(&p));

    // Typed kind: emptied, no boxes; the kind list stays open.
    type(&p, "Combo5", "x");
    EXPECT_EQ(text(&p, "Combo5"), "");
    EXPECT_FALSE(shown(&p, "Check5"));
    EXPECT_TRUE(enabled(&p, "Combo5"));
    // Typed letter: letter and kind emptied, the kind list closed.
    pick(&p, "Combo5", "Relaismodule");
    type(&p, "Combo4", "B");
    EXPECT_EQ(text(&p, "Combo4"), "");
    EXPECT_EQ(text(&p, "Combo5"), "");
    EXPECT_FALSE(enabled(&p, "Combo5"));
    EXPECT_FALSE(shown(&p, "Check5"));
}
