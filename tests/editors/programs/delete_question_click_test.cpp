// The delete question of the time and light program windows answers the
// mouse: "Ja" and "Nee" are clicked as a user clicks them, through the
// window, where Qt looks for the widget under the pointer (a click handed to
// the button itself would reach it even under another widget).

#include "ProgramWindowFixture.h"

#include <QWindow>

using programs::ProgramKind;

namespace {

struct DeleteCase {
    ProgramKind kind;
    int lang;
    bool yes;
};

void PrintTo(const DeleteCase& c, std::ostream* os)
{
    *os << (c.kind == ProgramKind::Time ? "time" : "light") << (c.lang == 1 ? " nl " : " fr ")
        << (c.yes ? "yes" : "no");
}

class DeleteQuestionClick : public ProgramWindowFixture, public ::testing::WithParamInterface<DeleteCase> {
protected:
    bool time() const { return GetParam().kind == ProgramKind::Time; }
    Table& table() { return time() ? store.TimeProgramTable : store.LightProgramTable; }

    // Entries 0..2 in use: relay actions of A on outputs 1..3.
    void fillThreeEntries()
    {
        for (int e = 0; e < 3; ++e) {
            const std::vector<Cell> cells = time() ? std::vector<Cell>{Cell(7), Cell(0),  Cell(9), Cell(0), Cell(0),
                                                                       Cell(0), Cell(65), Cell(e), Cell(1)}
                                                   : std::vector<Cell>{Cell(0), Cell(10), Cell(65), Cell(e), Cell(1)};
            for (std::size_t k = 0; k < cells.size(); ++k) table().set(e * int(cells.size()) + int(k), cells[k]);
        }
    }

    // A click at the middle of the button, sent to the window.
    void clickThroughWindow(QPushButton* button)
    {
        ASSERT_TRUE(button->isVisible());
        const QPoint at = button->mapTo(window.get(), button->rect().center());
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    }
};

}  // namespace

TEST_P(DeleteQuestionClick, IsAnsweredByTheMouse)
{
    const DeleteCase& c = GetParam();
    store.settings.LanguageCode = c.lang;
    fillThreeEntries();
    open(c.kind);
    doubleClick(2, 1);
    ASSERT_TRUE(window->DeleteFrame->isVisible());
    EXPECT_EQ(window->DeleteQuestion->text(), c.lang == 1 ? "Programmatie wissen?" : "Effacer la programmation?");
    EXPECT_EQ(window->DeleteYes->text(), c.lang == 1 ? "Ja" : "Oui");
    EXPECT_EQ(window->DeleteNo->text(), c.lang == 1 ? "Nee" : "Non");

    clickThroughWindow(c.yes ? window->DeleteYes : window->DeleteNo);

    EXPECT_FALSE(window->DeleteFrame->isVisible()) << "the question is answered";
    const int perEntry = time() ? 9 : 5;
    if (c.yes) {
        // Entry 1 is gone, entry 2 moved up, and the list is packed.
        EXPECT_EQ(window->cellText(1, 1), "A0101");
        EXPECT_EQ(window->cellText(2, 1), "A0301");
        EXPECT_EQ(window->cellText(3, 1), "");
        EXPECT_EQ(table().number(perEntry + perEntry - 2), 2);
        EXPECT_EQ(table().number(2 * perEntry + perEntry - 3), 42);
        EXPECT_EQ(window->FreeCount->text(), time() ? "108" : "198");
        EXPECT_EQ(sendEnabled, 1);
        EXPECT_EQ(time() ? store.changed.TimeProgramsChanged : store.changed.LightProgramsChanged, 1);
    } else {
        EXPECT_EQ(window->cellText(2, 1), "A0201");
        EXPECT_EQ(window->cellText(3, 1), "A0301");
        EXPECT_EQ(sendEnabled, 0);
    }
    EXPECT_FALSE(window->Entry->isOpen()) << "no entry frame came with the answer";
}

INSTANTIATE_TEST_SUITE_P(
    BothWindows, DeleteQuestionClick,
    ::testing::Values(DeleteCase{ProgramKind::Time, 1, true}, DeleteCase{ProgramKind::Time, 2, false},
                      DeleteCase{ProgramKind::Time, 2, true}, DeleteCase{ProgramKind::Time, 1, false},
                      DeleteCase{ProgramKind::Light, 1, true}, DeleteCase{ProgramKind::Light, 2, false},
                      DeleteCase{ProgramKind::Light, 2, true}, DeleteCase{ProgramKind::Light, 1, false}));
