// The detector editor end to end: an alarm module loaded from the simulated
// module, one detector edited in the running program through the alarm
// panel's "Detectoren", the image sent back.

#include "editors/alarm/DetectorEditor.h"
#include "editors/pickers/picker_support.h"
#include "support/EditAndSendTest.h"

#include <QLabel>

using namespace picker_test;

namespace {

using AlarmEndToEnd = EditAndSendTest;

TEST_F(AlarmEndToEnd, OnlyTheEditedDetectorsCellsChangeOnTheWire)
{
    std::vector<int> image = distinctCells(293);
    ASSERT_TRUE(load(ModuleType::Alarm, image));
    image.push_back(store.AlarmImage.number(293));  // the load ends at cell 292
    form->Command2->setEnabled(false);

    QString title;
    editWith(form->panels->Command4, [&](QWidget* w) {
        auto* window = qobject_cast<DetectorEditor*>(w);
        ASSERT_NE(window, nullptr);
        title = window->windowTitle();
        pick(w, "Combo1", "Detector 3");
        EXPECT_EQ(text(w, "Combo7"), "643");  // the stored delay, as it stands
        click(w, "Check1");                   // no condition
        pick(w, "Combo7", "45");
        click(w, "Check6");  // in service
        QTest::mouseDClick(window->Label1, Qt::LeftButton);
        pick(w, "Combo24", "S");
        pick(w, "Combo26", "12");
        click(w, "Command24");
        EXPECT_EQ(window->Label1->text(), "S1202");
        click(w, "Command1");
    });
    EXPECT_EQ(title, "Alarmmodule KM2584 <adres = C>");
    EXPECT_EQ(form->Combo1->currentText(), "KM2584");
    EXPECT_TRUE(form->Command2->isEnabled());

    // The version cell 148 is not sent.
    const std::vector<std::pair<int, int>> pages{{0, 147}, {149, 293}};
    std::map<int, int> sent = sendAndRead(pages);
    ASSERT_EQ(sent.size(), 293u);
    EXPECT_EQ(differingCells(image, sent, pages),
              (std::vector<int>{126, 138, 161, 162, 163, 231, 232, 233, 234, 235, 283}));
    EXPECT_EQ(sent[126], 45);
    EXPECT_EQ(sent[138], 1);
    EXPECT_EQ((std::vector<int>{sent[161], sent[162], sent[163]}), (std::vector<int>{83, 11, 2}));
    EXPECT_EQ((std::vector<int>{sent[231], sent[232], sent[233], sent[234], sent[235], sent[283]}),
              (std::vector<int>{60, 0, 25, 0, 25, 1}));
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join("|").toStdString();
}

}  // namespace
