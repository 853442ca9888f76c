// The I.R. key editor end to end: an I.R. module loaded from the simulated
// module, a key action set in the running program, the image sent back.

#include "editors/ir/IrKeyEditor.h"
#include "editors/pickers/picker_support.h"
#include "support/EditAndSendTest.h"

#include <QLabel>

using namespace picker_test;

namespace {

using IrEndToEnd = EditAndSendTest;

// Loads a 509-cell I.R. image, sets one action for key 3 in the editor window, and checks that
// only that action's three cells differ when the image is sent and read back.
TEST_F(IrEndToEnd, AKeyActionSetInTheWindowIsAllThatChangesOnTheWire)
{
    const std::vector<int> image = distinctCells(509);
    ASSERT_TRUE(load(ModuleType::Ir, image));
    EXPECT_EQ(form->panels->Command17->text(), "IR instellingen");
    // Disabled first, so the later check shows that the editing enabled it again.
    form->Command2->setEnabled(false);

    QString title, row;
    editSettings([&](QWidget* w) {
        auto* editor = qobject_cast<IrKeyEditor*>(w);
        ASSERT_NE(editor, nullptr);
        title = editor->windowTitle();
        auto* key3 = find<QLabel>(w, "Label5_3");
        // Clicking key 3's label chooses that key. Combo1 index 1 chooses the second IR number,
        // which puts the action in slot 182..184. activated is emitted by hand because
        // setCurrentIndex does not emit it.
        QTest::mouseClick(key3, Qt::LeftButton, {}, key3->rect().center());
        editor->Combo1->setCurrentIndex(1);
        emit editor->Combo1->activated(1);
        pick(w, "Combo8", "B");
        pick(w, "Combo9", "Relaismodule");
        pick(w, "Combo10", "5");
        pick(w, "Combo11", "Aan");
        click(w, "Command2");
        // Label3[1] shows the stored slot as the letter B, number 05 and action 01.
        row = editor->Label3[1]->text();
        click(w, "Command3");
    });
    EXPECT_EQ(title, "I.R. module KM2504 <adres = C>");
    EXPECT_EQ(form->Combo1->currentText(), "KM2504");
    EXPECT_EQ(row, "B0501");
    EXPECT_TRUE(form->Command2->isEnabled());

    const std::vector<std::pair<int, int>> pages{{0, 508}};
    std::map<int, int> sent = sendAndRead(pages);
    ASSERT_EQ(sent.size(), 509u);
    // Only the slot's cells differ: B as 66, number "5" as its list position 4, and "Aan" as its
    // position 1.
    EXPECT_EQ(differingCells(image, sent, pages), (std::vector<int>{182, 183, 184}));
    EXPECT_EQ(sent[182], 66);
    EXPECT_EQ(sent[183], 4);
    EXPECT_EQ(sent[184], 1);
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join("|").toStdString();
}

}  // namespace
