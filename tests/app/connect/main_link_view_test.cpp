/*
 * Tests MainLinkView on a real MainWindow with no line attached. The fixture builds the window on
 * a ModuleStore and a recording process starter, captures message boxes, and wraps the window in
 * the view. The tests check four things: the progress bar stops at its maximum, menus and the kind
 * list are enabled separately, texts reach lists and labels, and editors and messages appear only
 * after the current handling.
 */
#include "app/MainWindow.h"
#include "app/connect/MainLinkView.h"
#include "app/panels/ModulePanels.h"
#include "link/image/ModuleStore.h"
#include "platform/MessageBox.h"
#include "platform/ProcessStarter.h"
#include "support/TestInstallFolder.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {
// Members are built in declaration order, so the window gets a constructed store and process
// starter, and the view gets a constructed window.
struct ViewFixture : ::testing::Test {
    TestInstallFolder install;
    ModuleStore store;
    RecordingProcessStarter process;
    MessageCapture messages;
    MainWindow form{store, process};
    MainLinkView view{form};
};
}  // namespace

TEST_F(ViewFixture, ProgressStopsAtItsMaximum)
{
    form.ProgressBar1->setMaximum(2);
    form.ProgressBar1->setValue(0);
    // Five steps against a maximum of 2 leave the value at 2 rather than going past it.
    for (int i = 0; i < 5; ++i) view.stepProgress();
    EXPECT_EQ(form.ProgressBar1->value(), 2);
}

TEST_F(ViewFixture, MenusLeaveTheKindListAlone)
{
    form.enableMenus(false);
    view.setMenusEnabled(true);
    EXPECT_TRUE(form.bestand->isEnabled());
    EXPECT_FALSE(form.Combo1->isEnabled());
    view.setControlEnabled(MainControl::Combo1, true);
    EXPECT_TRUE(form.Combo1->isEnabled());
}

TEST_F(ViewFixture, TextsOfListsAndLabels)
{
    view.setControlText(MainControl::Combo2, "C");
    EXPECT_EQ(form.panels->Combo2->currentText(), "C");
    // Setting a list's text selects the matching item, here the one at index 2, rather than only
    // editing the shown text.
    EXPECT_EQ(form.panels->Combo2->currentIndex(), 2);
    view.setControlText(MainControl::Label5, "Versie: 8.0");
    EXPECT_EQ(view.controlText(MainControl::Label5), "Versie: 8.0");
    view.setControlText(MainControl::Combo36, "5");
    EXPECT_EQ(view.controlText(MainControl::Combo36), "5");
    view.setControlVisible(MainControl::Command38, true);
    view.setControlEnabled(MainControl::Frame1, false);
    EXPECT_FALSE(form.Frame1->isEnabled());
}

TEST_F(ViewFixture, WindowsOpenAfterTheLine)
{
    int moods = 0;
    view.moodEditorHook = [&](const MoodEditorFill& fill) {
        ++moods;
        EXPECT_EQ(fill.freeText, "281");
    };
    MoodEditorFill fill;
    fill.freeText = "281";
    view.openMoodEditor(fill);
    view.showMessage("Bericht");
    // Both the hook and the message are deferred past the calls that asked for them, so neither
    // has happened yet; waitUntil then allows up to 1000 ms for both.
    EXPECT_EQ(moods, 0);
    EXPECT_TRUE(messages.texts.isEmpty());
    ASSERT_TRUE(waitUntil([&] { return moods == 1 && messages.texts.size() == 1; }, 1000));
    EXPECT_EQ(messages.texts[0], "Bericht");
    // Without a hook nothing opens and nothing fails.
    view.openTimeProgramEditor({});
    view.openLightProgramEditor({});
    view.showInstallationGrid({});
}
