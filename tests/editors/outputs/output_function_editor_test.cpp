/*
 * Widget tests of the output function editor and of the launcher that opens it by module kind. The
 * fixture sets the module type and language, fills the 164 image cells with 0 and builds the
 * editor with a callback that counts send enablings. It then prepares the output function view or
 * the start level view. Tests drive the lists and buttons by object name through the picker_test
 * helpers and read back the two grids, captions and image cells. The launcher test reads the modal
 * window from a zero-delay timer while OpenOutputFunctionEditor blocks.
 */
#include "editors/outputs/OutputEditorLaunch.h"
#include "editors/outputs/OutputFunctionEditor.h"

#include "editors/pickers/picker_support.h"
#include "link/image/ModuleStore.h"

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

using namespace picker_test;

namespace {

class OutputFunctionEditorTest : public ::testing::Test {
protected:
    // Must run before root, grid2 or grid3, since w stays null until it builds the editor;
    // language 1 gives the Dutch texts and 2 the French ones seen in these tests.
    void open(int type, int language = 1)
    {
        store.ModuleTypeCode = type;
        store.settings.LanguageCode = language;
        // Zeroing every cell makes each row read as kind 0 with a time of 0, the way a load leaves
        // numbers in the image.
        for (int i = 0; i < 164; ++i) store.ModuleImage.set(i, Cell(0));
        // The callback runs once per accepted confirmation, so sendEnabled counts how many
        // confirmations passed their guards.
        w = std::make_unique<OutputFunctionEditor>(store, [this] { ++sendEnabled; });
        // Types 0 and 4 open the output view with Frame8; every other type, such as 1 or 11, opens
        // the start level view with Frame10.
        if (type == 0 || type == 4) w->PrepareOutputFunctionView();
        else w->PrepareStartLevelView();
    }
    QWidget* root() { return w.get(); }
    // Row 0 of each grid is the header, so row n holds output or channel n.
    QString grid2(int row, int column) { return w->gridText(w->Grid2, row, column); }
    QString grid3(int row, int column) { return w->gridText(w->Grid3, row, column); }

    ModuleStore store;
    std::unique_ptr<OutputFunctionEditor> w;
    int sendEnabled = 0;
};

}  // namespace

TEST_F(OutputFunctionEditorTest, OutputViewOpensWithEmptyListsAndTheGridOfTheImage)
{
    open(0);
    EXPECT_TRUE(shown(root(), "Frame8"));
    EXPECT_FALSE(shown(root(), "Frame10"));
    for (const char* hidden : {"Combo17", "Combo18", "Label15", "Label16"})
        EXPECT_FALSE(shown(root(), hidden)) << hidden;
    EXPECT_EQ(items(combo(root(), "Combo15")).size(), 12);
    EXPECT_EQ(items(combo(root(), "Combo18")).last(), "15");
    EXPECT_EQ(combo(root(), "Combo16")->count(), 6);
    for (const char* list : {"Combo15", "Combo16", "Combo17", "Combo18"}) EXPECT_EQ(text(root(), list), "") << list;
    EXPECT_EQ(grid2(0, 0), "Uitgang nr:");
    EXPECT_EQ(grid2(0, 1), "Functie");
    EXPECT_EQ(grid2(0, 2), "Actieve tijd");
    EXPECT_EQ(grid2(12, 0), "12");
    EXPECT_EQ(grid2(1, 1), "AAN/UIT");
    EXPECT_EQ(w->findChild<QGroupBox*>("Frame24")->title(), "Functie van uitgang wijzigen:");

    // Kind 1 loaded reads without the blank until a confirmation redraws it.
    store.ModuleImage.set(123, Cell(1));
    // Cell 135 is output 1's time cell, twelve after its kind cell 123, so kind 1 with 5 reads as
    // "5 min.".
    store.ModuleImage.set(135, Cell(5));
    // The Opening moment uses the opening texts, which for kind 1 lack the blank before the plus.
    w->ShowOutputFunctionRows(outputs::RowMoment::Opening);
    EXPECT_EQ(grid2(1, 1), "AAN/UIT+ tijdsfunctie");
    EXPECT_EQ(grid2(1, 2), "5 min.");
    pick(root(), "Combo15", "2");
    pick(root(), "Combo16", "AAN/UIT");
    click(root(), "Command14");
    EXPECT_EQ(grid2(1, 1), "AAN/UIT + tijdsfunctie");
}

TEST_F(OutputFunctionEditorTest, PulseOnOutput4)
{
    open(0);
    // Cell 150 is output 4's linked output cell; setting it checks that a pulse confirmation
    // leaves it alone.
    store.ModuleImage.set(150, Cell(6));
    pick(root(), "Combo15", "4");
    pick(root(), "Combo16", "Puls");
    EXPECT_TRUE(shown(root(), "Combo18"));
    EXPECT_FALSE(shown(root(), "Combo17"));
    EXPECT_EQ(caption(root(), "Label16"), "Sec.");
    pick(root(), "Combo18", "2");
    click(root(), "Command14");
    // Output 4 is index 3, so kind code 3 for Puls lands in cell 123+3 and the time as the list's
    // text "2" in 135+3.
    EXPECT_TRUE(store.ModuleImage[126].sameStoredForm(Cell(3)));
    EXPECT_TRUE(store.ModuleImage[138].sameStoredForm(Cell("2")));
    EXPECT_TRUE(store.ModuleImage[150].sameStoredForm(Cell(6)));
    EXPECT_EQ(grid2(4, 1), "Puls");
    EXPECT_EQ(grid2(4, 2), "2 sec.");
    EXPECT_EQ(sendEnabled, 1);
    // The picks stay for the next output.
    pick(root(), "Combo15", "5");
    // Combo16 and Combo18 still hold Puls and 2, so only the output needs a new pick before the
    // next confirmation.
    click(root(), "Command14");
    EXPECT_EQ(grid2(5, 2), "2 sec.");
    EXPECT_EQ(sendEnabled, 2);
}

TEST_F(OutputFunctionEditorTest, FrenchLinkedOutput)
{
    open(4, 2);
    EXPECT_EQ(grid2(0, 2), "Temps actif");
    pick(root(), "Combo15", "1");
    pick(root(), "Combo16", "Actif si extinction de la sortie");
    EXPECT_TRUE(shown(root(), "Combo17"));
    EXPECT_EQ(caption(root(), "Label15"), "Sortie:");
    pick(root(), "Combo17", "2");
    pick(root(), "Combo18", "10");
    click(root(), "Command14");
    // For kind 4 the function column ends in "pour " and the time column carries on the sentence.
    EXPECT_EQ(grid2(1, 1), "Actif si extinction de la sortie 2 pour ");
    EXPECT_EQ(grid2(1, 2), "10 min.");
}

TEST_F(OutputFunctionEditorTest, GuardsOfTheEditGroup)
{
    open(0);
    // The kind needs the output first.
    pick(root(), "Combo16", "Puls");
    // The kind pick is refused while no output is picked, so the list stays empty.
    EXPECT_EQ(text(root(), "Combo16"), "");
    click(root(), "Command14");
    EXPECT_EQ(sendEnabled, 0);

    // An output is never linked to itself, whichever is picked last.
    pick(root(), "Combo15", "7");
    pick(root(), "Combo16", "Vergrendeling met uitgang");
    pick(root(), "Combo17", "7");
    // Picking output 7 as the linked output of output 7 is refused.
    EXPECT_EQ(text(root(), "Combo17"), "");
    pick(root(), "Combo17", "8");
    // Picking output 8 after linked output 8 empties the linked list instead of refusing the
    // output.
    pick(root(), "Combo15", "8");
    EXPECT_EQ(text(root(), "Combo17"), "");

    // Another kind empties the time and linked output; the unit stays.
    pick(root(), "Combo17", "3");
    pick(root(), "Combo18", "4");
    // Kind 1 has no linked output, so Combo17 hides and empties while Combo18 stays with a minute
    // unit.
    pick(root(), "Combo16", "AAN/UIT + tijdsfunctie");
    EXPECT_FALSE(shown(root(), "Combo17"));
    EXPECT_EQ(text(root(), "Combo17"), "");
    EXPECT_TRUE(shown(root(), "Combo18"));
    EXPECT_EQ(text(root(), "Combo18"), "");
    EXPECT_EQ(caption(root(), "Label16"), "Min.");
    click(root(), "Command14");
    EXPECT_EQ(sendEnabled, 0) << "a confirmation needs a new time";

    // Typed text never stands in a list.
    type(root(), "Combo18", "9");
    EXPECT_EQ(text(root(), "Combo18"), "");
    type(root(), "Combo15", "x");
    EXPECT_EQ(text(root(), "Combo15"), "");
}

TEST_F(OutputFunctionEditorTest, DimmerChannelTwoAtSeventyPercent)
{
    open(1);
    EXPECT_FALSE(shown(root(), "Frame8"));
    EXPECT_TRUE(shown(root(), "Frame10"));
    // The start level view of a dimmer hides the function captions that the Lumora view shows.
    EXPECT_FALSE(shown(root(), "Label7"));
    EXPECT_EQ(grid3(0, 0), "Dim kanaal Nr:");
    EXPECT_EQ(grid3(2, 1), "0 %");
    // Entry 6 reads "70%"; confirming it stores 6+1 = 7, which the grid shows as 7×10 = "70 %".
    EXPECT_EQ(items(combo(root(), "Combo20")).at(6), "70%");
    pick(root(), "Combo19", "2");
    pick(root(), "Combo20", "70%");
    click(root(), "Command19");
    // Channel 2 uses cell 123+1.
    EXPECT_TRUE(store.ModuleImage[124].sameStoredForm(Cell(7)));
    EXPECT_EQ(grid3(2, 0), "2");
    EXPECT_EQ(grid3(2, 1), "70 %");
    EXPECT_EQ(sendEnabled, 1);
}

TEST_F(OutputFunctionEditorTest, DimmerLevelNeedsTheChannelFirst)
{
    open(1);
    pick(root(), "Combo20", "30%");
    EXPECT_EQ(text(root(), "Combo20"), "");
    click(root(), "Command19");
    EXPECT_EQ(sendEnabled, 0);
    // A refused level writes nothing, so cell 123 keeps the fixture's 0.
    EXPECT_EQ(store.ModuleImage[123], 0);
}

TEST_F(OutputFunctionEditorTest, FrenchLumoraShowsOutputsFiveToEight)
{
    open(11, 2);
    EXPECT_EQ(grid3(0, 0), "Canal dim Nr:");
    EXPECT_EQ(w->findChild<QGroupBox*>("Frame10")->title(), "Valeur début dimmer");
    EXPECT_EQ(caption(root(), "Label5"), "Sortie");
    EXPECT_EQ(caption(root(), "Label6"), "Fonction");
    // The four captions Label1 to Label4 show outputs 5 to 8 of the Lumora module.
    EXPECT_EQ(caption(root(), "Label1"), "5");
    EXPECT_EQ(caption(root(), "Label4"), "8");
    for (const char* f : {"Label7", "Label8", "Label9", "Label10"}) {
        EXPECT_TRUE(shown(root(), f)) << f;
        EXPECT_EQ(caption(root(), f), "ON/OFF");
    }
    pick(root(), "Combo19", "1");
    pick(root(), "Combo20", "90%");
    click(root(), "Command19");
    // After a confirmation the header uses "N°" where the opening header used "Nr".
    EXPECT_EQ(grid3(0, 0), "Canal dim N°:");
    EXPECT_EQ(grid3(1, 1), "90 %");
}

// The opening by kind: the kind list, the view, the title with the address,
// the close button; nothing for kinds without an output editor.
TEST(OutputEditorLaunch, OpensTheViewOfTheKind)
{
    // One row per module type with the kind list entry, window title, language and expected view.
    struct Case {
        int type;
        int language;
        const char* entry;
        const char* title;
        bool outputView;
    } cases[] = {
        {0, 1, "KM2697/KM3697", "Relaismodule KM2697 <adres = C>", true},
        {4, 1, "KM2695/KM3739", "Relaismodule DC KM2695 <adres = C>", true},
        {1, 2, "KM27XX/KM3734", "Module dim KM27XX <adresse = C>", false},
        {11, 2, "KM2687", "Module Lumora KM2687 <adresse = C>", false},
    };
    for (const auto& c : cases) {
        ModuleStore store;
        store.ModuleTypeCode = c.type;
        store.settings.LanguageCode = c.language;
        OutputEditorHost host;
        QString entry;
        // The host callbacks stand in for the main window: the kind entry is captured and the
        // address is always "C".
        host.selectModuleKind = [&](const QString& e) { entry = e; };
        host.addressText = [] { return QStringLiteral("C"); };
        QString title, close;
        bool outputView = false;
        // The timer fires inside the modal loop, reads the window and clicks Command1 to close it
        // so OpenOutputFunctionEditor can return.
        QTimer::singleShot(0, [&] {
            auto* w = qobject_cast<OutputFunctionEditor*>(QApplication::activeModalWidget());
            ASSERT_NE(w, nullptr);
            title = w->windowTitle();
            close = w->Command1->text();
            outputView = w->Frame8->isVisibleTo(w);
            w->Command1->click();
        });
        EXPECT_TRUE(OpenOutputFunctionEditor(store, host));
        EXPECT_EQ(entry, c.entry);
        EXPECT_EQ(title, c.title);
        EXPECT_EQ(close, c.language == 1 ? "Verlaten" : "Quitter");
        EXPECT_EQ(outputView, c.outputView);
    }
    ModuleStore master;
    master.ModuleTypeCode = 9;
    // Type 9 has no output editor, so the call returns false with a default host and opens
    // nothing.
    EXPECT_FALSE(OpenOutputFunctionEditor(master, {}));
}
