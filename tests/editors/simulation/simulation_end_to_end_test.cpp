// The simulation window end to end: a simulation module loaded from the
// simulated module, its settings, condition and participating actions
// edited in the running program, the image sent back.

#include "editors/simulation/SimulationEditor.h"
#include "editors/pickers/picker_support.h"
#include "support/EditAndSendTest.h"

#include <QSlider>

using namespace picker_test;

namespace {

using SimulationEndToEnd = EditAndSendTest;

TEST_F(SimulationEndToEnd, TheEditedCellsAreAllThatChangesOnTheWire)
{
    // Every cell starts distinct, so any cell the editor changes shows up as a difference against
    // this image.
    std::vector<int> image = distinctCells(185);
    const int cond[] = {20, 8, 17, 0, 25, 0};
    // The six condition cells are 125 to 130; cell 127 holds 17, which Combo4 shows and the user
    // changes to 20.
    for (int i = 0; i < 6; ++i) image[static_cast<std::size_t>(125 + i)] = cond[i];
    image[123] = 1;
    // Cell 132 starts at 2; setting Slider1 to 3 makes it go out as 3.
    image[132] = 2;
    // There are 25 participating-action pairs at 135+2s and 136+2s. The first three hold letters
    // 65+s and indexes s, the rest 42; s=2 gives cells 139 and 140 holding 67 and 2, shown as
    // "C03".
    for (int s = 0; s < 25; ++s) {
        image[static_cast<std::size_t>(135 + 2 * s)] = s < 3 ? 65 + s : 42;
        image[static_cast<std::size_t>(136 + 2 * s)] = s < 3 ? s : 42;
    }
    ASSERT_TRUE(load(ModuleType::Simulation, image));
    EXPECT_EQ(form->panels->Command17->text(), "Simulatie instellingen");
    // Command2 is disabled here so that the later check proves the editor enabled it again.
    form->Command2->setEnabled(false);

    QString title;
    editSettings([&](QWidget* w) {
        auto* window = qobject_cast<SimulationEditor*>(w);
        ASSERT_NE(window, nullptr);
        title = window->windowTitle();
        EXPECT_EQ(text(w, "Combo4"), "17");
        EXPECT_EQ(window->gridText(0, 2), "C03");
        window->Slider1->setValue(3);
        pick(w, "Combo4", "20");
        window->EditParticipatingAction(1, 0);
        pick(w, "Combo7", "D");
        pick(w, "Combo8", "Relaismodule");
        click(w, "Check6");
        click(w, "Command2");
        // The new action lands in the fourth pair, cells 141 and 142, holding 68 ("D") and 1,
        // shown as "D02".
        EXPECT_EQ(window->gridText(0, 3), "D02");
        click(w, "Command1");
    });
    EXPECT_EQ(title, "Simulatiemodule KM2524 <adres = C>");
    EXPECT_EQ(form->Combo1->currentText(), "KM2524");
    EXPECT_TRUE(form->Command2->isEnabled());

    // The version cell 124 is not sent.
    const std::vector<std::pair<int, int>> pages{{0, 123}, {125, 184}};
    std::map<int, int> sent = sendAndRead(pages);
    // The pages cover 124 cells (0 to 123) plus 60 cells (125 to 184), which makes 184.
    ASSERT_EQ(sent.size(), 184u);
    EXPECT_EQ(differingCells(image, sent, pages), (std::vector<int>{127, 132, 141, 142}));
    EXPECT_EQ(sent[127], 20);
    EXPECT_EQ(sent[132], 3);
    EXPECT_EQ(sent[141], 68);
    EXPECT_EQ(sent[142], 1);
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join("|").toStdString();
}

}  // namespace
