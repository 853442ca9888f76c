/*
 * Tests the weekday name editor against a ModuleStore whose WeekdayNameImage holds seven
 * three-character names in 21 cells, day d at cells 3d to 3d+2. The fixture opens the editor with
 * a language code and a host whose two callbacks count how often the block buttons are given back
 * and how often sending is enabled. prepareHeldBlock fills the boxes from the held cells.
 * prepareBlockRead instead waits for finishWeekdayLoad or showReadFailed. Command1 closes the
 * window and writes the boxes back into the image, except after a failed read.
 */
#include "editors/display/WeekdayNameEditor.h"
#include "link/image/ModuleStore.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class WeekdayNameEditorTest : public ::testing::Test {
protected:
    // The language code is set in the store before the editor is built; the host's two callbacks
    // only count their calls.
    std::unique_ptr<WeekdayNameEditor> open(int language = 1)
    {
        store.settings.LanguageCode = language;
        DisplayEditorHost host;
        host.enableBlockButtons = [this] { ++blockButtonsGiven; };
        host.enableSend = [this] { ++sendEnabled; };
        auto w = std::make_unique<WeekdayNameEditor>(store, host);
        w->show();
        return w;
    }

    // Copies exactly 21 characters into cells 0..20, so names must hold at least that many.
    void putNames(const char* names)
    {
        for (int c = 0; c < 21; ++c) store.WeekdayNameImage.set(c, static_cast<unsigned char>(names[c]));
    }

    ModuleStore store;
    int blockButtonsGiven = 0;
    int sendEnabled = 0;
};

TEST_F(WeekdayNameEditorTest, OpensOnTheNamesHeldAndStoresThemBack)
{
    putNames("ZONMAADINWOEDONVRIZAT");
    for (int language : {1, 2}) {
        // Reset for each language so that the check below sees only this open's fill.
        store.changed.WeekdayNamesChanged = 0;
        auto w = open(language);
        w->prepareHeldBlock();
        EXPECT_EQ(w->objectName(), "Form7");
        EXPECT_EQ(w->dayLabels[0]->text(), language == 1 ? "Zondag" : "Dimanche");
        EXPECT_EQ(w->dayLabels[6]->text(), language == 1 ? "Zaterdag" : "Samedi");
        EXPECT_EQ(w->nameBoxes[0]->text(), "ZON");
        EXPECT_EQ(w->nameBoxes[6]->text(), "ZAT");
        EXPECT_EQ(store.changed.WeekdayNamesChanged, 1) << "filling the boxes marks the names changed";
        // Escape does not close the window.
        QTest::keyClick(w.get(), Qt::Key_Escape);
        EXPECT_TRUE(w->isVisible());
    }
    auto w = open();
    w->prepareHeldBlock();
    w->nameBoxes[0]->clear();
    QTest::keyClicks(w->nameBoxes[0], "Zondag");
    // Typing is capped at three characters per box.
    EXPECT_EQ(w->nameBoxes[0]->text(), "Zon") << "three typed characters at most";
    w->nameBoxes[0]->setText("Zo");
    w->nameBoxes[1]->clear();
    w->nameBoxes[6]->setText("Zat");
    // Command1 writes each box into its three cells, padded with 32. "Zo" gives 90, 111, 32; the
    // emptied box gives 32, 32, 32; untouched boxes keep their held names. It then hides the
    // window and calls each host callback once.
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());
    const int expected[21] = {90,  111, 32,  32,  32,  32,  'D', 'I', 'N', 'W', 'O',
                              'E', 'D', 'O', 'N', 'V', 'R', 'I', 90,  97,  116};
    for (int c = 0; c < 21; ++c) EXPECT_EQ(store.WeekdayNameImage.number(c), expected[c]) << c;
    EXPECT_EQ(blockButtonsGiven, 1);
    EXPECT_EQ(sendEnabled, 1);
}

TEST_F(WeekdayNameEditorTest, TypingMarksTheNamesChanged)
{
    auto w = open();
    w->prepareHeldBlock();  // all cells empty: the boxes stay empty
    EXPECT_EQ(store.changed.WeekdayNamesChanged, 0);
    // Typing marks the names changed. Box 2 starts at cell 3*2 = 6, so "di" lands at cells 6 and
    // 7.
    QTest::keyClicks(w->nameBoxes[2], "di");
    EXPECT_EQ(store.changed.WeekdayNamesChanged, 1);
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_EQ(store.WeekdayNameImage.number(6), 'd');
    EXPECT_EQ(store.WeekdayNameImage.number(0), 32) << "empty boxes store blanks";
}

TEST_F(WeekdayNameEditorTest, ReadFinishedOrFailed)
{
    auto w = open();
    // While a block read is pending, the boxes are disabled and Command1 is hidden until
    // finishWeekdayLoad fills the boxes.
    w->prepareBlockRead();
    EXPECT_TRUE(w->waitingForBlock());
    EXPECT_FALSE(w->Command1->isVisible());
    EXPECT_FALSE(w->nameBoxes[3]->isEnabled());
    w->finishWeekdayLoad({"ZON", "MAA", "DIN", "WOE", "DON", "VRI", "ZAT"});
    EXPECT_FALSE(w->waitingForBlock());
    EXPECT_TRUE(w->Command1->isVisible());
    EXPECT_TRUE(w->nameBoxes[3]->isEnabled());
    EXPECT_EQ(w->nameBoxes[3]->text(), "WOE");

    putNames("ZONMAADINWOEDONVRIZAT");
    auto failed = open(2);
    failed->prepareBlockRead();
    // After a failed read, Command1 shows again with the French text "Quitter", along with the
    // failure notice.
    failed->showReadFailed();
    EXPECT_TRUE(failed->Command1->isVisible());
    EXPECT_EQ(failed->Command1->text(), "Quitter");
    EXPECT_TRUE(failed->ReadFailedNotice->isVisible());
    // Closing now leaves the held names as they were and gives back the block buttons without
    // enabling sending. The count of 1 is this editor's alone, because the first editor was never
    // closed.
    QTest::mouseClick(failed->Command1, Qt::LeftButton);
    EXPECT_FALSE(failed->isVisible());
    EXPECT_EQ(store.WeekdayNameImage.number(0), 'Z') << "a failed read stores nothing";
    EXPECT_EQ(blockButtonsGiven, 1);
    EXPECT_EQ(sendEnabled, 0);
}

// The leave button appears when the names have come; the window does not
// grow under it.
TEST_F(WeekdayNameEditorTest, TheWindowKeepsItsSizeWhenTheNamesArrive)
{
    // An empty host is enough here, because the window is never closed through Command1.
    WeekdayNameEditor w(store, DisplayEditorHost{});
    w.prepareBlockRead();
    w.show();
    QApplication::processEvents();
    // The size is taken after pending events are processed, once the window has its loading
    // layout.
    const QSize loading = w.size();
    w.finishWeekdayLoad({"ZON", "MAA", "DIN", "WOE", "DON", "VRI", "ZAT"});
    QApplication::processEvents();
    EXPECT_TRUE(w.Command1->isVisible());
    EXPECT_EQ(w.size(), loading);
}

}  // namespace
