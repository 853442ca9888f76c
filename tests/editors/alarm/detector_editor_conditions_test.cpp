#include "editors/alarm/detector_editor_support.h"

#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

using namespace picker_test;

namespace {

using Record = std::vector<int>;

class DetectorConditions : public DetectorEditorTest {
protected:
    // Detector 3 with light 12, period 1 (8, 17), no period 2, AND.
    void SetUp() override
    {
        DetectorEditorTest::SetUp();
        condition(2, {12, 8, 17, 0, 25, 1});
        choose(3);
    }
    Record record() const { return conditionOf(2); }
    const Cell& cell(int i) const { return store.AlarmImage.at(i); }
};

}  // namespace

TEST_F(DetectorConditions, NoConditionWritesTheNoConditionRecordBothWays)
{
    click(w(), "Check1");
    EXPECT_EQ(record(), (Record{60, 0, 25, 0, 25, 1}));
    for (const char* name : {"Combo2", "Combo3", "Combo4", "Combo5", "Combo6"}) {
        EXPECT_EQ(text(w(), name), "") << name;
        EXPECT_FALSE(usable(name)) << name;
    }
    for (const char* name : {"Check2", "Check3", "Check7", "Option1", "Option2", "Frame5", "Frame6", "Label4"})
        EXPECT_FALSE(usable(name)) << name;
    EXPECT_TRUE(usable("Check1"));

    condition(2, {12, 8, 17, 0, 25, 0});  // as if picked meanwhile
    click(w(), "Check1");
    EXPECT_EQ(record(), (Record{60, 0, 25, 0, 25, 1}));
    for (const char* name :
         {"Combo2", "Combo3", "Combo4", "Combo5", "Combo6", "Check2", "Check3", "Check7", "Option1", "Option2"})
        EXPECT_TRUE(usable(name)) << name;
    EXPECT_FALSE(ticked("Check2") || ticked("Check3") || ticked("Check7"));
    EXPECT_FALSE(ticked("Option1") || ticked("Option2"));
}

TEST_F(DetectorConditions, PeriodOneFromAndTo)
{
    click(w(), "Check3");  // no time
    EXPECT_EQ(record(), (Record{12, 0, 25, 0, 25, 1}));
    click(w(), "Check3");  // time again: empty lists, nothing written
    EXPECT_EQ(text(w(), "Combo3"), "");
    EXPECT_TRUE(usable("Combo3"));
    EXPECT_TRUE(ticked("Check7"));  // period 2 stays off until its own box is cleared

    pick(w(), "Combo3", "8");
    EXPECT_EQ(record(), (Record{12, 8, 24, 0, 25, 1}));
    EXPECT_EQ(text(w(), "Combo4"), "");
    EXPECT_TRUE(cell(232).isText());  // a pick is stored as the item's text

    pick(w(), "Combo4", "6");  // not after 8
    EXPECT_EQ(record(), (Record{12, 8, 24, 0, 25, 1}));
    EXPECT_EQ(text(w(), "Combo4"), "");

    pick(w(), "Combo4", "17");
    EXPECT_EQ(record(), (Record{12, 8, 17, 0, 25, 1}));

    programText(window->Combo3, "");
    pick(w(), "Combo4", "20");  // no From hour: dropped
    EXPECT_EQ(text(w(), "Combo4"), "");
    EXPECT_EQ(record(), (Record{12, 8, 17, 0, 25, 1}));
}

TEST_F(DetectorConditions, AFromHourAtOrAfterTheToHourTakesTheTimeAway)
{
    for (const char* from : {"20", "17"}) {
        condition(2, {12, 8, 17, 5, 6, 0});
        choose(1);
        choose(3);
        ASSERT_TRUE(ticked("Option2"));
        pick(w(), "Combo3", from);
        EXPECT_EQ(record(), (Record{12, 0, 25, 0, 25, 1})) << from;
        EXPECT_EQ(text(w(), "Combo3"), "");
        EXPECT_EQ(text(w(), "Combo4"), "");
        EXPECT_TRUE(ticked("Check3") && ticked("Check7"));
        EXPECT_TRUE(ticked("Option1"));
        EXPECT_FALSE(usable("Option1") || usable("Option2") || usable("Combo3") || usable("Combo6"));
    }
}

TEST_F(DetectorConditions, PeriodTwoClearsAlone)
{
    condition(2, {12, 8, 17, 0, 25, 0});
    choose(1);
    choose(3);
    click(w(), "Check7");
    pick(w(), "Combo5", "18");
    pick(w(), "Combo6", "10");  // refused: 24 is kept
    EXPECT_EQ(record(), (Record{12, 8, 17, 18, 24, 0}));
    pick(w(), "Combo6", "22");
    pick(w(), "Combo5", "23");  // after its To hour: period 2 goes
    EXPECT_EQ(record(), (Record{12, 8, 17, 0, 25, 1}));
    EXPECT_TRUE(ticked("Check7"));
    EXPECT_FALSE(ticked("Check3"));
    EXPECT_TRUE(ticked("Option1"));
    EXPECT_TRUE(usable("Option1"));
}

TEST_F(DetectorConditions, APeriodTwoBoxStaysTickedWithoutTime)
{
    click(w(), "Check3");
    click(w(), "Check7");
    EXPECT_TRUE(ticked("Check7"));
    EXPECT_FALSE(usable("Combo5"));
}

TEST_F(DetectorConditions, NoLightChoosesAndAndWithdrawsTheChoice)
{
    click(w(), "Option2");
    EXPECT_EQ(cell(283), 0);
    click(w(), "Check2");
    EXPECT_EQ(record(), (Record{60, 8, 17, 0, 25, 1}));
    EXPECT_TRUE(ticked("Option1"));
    EXPECT_FALSE(usable("Option1") || usable("Option2") || usable("Combo2"));
    EXPECT_EQ(text(w(), "Combo2"), "12");  // the list keeps its text

    click(w(), "Check2");
    EXPECT_TRUE(usable("Option1") && usable("Option2") && usable("Combo2"));
    EXPECT_TRUE(ticked("Option1"));
    EXPECT_EQ(record(), (Record{60, 8, 17, 0, 25, 1}));
    programText(window->Combo2, "");
    type(w(), "Combo2", "7");
    EXPECT_EQ(text(w(), "Combo2"), "60");  // typing shows the stored value
    pick(w(), "Combo2", "33");
    EXPECT_EQ(record(), (Record{33, 8, 17, 0, 25, 1}));
    click(w(), "Option2");
    EXPECT_EQ(cell(283), 0);
    click(w(), "Option1");
    EXPECT_EQ(cell(283), 1);
}

// A To list that shows 25 (typing shows the stored none value) is no hour:
// a From pick then stores the period up to 24, never 8 to 25.
TEST_F(DetectorConditions, ToListShowingNoHourCountsAsEmpty)
{
    click(w(), "Check3");
    click(w(), "Check3");
    type(w(), "Combo4", "x");
    ASSERT_EQ(text(w(), "Combo4"), "25");
    pick(w(), "Combo3", "8");
    EXPECT_EQ(record(), (Record{12, 8, 24, 0, 25, 1}));
    EXPECT_EQ(text(w(), "Combo4"), "");
}

TEST_F(DetectorConditions, TypingNeverChangesAValue)
{
    const Table before = store.AlarmImage;
    struct Case {
        const char* list;
        const char* typed;
        const char* shown;
    } cases[] = {{"Combo2", "5", "12"}, {"Combo3", "x", "8"}, {"Combo4", "1", "17"}, {"Combo7", "7", "0"}};
    for (const Case& c : cases) {
        combo(w(), c.list)->setEnabled(true);
        type(w(), c.list, c.typed);
        EXPECT_EQ(text(w(), c.list), c.shown) << c.list;
    }
    for (int i = 0; i < before.size(); ++i) EXPECT_TRUE(store.AlarmImage.at(i).sameStoredForm(before.at(i))) << i;
}

// Leaving a list (the focus goes elsewhere, or Enter) is no pick, also
// when the text it shows is one of its entries: the text the window showed
// (a stored value, or the value typing put back) is not stored again.
TEST_F(DetectorConditions, LeavingAListIsNoPick)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(w()));
    auto leave = [this](const char* from, const char* to) {
        combo(w(), from)->lineEdit()->setFocus();
        QApplication::processEvents();
        combo(w(), to)->lineEdit()->setFocus();
        QApplication::processEvents();
    };

    // A file whose period 1 ends before it starts is shown as it is;
    // stepping through its lists changes nothing.
    condition(2, {12, 8, 5, 0, 25, 1});
    choose(3);
    const Table before = store.AlarmImage;
    leave("Combo3", "Combo4");
    leave("Combo4", "Combo2");
    leave("Combo2", "Combo3");
    EXPECT_FALSE(ticked("Check3"));
    EXPECT_EQ(text(w(), "Combo3"), "8");
    EXPECT_EQ(text(w(), "Combo4"), "5");
    for (int i = 0; i < before.size(); ++i) EXPECT_TRUE(store.AlarmImage.at(i).sameStoredForm(before.at(i))) << i;

    // No time yet: typing into the From list shows the stored 0, and
    // leaving it stores no period 0 to 24.
    condition(2, {12, 0, 25, 0, 25, 1});
    choose(3);
    click(w(), "Check3");
    ASSERT_FALSE(ticked("Check3"));
    type(w(), "Combo3", "8");
    EXPECT_EQ(text(w(), "Combo3"), "0");
    QTest::keyClick(combo(w(), "Combo3")->lineEdit(), Qt::Key_Return);
    leave("Combo3", "Combo2");
    EXPECT_EQ(record(), (Record{12, 0, 25, 0, 25, 1}));
    EXPECT_EQ(text(w(), "Combo4"), "");
}

TEST_F(DetectorConditions, OtherDetectorsCellsStayAsTheyWere)
{
    const Table before = store.AlarmImage;
    click(w(), "Check1");
    click(w(), "Check1");
    pick(w(), "Combo2", "50");
    pick(w(), "Combo3", "0");
    pick(w(), "Combo4", "24");
    pick(w(), "Combo5", "1");
    click(w(), "Check5");
    pick(w(), "Combo7", "120");
    click(w(), "Check6");
    const auto mine = DetectorSettings::conditionCells(2);
    for (int i = 0; i < before.size(); ++i) {
        const bool ofDetector3 = i == 126 || i == 138 || (i >= mine.light && i <= mine.to[1]) || i == mine.combination;
        if (!ofDetector3) {
            EXPECT_TRUE(store.AlarmImage.at(i).sameStoredForm(before.at(i))) << "cell " << i;
        }
    }
    EXPECT_EQ(record(), (Record{50, 0, 24, 1, 24, 1}));
    EXPECT_EQ(cell(126), 120);
    EXPECT_EQ(cell(138), 0);
}
