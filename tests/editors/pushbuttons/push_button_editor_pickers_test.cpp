/*
 * Checks the pickers embedded in PushButtonFunctionEditor: each Apply must land in the table of
 * the edited module kind, redraw the grid cell, mark the image changed, enable sending and disable
 * Apply again. The fixture gives the editor a host whose address hook returns one fixed letter and
 * whose send hook counts its calls, and it checks that the editor owns a PushButtonPickers child
 * before preparing button mode.
 */
#include "editors/pushbuttons/PushButtonFunctionEditor.h"
#include "editors/pushbuttons/PushButtonPickers.h"
#include "editors/pickers/picker_support.h"
#include "link/image/ModuleStore.h"

#include <QApplication>
#include <QLayout>

#include <functional>
#include <memory>

using namespace picker_test;

namespace {

class PushButtonEditorPickers : public ::testing::Test {
protected:
    void open(int moduleTypeCode, QString own = QStringLiteral("B"))
    {
        store.ModuleTypeCode = moduleTypeCode;
        ownAddress = own;
        ButtonEditorHost host;
        // The selector argument is ignored, so every address list answers with the same letter.
        host.addressText = [this](AddressSelector) { return ownAddress; };
        host.enableSend = [this] { ++sendEnabled; };
        editor = std::make_unique<PushButtonFunctionEditor>(store, host);
        // A failed ASSERT here returns from open only, not from the calling test.
        ASSERT_NE(editor->findChild<PushButtonPickers*>(), nullptr);
        editor->prepareButtonMode();
    }
    QWidget* root() { return editor.get(); }

    ModuleStore store;
    QString ownAddress;
    int sendEnabled = 0;
    std::unique_ptr<PushButtonFunctionEditor> editor;
};

// One module kind: its type code, which store table receives its writes (a pointer to member), the
// button and function (1 or 2) to fill, the picks to make, and the code text both the slot and the
// grid must show.
struct KindCase {
    const char* name;
    int moduleTypeCode;
    Table ModuleStore::*image;
    int button;
    int function;
    std::function<void(QWidget*)> picks;  // picks of that function
    const char* codeText;
};

}  // namespace

TEST_F(PushButtonEditorPickers, ApplyLandsInTheImageOfTheEditedKindAndTheGridShowsIt)
{
    const KindCase cases[] = {
        {"relay", 0, &ModuleStore::ModuleImage, 1, 1,
         [](QWidget* w) {
             pick(w, "Combo4", "C");
             pick(w, "Combo5", "Relaismodule");
             pick(w, "Combo6", "12");
             pick(w, "Combo7", "Toggle");
         },
         "C1202"},
        {"dimmer", 1, &ModuleStore::ModuleImage, 20, 2,
         [](QWidget* w) {
             pick(w, "Combo8", "A");
             pick(w, "Combo9", "Dimmodule");
             pick(w, "Combo10", "2");
             pick(w, "Combo11", "90%");
         },
         "A0290"},
        {"DC relay, Marendo", 4, &ModuleStore::ModuleImage, 20, 1,
         [](QWidget* w) {
             pick(w, "Combo4", "Z");
             pick(w, "Combo6", "99");
             pick(w, "Combo19", "05");
         },
         "Z9905"},
        {"alarm", 5, &ModuleStore::AlarmImage, 1, 2,
         [](QWidget* w) {
             pick(w, "Combo8", "E");
             pick(w, "Combo9", "Alarmmodule");
             pick(w, "Combo10", "12");
             pick(w, "Combo11", "Uit");
         },
         "E1200"},
        {"audio", 6, &ModuleStore::AudioImage, 1, 1,
         [](QWidget* w) {
             pick(w, "Combo4", "C");
             pick(w, "Combo5", "Audio interface");
             click(w, "Option5");
             pick(w, "Combo1", "16");
             pick(w, "Combo2", "BAL..");
             pick(w, "Combo15", "16");
         },
         "C9616"},
        {"simulation", 7, &ModuleStore::SimulationImage, 20, 2,
         [](QWidget* w) {
             pick(w, "Combo8", "C");
             pick(w, "Combo9", "Simulatiemodule");
             click(w, "Option22");
         },
         "C0101"},
        {"I.R., temperature", 8, &ModuleStore::IrImage, 1, 1,
         [](QWidget* w) {
             pick(w, "Combo4", "R");
             pick(w, "Combo5", "Temp. module");
             click(w, "Option3");
             pick(w, "Combo39", "40");
         },
         "R0940"},
        {"master, mood", 9, &ModuleStore::ModuleImage, 1, 1,
         [](QWidget* w) {
             pick(w, "Combo4", "S");
             pick(w, "Combo6", "5");
         },
         "S0502"},
        {"Lumora", 11, &ModuleStore::ModuleImage, 1, 2,
         [](QWidget* w) {
             pick(w, "Combo8", "D");
             pick(w, "Combo9", "Lumora dimmer");
             pick(w, "Combo10", "3");
             pick(w, "Combo11", "50%");
         },
         "D0350"},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh store per case, so one kind's writes and changed count do not carry into the
        // next case.
        store = ModuleStore();
        sendEnabled = 0;
        // Each case opens with the default own letter "B".
        open(c.moduleTypeCode);
        pick(root(), "Combo3", QString::number(c.button));
        c.picks(root());
        ASSERT_TRUE(enabled(root(), "Command13"));
        click(root(), "Command13");

        // Start of the written slot, e.g. button 20, function 2: 60 + 3*19 = 117.
        const int first = c.function == 1 ? 3 * (c.button - 1) : 60 + 3 * (c.button - 1);
        // The triple read back from the kind's table must show the expected code text, e.g. relay
        // C, output 12, Toggle gives "C1202".
        EXPECT_EQ(MakeActionCodeText(ActionTriple::readFrom(store.*(c.image), first)), c.codeText);
        EXPECT_EQ(editor->cellText(c.button, c.function), c.codeText);
        EXPECT_EQ(store.changed.ModuleImageChanged, 1);
        EXPECT_GE(sendEnabled, 1);
        EXPECT_FALSE(enabled(root(), "Command13"));
        // For a kind with its own table, the module image slot staying empty shows that Apply
        // chose the kind's table.
        if (c.image != &ModuleStore::ModuleImage) {
            EXPECT_TRUE(store.ModuleImage.at(first).isEmpty());
        }
    }
}

TEST_F(PushButtonEditorPickers, SwitchedOffSecondFunctionShowsStars)
{
    open(0);
    // Button 2's second slot at 63..65 holds A, 3, 1, shown as "A0401" because the number is shown
    // one higher.
    store.ModuleImage.set(63, Cell(65));
    store.ModuleImage.set(64, Cell(3));
    store.ModuleImage.set(65, Cell(1));
    editor->ShowFunctionTable();
    EXPECT_EQ(editor->cellText(2, 2), "A0401");
    pick(root(), "Combo3", "2");
    click(root(), "Check1");
    click(root(), "Command13");
    EXPECT_EQ(editor->cellText(2, 2), "***");
    // The box writes 42 as a number into each of the three cells.
    for (int i = 63; i <= 65; ++i) EXPECT_TRUE(store.ModuleImage.at(i).sameStoredForm(Cell(42))) << i;
}

TEST_F(PushButtonEditorPickers, MasterInstallationListPreselectsTheKind)
{
    // Installation entry 0 is set before opening: letter C with kind 6.
    store.ModuleImage.set(123, Cell(67));  // entry 0: "C", audio interface
    store.ModuleImage.set(141, Cell(6));
    open(9);
    pick(root(), "Combo3", "1");
    pick(root(), "Combo4", "C");
    // The audio kind is preset at type position 5 and locked, and its zone frame is shown.
    EXPECT_EQ(text(root(), "Combo5"), "Audio interface");
    EXPECT_EQ(position(root(), "Combo5"), 5);
    EXPECT_FALSE(enabled(root(), "Combo5"));
    EXPECT_TRUE(shown(root(), "Frame1"));
}

TEST_F(PushButtonEditorPickers, GridNumberDoubleClickChoosesThePushButton)
{
    open(0);
    // Column 0 of row 5 is button 5's label, so ClearClickedFunction chooses button 5 (list
    // position 4) instead of clearing a function.
    editor->setCurrentCell(5, 0);
    editor->ClearClickedFunction();
    EXPECT_EQ(position(root(), "Combo3"), 4);
    EXPECT_TRUE(enabled(root(), "Combo4"));
    EXPECT_TRUE(enabled(root(), "Frame6"));
}

TEST_F(PushButtonEditorPickers, TemperaturePickersFitTheRoomThePickersHaveFromTheStart)
{
    // The temperature pickers are the widest the value area shows: picking
    // them neither widens the window nor moves the pickers' column.
    for (int lang : {1, 2}) {
        store.settings.LanguageCode = lang;
        open(0);
        QApplication::processEvents();       // the pickers' room is in the layout
        editor->resize(editor->sizeHint());  // not adjustSize: it keeps to the small offscreen screen
        editor->show();
        QApplication::processEvents();
        editor->layout()->activate();
        const QSize hint = editor->sizeHint();
        // The pickers' width before any temperature picker is shown, to compare after.
        const int width = editor->PickerHost->width();
        pick(root(), "Combo3", "1");
        pick(root(), "Combo4", "D");
        pick(root(), "Combo5", lang == 1 ? "Temp. module" : "Module temp.");
        ASSERT_TRUE(shown(root(), "Option1"));
        QApplication::processEvents();
        editor->layout()->activate();
        EXPECT_EQ(editor->sizeHint().width(), hint.width()) << lang;
        EXPECT_EQ(editor->PickerHost->width(), width) << lang;
        // The editor is destroyed before the next language, so each pass builds a new one.
        editor.reset();
    }
}
