/*
 * Drives the simulation settings window over a ModuleStore whose SimulationImage holds the status
 * (cell 123), the condition (cells 125 to 130), the sensitivity (cell 132) and the action slots
 * from cell 135 on. The condition cells are the light, two from/to hour periods and the
 * combination, and each action slot takes two cells. Each test seeds cells through the fixture,
 * opens a fresh editor, acts through the widgets or the picker_test helpers, and checks both the
 * controls and the cells they write. A double click on the grid deletes the entry it shows or, on
 * an empty slot, opens the edit frame Frame6. There a letter, a kind and outputs or a mood number
 * are picked, and Command2 adds them. Leaving through Command1, Esc or the close box calls the
 * enableSend hook once each time.
 */
#include "editors/simulation/SimulationEditor.h"
#include "editors/simulation/SimulationSettings.h"

#include "editors/pickers/ActionPicker.h"
#include "editors/pickers/PickList.h"
#include "editors/pickers/PickerLists.h"
#include "editors/pickers/picker_support.h"
#include "link/image/ModuleStore.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTableWidget>
#include <QTest>
#include <memory>

using namespace picker_test;

namespace {

// Owns the store, the window under test, the captured messages and a count of enableSend calls.
class SimulationEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // 42 marks a cell empty, so the action list starts with no entries; status 1 and
        // sensitivity 2 are the values the opening tests expect.
        store.SimulationImage.fill(Cell(42));
        store.SimulationImage.set(123, Cell(1));
        store.SimulationImage.set(132, Cell(2));
        // Light 60, from-hours 0 with to-hours 25, and combination 1 are the stored form of no
        // condition, as in NoCondition.
        condition({60, 0, 25, 0, 25, 1});
    }

    // Writes the values into consecutive cells from 125, the six condition cells.
    void condition(std::initializer_list<int> cells)
    {
        int c = 125;
        for (int v : cells) store.SimulationImage.set(c++, Cell(v));
    }
    // Slot s goes to cells 135+2s (target) and 136+2s (number); only the given slots are written,
    // and the rest keep what they held.
    void entries(const std::vector<std::pair<int, int>>& list)
    {
        for (std::size_t s = 0; s < list.size(); ++s) {
            store.SimulationImage.set(135 + 2 * static_cast<int>(s), Cell(list[s].first));
            store.SimulationImage.set(136 + 2 * static_cast<int>(s), Cell(list[s].second));
        }
    }

    // Replaces any open window with a new editor over the same store. LanguageCode 1 gives Dutch
    // captions and 2 French. The own address is always "K", and each enableSend call adds one to
    // sendEnabled.
    void open(int language = 1)
    {
        store.settings.LanguageCode = language;
        store.ModuleTypeCode = 7;
        window = std::make_unique<SimulationEditor>(store);
        window->ownAddress = [] { return QStringLiteral("K"); };
        window->enableSend = [this] { ++sendEnabled; };
        window->show();
    }
    QWidget* w() { return window.get(); }
    // Reads a cell as a number whether it was stored as text or as a number; the tests use
    // sameStoredForm where the form matters.
    int cell(int i) const { return store.SimulationImage.number(i); }
    std::vector<int> conditionCells() const
    {
        std::vector<int> out;
        for (int i = 125; i <= 130; ++i) out.push_back(cell(i));
        return out;
    }
    QString grid(int row, int column) const { return window->gridText(row, column); }
    // Calls the double-click handler directly. The grid has five columns, so (1,1) is slot 6 and
    // (4,4) is slot 24.
    void doubleClick(int row, int column) { window->EditParticipatingAction(row, column); }

    ModuleStore store;
    std::unique_ptr<SimulationEditor> window;
    MessageCapture messages;
    int sendEnabled = 0;
};

// The six condition cells as stored when no condition is set.
const std::vector<int> NoCondition{60, 0, 25, 0, 25, 1};

TEST_F(SimulationEditorTest, NoConditionOpensWithEverythingGreyed)
{
    // With no condition stored, Check1 is ticked, every other condition control is disabled and
    // empty, neither option is selected, and opening writes nothing.
    open();
    EXPECT_TRUE(window->Check1->isChecked());
    for (const char* box : {"Combo2", "Combo3", "Combo4", "Combo5", "Combo6"}) {
        EXPECT_EQ(text(w(), box), "") << box;
        EXPECT_FALSE(enabled(w(), box)) << box;
    }
    for (QWidget* c : std::initializer_list<QWidget*>{window->Check2, window->Check3, window->Check4, window->Option1,
                                                      window->Option2, window->Frame4, window->Frame5, window->Label3,
                                                      window->Label9})
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    EXPECT_TRUE(window->Check1->isEnabled());
    EXPECT_FALSE(window->Option1->isChecked());
    EXPECT_FALSE(window->Option2->isChecked());
    EXPECT_EQ(conditionCells(), NoCondition);
    EXPECT_EQ(window->Frame1->title(), "Simulatie instellingen:");
    EXPECT_EQ(window->Label4->text(), "Van               uur");
    EXPECT_EQ(window->Label5->text(), "Tot                uur");
    // The lists offer light 1..50, from-hours 0..23 and to-hours 1..24.
    EXPECT_EQ(items(combo(w(), "Combo2")), PickerLists::numbers(1, 50));
    EXPECT_EQ(items(combo(w(), "Combo3")), PickerLists::numbers(0, 23));
    EXPECT_EQ(items(combo(w(), "Combo6")), PickerLists::numbers(1, 24));
    // The edit frame stays hidden until a grid double click opens it.
    EXPECT_FALSE(window->Frame6->isVisible());
}

TEST_F(SimulationEditorTest, FrenchCaptions)
{
    // LanguageCode 2 switches every caption, the grid tooltip and the sensitivity label, with the
    // texts checked exactly as written.
    open(2);
    EXPECT_EQ(window->Frame1->title(), "Confuguration simulation:");
    EXPECT_EQ(window->Check1->text(), "Sans condition");
    EXPECT_EQ(window->Label3->text(), "Luminosité");
    EXPECT_EQ(window->Label4->text(), "De                Hre");
    EXPECT_EQ(window->Label7->text(), "A                  Hre");
    EXPECT_EQ(window->Option2->text(), "OU");
    EXPECT_EQ(window->Label13->text(), "Les actions");
    EXPECT_EQ(window->Grid1->toolTip(), "Double-clicker pour éditer !");
    EXPECT_EQ(window->Check17->text(), " Simulation ON");
    EXPECT_EQ(window->Label2->text(), "Moyenne");
}

TEST_F(SimulationEditorTest, NoConditionTickedAndUnticked)
{
    // Light 10, period 1 from 8 to 17, period 2 from 18 to 22, combination 0 (Option2).
    condition({10, 8, 17, 18, 22, 0});
    open();
    EXPECT_FALSE(window->Check1->isChecked());
    EXPECT_EQ(text(w(), "Combo2"), "10");
    EXPECT_EQ(text(w(), "Combo3"), "8");
    EXPECT_EQ(text(w(), "Combo6"), "22");
    EXPECT_TRUE(window->Option2->isChecked());
    EXPECT_EQ(cell(130), 0);

    // Ticking Check1 stores NoCondition at once, empties every box, unticks Check2 and clears both
    // options.
    window->Check1->click();
    EXPECT_EQ(conditionCells(), NoCondition);
    for (const char* box : {"Combo2", "Combo3", "Combo4", "Combo5", "Combo6"}) EXPECT_EQ(text(w(), box), "") << box;
    EXPECT_FALSE(window->Check2->isChecked());
    EXPECT_FALSE(window->Option1->isChecked());
    EXPECT_FALSE(window->Option2->isChecked());

    // Unticking Check1 opens the controls but stores nothing; the cells stay at NoCondition until
    // a value is picked.
    window->Check1->click();
    EXPECT_EQ(conditionCells(), NoCondition);
    for (QWidget* c : std::initializer_list<QWidget*>{window->Combo2->box(), window->Combo5->box(), window->Check4,
                                                      window->Option1, window->Label9})
        EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
    EXPECT_FALSE(window->Check3->isChecked());

    // Reopening over the NoCondition cells ticks Check1 again, so an untick without a pick is not
    // kept.
    window.reset();
    open();
    EXPECT_TRUE(window->Check1->isChecked());
}

TEST_F(SimulationEditorTest, OpeningCorrectsWhatIsOutOfUse)
{
    struct Case {
        const char* what;
        std::vector<int> stored;
        std::vector<int> after;
    } cases[] = {
        {"no light, OR", {60, 8, 17, 0, 25, 0}, {60, 8, 17, 0, 25, 1}},
        {"period 1 out of use", {12, 5, 25, 6, 9, 0}, {12, 0, 25, 0, 25, 1}},
        {"light outside 1..50", {0, 8, 17, 0, 25, 0}, {60, 8, 17, 0, 25, 1}},
        {"from-hour outside 0..23", {12, 30, 17, 0, 25, 0}, {12, 0, 25, 0, 25, 1}},
        {"to-hour 0", {12, 8, 0, 0, 25, 1}, {12, 8, 24, 0, 25, 1}},
    };
    // Each case reopens over the same store. The cells checked are the ones opening wrote back,
    // and the combination falls back to 1 (Option1) every time. Light 0 becomes 60, a from-hour of
    // 30 clears period 1 to 0/25, a to-hour of 0 becomes 24, and an out-of-use period 1 (to-hour
    // 25) clears period 2 too.
    for (const Case& c : cases) {
        int i = 125;
        for (int v : c.stored) store.SimulationImage.set(i++, Cell(v));
        open();
        EXPECT_EQ(conditionCells(), c.after) << c.what;
        EXPECT_TRUE(window->Option1->isChecked()) << c.what;
    }
    // The last case: "8" shown, the to box empty.
    EXPECT_EQ(text(w(), "Combo3"), "8");
    // A to-hour of 24 shows as an empty box.
    EXPECT_EQ(text(w(), "Combo4"), "");

    // No light condition ticks Check2 and disables the combination options.
    condition({60, 8, 17, 0, 25, 0});
    open();
    EXPECT_TRUE(window->Check2->isChecked());
    EXPECT_FALSE(window->Option1->isEnabled());
    // Period 1 out of use ticks Check3 and Check4 and disables period 1's boxes and Label9.
    condition({12, 5, 25, 6, 9, 0});
    open();
    EXPECT_TRUE(window->Check3->isChecked());
    EXPECT_TRUE(window->Check4->isChecked());
    EXPECT_FALSE(window->Combo3->box()->isEnabled());
    EXPECT_FALSE(window->Label9->isEnabled());
    // An invalid light empties the box but leaves it enabled and Check2 unticked.
    condition({0, 8, 17, 0, 25, 0});
    open();
    EXPECT_EQ(text(w(), "Combo2"), "");
    EXPECT_TRUE(window->Combo2->box()->isEnabled());
    EXPECT_FALSE(window->Check2->isChecked());
    condition({12, 30, 17, 0, 25, 0});
    open();
    EXPECT_TRUE(window->Check3->isChecked());
    EXPECT_TRUE(window->Check4->isChecked());
    EXPECT_FALSE(window->Combo4->box()->isEnabled());
}

TEST_F(SimulationEditorTest, LightTextAndPick)
{
    condition({10, 8, 17, 0, 25, 1});
    open();
    // 51 lies outside 1..50: the box empties, Check2 ticks and 60 is stored.
    type(w(), "Combo2", "51");
    EXPECT_EQ(text(w(), "Combo2"), "");
    EXPECT_TRUE(window->Check2->isChecked());
    EXPECT_EQ(cell(125), 60);
    // Unticking Check2 enables the box but keeps 60.
    window->Check2->click();
    EXPECT_EQ(cell(125), 60);
    EXPECT_TRUE(window->Combo2->box()->isEnabled());
    // Typing a valid 25 stores nothing; only the pick stores it, as the text "25".
    type(w(), "Combo2", "25");
    EXPECT_EQ(cell(125), 60);
    pick(w(), "Combo2", "25");
    EXPECT_TRUE(store.SimulationImage.at(125).sameStoredForm(Cell("25")));
}

TEST_F(SimulationEditorTest, HourPicksAndTexts)
{
    open();
    window->Check1->click();  // unticked: every condition control open, nothing in use
    // A from-hour pick stores the text "8" and sets the to-hour to 24, shown as an empty to box.
    pick(w(), "Combo3", "8");
    EXPECT_TRUE(store.SimulationImage.at(126).sameStoredForm(Cell("8")));
    EXPECT_EQ(cell(127), 24);
    EXPECT_EQ(text(w(), "Combo4"), "");
    pick(w(), "Combo4", "17");
    EXPECT_TRUE(store.SimulationImage.at(127).sameStoredForm(Cell("17")));

    // A to-hour not after the from-hour leaves 24; the from-hour stays.
    for (const char* to : {"8", "5"}) {
        pick(w(), "Combo4", to);
        EXPECT_EQ(text(w(), "Combo4"), "") << to;
        EXPECT_EQ(cell(127), 24) << to;
        EXPECT_EQ(cell(126), 8) << to;
    }
    pick(w(), "Combo4", "17");
    // A from-hour at or after the to-hour clears the whole time condition.
    pick(w(), "Combo3", "20");
    EXPECT_TRUE(window->Check3->isChecked());
    EXPECT_TRUE(window->Check4->isChecked());
    EXPECT_EQ(conditionCells(), (std::vector<int>{60, 0, 25, 0, 25, 1}));
    EXPECT_TRUE(window->Option1->isChecked());

    // Period 1 back in use: the boxes are empty, the cells stay out of use.
    window->Check3->click();
    EXPECT_EQ(text(w(), "Combo3"), "");
    EXPECT_TRUE(window->Combo3->box()->isEnabled());
    EXPECT_FALSE(window->Combo5->box()->isEnabled());  // Check4 still ticked
    EXPECT_EQ(conditionCells(), (std::vector<int>{60, 0, 25, 0, 25, 1}));
    // Period 2 cannot be in use without period 1.
    window->Check3->click();
    window->Check4->click();
    EXPECT_TRUE(window->Check4->isChecked());
    window->Check3->click();
    window->Check4->click();
    EXPECT_FALSE(window->Check4->isChecked());
    EXPECT_TRUE(window->Combo6->box()->isEnabled());

    // A to-hour without a from-hour.
    pick(w(), "Combo6", "9");
    EXPECT_EQ(text(w(), "Combo6"), "");
    EXPECT_EQ(cell(129), 24);

    // Typed from-hours: "0" is accepted; "00", "24" and "x" clear the period.
    type(w(), "Combo5", "0");
    EXPECT_FALSE(window->Check4->isChecked());
    for (const char* bad : {"00", "24", "x"}) {
        // Each bad text starts from an empty box with period 2 in use, so the tick seen afterwards
        // comes from that text alone.
        window->Combo5->setText(QString());
        if (window->Check4->isChecked()) window->Check4->click();
        type(w(), "Combo5", bad);
        EXPECT_TRUE(window->Check4->isChecked()) << bad;
        EXPECT_EQ(cell(128), 0) << bad;
        EXPECT_EQ(cell(129), 25) << bad;
    }
    // Typed to-hours: "0" and "25" empty the box and store 24; "24" stands.
    window->Check4->click();
    pick(w(), "Combo5", "3");
    for (const char* bad : {"0", "25"}) {
        // The preset 9 shows that the 24 read afterwards was written by the typed text.
        store.SimulationImage.set(129, Cell(9));
        type(w(), "Combo6", bad);
        EXPECT_EQ(text(w(), "Combo6"), "") << bad;
        EXPECT_EQ(cell(129), 24) << bad;
    }
    store.SimulationImage.set(129, Cell(9));
    // A typed 24 stays in the box and leaves cell 129 at its preset 9.
    type(w(), "Combo6", "24");
    EXPECT_EQ(text(w(), "Combo6"), "24");
    EXPECT_EQ(cell(129), 9);
}

TEST_F(SimulationEditorTest, CombinationOptions)
{
    condition({10, 8, 17, 0, 25, 1});
    open();
    EXPECT_TRUE(window->Option1->isEnabled());
    // Option2 stores 0 and Option1 stores 1 in cell 130.
    window->Option2->click();
    EXPECT_EQ(cell(130), 0);
    window->Option1->click();
    EXPECT_EQ(cell(130), 1);
}

TEST_F(SimulationEditorTest, SensitivityAndStatus)
{
    open(2);
    // The stored sensitivity 2 puts the slider at 2; moving it to 3 stores 3 and shows the French
    // label for position 3.
    EXPECT_EQ(window->Slider1->value(), 2);
    window->Slider1->setValue(3);  // as the user moves it
    EXPECT_EQ(cell(132), 3);
    EXPECT_EQ(window->Label2->text(), "Bas");
    const QStringList dutch{"Zeer hoog", "Hoog", "Gemiddeld", "Laag", "Zeer laag"};
    const QStringList french{"Très haute", "Haute", "Moyenne", "Bas", "Très bas"};
    // sensitivityText has a label for each position 0..4 in Dutch (1) and French (2).
    for (int p = 0; p < 5; ++p) {
        EXPECT_EQ(SimulationSettings::sensitivityText(p, 1), dutch[p]);
        EXPECT_EQ(SimulationSettings::sensitivityText(p, 2), french[p]);
    }
    window.reset();
    open();
    EXPECT_TRUE(window->Check17->isChecked());
    EXPECT_EQ(window->Check17->text(), " Simulatie aan");
    // Unticking Check17 stores 0, ticking it stores 1, and its caption follows.
    window->Check17->click();
    EXPECT_EQ(cell(123), 0);
    EXPECT_EQ(window->Check17->text(), " Simulatie uit");
    window->Check17->click();
    EXPECT_EQ(cell(123), 1);
}

// A sensitivity, status or combination that a module or a file left outside
// its values is shown at the nearer end and kept until the user acts.
TEST_F(SimulationEditorTest, ValuesOutOfRangeAreShownClampedAndKept)
{
    store.SimulationImage.set(132, Cell(9));
    store.SimulationImage.set(123, Cell(5));
    condition({10, 8, 17, 0, 25, 7});
    open();
    // 9 shows at the top position 4 and status 5 shows as on, while cells 132, 123 and 130 keep 9,
    // 5 and 7.
    EXPECT_EQ(window->Slider1->value(), 4);
    EXPECT_EQ(window->Label2->text(), "Zeer laag");
    EXPECT_TRUE(window->Check17->isChecked());
    EXPECT_EQ(window->Check17->text(), " Simulatie aan");
    EXPECT_TRUE(window->Option1->isChecked());
    EXPECT_EQ(cell(132), 9);
    EXPECT_EQ(cell(123), 5);
    EXPECT_EQ(cell(130), 7);
    // The user acts: no light condition selects EN, which is stored although
    // it was shown selected already.
    window->Check2->click();
    EXPECT_EQ(cell(125), 60);
    EXPECT_EQ(cell(130), 1);

    store.SimulationImage.set(132, Cell(-3));
    store.SimulationImage.set(123, Cell(-1));
    condition({10, 8, 17, 0, 25, -2});
    open();
    EXPECT_EQ(window->Slider1->value(), 0);
    EXPECT_FALSE(window->Check17->isChecked());
    EXPECT_EQ(window->Check17->text(), " Simulatie uit");
    EXPECT_TRUE(window->Option2->isChecked());
    EXPECT_EQ(cell(132), -3);
    EXPECT_EQ(cell(130), -2);
    // Clicking the option already shown stores its 0 over -2.
    window->Option2->click();
    EXPECT_EQ(cell(130), 0);
    emit window->Slider1->sliderReleased();  // taken and let go where it stood
    // A release without a move stores the shown position 0 over -3.
    EXPECT_EQ(cell(132), 0);
    window->Slider1->setValue(1);
    EXPECT_EQ(cell(132), 1);
    // Ticking Check17 stores 1 over -1.
    window->Check17->click();
    EXPECT_EQ(cell(123), 1);
}

TEST_F(SimulationEditorTest, GridAtOpening)
{
    // Slot 6 (row 1, column 1) holds 65 with 3 and shows "A04"; slot 7 is empty.
    entries({{67, 4}, {83, 11}, {90, 6}, {65, 0}, {65, 1}, {65, 2}, {65, 3}});
    open();
    EXPECT_EQ(grid(0, 0), "C05");
    EXPECT_EQ(grid(0, 1), "S12");
    EXPECT_EQ(grid(0, 2), "Z07");
    EXPECT_EQ(grid(1, 1), "A04");
    EXPECT_EQ(grid(1, 2), "");

    store.SimulationImage.set(135 + 2 * 3, Cell(42));  // a gap ends the display
    open();
    EXPECT_EQ(grid(0, 2), "Z07");
    EXPECT_EQ(grid(0, 3), "");
    EXPECT_EQ(grid(0, 4), "");
}

TEST_F(SimulationEditorTest, DeleteClosesUp)
{
    entries({{65, 0}, {66, 1}, {67, 2}});
    open();
    // A double click on a held entry deletes it and closes the list up without opening the frame
    // or calling the hook.
    doubleClick(0, 0);
    EXPECT_EQ(grid(0, 0), "B02");
    EXPECT_EQ(grid(0, 1), "C03");
    EXPECT_EQ(grid(0, 2), "");
    for (int c = 139; c <= 184; ++c) EXPECT_EQ(cell(c), 42) << c;
    EXPECT_FALSE(window->Frame6->isVisible());
    EXPECT_EQ(sendEnabled, 0);
}

TEST_F(SimulationEditorTest, AddOutputsFromTheFirstEmptyCell)
{
    std::vector<std::pair<int, int>> many(23, {65, 0});
    entries(many);
    open();
    // (4,4) is slot 24, which is empty, so the double click opens the edit frame.
    doubleClick(4, 4);
    EXPECT_TRUE(window->Frame6->isVisible());
    EXPECT_EQ(window->Frame6->title(), "Editeren");
    // Combo7 offers 19 entries.
    EXPECT_EQ(items(combo(w(), "Combo7")).size(), 19);
    EXPECT_EQ(items(combo(w(), "Combo8")),
              (QStringList{"Relaismodule", "Dimmodule", "Relaismodule DC", "Lumora module"}));
    pick(w(), "Combo7", "C");
    pick(w(), "Combo8", "Relaismodule");
    // Ticked as the user does, with the mouse where the box shows: the press
    // goes to whatever lies in front there.
    QApplication::processEvents();
    // Check7, Check11 and Check16 are outputs 3, 7 and 12, as the grid texts after Command2 show.
    for (const char* name : {"Check7", "Check11", "Check16"}) {
        auto* box = find<QCheckBox>(w(), name);
        const QPoint at = box->mapTo(w(), box->rect().center());
        QWidget* front = w()->childAt(at);
        ASSERT_NE(front, nullptr) << name;
        QTest::mouseClick(front, Qt::LeftButton, {}, front->mapFrom(w(), at));
        EXPECT_TRUE(box->isChecked()) << name;
    }
    // Slots 23 and 24 are the only free ones, so output 12 is dropped: cells 181..184 get C with 2
    // and C with 6.
    click(w(), "Command2");
    EXPECT_EQ(cell(181), 67);
    EXPECT_EQ(cell(182), 2);
    EXPECT_EQ(cell(183), 67);
    EXPECT_EQ(cell(184), 6);
    EXPECT_EQ(grid(4, 3), "C03");
    EXPECT_EQ(grid(4, 4), "C07");
    EXPECT_FALSE(window->Frame6->isVisible());
    // An output number is stored as text.
    EXPECT_TRUE(store.SimulationImage.at(182).sameStoredForm(Cell("2")));
}

TEST_F(SimulationEditorTest, AddAfterTwoEntriesGoesToTheThirdAndDimmersOfferFourOutputs)
{
    entries({{65, 0}, {66, 1}});
    open();
    // (3,2) is slot 17, but the add starts at slot 2, the first empty one.
    doubleClick(3, 2);
    pick(w(), "Combo7", "D");
    pick(w(), "Combo8", "Dimmodule");
    // A dimmer shows output boxes up to Check8 only.
    EXPECT_TRUE(shown(w(), "Check8"));
    EXPECT_FALSE(shown(w(), "Check9"));
    // Check6 and Check8 are outputs 2 and 4, which give D02 and D04.
    click(w(), "Check6");
    click(w(), "Check8");
    click(w(), "Command2");
    EXPECT_EQ(grid(0, 2), "D02");
    EXPECT_EQ(grid(0, 3), "D04");
    EXPECT_EQ(grid(3, 2), "");
}

TEST_F(SimulationEditorTest, MoodEntriesAndTheStaleMoodPick)
{
    open();
    doubleClick(0, 0);
    // A repeated pick of S still sets up the mood list.
    pick(w(), "Combo7", "S");
    pick(w(), "Combo7", "S");
    // The moods 1..50 come in the two-digit form that "05" is picked in.
    EXPECT_EQ(items(combo(w(), "Combo1")), PickerLists::numbers(1, 50, true));
    EXPECT_EQ(text(w(), "Combo8"), "Sfeer");
    EXPECT_FALSE(enabled(w(), "Combo8"));
    EXPECT_EQ(caption(w(), "Label11"), "Sfeer:");
    pick(w(), "Combo1", "05");
    click(w(), "Command2");
    // Mood 05 stores target 83 and number 4 in slot 0.
    EXPECT_EQ(cell(135), 83);
    EXPECT_EQ(cell(136), 4);
    EXPECT_EQ(grid(0, 0), "S05");

    // A module letter after the mood keeps the mood text until a kind is
    // picked; storing then would make "A05" of a mood number: nothing is
    // stored.
    doubleClick(0, 1);
    pick(w(), "Combo7", "S");
    pick(w(), "Combo1", "50");
    pick(w(), "Combo7", "A");
    EXPECT_TRUE(enabled(w(), "Combo8"));
    EXPECT_EQ(text(w(), "Combo8"), "Sfeer");
    click(w(), "Command2");
    // Slot 1 stays empty, and the frame closes all the same.
    EXPECT_EQ(cell(137), 42);
    EXPECT_EQ(grid(0, 1), "");
    EXPECT_FALSE(window->Frame6->isVisible());

    // A later delete redraws the mood as it was.
    entries({{65, 0}, {83, 4}});
    window.reset();
    open();
    doubleClick(0, 0);
    EXPECT_EQ(grid(0, 0), "S05");
}

TEST_F(SimulationEditorTest, OwnAddressTypedTextAndEmptyPicks)
{
    open(2);
    doubleClick(0, 0);
    EXPECT_EQ(window->Frame6->title(), "Editer");
    EXPECT_EQ(window->Command2->text(), "Confirmer");
    pick(w(), "Combo7", "D");
    pick(w(), "Combo8", "Module relais");
    pick(w(), "Combo7", "K");  // the module's own address
    // Picking the own address empties both lists, disables the kind list, hides the output boxes
    // and shows no message.
    EXPECT_EQ(text(w(), "Combo7"), "");
    EXPECT_EQ(text(w(), "Combo8"), "");
    EXPECT_FALSE(enabled(w(), "Combo8"));
    EXPECT_FALSE(shown(w(), "Check5"));
    EXPECT_TRUE(messages.texts.isEmpty());

    // S sets the kind to the French mood text.
    pick(w(), "Combo7", "S");
    EXPECT_EQ(text(w(), "Combo8"), "Contexte");
    EXPECT_EQ(caption(w(), "Label11"), "Contexte:");
    // A typed letter empties the letter box and disables the kind list.
    type(w(), "Combo7", "B");
    EXPECT_EQ(text(w(), "Combo7"), "");
    EXPECT_FALSE(enabled(w(), "Combo8"));

    // Nothing picked: the frame closes, nothing changes.
    click(w(), "Command2");
    EXPECT_FALSE(window->Frame6->isVisible());
    EXPECT_EQ(cell(135), 42);
    doubleClick(0, 0);
    pick(w(), "Combo7", "D");
    pick(w(), "Combo8", "Module relais");
    click(w(), "Command2");  // no box ticked
    EXPECT_EQ(cell(135), 42);

    // Leaving the frame and opening it again starts from nothing.
    doubleClick(0, 0);
    pick(w(), "Combo7", "D");
    pick(w(), "Combo8", "Module relais");
    click(w(), "Check5");
    click(w(), "Command3");
    EXPECT_FALSE(window->Frame6->isVisible());
    doubleClick(0, 0);
    EXPECT_EQ(text(w(), "Combo8"), "");
    EXPECT_FALSE(shown(w(), "Check5"));
    EXPECT_FALSE(find<QCheckBox>(w(), "Check5")->isChecked());
}

// A list with a gap, as a damaged file may bring it: the entries after the
// gap are never overwritten, and a double click deletes the entry it shows.
TEST_F(SimulationEditorTest, AListWithAGapLosesNothing)
{
    entries({{65, 0}, {42, 42}, {66, 1}, {67, 2}});
    open();
    EXPECT_EQ(grid(0, 2), "");  // hidden behind the gap
    // Double clicking the gap opens the frame; outputs 1 and 2 go to slot 1 and, past the held B
    // and C, to slot 4.
    doubleClick(0, 1);
    pick(w(), "Combo7", "D");
    pick(w(), "Combo8", "Relaismodule");
    click(w(), "Check5");
    click(w(), "Check6");
    click(w(), "Command2");
    EXPECT_EQ(grid(0, 1), "D01");
    EXPECT_EQ(grid(0, 2), "B02");
    EXPECT_EQ(grid(0, 3), "C03");
    EXPECT_EQ(grid(0, 4), "D02");

    entries({{65, 0}, {42, 42}, {66, 1}, {67, 2}});
    // Emptying cells 143..184 removes the D02 written at slot 4; at opening the gap hides B and C
    // again.
    for (int c = 143; c <= 184; ++c) store.SimulationImage.set(c, Cell(42));
    window.reset();
    open();
    doubleClick(0, 0);  // deletes A; B and C keep their cells
    // After the delete the grid shows each slot where it stands: the first cell is empty and B and
    // C follow it.
    EXPECT_EQ(grid(0, 0), "");
    EXPECT_EQ(grid(0, 1), "B02");
    EXPECT_EQ(grid(0, 2), "C03");
    doubleClick(0, 2);  // the cell that shows C deletes C
    EXPECT_EQ(grid(0, 1), "B02");
    // B is left in slot 1 (cell 137), and slot 2 (cell 139) is empty.
    EXPECT_EQ(cell(137), 66);
    EXPECT_EQ(cell(139), 42);
}

// The window has room for the edit frame from the start.
TEST_F(SimulationEditorTest, TheWindowKeepsItsSizeWhenTheEditFrameOpens)
{
    open();
    // The wait lets the layout settle before the size is taken.
    QTest::qWait(20);
    const QSize atOpening = window->size();
    // Nor do the frames above the list move: the condition frame and the
    // grid keep their places whatever the edit frame shows.
    const QRect conditions = window->Frame3->geometry();
    const QPoint grid = window->Grid1->mapTo(window.get(), QPoint(0, 0));
    // Compares the window size, Frame3's geometry and Grid1's position after each change to the
    // frame.
    const auto unmoved = [&] {
        QTest::qWait(20);
        EXPECT_EQ(window->size(), atOpening);
        EXPECT_EQ(window->Frame3->geometry(), conditions);
        EXPECT_EQ(window->Grid1->mapTo(window.get(), QPoint(0, 0)), grid);
    };
    doubleClick(0, 0);
    pick(w(), "Combo7", "D");
    pick(w(), "Combo8", "Relaismodule");
    unmoved();
    pick(w(), "Combo7", "S");
    unmoved();
    click(w(), "Command3");
    unmoved();
}

// Enter in a list takes no button: it neither adds the actions picked in
// the edit frame (nor drops them by closing it) nor leaves the window.
TEST_F(SimulationEditorTest, EnterInAListClicksNoButton)
{
    open();
    // Key presses need the window to be active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w()));
    // A copy of the image, so every cell can be compared after the key presses.
    const Table before = store.SimulationImage;
    doubleClick(0, 0);
    pick(w(), "Combo7", "D");
    pick(w(), "Combo8", "Relaismodule");
    click(w(), "Check7");
    // Return is pressed in the light list and in both edit-frame lists.
    for (const char* list : {"Combo2", "Combo7", "Combo8"}) {
        QLineEdit* field = combo(w(), list)->lineEdit();
        field->setFocus();
        QApplication::processEvents();
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_TRUE(shown(w(), "Frame6")) << list;
        EXPECT_EQ(grid(0, 0), "") << list;
    }
    EXPECT_TRUE(find<QCheckBox>(w(), "Check7")->isChecked());
    for (int i = 0; i < before.size(); ++i) EXPECT_TRUE(store.SimulationImage.at(i).sameStoredForm(before.at(i))) << i;
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(sendEnabled, 0);

    // The frame's own button still adds.
    click(w(), "Command2");
    // Check7, ticked before the key presses, gives D03.
    EXPECT_EQ(grid(0, 0), "D03");
}

TEST_F(SimulationEditorTest, LeavingEnablesSend)
{
    open();
    // Command1 hides the window and calls enableSend once.
    click(w(), "Command1");
    EXPECT_EQ(sendEnabled, 1);
    EXPECT_FALSE(window->isVisible());
    // Esc and the close box leave as Verlaten does.
    open();
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_EQ(sendEnabled, 2);
    EXPECT_FALSE(window->isVisible());
    open();
    window->close();
    EXPECT_EQ(sendEnabled, 3);
    EXPECT_FALSE(window->isVisible());
}

}  // namespace
