/*
 * Tests the description line (Label16) under the action codes of the detector editor. A click on a
 * code either writes a sentence and restarts the fixture's fake timer at 20000 ms, or shows the
 * kind chooser (Frame10) for a module letter. In that case, an option picked in the chooser
 * describes the code of the earlier click. Firing the timer empties the line. The fixture gives
 * detector 1 a mood as its trigger action and a dimmer code as its end action. Further tests cover
 * French texts, a detector change, and that the chooser overlays the frames without moving them.
 */
#include "editors/alarm/detector_editor_support.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace picker_test;

namespace {

// Detector 1 with a mood on trigger and a module action at the end.
class DetectorDescriptions : public DetectorEditorTest {
protected:
    void SetUp() override
    {
        DetectorEditorTest::SetUp();
        // Cells 149..151 hold detector 1's trigger action and 152..154 its end action, mixing
        // number and text cells.
        setAction(149, {83, 4, "02"});  // S0502
        setAction(152, {66, 1, 50});    // B0250
        choose(1);
    }
    // Copies exactly three cells from first on; callers pass three values.
    void setAction(int first, std::vector<Cell> three)
    {
        for (int i = 0; i < 3; ++i) store.AlarmImage.set(first + i, three[static_cast<std::size_t>(i)]);
    }
    void clickCode(QLabel* code) { QTest::mouseClick(code, Qt::LeftButton); }
    QString sentence() { return window->Label16->text(); }
};

}  // namespace

TEST_F(DetectorDescriptions, AMoodIsDescribedForTwentySeconds)
{
    clickCode(window->Label1);
    EXPECT_EQ(sentence(), "Sfeer 05");
    EXPECT_TRUE(window->Frame10->isHidden());
    // Each description restarts the fake timer once; fire() stands in for its expiry.
    EXPECT_EQ(timer->restarts, 1);
    EXPECT_EQ(timer->interval, 20000);
    timer->fire();
    EXPECT_EQ(sentence(), "");
    EXPECT_FALSE(timer->isActive());
}

TEST_F(DetectorDescriptions, EachDescriptionRestartsTheCount)
{
    clickCode(window->Label1);
    // A second click restarts the count again, so a single fire then empties the line.
    clickCode(window->Label1);
    EXPECT_EQ(timer->restarts, 2);
    EXPECT_TRUE(timer->isActive());
    timer->fire();
    EXPECT_EQ(sentence(), "");
}

TEST_F(DetectorDescriptions, AModuleLetterAsksItsKindEveryTime)
{
    clickCode(window->Label13);
    ASSERT_TRUE(window->Frame10->isVisible());
    EXPECT_EQ(window->Frame10->title(), "Type module?");
    EXPECT_EQ(window->Option4->text(), "Relaismodule");
    EXPECT_EQ(window->Option7->text(), "Lumora module");
    // Showing the chooser starts no count.
    EXPECT_EQ(timer->restarts, 0);

    click(w(), "Option3");  // dimmer
    EXPECT_EQ(sentence(), "Dimmodule 'B':  Uitgang 02 op 50%");
    EXPECT_TRUE(window->Frame10->isHidden());
    EXPECT_EQ(timer->restarts, 1);

    // The kind is asked again with no option preselected, and asking empties the earlier sentence.
    clickCode(window->Label13);  // the kind is not remembered
    EXPECT_TRUE(window->Frame10->isVisible());
    EXPECT_FALSE(window->Option3->isChecked());
    EXPECT_EQ(sentence(), "");
    click(w(), "Option4");  // a relay has no level: no sentence, the count restarts all the same
    EXPECT_EQ(sentence(), "");
    EXPECT_EQ(timer->restarts, 2);
}

TEST_F(DetectorDescriptions, NoActionEmptiesTheLineAndStartsNoTimer)
{
    // The trigger becomes no action; choosing detector 2 and then 1 makes the window reread the
    // cells.
    setAction(149, {42, 42, 42});
    choose(2);
    choose(1);
    clickCode(window->Label13);
    click(w(), "Option3");
    ASSERT_FALSE(sentence().isEmpty());
    clickCode(window->Label1);
    EXPECT_EQ(sentence(), "");
    // The one restart is the option pick's; the no-action click added none.
    EXPECT_EQ(timer->restarts, 1);
    timer->fire();  // the earlier count still ends
    EXPECT_EQ(sentence(), "");
}

TEST_F(DetectorDescriptions, TheChooserStaysWhileAMoodIsDescribed)
{
    clickCode(window->Label13);
    // A mood described while the chooser is open leaves the chooser in place; Command4 closes it
    // without touching the sentence.
    clickCode(window->Label1);
    EXPECT_EQ(sentence(), "Sfeer 05");
    EXPECT_TRUE(window->Frame10->isVisible());
    click(w(), "Command4");
    EXPECT_TRUE(window->Frame10->isHidden());
    EXPECT_EQ(sentence(), "Sfeer 05");
}

TEST_F(DetectorDescriptions, AnotherDetectorEmptiesTheLineButNotTheChooser)
{
    clickCode(window->Label13);
    // Another detector empties the line but keeps the chooser, whose option then describes
    // detector 1's earlier code.
    choose(2);
    EXPECT_TRUE(window->Frame10->isVisible());
    click(w(), "Option3");  // describes the code of the earlier click
    EXPECT_EQ(sentence(), "Dimmodule 'B':  Uitgang 02 op 50%");
}

TEST_F(DetectorDescriptions, FrenchSentences)
{
    // The language is changed after opening, and the new value is honoured by the next click.
    store.settings.LanguageCode = 2;
    clickCode(window->Label1);
    EXPECT_EQ(sentence(), "Contexte 05");
    clickCode(window->Label13);
    EXPECT_EQ(window->Option3->text(), "Module dim");
    EXPECT_EQ(window->Command4->text(), "Quitter");
    click(w(), "Option3");
    EXPECT_EQ(sentence(), "Module dim 'B':  Sortie 02 sur 50%");
}

// The chooser lies in front of the action frames: showing it moves none of
// the window's controls and grows nothing, and no control of the condition
// lies under it.
TEST_F(DetectorDescriptions, TheChooserMovesNothing)
{
    // The short wait lets the layout settle before geometries are taken.
    QTest::qWait(1);
    const QRect trigger = window->Frame3->geometry(), end = window->Frame4->geometry();
    const QSize size = window->size();
    clickCode(window->Label13);
    ASSERT_TRUE(window->Frame10->isVisible());
    QApplication::processEvents();
    EXPECT_EQ(window->Frame3->geometry(), trigger);
    EXPECT_EQ(window->Frame4->geometry(), end);
    EXPECT_EQ(window->size(), size);
    const QRect over = window->Frame10->geometry();
    EXPECT_TRUE(over.intersects(trigger.united(end)));
    EXPECT_LE(over.right(), trigger.right());
    for (QLabel* code : {window->Label1, window->Label13})  // the codes stay free to click
        EXPECT_FALSE(over.contains(code->mapTo(window->Frame20, code->rect().center())));
    for (QWidget* condition : {static_cast<QWidget*>(window->Frame5), static_cast<QWidget*>(window->Frame6),
                               static_cast<QWidget*>(window->Frame7), static_cast<QWidget*>(window->Check1)})
        EXPECT_FALSE(over.intersects(QRect(condition->mapTo(window->Frame20, QPoint(0, 0)), condition->size())))
            << condition->objectName().toStdString();
}
