/*
 * Drives the audio interface settings window through its named controls and checks what each pick
 * writes into the audio image. The fixture fills the image with 42 and sets cell 129 to 0, opens
 * the window the way the launcher does, and counts enableSend calls; cell() reads a stored number
 * back. The tests cover the zone and source counts in cells 131 and 130, the per-zone source,
 * loudness and volume blocks, the gain that goes with the number of sources, surround in cell 129,
 * and the ways of leaving.
 */
#include "editors/audio/AudioInterfaceSettings.h"

#include "editors/pickers/PickList.h"
#include "editors/pickers/PickerLists.h"
#include "editors/pickers/picker_support.h"
#include "link/image/ModuleStore.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

using namespace picker_test;

namespace {

class AudioInterfaceSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The fill of 42 makes both counts read as not set until a test stores its own.
        store.AudioImage.fill(Cell(42));
        store.AudioImage.set(129, Cell(0));
    }

    // The window as the launcher opens it: surround ticked when cell 129 is 1.
    void open(int language = 1)
    {
        store.settings.LanguageCode = language;
        window = std::make_unique<AudioInterfaceSettings>(store);
        window->enableSend = [this] { ++sendEnabled; };
        // The window does not tick surround by itself; open() ticks Check2 when cell 129 is 1, and
        // a later test shows that this tick applies surround to the image.
        if (store.AudioImage.at(129) == 1) window->Check2->setChecked(true);
        window->show();
    }
    QWidget* w() { return window.get(); }
    int cell(int i) const { return store.AudioImage.number(i); }

    ModuleStore store;
    std::unique_ptr<AudioInterfaceSettings> window;
    int sendEnabled = 0;
};

TEST_F(AudioInterfaceSettingsTest, OpensWithCountsNotSet)
{
    open();
    EXPECT_EQ(text(w(), "Combo1"), "#");
    EXPECT_EQ(text(w(), "Combo2"), "#");
    // With nothing set, both the zone list and Combo4 stay empty.
    EXPECT_EQ(combo(w(), "Combo3")->count(), 0);
    EXPECT_EQ(combo(w(), "Combo4")->count(), 0);
    EXPECT_EQ(text(w(), "Combo6"), "");
    EXPECT_EQ(items(combo(w(), "Combo1")), PickerLists::numbers(1, 16));
    EXPECT_EQ(items(combo(w(), "Combo2")), PickerLists::numbers(1, 4));
    EXPECT_FALSE(enabled(w(), "Combo4"));
    EXPECT_FALSE(enabled(w(), "Check1"));
    EXPECT_FALSE(shown(w(), "Check2"));
    EXPECT_FALSE(shown(w(), "Label9"));
    // Typing into the zone count is undone; only a pick changes it.
    type(w(), "Combo1", "7");
    EXPECT_EQ(text(w(), "Combo1"), "#");
    // A gain pick is not stored while the number of sources is not set.
    pick(w(), "Combo6", "5");
    // gainCell is 165 plus the source-count cell (1 gives 166, 3 gives 168), so cells 165..168
    // cover every count the list offers, and none of them was written.
    for (int i = 165; i <= 168; ++i) EXPECT_EQ(cell(i), 42) << i;
    EXPECT_EQ(window->Frame1->title(), "Audio instellingen:");
    EXPECT_EQ(window->Label1->text(), "Aantal zone's");
}

TEST_F(AudioInterfaceSettingsTest, FrenchCaptions)
{
    open(2);
    EXPECT_EQ(window->Frame1->title(), "Instellen audio:");
    EXPECT_EQ(window->Frame2->title(), "Général:");
    EXPECT_EQ(window->Label2->text(), "Nombre de sources");
    EXPECT_EQ(window->Label4->text(), "Source default");
    EXPECT_EQ(window->Frame4->title(), "Zone secondaire");
    EXPECT_EQ(window->Label5->text(), "Volume default");
    EXPECT_EQ(window->Command1->text(), "Quitter");
}

// A zone or source count that a module or a file brought outside its list
// counts as not set: no zone list is made of it and no index leaves a block.
TEST_F(AudioInterfaceSettingsTest, CountsOutOfRangeAreNotSet)
{
    // A zone cell of 200 and a source cell of 9 are outside the lists of 16 zones and 4 sources.
    store.AudioImage.set(131, Cell(200));
    store.AudioImage.set(130, Cell(9));
    open();
    EXPECT_EQ(text(w(), "Combo1"), "#");
    EXPECT_EQ(combo(w(), "Combo3")->count(), 0);
    EXPECT_EQ(text(w(), "Combo2"), "#");
    EXPECT_EQ(combo(w(), "Combo4")->count(), 0);
    pick(w(), "Combo6", "5");
    EXPECT_EQ(cell(130), 9);  // shown as not set, kept until the user picks
    EXPECT_EQ(cell(131), 200);
    // Picking "3" stores 2: counts are kept one lower than shown, and the zone list then holds
    // three entries.
    pick(w(), "Combo1", "3");
    EXPECT_EQ(cell(131), 2);
    EXPECT_EQ(combo(w(), "Combo3")->count(), 3);
}

TEST_F(AudioInterfaceSettingsTest, ZoneCountRelistsAndClearsTheZone)
{
    store.AudioImage.set(131, Cell(4));
    open();
    // A zone cell of 4 shows five zones, so the zone list is 1..5.
    EXPECT_EQ(items(combo(w(), "Combo3")), PickerLists::numbers(1, 5));
    pick(w(), "Combo3", "2");
    EXPECT_TRUE(enabled(w(), "Combo5"));
    // A new count rebuilds the zone list and drops the chosen zone, which disables and empties the
    // zone's controls.
    pick(w(), "Combo1", "8");
    EXPECT_EQ(cell(131), 7);
    EXPECT_EQ(items(combo(w(), "Combo3")), PickerLists::numbers(1, 8));
    EXPECT_EQ(text(w(), "Combo3"), "");
    EXPECT_EQ(window->selectedZone(), -1);
    EXPECT_FALSE(enabled(w(), "Combo5"));
    EXPECT_EQ(text(w(), "Combo5"), "");
}

TEST_F(AudioInterfaceSettingsTest, GainGoesWithTheNumberOfSources)
{
    // Cell 130 = 0 means one source; cell 168 is the gain cell for four sources (cell 130 = 3).
    store.AudioImage.set(130, Cell(0));
    store.AudioImage.set(168, Cell(13));
    open();
    pick(w(), "Combo2", "2");
    EXPECT_EQ(cell(130), 1);
    // With two sources the gain goes to cell 166, one lower than the picked 10.
    pick(w(), "Combo6", "10");
    EXPECT_EQ(cell(166), 9);
    // Switching to four sources shows cell 168's 13 as 14; switching back shows the 9 in 166 as 10
    // again.
    pick(w(), "Combo2", "4");
    EXPECT_EQ(text(w(), "Combo6"), "14");
    pick(w(), "Combo2", "2");
    EXPECT_EQ(text(w(), "Combo6"), "10");
    type(w(), "Combo6", "x");
    EXPECT_EQ(text(w(), "Combo6"), "10");
}

TEST_F(AudioInterfaceSettingsTest, ZonePicksAndLoudness)
{
    // Zone cell 5 gives six zones and source cell 3 four sources; the loudness block starts at 149
    // (loudnessCell(3) = 152), so 151 is zone 3.
    store.AudioImage.set(131, Cell(5));
    store.AudioImage.set(130, Cell(3));
    store.AudioImage.set(151, Cell(1));  // zone 3 loudness on
    open();
    pick(w(), "Combo3", "3");
    EXPECT_TRUE(window->Check1->isChecked());
    EXPECT_FALSE(shown(w(), "Check2"));
    // Zone sources start at 133, so zone 3's is 135, and the picked 4 is stored as 3.
    pick(w(), "Combo4", "4");
    EXPECT_EQ(cell(135), 3);
    // Combo7 writes the secondary volume: that block ends at 212 for zone 16, putting zone 3 at
    // 199, and 12 is stored as 11.
    pick(w(), "Combo7", "12");
    EXPECT_EQ(cell(199), 11);
    // Zone 4 (loudness 42): the box is unticked and that is stored.
    pick(w(), "Combo3", "4");
    // The box goes from ticked (zone 3) to unticked, and that change of state is what writes 0
    // into zone 4's cell 152.
    EXPECT_FALSE(window->Check1->isChecked());
    EXPECT_EQ(cell(152), 0);
    EXPECT_EQ(text(w(), "Combo5"), "");
    // Zone 4's default volume holds 42 and shows empty; typed text is ignored.
    type(w(), "Combo5", "3");
    EXPECT_EQ(text(w(), "Combo5"), "");
    // Zone 5 (also 42): no change of state, nothing stored.
    pick(w(), "Combo3", "5");
    EXPECT_EQ(cell(153), 42);
    // A real click changes the state, so zone 5's cell gets 1.
    window->Check1->click();
    EXPECT_EQ(cell(153), 1);
    // Typing into the zone box clears the selection and stores nothing.
    type(w(), "Combo3", "x");
    EXPECT_EQ(window->selectedZone(), -1);
    EXPECT_FALSE(window->Check1->isChecked());
    EXPECT_EQ(cell(153), 1);
    EXPECT_FALSE(enabled(w(), "Combo4"));
    EXPECT_EQ(text(w(), "Combo4"), "");
}

TEST_F(AudioInterfaceSettingsTest, SurroundTickedAndUnticked)
{
    // Surround needs zone 1 chosen; cell 181, zone 1's default volume, holds 4.
    store.AudioImage.set(131, Cell(5));
    store.AudioImage.set(130, Cell(3));
    store.AudioImage.set(181, Cell(4));
    open();
    pick(w(), "Combo3", "1");
    EXPECT_TRUE(shown(w(), "Check2"));
    // Ticking writes 129 = 1, sets zones 1..3's sources to 0, 1, 2 in 133..135 and copies zone 1's
    // volume 4 into 182 and 183; zone 1's source then shows 1 and is locked.
    window->Check2->click();
    EXPECT_EQ(cell(129), 1);
    EXPECT_EQ(cell(133), 0);
    EXPECT_EQ(cell(134), 1);
    EXPECT_EQ(cell(135), 2);
    EXPECT_EQ(cell(182), 4);
    EXPECT_EQ(cell(183), 4);
    EXPECT_EQ(text(w(), "Combo4"), "1");
    EXPECT_FALSE(enabled(w(), "Combo4"));

    // Under surround a default volume for zone 1 goes to all three surround zones: 7 is stored as
    // 6 in 181..183.
    pick(w(), "Combo5", "7");
    EXPECT_EQ(cell(181), 6);
    EXPECT_EQ(cell(182), 6);
    EXPECT_EQ(cell(183), 6);

    // Zone 4 is outside the surround zones: the surround box and Label9 are hidden, and its volume
    // goes only to 184.
    pick(w(), "Combo3", "4");
    EXPECT_FALSE(shown(w(), "Check2"));
    EXPECT_FALSE(shown(w(), "Label9"));
    pick(w(), "Combo5", "7");
    EXPECT_EQ(cell(184), 6);

    // Zones 2 and 3 under surround show Label9 and lock source, volume and the secondary frame,
    // leaving only the loudness box editable.
    pick(w(), "Combo3", "2");
    EXPECT_TRUE(shown(w(), "Label9"));
    EXPECT_EQ(find<QLabel>(w(), "Label9")->text(), "Used for surround");
    EXPECT_EQ(text(w(), "Combo4"), "2");
    for (const char* off : {"Combo4", "Combo5", "Combo7", "Label4", "Frame4"}) EXPECT_FALSE(enabled(w(), off)) << off;
    EXPECT_TRUE(enabled(w(), "Check1"));

    pick(w(), "Combo3", "1");
    // Unticking clears 129 but keeps the sources and volumes surround wrote; zone 1's source
    // becomes editable again.
    window->Check2->click();
    EXPECT_EQ(cell(129), 0);
    EXPECT_EQ(cell(134), 1);
    EXPECT_EQ(cell(182), 6);
    EXPECT_TRUE(enabled(w(), "Combo4"));
}

TEST_F(AudioInterfaceSettingsTest, OpeningWithSurroundOnAppliesItAndLeavingEnablesSend)
{
    // With 129 = 1, open() ticks Check2, which applies surround at once: zone 1's source 3 becomes
    // 0 and its volume 9 is copied to zones 2 and 3.
    store.AudioImage.set(129, Cell(1));
    store.AudioImage.set(133, Cell(3));
    store.AudioImage.set(181, Cell(9));
    open();
    EXPECT_EQ(cell(133), 0);
    EXPECT_EQ(cell(134), 1);
    EXPECT_EQ(cell(135), 2);
    EXPECT_EQ(cell(182), 9);
    EXPECT_EQ(cell(183), 9);
    EXPECT_EQ(text(w(), "Combo4"), "1");
    EXPECT_FALSE(enabled(w(), "Combo4"));
    EXPECT_EQ(sendEnabled, 0);
    // Leaving through Command1 hides the window and calls enableSend once; opening did not call
    // it.
    click(w(), "Command1");
    EXPECT_EQ(sendEnabled, 1);
    EXPECT_FALSE(window->isVisible());
}

// Esc and the close box are leaves too: the changes made stay in the image,
// so the send button must come with them.
// Enter in a list takes no button: the window stays open.
TEST_F(AudioInterfaceSettingsTest, EnterInAListDoesNotLeave)
{
    // A zone cell of 4 shows "5" in Combo1; the check at the end shows Enter changed no count.
    store.AudioImage.set(131, Cell(4));
    open();
    // Keys reach the field only once the window is active, and processEvents lets the focus change
    // settle before each key is sent.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w()));
    for (const char* list : {"Combo1", "Combo3"}) {
        QLineEdit* field = combo(w(), list)->lineEdit();
        field->setFocus();
        QApplication::processEvents();
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_TRUE(window->isVisible()) << list;
    }
    EXPECT_EQ(sendEnabled, 0);
    EXPECT_EQ(text(w(), "Combo1"), "5");
}

TEST_F(AudioInterfaceSettingsTest, EscAndTheCloseBoxLeaveAsVerlatenDoes)
{
    open();
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_EQ(sendEnabled, 1);
    EXPECT_FALSE(window->isVisible());
    // open() replaces the window, so the second leave happens on a fresh window and sendEnabled
    // reaches 2.
    open();
    window->close();
    EXPECT_EQ(sendEnabled, 2);
    EXPECT_FALSE(window->isVisible());
}

}  // namespace
