// The temperature pickers read as lines: each mode's option with its caption
// first, then the lists the mode takes, the temperatures in one column and
// the rooms in the next; the captions keep their blanks as text but do not
// show them.

#include "editors/pickers/ActionPicker.h"

#include "editors/pickers/PickerLists.h"
#include "editors/pickers/picker_support.h"
#include "link/image/ModuleStore.h"
#include "link/image/ModuleType.h"
#include "support/HitCheck.h"

#include <QApplication>
#include <vector>

using namespace picker_test;

namespace {

struct Row {
    int option;
    std::vector<int> lists;  // temperature lists the mode takes, left to right
};

// Lists 0 and 3 hold temperatures, 1 and 2 rooms.
const Row kRows[] = {{0, {0, 1}}, {1, {2}}, {2, {3}}, {3, {}}};

class TemperatureRows : public ::testing::TestWithParam<int> {};

QRect inPicker(QWidget* w, ActionPicker& p) { return QRect(w->mapTo(&p, QPoint(0, 0)), w->size()); }

}  // namespace

TEST_P(TemperatureRows, OptionAndCaptionFirstThenTheListsAligned)
{
    const int language = GetParam();
    ModuleStore store;
    store.settings.LanguageCode = language;
    store.ModuleTypeCode = ModuleType::Relay;
    ActionPicker picker(store, ActionPickerOptions::form8First());
    picker.setLoadCaptions();
    picker.fillLetterAndTypeLists();
    picker.letterList().setEnabled(true);
    picker.show();
    pick(&picker, "Combo4", "D");
    pick(&picker, "Combo5", PickerLists::kindText(TargetKind::Temperature, language, false));
    QApplication::processEvents();

    const QStringList captions = PickerLists::temperatureCaptions(language);
    for (const Row& row : kRows) {
        QRadioButton* option = picker.temperatureOption(row.option);
        ASSERT_TRUE(option->isVisible());
        // The program's text, blanks and all; measured as drawn, without them.
        EXPECT_EQ(option->text(), captions[row.option]);
        QRadioButton plain(captions[row.option].trimmed());
        plain.setFont(option->font());
        EXPECT_EQ(option->sizeHint().width(), plain.sizeHint().width()) << row.option;

        const QRect o = inPicker(option, picker);
        int left = o.right();
        for (int i : row.lists) {
            const QRect l = inPicker(picker.temperatureList(i).box(), picker);
            EXPECT_GT(l.left(), left) << "list " << i << " of option " << row.option;
            EXPECT_TRUE(l.top() <= o.center().y() && o.center().y() <= l.bottom())
                << "list " << i << " on the line of option " << row.option;
            left = l.right();
        }
    }
    // The temperatures stand in one column, the rooms in the next.
    auto x = [&](int i) { return inPicker(picker.temperatureList(i).box(), picker).left(); };
    EXPECT_EQ(x(0), x(3));
    EXPECT_EQ(x(1), x(2));
    EXPECT_GT(x(1), x(0));
    EXPECT_TRUE(hitcheck::unreachableControls(&picker).isEmpty())
        << hitcheck::unreachableControls(&picker).join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, TemperatureRows, ::testing::Values(1, 2));
