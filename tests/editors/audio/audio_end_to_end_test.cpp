// The audio settings window end to end: an audio interface loaded from the
// simulated module, its settings edited in the running program, the image
// sent back.

#include "editors/audio/AudioInterfaceSettings.h"
#include "editors/pickers/picker_support.h"
#include "support/EditAndSendTest.h"

using namespace picker_test;

namespace {

using AudioEndToEnd = EditAndSendTest;

TEST_F(AudioEndToEnd, TheEditedSettingsAreAllThatChangesOnTheWire)
{
    std::vector<int> image = distinctCells(213);
    image[129] = 0;   // surround off
    image[130] = 42;  // sources not set
    image[131] = 3;   // four zones
    ASSERT_TRUE(load(ModuleType::Audio, image));
    EXPECT_EQ(form->panels->Command17->text(), "Audio instellingen");
    form->Command2->setEnabled(false);

    QString title;
    editSettings([&](QWidget* w) {
        auto* window = qobject_cast<AudioInterfaceSettings*>(w);
        ASSERT_NE(window, nullptr);
        title = window->windowTitle();
        EXPECT_EQ(text(w, "Combo1"), "4");
        EXPECT_EQ(text(w, "Combo2"), "#");
        pick(w, "Combo2", "2");
        pick(w, "Combo6", "10");
        pick(w, "Combo3", "1");
        pick(w, "Combo5", "7");
        click(w, "Command1");
    });
    EXPECT_EQ(title, "Audio interface KM2494 <adres = C>");
    EXPECT_EQ(form->Combo1->currentText(), "KM2494");
    EXPECT_TRUE(form->Command2->isEnabled());

    // The version cell 123 is not sent.
    const std::vector<std::pair<int, int>> pages{{0, 122}, {124, 180}, {181, 196}, {197, 212}};
    std::map<int, int> sent = sendAndRead(pages);
    ASSERT_EQ(sent.size(), 212u);
    // Zone 1's loudness: the box followed the cell (not 1: unticked, no change).
    EXPECT_EQ(differingCells(image, sent, pages), (std::vector<int>{130, 166, 181}));
    EXPECT_EQ(sent[130], 1);
    EXPECT_EQ(sent[166], 9);
    EXPECT_EQ(sent[181], 6);
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join("|").toStdString();
}

}  // namespace
