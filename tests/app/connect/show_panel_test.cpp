// The identification and the panel operation on the real main window,
// without a line: the link's host calls made directly.

#include "app/MainWindow.h"
#include "app/connect/ModuleLink.h"
#include "app/panels/ModulePanels.h"
#include "link/image/ModuleStore.h"
#include "platform/MessageBox.h"
#include "platform/ProcessStarter.h"
#include "support/TestInstallFolder.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Each test gets a shown window and a ModuleLink on a shared store, and calls the link's host
// methods directly instead of going through a line.
class ShowPanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The language file is written before the window and link exist, so both start with
        // language 1 unless a test sets LanguageCode on the store.
        install.writeFile("country.qcf", " 1 \r\n");
        // The window and link are created here rather than as plain members, because plain members
        // would be built before SetUp had written the language file.
        form = std::make_unique<MainWindow>(store, process);
        link = std::make_unique<ModuleLink>(*form, store);
        // Qt reports isVisible false for any child of a hidden window, so the window is shown to
        // let the visibility checks reflect the code's own choices.
        form->show();
    }

    // Stages a session as the link would meet it: the pending command and operation mode go into
    // the store first, then sessionStarted is told the same command.
    void start(const char* cmd, int mode = 0)
    {
        store.PendingCommand = cmd;
        store.OperationMode = mode;
        link->sessionStarted(cmd, false);
    }

    TestInstallFolder install;
    ModuleStore store;
    RecordingProcessStarter process;
    MessageCapture messages;
    std::unique_ptr<MainWindow> form;
    std::unique_ptr<ModuleLink> link;
};

}  // namespace

TEST_F(ShowPanel, SearchStatusAndStartersTaken)
{
    form->Command2->setEnabled(true);
    start("T80000");
    EXPECT_EQ(form->Text1->text(), "Module zoeken...");
    EXPECT_TRUE(form->ProgressBar1->isVisible());
    // A search sets the status text and a 20000 progress maximum, and takes the starters, the file
    // menu and the kind list away until the session ends.
    EXPECT_EQ(form->ProgressBar1->maximum(), 20000);
    EXPECT_FALSE(form->Command1->isEnabled());
    EXPECT_FALSE(form->Command2->isEnabled());
    EXPECT_FALSE(form->bestand->isEnabled());
    EXPECT_FALSE(form->Combo1->isEnabled());
}

TEST_F(ShowPanel, DimmerIdentityAndManualButtons)
{
    store.settings.LanguageCode = 2;
    start("T80000");
    // The answer DISPL1 gives type code 1, which the kind table maps to KM27XX/KM3734, so the kind
    // list follows it; LanguageCode 2 gives the French captions.
    ASSERT_TRUE(link->identificationLine("DISPL1"));
    EXPECT_EQ(store.ModuleTypeCode, 1);
    EXPECT_EQ(form->Combo1->currentText(), "KM27XX/KM3734");
    EXPECT_EQ(form->Label2->text(), "Module dimmer");
    EXPECT_EQ(form->Frame3->title(), "Module dimmer:");
    EXPECT_FALSE(form->Command5->isVisible());
    EXPECT_EQ(form->Command31->text(), QString::fromUtf8("Plus de données..."));
    EXPECT_EQ(form->Command32->text(), QString::fromUtf8("Plus de données"));
    EXPECT_TRUE(form->Command31->isVisible());
    EXPECT_EQ(form->Text1->text(), QString::fromUtf8("Chargement des données..."));
    EXPECT_EQ(form->ProgressBar1->maximum(), 164);
    EXPECT_EQ(form->ProgressBar1->value(), 0);
    // Handling the identification line leaves no received text behind in the store.
    EXPECT_TRUE(store.ReceiveLine.isEmpty());
}

TEST_F(ShowPanel, DcRelayFrameCaptionIsTheRelays)
{
    start("T80000");
    ASSERT_TRUE(link->identificationLine("DISPL4"));
    EXPECT_EQ(form->Frame3->title(), "Relaismodule:");
    EXPECT_EQ(form->Label2->text(), "Relaismodule DC");
}

TEST_F(ShowPanel, IrHidesTheThirdSheetButton)
{
    form->Command19->show();
    start("T80000");
    ASSERT_TRUE(link->identificationLine("DISPL8"));
    EXPECT_FALSE(form->Command19->isVisible());
    EXPECT_TRUE(form->panels->Frame5->isVisible());
    EXPECT_EQ(form->panels->Command17->text(), "IR instellingen");
    EXPECT_EQ(form->ProgressBar1->maximum(), 509);
}

TEST_F(ShowPanel, SendShowsTheSendStatus)
{
    // The store already holds type 9, which matches the answer DISPL9; mode 1 makes this a send
    // rather than a load.
    store.ModuleTypeCode = 9;
    start("T71000", 1);
    ASSERT_TRUE(link->identificationLine("DISPL9"));
    EXPECT_EQ(form->Text1->text(), "Versturen van de sferen...");
    EXPECT_EQ(form->ProgressBar1->maximum(), 1000);
    EXPECT_FALSE(form->panels->Command9->isVisible());  // a send builds no panel
}

TEST_F(ShowPanel, MasterScanKeepsTheIdentity)
{
    store.ModuleTypeCode = 9;
    form->setKindListText("KM2584");
    // With T80400 the kind list keeps the text set beforehand, even though the answer names
    // another kind, and no progress bar is shown.
    start("T80400");
    ASSERT_TRUE(link->identificationLine("DISPL9"));
    EXPECT_EQ(form->Combo1->currentText(), "KM2584");
    EXPECT_FALSE(form->ProgressBar1->isVisible());
    EXPECT_EQ(form->Text1->text(), "Scanning van de modules...");
}

TEST_F(ShowPanel, MasterPlainLoadMarksBlockButtons)
{
    start("T80000");
    ASSERT_TRUE(link->identificationLine("DISPL9"));
    EXPECT_TRUE(ModulePanels::hasNotLoadedMark(form->panels->Command9));
    EXPECT_TRUE(ModulePanels::hasNotLoadedMark(form->panels->Command11));
    EXPECT_TRUE(form->panels->Command20->isVisible());
}

TEST_F(ShowPanel, BlockWindowOpensAfterTheLine)
{
    store.ModuleTypeCode = 2;
    int opened = 0;
    panels::BlockWindow which = panels::BlockWindow::None;
    link->openBlockWindow = [&](const panels::PanelPlan& plan) {
        ++opened;
        which = plan.window;
    };
    start("T82000");
    ASSERT_TRUE(link->identificationLine("DISPL2"));
    EXPECT_EQ(opened, 0);  // not from inside the line's handling
    EXPECT_EQ(form->Text1->text(), "Temperatuurmodule");
    EXPECT_FALSE(form->ProgressBar1->isVisible());
    // The block window hook runs later, within 1000 ms, and receives a plan whose window is the
    // one for type 2.
    ASSERT_TRUE(waitUntil([&] { return opened == 1; }, 1000));
    EXPECT_EQ(which, panels::BlockWindow::Temperature);
}

TEST_F(ShowPanel, DiagnosticsTransferWritesTheDiagnosticsStatus)
{
    store.ModuleTypeCode = 0;
    QString status;
    std::optional<int> max;
    // A diagnostics transfer sends its status and optional maximum through this hook, while the
    // main status line only reads "Diagnose".
    link->diagnosticsStatus = [&](const QString& s, std::optional<int> m) {
        status = s;
        max = m;
    };
    start("T80100");
    ASSERT_TRUE(link->identificationLine("DISPL0"));
    EXPECT_EQ(status, "Scanning ingangslijn...");
    EXPECT_EQ(max, 11);
    EXPECT_EQ(form->Text1->text(), "Diagnose");
    EXPECT_FALSE(form->ProgressBar1->isVisible());
}

TEST_F(ShowPanel, RefusalWithNoKindHeld)
{
    start("T80000");
    // An empty answer is refused: the type falls back to 99, the status returns to edit mode, and
    // starters, menus and kind list come back, while panel button Command7 stays disabled.
    EXPECT_FALSE(link->identificationLine(""));
    EXPECT_EQ(store.ModuleTypeCode, 99);
    EXPECT_EQ(form->Text1->text(), "Edit mode");
    EXPECT_TRUE(form->Command1->isEnabled());
    EXPECT_TRUE(form->Command2->isEnabled());
    EXPECT_TRUE(form->bestand->isEnabled());
    EXPECT_TRUE(form->Combo1->isEnabled());
    EXPECT_FALSE(form->panels->Command7->isEnabled());
    EXPECT_TRUE(messages.texts.isEmpty());  // shown after the line
    ASSERT_TRUE(waitUntil([&] { return !messages.texts.isEmpty(); }, 1000));
    EXPECT_EQ(messages.texts[0], "De gevonden module is niet van het juiste type !");
}

TEST_F(ShowPanel, RefusalInAnotherLanguageShowsNoMessage)
{
    store.settings.LanguageCode = 3;
    store.ModuleTypeCode = 5;
    start("T80000");
    // The status is set after start so the test can show that the refusal leaves it untouched.
    form->setStatus("kept");
    EXPECT_FALSE(link->identificationLine("DISPL0"));
    EXPECT_EQ(form->Text1->text(), "kept");
    EXPECT_TRUE(form->bestand->isEnabled());
    EXPECT_TRUE(form->panels->Command14->isEnabled());
    EXPECT_TRUE(form->panels->Combo4->isEnabled());
    // The predicate never holds, so this simply spends 50 ms on pending events, giving a deferred
    // message the chance to appear.
    waitUntil([] { return false; }, 50);
    EXPECT_TRUE(messages.texts.isEmpty());
}

// Built without the fixture so the language file can hold 2 before the window and link exist; the
// captions then come out in French without setting the store.
TEST(ShowPanelLanguage, PanelCaptionsFollowTheStoredLanguage)
{
    TestInstallFolder install;
    install.writeFile("country.qcf", " 2 \r\n");
    ModuleStore store;
    RecordingProcessStarter process;
    MainWindow form(store, process);
    ModuleLink link(form, store);
    EXPECT_EQ(form.panels->Label38->text(), QString::fromUtf8("Nombre de pièces"));
    EXPECT_EQ(form.panels->Label4->text(), "Adresse module:");
    EXPECT_EQ(link.cancelButton()->text(), QString::fromUtf8("Arrêter"));
}

// Each of the six push-button editor buttons must have a hook registered under its object name.
TEST_F(ShowPanel, PushButtonEditorButtonsAreWired)
{
    for (const char* name : {"Command7", "Command8", "Command13", "Command14", "Command15", "Command16"})
        EXPECT_TRUE(form->panels->hasButtonHook(name)) << name;
}
