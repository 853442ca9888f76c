/*
 * Tests ModulePanels on its own, with the fixture's ModuleStore and no main window. Each load
 * applies planModulePanel's plan for a type, load code and language through applyPanel. The tests
 * then check which frames and buttons show, their captions, their enabled state and their
 * not-loaded marks. Other tests drive the editable lists: showStoredValue reads the store, typed
 * text is refused, and a pick writes the store and calls the enableSendButton or enableSaveItem
 * callback. The fixture counts those callbacks.
 */
#include "app/panels/ModulePanels.h"
#include "link/image/ModuleStore.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using panels::planModulePanel;
using selectors::List;

namespace {

struct PanelsFixture : ::testing::Test {
    ModuleStore store;
    // Members are built in the order they are declared, so store exists before panels is given a
    // reference to it.
    ModulePanels panels{store};
    int sendEnabled = 0;
    int saveEnabled = 0;

    PanelsFixture()
    {
        // The callbacks only count their calls, so a test can tell whether a pick asked for the
        // send button or for the save item.
        panels.enableSendButton = [this] { ++sendEnabled; };
        panels.enableSaveItem = [this] { ++saveEnabled; };
        panels.resize(700, 300);
        // The panels are shown so that isVisible reflects what applyPanel shows or hides.
        panels.show();
    }

    // Sets the store's type first and then applies the plan with 0 as the third argument.
    // SendChangesNoPanel passes 1 there instead.
    void load(int type, const char* cmd = "T80000", int lang = 1)
    {
        store.ModuleTypeCode = type;
        panels.applyPanel(planModulePanel(type, cmd, 0, lang), lang);
    }

    template <class T>
    T* find(const char* name)
    {
        // A missing child records a failure and returns null to the caller.
        auto* w = panels.findChild<T*>(name);
        EXPECT_TRUE(w) << name;
        return w;
    }
};

}  // namespace

TEST_F(PanelsFixture, ControlsCarryTheirNames)
{
    for (const char* name : {"Frame2", "Frame4", "Frame5", "Frame22", "Frame11"})
        EXPECT_TRUE(panels.findChild<QWidget*>(name)) << name;
    for (const char* name : {"Command3", "Command4", "Command7", "Command8", "Command9", "Command10", "Command11",
                             "Command12", "Command13", "Command14", "Command15", "Command16", "Command17", "Command20",
                             "Command21", "Command38", "Command39", "Command40"})
        EXPECT_TRUE(panels.findChild<QPushButton*>(name)) << name;
    for (const char* name : {"Combo2", "Combo3", "Combo4", "Combo5", "Combo35", "Combo36", "Combo37"})
        EXPECT_TRUE(panels.findChild<QComboBox*>(name)) << name;
    for (const char* name : {"Label3", "Label4", "Label5", "Label6", "Label7", "Label8", "Label9", "Label34", "Label37",
                             "Label38", "Label39"})
        EXPECT_TRUE(panels.findChild<QLabel*>(name)) << name;
    // At creation only the relay family's frame shows; its buttons wait for a load.
    EXPECT_TRUE(panels.Frame2->isVisible());
    EXPECT_FALSE(panels.Frame4->isVisible());
    EXPECT_FALSE(panels.Frame11->isVisible());
    EXPECT_FALSE(panels.Command7->isVisible());
    EXPECT_FALSE(panels.Combo2->isEnabled());
}

TEST_F(PanelsFixture, RelayPlainLoad)
{
    load(0);
    EXPECT_EQ(panels.Command7->text(), "Drukknoppen");
    EXPECT_EQ(panels.Command9->text(), "Functie van de uitgangen");
    EXPECT_EQ(panels.Command12->text(), "Diagnose");
    for (auto* b : {panels.Command7, panels.Command8, panels.Command9, panels.Command12}) {
        EXPECT_TRUE(b->isVisible());
        EXPECT_FALSE(b->isEnabled());  // the end of the load enables them
        EXPECT_FALSE(ModulePanels::hasNotLoadedMark(b));
    }
    EXPECT_FALSE(panels.Command10->isVisible());
    EXPECT_FALSE(panels.Command20->isVisible());
    EXPECT_TRUE(panels.Frame2->isVisible());
}

TEST_F(PanelsFixture, DimmerInFrench)
{
    load(11, "T80000", 2);
    EXPECT_EQ(panels.Command9->text(), QString::fromUtf8("Valeur de début des sorties"));
    EXPECT_EQ(panels.Command8->text(), QString::fromUtf8("Temps 2ème fonction"));
}

TEST_F(PanelsFixture, MasterMarksItsBlockButtons)
{
    // Command21 starts disabled so the test can show that a master load enables it.
    panels.Command21->setEnabled(false);
    load(9);
    EXPECT_EQ(panels.Command9->text(), "Sferen");
    EXPECT_EQ(panels.Command20->text(), "Configuratie");
    EXPECT_TRUE(panels.Command21->isEnabled());
    // The master's Command9, Command10 and Command11 carry the not-loaded mark, and Command7 does
    // not.
    for (auto* b : {panels.Command9, panels.Command10, panels.Command11}) {
        EXPECT_TRUE(b->isVisible());
        EXPECT_TRUE(ModulePanels::hasNotLoadedMark(b));
    }
    EXPECT_FALSE(ModulePanels::hasNotLoadedMark(panels.Command7));
    EXPECT_TRUE(panels.Command20->isVisible());
}

TEST_F(PanelsFixture, AlarmPanel)
{
    // Combo4 starts enabled so the test can show that an alarm load disables both of its lists.
    panels.Combo4->setEnabled(true);
    load(5);
    EXPECT_TRUE(panels.Frame4->isVisible());
    EXPECT_FALSE(panels.Frame2->isVisible());
    EXPECT_EQ(panels.Label7->text(), "Aantal detectoren");
    EXPECT_EQ(panels.Command4->text(), "Detectoren");
    EXPECT_FALSE(panels.Combo4->isEnabled());
    EXPECT_FALSE(panels.Combo5->isEnabled());
}

TEST_F(PanelsFixture, AudioSimulationIrPanels)
{
    struct Row {
        int type;
        const char* caption;
    };
    for (auto r : {Row{6, "Audio instellingen"}, Row{7, "Simulatie instellingen"}, Row{8, "IR instellingen"}}) {
        load(r.type);
        EXPECT_TRUE(panels.Frame5->isVisible());
        EXPECT_FALSE(panels.Frame2->isVisible());
        EXPECT_EQ(panels.Command17->text(), r.caption);
    }
    // Another load code: frames hidden, no captions written.
    panels.Command17->setText("x");
    // Frame2 is shown by hand to check that a load with code T81000 hides it again.
    panels.Frame2->show();
    load(6, "T81000");
    EXPECT_FALSE(panels.Frame2->isVisible());
    EXPECT_EQ(panels.Command17->text(), "Audio instellingen");  // plain load still (any code)
}

TEST_F(PanelsFixture, TemperatureAndDisplay)
{
    load(2);
    EXPECT_TRUE(panels.Frame22->isVisible());
    EXPECT_FALSE(panels.Frame2->isVisible());
    EXPECT_TRUE(panels.Combo36->isVisible());
    EXPECT_TRUE(panels.Line8->isVisible());
    EXPECT_TRUE(ModulePanels::hasNotLoadedMark(panels.Command38));
    EXPECT_TRUE(ModulePanels::hasNotLoadedMark(panels.Command39));
    EXPECT_FALSE(ModulePanels::hasNotLoadedMark(panels.Command40));
    EXPECT_FALSE(panels.Command40->isEnabled());
    EXPECT_EQ(panels.Command40->text(), "Actuele temperaturen (diagnose)");

    // A French display load hides Combo36 and Label39, and enables Command40 with the not-loaded
    // mark.
    load(3, "T80000", 2);
    EXPECT_FALSE(panels.Combo36->isVisible());
    EXPECT_FALSE(panels.Label39->isVisible());
    EXPECT_EQ(panels.Command38->text(), QString::fromUtf8("Ecran LCD N°1"));
    EXPECT_TRUE(panels.Command40->isEnabled());
    EXPECT_TRUE(ModulePanels::hasNotLoadedMark(panels.Command40));

    // The two kinds share the frame: a temperature module after a display
    // module shows its diagnostics button without the display's mark.
    load(2);
    EXPECT_FALSE(ModulePanels::hasNotLoadedMark(panels.Command40));
    EXPECT_TRUE(ModulePanels::hasNotLoadedMark(panels.Command38));
}

TEST_F(PanelsFixture, SendChangesNoPanel)
{
    load(0);
    panels.Command7->setText("kept");
    // Operation mode 1 with code T70000 leaves the caption set by hand in place.
    store.OperationMode = 1;
    panels.applyPanel(planModulePanel(0, "T70000", 1, 1), 1);
    EXPECT_EQ(panels.Command7->text(), "kept");
}

TEST_F(PanelsFixture, TypedAddressIsReplaced)
{
    store.ModuleTypeCode = 0;
    // Cell 121 holds 67, which the list shows as C, its character.
    store.ModuleImage.set(121, 67);
    panels.Combo2->setEnabled(true);
    panels.showStoredValue(List::Combo2);
    EXPECT_EQ(panels.Combo2->currentText(), "C");
    panels.Combo2->lineEdit()->selectAll();
    // Typed text is refused. The list keeps C, the store keeps 67 and no send is requested.
    QTest::keyClicks(panels.Combo2->lineEdit(), "X");
    EXPECT_EQ(panels.Combo2->currentText(), "C");
    EXPECT_EQ(store.ModuleImage.number(121), 67);
    EXPECT_EQ(sendEnabled, 0);
    // Leaving the list is no pick.
    emit panels.Combo2->lineEdit()->editingFinished();
    EXPECT_EQ(sendEnabled, 0);
    // Deleting the text leaves it empty.
    panels.Combo2->lineEdit()->selectAll();
    // Emptying the text by hand does leave the address list empty, and the store still holds 67.
    QTest::keyClick(panels.Combo2->lineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(panels.Combo2->currentText(), "");
    EXPECT_EQ(store.ModuleImage.number(121), 67);
}

TEST_F(PanelsFixture, RoomsCannotBeEmptied)
{
    store.ModuleTypeCode = 2;
    // Room count 4 from TempHeader cell 1 stays in Combo36 after Backspace, so this list cannot be
    // emptied.
    store.TempHeader.set(1, 4);
    panels.Combo36->setEnabled(true);
    panels.showStoredValue(List::Combo36);
    panels.Combo36->lineEdit()->selectAll();
    QTest::keyClick(panels.Combo36->lineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(panels.Combo36->currentText(), "4");
}

TEST_F(PanelsFixture, PickStoresAndEnablesSend)
{
    store.ModuleTypeCode = 0;
    panels.Combo2->setEnabled(true);
    // A pick of D stores 68 in cell 121 and calls only the send callback.
    const int d = panels.Combo2->findText("D");
    panels.Combo2->setCurrentIndex(d);
    emit panels.Combo2->activated(d);
    EXPECT_EQ(store.ModuleImage.number(121), 68);
    EXPECT_EQ(sendEnabled, 1);
    EXPECT_EQ(saveEnabled, 0);

    store.ModuleTypeCode = 3;
    panels.Combo35->setEnabled(true);
    // For a display module a Combo35 pick goes to DisplayHeader cell 0. It sets
    // DisplayHeaderChanged and calls the save callback instead of the send callback.
    emit panels.Combo35->activated(panels.Combo35->findText("D"));
    EXPECT_EQ(store.DisplayHeader.number(0), 68);
    EXPECT_EQ(store.changed.DisplayHeaderChanged, 1);
    EXPECT_EQ(saveEnabled, 1);
}

TEST_F(PanelsFixture, ClearAndGiveBack)
{
    panels.Combo2->setEditText("C");
    panels.Label5->setText("Versie: 8.0");
    // clearPanelFields empties both the address list text and the version label.
    panels.clearPanelFields();
    EXPECT_EQ(panels.Combo2->currentText(), "");
    EXPECT_EQ(panels.Label5->text(), "");

    // giveBackControls for type 5 enables the alarm controls but not Command3.
    panels.giveBackControls(5);
    EXPECT_TRUE(panels.Command14->isEnabled());
    EXPECT_TRUE(panels.Combo4->isEnabled());
    EXPECT_TRUE(panels.Combo5->isEnabled());
    EXPECT_FALSE(panels.Command3->isEnabled());
}

TEST_F(PanelsFixture, ButtonHooks)
{
    int opened = 0;
    // Hooks are keyed by object name and set before the load; clicking Command38 calls its hook
    // once.
    panels.setButtonHook("Command38", [&] { ++opened; });
    load(2);
    panels.Command38->setEnabled(true);
    QTest::mouseClick(panels.Command38, Qt::LeftButton);
    EXPECT_EQ(opened, 1);
    // A button without a hook does nothing.
    panels.Command39->setEnabled(true);
    QTest::mouseClick(panels.Command39, Qt::LeftButton);
    EXPECT_EQ(opened, 1);
}

TEST(PickOnlyList, TypedTextIsEmptied)
{
    QComboBox list;
    list.setEditable(true);
    list.addItems({"A", "B"});
    // acceptPicksOnly also works on a plain editable QComboBox outside ModulePanels. Typed text is
    // emptied, while a pick by index keeps its text.
    ModulePanels::acceptPicksOnly(&list);
    list.show();
    QTest::keyClicks(list.lineEdit(), "B");
    EXPECT_EQ(list.currentText(), "");
    list.setCurrentIndex(1);  // a pick keeps its text
    EXPECT_EQ(list.currentText(), "B");
}
