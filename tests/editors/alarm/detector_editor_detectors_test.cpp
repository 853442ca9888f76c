/*
 * Tests choosing a detector in the alarm editor window. The window opens with no detector chosen
 * and every detector control unusable. Choosing one reads its cells into the code labels, the
 * condition controls, the delay and the in-service box without writing any cell. Typing into the
 * detector list drops the choice, and every way of closing enables sending once. Delay edits are
 * written to the table at once but do not enable sending. A French fixture overrides language() so
 * that all texts start in French.
 */
#include "editors/alarm/detector_editor_support.h"

#include "editors/pickers/PickerLists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace picker_test;

namespace {

// Uses the fixture's default language, which shows Dutch texts.
class DetectorSelection : public DetectorEditorTest {};

class FrenchDetectorSelection : public DetectorEditorTest {
    // Language 2 makes the window open with French texts.
    int language() const override { return 2; }
};

}  // namespace

TEST_F(DetectorSelection, OpensWithNoDetectorChosen)
{
    // The window reports its module kind through the fixture's kindSelected at opening.
    EXPECT_EQ(kindSelected, "KM2584");
    EXPECT_EQ(window->windowTitle(), "Alarmmodule KM2584 <adres = C>");
    QStringList detectors;
    for (int d = 1; d <= 12; ++d) detectors << QStringLiteral("Detector %1").arg(d);
    EXPECT_EQ(items(window->Combo1), detectors);
    EXPECT_EQ(text(w(), "Combo1"), "Detector ?");
    // -1 marks no detector; choosing detector 3 later gives 2, so the index counts from zero.
    EXPECT_EQ(window->selectedDetector(), -1);

    // The in-service box stays hidden and blank until a detector is chosen.
    EXPECT_TRUE(window->Check6->isHidden());
    EXPECT_FALSE(window->Check6->isChecked());
    EXPECT_EQ(window->Check6->text(), "");
    EXPECT_TRUE(window->Frame14->isHidden());
    EXPECT_TRUE(window->Frame10->isHidden());
    for (const char* name : {"Frame3", "Frame4", "Frame20", "Label1", "Label13", "Check1", "Check5", "Combo7"})
        EXPECT_FALSE(usable(name)) << name;
    EXPECT_TRUE(usable("Combo1"));
    EXPECT_TRUE(usable("Command1"));
    EXPECT_EQ(label("Label1"), "");
    EXPECT_EQ(label("Label1"), "");
    EXPECT_EQ(window->Label1->toolTip(), "Dubbelklik om te editeren !");
    EXPECT_EQ(window->Frame9->title(), "Omschrijving:");
    EXPECT_EQ(window->Command1->text(), "Verlaten");
    EXPECT_EQ(label("Label4"), "Van               uur");
    EXPECT_EQ(label("Label7"), "Tot                uur");

    // The light list runs 1..50, the From lists 0..23, the To lists 1..24 and the delay 1..120, so
    // any From has a later To to pair with.
    EXPECT_EQ(items(window->Combo2), PickerLists::numbers(1, 50));
    EXPECT_EQ(items(window->Combo3), PickerLists::numbers(0, 23));
    EXPECT_EQ(items(window->Combo4), PickerLists::numbers(1, 24));
    EXPECT_EQ(items(window->Combo5), PickerLists::numbers(0, 23));
    EXPECT_EQ(items(window->Combo6), PickerLists::numbers(1, 24));
    EXPECT_EQ(items(window->Combo7), PickerLists::numbers(1, 120));
}

TEST_F(FrenchDetectorSelection, OpensInFrench)
{
    EXPECT_EQ(window->windowTitle(), "Module alarme KM2584 <adresse = C>");
    EXPECT_EQ(window->Combo1->itemText(11), "Détecteur 12");
    EXPECT_EQ(text(w(), "Combo1"), "Détecteur ?");
    EXPECT_EQ(label("Label6"), "De                Hre");
    EXPECT_EQ(label("Label5"), "A                  Hre");
    EXPECT_EQ(window->Frame3->title(), "Action contact ouvert:");
    EXPECT_EQ(window->Label13->toolTip(), "Double-clicker pour éditer !");

    // inServiceCell(0) is cell 136, detector 1's flag; each click on Check6 writes 1 or 0 there at
    // once and swaps the box text.
    store.AlarmImage.set(DetectorSettings::inServiceCell(0), 0);
    choose(1);
    EXPECT_FALSE(window->Check6->isChecked());
    EXPECT_EQ(window->Check6->text(), "hors service");
    click(w(), "Check6");
    EXPECT_EQ(window->Check6->text(), "en service");
    EXPECT_EQ(store.AlarmImage.at(136), 1);
    click(w(), "Check6");
    EXPECT_EQ(window->Check6->text(), "hors service");
    EXPECT_EQ(store.AlarmImage.at(136), 0);
}

TEST_F(DetectorSelection, ShowsTheThirdDetectorsCellsAndWritesNone)
{
    // Cell 126 is detector 3's delay and 138 its in-service flag.
    store.AlarmImage.set(126, 45);
    store.AlarmImage.set(138, 1);
    // The trigger mixes a number with text cells and the end action uses three numbers; the labels
    // below show both as five-character codes.
    for (int cell : {161, 162, 163}) store.AlarmImage.set(cell, std::vector<Cell>{67, "03", "01"}[cell - 161]);
    for (int cell : {164, 165, 166}) store.AlarmImage.set(cell, std::vector<Cell>{90, 4, 6}[cell - 164]);
    // Light 60 shows as no light: Check2 is ticked and the light list is empty and unusable.
    condition(2, {60, 8, 17, 0, 25, 1});
    const Table before = store.AlarmImage;

    choose(3);
    EXPECT_EQ(window->selectedDetector(), 2);
    EXPECT_TRUE(window->Check6->isVisible());
    EXPECT_TRUE(window->Check6->isChecked());
    EXPECT_EQ(window->Check6->text(), "Detector ACTIEF!");
    EXPECT_EQ(label("Label1"), "C0401");
    EXPECT_EQ(label("Label13"), "Z0507");
    EXPECT_FALSE(ticked("Check1"));
    EXPECT_TRUE(ticked("Check2"));
    EXPECT_EQ(text(w(), "Combo2"), "");
    EXPECT_FALSE(usable("Combo2"));
    EXPECT_EQ(text(w(), "Combo3"), "8");
    EXPECT_EQ(text(w(), "Combo4"), "17");
    EXPECT_TRUE(usable("Combo3") && usable("Combo4"));
    EXPECT_TRUE(ticked("Check7"));
    EXPECT_EQ(text(w(), "Combo5"), "");
    EXPECT_FALSE(usable("Combo5") || usable("Combo6"));
    EXPECT_TRUE(ticked("Option1"));
    EXPECT_FALSE(usable("Option1") || usable("Option2"));
    EXPECT_FALSE(ticked("Check5"));
    EXPECT_EQ(text(w(), "Combo7"), "45");
    EXPECT_TRUE(usable("Combo7"));

    // Choosing away and back must write nothing; every cell is compared with the snapshot.
    choose(1);
    choose(3);
    for (int i = 0; i < before.size(); ++i)
        EXPECT_TRUE(store.AlarmImage.at(i).sameStoredForm(before.at(i))) << "cell " << i;
}

TEST_F(DetectorSelection, ConditionsAsTheyAreShown)
{
    struct Case {
        std::vector<Cell> record;
        bool noCondition, noLight, noTime, noPeriod2;
        const char* light;
        const char* from1;
        bool andSelected, orSelected, optionsUsable;
    } cases[] = {
        {{60, 0, 25, 0, 25, 1}, true, false, false, false, "", "", false, false, false},
        {{60, 0, 25, 0, 25, 0}, true, false, false, false, "", "", false, false, false},
        {{12, 0, 25, 0, 25, 0}, false, false, true, true, "12", "", false, true, false},
        {{"12", "18", "24", 0, 25, 0}, false, false, false, true, "12", "18", false, true, true},
        {{5, 6, 9, 20, 23, 1}, false, false, false, false, "5", "6", true, false, true},
    };
    for (const Case& c : cases) {
        // Detector 5's record sits at condition index 4; choosing detector 1 first forces a reread
        // of the cells.
        condition(4, c.record);
        choose(1);
        choose(5);
        // In these cases, light 60 with no times means no condition, and a light with From 0 and
        // To 25 means no time; text cells like "12" show as their numbers. A last cell of 1
        // selects AND and 0 selects OR, and the options are usable only when period 1 has hours.
        const std::string at = "light " + c.record[0].toText();
        EXPECT_EQ(ticked("Check1"), c.noCondition) << at;
        EXPECT_EQ(ticked("Check2"), c.noLight) << at;
        EXPECT_EQ(ticked("Check3"), c.noTime) << at;
        EXPECT_EQ(ticked("Check7"), c.noPeriod2) << at;
        EXPECT_EQ(text(w(), "Combo2"), c.light) << at;
        EXPECT_EQ(text(w(), "Combo3"), c.from1) << at;
        EXPECT_EQ(ticked("Option1"), c.andSelected) << at;
        EXPECT_EQ(ticked("Option2"), c.orSelected) << at;
        EXPECT_EQ(usable("Option1"), c.optionsUsable) << at;
        EXPECT_EQ(usable("Check2"), !c.noCondition) << at;
        EXPECT_EQ(usable("Frame6"), !c.noCondition) << at;
    }
}

TEST_F(DetectorSelection, TypingIntoTheDetectorListLeavesTheDetector)
{
    store.AlarmImage.set(161, 67);
    store.AlarmImage.set(162, 3);
    store.AlarmImage.set(163, 1);
    choose(3);
    // Typing text drops the choice; the labels keep their old text but are greyed.
    type(w(), "Combo1", "x");
    EXPECT_EQ(text(w(), "Combo1"), "Detector ?");
    EXPECT_EQ(window->selectedDetector(), -1);
    EXPECT_FALSE(usable("Frame20"));
    EXPECT_FALSE(usable("Label1"));
    EXPECT_EQ(label("Label1"), "C0401");  // greyed, as it was
    EXPECT_TRUE(window->Check6->isHidden());
}

TEST_F(DetectorSelection, EveryCloseEnablesTheSendButton)
{
    // Command1, the close box and Escape must each enable sending once; open() rebuilds the window
    // between the tries.
    QTest::mouseClick(window->Command1, Qt::LeftButton);
    EXPECT_EQ(sendEnabled, 1);
    EXPECT_FALSE(window->isVisible());

    open();
    sendEnabled = 0;
    window->close();  // the close box
    EXPECT_EQ(sendEnabled, 1);

    open();
    sendEnabled = 0;
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_EQ(sendEnabled, 1);
}

TEST_F(DetectorSelection, TheDelayAndItsImmediateBox)
{
    // Detector 2's delay starts at 0, so the immediate box is ticked and the delay list unusable.
    // A pick writes 45 to cell 125 at once and clears the box, and ticking the box again writes 0.
    choose(2);
    EXPECT_TRUE(ticked("Check5"));
    EXPECT_FALSE(usable("Combo7"));
    click(w(), "Check5");
    EXPECT_TRUE(usable("Combo7"));
    EXPECT_EQ(store.AlarmImage.at(125), 0);
    pick(w(), "Combo7", "45");
    EXPECT_EQ(store.AlarmImage.at(125), 45);
    EXPECT_FALSE(ticked("Check5"));
    type(w(), "Combo7", "9");
    EXPECT_EQ(text(w(), "Combo7"), "45");  // typing shows the stored value
    click(w(), "Check5");
    EXPECT_EQ(store.AlarmImage.at(125), 0);
    EXPECT_FALSE(usable("Combo7"));
    EXPECT_EQ(sendEnabled, 0);  // edits wait for the close
}
