#include "editors/pickers/PickList.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A window whose lists are members, as the editor windows hold them.
struct Window : QDialog {
    Window()
    {
        auto* layout = new QVBoxLayout(this);
        first = std::make_unique<PickList>(this, "Combo1");
        second = std::make_unique<PickList>(this, "Combo2");
        layout->addWidget(first->box());
        layout->addWidget(second->box());
        first->fill({"1", "2", "3"});
        second->fill({"1", "2", "3"});
        first->onPick = [this] { ++picks; };
        first->onTextChange = [this] { ++changes; };
    }
    std::unique_ptr<PickList> first, second;
    int picks = 0;
    int changes = 0;
};

// A text that the program set and that matches an entry is not picked when
// the focus leaves the box, nor when its window closes.
TEST(PickList, LeavingTheBoxIsNoPick)
{
    auto w = std::make_unique<Window>();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    w->first->setText("2");
    EXPECT_EQ(w->changes, 1);
    w->first->box()->lineEdit()->setFocus();
    w->second->box()->lineEdit()->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(w->picks, 0);
    EXPECT_EQ(w->first->position(), -1);

    // The user's pick still counts.
    w->first->box()->setCurrentIndex(2);
    emit w->first->box()->activated(2);
    EXPECT_EQ(w->picks, 1);

    w->first->setText("3");
    w->first->box()->lineEdit()->setFocus();
    QApplication::processEvents();
    w.reset();  // closes with the focus in the box: nothing runs
}

}  // namespace
