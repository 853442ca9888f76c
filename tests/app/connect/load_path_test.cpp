// The load path end to end: the real main window, offscreen, against the
// module simulator on a pseudo-terminal through a real QSerialPort.

#include "app/MainWindow.h"
#include "app/connect/MainLinkView.h"
#include "app/connect/ModuleLink.h"
#include "app/panels/ModulePanels.h"
#include "link/engine/TransferEngine.h"
#include "link/image/ModuleStore.h"
#include "platform/MessageBox.h"
#include "platform/ProcessStarter.h"
#include "support/ModuleSimulator.h"
#include "support/LinkedWindowTest.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

using Sim = ModuleSimulator;

// Each test gets a main window linked to the module simulator. The search waits only as long as
// the simulator needs to be found, and one second of silence ends a stalled transfer, so the
// failure cases finish quickly.
class LoadPath : public LinkedWindowTest {
protected:
    void SetUp() override
    {
        TransferTimings t;
        t.searchTimeoutMs = ModuleSimulator::FoundWithinMs;
        t.silenceTimeoutMs = 1000;
        t.closingLineWaitMs = 500;
        ASSERT_NO_FATAL_FAILURE(startWindow(t));
    }

    // Replaces the simulator's whole config: fields other than type and misbehaviour go back to
    // their defaults, which undoes any earlier setup in the same test.
    void configure(int type, Sim::Misbehaviour m = Sim::Misbehaviour::None)
    {
        Sim::Config c;
        c.typeCode = type;
        c.misbehaviour = m;
        sim.setConfig(c);
    }

    // A master module loaded; the module then answers the moods read with a
    // whole block, as `shape` has it (cut off, without its closing line, ...),
    // and the read counts the block loaded as the block button does.
    void loadMasterThenServeMoods(const std::function<void(Sim::Config&)>& shape)
    {
        // The first connect loads a master module (type 9), so the later T81000 read goes to a
        // module that is already held.
        configure(9);
        ASSERT_TRUE(connectAndWait());
        ASSERT_EQ(store.ModuleTypeCode, 9);
        Sim::Config c;
        c.typeCode = 9;
        // The moods read is answered with 1000 data lines, each holding 42; shape then alters this
        // config before it is handed to the simulator.
        c.linesByCommand["T81000"] = Sim::dataLines(std::vector<int>(1000, 42));
        shape(c);
        sim.setConfig(c);
        // Setting the flag by hand makes a failed read visible: a test can see it drop back to 0.
        store.loaded.MoodsLoaded = 1;
    }

    void expectImageLoaded(int type)
    {
        // The simulator's default image has 164 cells and is, cell for cell, what a whole load
        // must leave in ModuleImage.
        const auto image = Sim::defaultImage(type);
        ASSERT_EQ(image.size(), 164u);
        int wrong = 0;
        // A cell counts as wrong if its value differs or if it is not stored as a number, so a
        // text that is equal in value still fails.
        for (int i = 0; i < 164; ++i)
            if (!(store.ModuleImage.at(i) == image[static_cast<std::size_t>(i)]) || !store.ModuleImage.at(i).isNumber())
                ++wrong;
        EXPECT_EQ(wrong, 0);
    }

    void expectLoadedPanel(int type)
    {
        EXPECT_EQ(store.ModuleTypeCode, type);
        expectImageLoaded(type);
        // A default load has address C and version 80, which the panel shows as "Versie: 8.0".
        EXPECT_EQ(form->panels->Combo2->currentText(), "C");
        EXPECT_TRUE(form->panels->Combo2->isEnabled());
        EXPECT_TRUE(form->panels->Label5->isVisible());
        EXPECT_EQ(form->panels->Label5->text(), "Versie: 8.0");
        EXPECT_EQ(form->Text1->text(), "Edit mode");
        EXPECT_TRUE(controlsBack());
        EXPECT_FALSE(form->ProgressBar1->isVisible());
        for (auto* b :
             {form->panels->Command7, form->panels->Command8, form->panels->Command9, form->panels->Command12}) {
            EXPECT_TRUE(b->isVisible());
            EXPECT_TRUE(b->isEnabled());
        }
        EXPECT_FALSE(link->cancelButton()->isVisible());
    }
};

}  // namespace

TEST_F(LoadPath, RelayModuleLoadsWhole)
{
    configure(0);
    // Set as if a module file had been opened; a load from the module must clear it.
    store.ModuleFileHoldsImage = true;  // a module file was open
    ASSERT_TRUE(connectAndWait());
    EXPECT_FALSE(store.ModuleFileHoldsImage);
    expectLoadedPanel(0);
    EXPECT_EQ(form->Combo1->currentText(), "KM2697/KM3697");
    EXPECT_EQ(form->Label2->text(), "Relaismodule");
    EXPECT_EQ(form->Frame3->title(), "Relaismodule:");
    EXPECT_EQ(form->panels->Command9->text(), "Functie van de uitgangen");
    EXPECT_EQ(store.ModuleVersion, 80);
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join("|").toStdString();

    // The bytes on the wire: 22 "D"s, then the command code and CR.
    const QByteArray wire = sim.receivedOnceConnected();
    EXPECT_TRUE(wire.startsWith(QByteArray(22, 'D') + "T80000\r")) << wire.left(40).toStdString();
    ASSERT_EQ(sim.commands().size(), 1u);
    EXPECT_EQ(sim.commands()[0], "T80000");
    EXPECT_EQ(form->windowTitle(), "QUILMO TQ-TOOL");
    EXPECT_TRUE(form->Bewaren_als->isEnabled());
    EXPECT_FALSE(form->Bewaren->isEnabled());
}

class LoadPathKinds : public LoadPath, public ::testing::WithParamInterface<int> {};

// Each kind is connected twice against the same simulator; loadsServed reaching 2 shows that the
// second connect also did a full load.
TEST_P(LoadPathKinds, LoadsWholeAndShowsThePanel)
{
    const int type = GetParam();
    configure(type);
    ASSERT_TRUE(connectAndWait());
    expectLoadedPanel(type);
    // A second load of the same module works as well.
    ASSERT_TRUE(connectAndWait());
    expectLoadedPanel(type);
    EXPECT_EQ(sim.loadsServed(), 2);
}

// Types 1, 4 and 11 must pass the same panel and default-image checks as type 0.
INSTANTIATE_TEST_SUITE_P(RelayFamily, LoadPathKinds, ::testing::Values(1, 4, 11));

TEST_F(LoadPath, DimmerAndLumoraPanels)
{
    // Type 11 gets its own model name and Command9 text, and it makes Command5 visible.
    configure(11);
    ASSERT_TRUE(connectAndWait());
    EXPECT_EQ(form->Combo1->currentText(), "KM2687");
    EXPECT_EQ(form->panels->Command9->text(), "Beginwaarde dim-kanalen");
    EXPECT_TRUE(form->Command5->isVisible());
}

TEST_F(LoadPath, SilentModuleTimesOutAndGivesControlsBack)
{
    // A module that never answers: the search times out, one message starting with "Geen module
    // gevonden" is shown, and ModuleTypeCode stays 99, meaning no module is held.
    configure(0, Sim::Misbehaviour::Silent);
    ASSERT_TRUE(connectAndWait());
    EXPECT_TRUE(controlsBack());
    // No module held: the status line is as before the connect, not "Edit mode".
    EXPECT_EQ(form->Text1->text(), "");
    EXPECT_FALSE(form->ProgressBar1->isVisible());
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].startsWith("Geen module gevonden")) << messages.texts[0].toStdString();
    EXPECT_EQ(store.ModuleTypeCode, 99);

    // The follow-up connect shows that the timeout left nothing behind that would block a normal
    // load.
    configure(0);
    ASSERT_TRUE(connectAndWait());
    expectLoadedPanel(0);
}

TEST_F(LoadPath, CancelStopsTheSearch)
{
    configure(0, Sim::Misbehaviour::Silent);
    // The search timeout is raised to 60 s, so only the cancel can end the wait within the two
    // seconds allowed below.
    TransferTimings t = link->engine().timings();
    t.searchTimeoutMs = 60000;
    link->engine().setTimings(t);
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    ASSERT_TRUE(link->busy());
    EXPECT_FALSE(form->Command1->isEnabled());
    EXPECT_FALSE(form->Command2->isEnabled());
    EXPECT_FALSE(form->bestand->isEnabled());
    EXPECT_EQ(form->Text1->text(), "Module zoeken...");
    ASSERT_TRUE(link->cancelButton()->isVisible());
    QTest::mouseClick(link->cancelButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] { return !link->busy() && !messages.texts.isEmpty(); }, 2000));
    EXPECT_TRUE(controlsBack());
    EXPECT_FALSE(link->cancelButton()->isVisible());

    configure(0);
    ASSERT_TRUE(connectAndWait());
    expectLoadedPanel(0);
}

TEST_F(LoadPath, ModuleSilentAfterHandshake)
{
    // The simulator answers the handshake but then sends nothing, so the silence timeout ends the
    // load with exactly one message.
    configure(0, Sim::Misbehaviour::SilentAfterHandshake);
    ASSERT_TRUE(connectAndWait());
    EXPECT_TRUE(controlsBack());
    ASSERT_EQ(messages.texts.size(), 1);
    configure(0);
    ASSERT_TRUE(connectAndWait());
    expectLoadedPanel(0);
}

TEST_F(LoadPath, LineCutMidwayEndsTheTransfer)
{
    // A module at address "E" with version 81 was loaded before.
    auto image = Sim::defaultImage(0);
    // Cell 121 holds the address (69 shows as E, just as 68 shows as D further down) and cell 163
    // holds the version, here 81 instead of the default 80.
    image[121] = 69;
    image[163] = 81;
    Sim::Config before;
    before.typeCode = 0;
    before.loadLines = Sim::dataLines(image);
    sim.setConfig(before);
    ASSERT_TRUE(connectAndWait());
    ASSERT_EQ(form->panels->Combo2->currentText(), "E");

    // This second load fails part-way; the tables, the version and the address list must still be
    // those of the first load.
    configure(0, Sim::Misbehaviour::CutLineThenSilent);
    ASSERT_TRUE(connectAndWait());
    // The tables are as they were before the failed load.
    for (int i = 0; i < 164; ++i) ASSERT_EQ(store.ModuleImage.number(i), image[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(store.ModuleVersion, 81);
    EXPECT_EQ(form->panels->Combo2->currentText(), "E");
    EXPECT_TRUE(controlsBack());
    // Unlike a failed first load, a module is still held here, so the status line keeps "Edit
    // mode" and the relay controls come back.
    EXPECT_EQ(form->Text1->text(), "Edit mode");
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].startsWith("De module antwoordt niet meer")) << messages.texts[0].toStdString();
    // The relay family's controls come back for the kind held.
    EXPECT_TRUE(form->panels->Command7->isEnabled());
    EXPECT_TRUE(form->panels->Combo2->isEnabled());

    configure(0);
    ASSERT_TRUE(connectAndWait());
    expectLoadedPanel(0);
}

TEST_F(LoadPath, WrongKindIsRefused)
{
    configure(0);
    ASSERT_TRUE(connectAndWait());
    expectLoadedPanel(0);

    Sim::Config dimmer;  // a dimmer module now answers
    dimmer.typeCode = 1;
    // commandWaitMs bounds how long the dimmer waits for a command after announcing itself; the
    // refusal sends none, so it later announces itself again.
    dimmer.commandWaitMs = 300;
    sim.setConfig(dimmer);
    ASSERT_TRUE(connectAndWait());
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_EQ(messages.texts[0], "De gevonden module is niet van het juiste type !");
    // The refused dimmer leaves the held type-0 module in place, together with its panel and its
    // send button.
    EXPECT_EQ(store.ModuleTypeCode, 0);
    EXPECT_EQ(form->Text1->text(), "Edit mode");
    EXPECT_TRUE(controlsBack());
    EXPECT_TRUE(form->Command2->isEnabled());
    EXPECT_FALSE(form->ProgressBar1->isVisible());
    EXPECT_TRUE(form->panels->Command7->isEnabled());
    EXPECT_TRUE(form->panels->Command9->isEnabled());
    EXPECT_TRUE(form->panels->Combo2->isEnabled());
    EXPECT_FALSE(form->panels->Command12->isEnabled());  // not in the relay family's list
    EXPECT_EQ(sim.commands().size(), 1u);                // no command went to the dimmer

    // The refused module gives up waiting for a command and announces itself
    // again: a second connect finds it, unplugged or not, and refuses it again.
    const int handshakes = sim.handshakes();
    ASSERT_TRUE(connectAndWait());
    // Exactly one more handshake: the second connect found the re-announced dimmer instead of
    // timing out.
    EXPECT_EQ(sim.handshakes(), handshakes + 1);
    ASSERT_EQ(messages.texts.size(), 2);
    EXPECT_EQ(messages.texts[1], "De gevonden module is niet van het juiste type !");
    EXPECT_EQ(store.ModuleTypeCode, 0);
    EXPECT_TRUE(controlsBack());
    EXPECT_EQ(sim.commands().size(), 1u);

    configure(0);
    ASSERT_TRUE(connectAndWait());
    expectLoadedPanel(0);
}

TEST_F(LoadPath, GarbageIdentificationIsRefused)
{
    Sim::Config c;
    // An identification that maps to no module kind is refused with one message, and nothing is
    // held.
    c.identification = "displ0";
    sim.setConfig(c);
    ASSERT_TRUE(connectAndWait());
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_EQ(store.ModuleTypeCode, 99);
    EXPECT_TRUE(controlsBack());
}

TEST_F(LoadPath, BadLinesAreIgnored)
{
    Sim::Config c;
    c.typeCode = 0;
    auto lines = Sim::defaultLoadLines(0);
    // Out of range, not digits, short, empty: all dropped, nothing written
    // outside the table.
    lines.insert(lines.begin() + 5, "T0999123");
    lines.insert(lines.begin() + 6, "T00x1y23");
    lines.insert(lines.begin() + 7, "T01");
    lines.insert(lines.begin() + 8, "");
    lines.insert(lines.begin() + 9, "\x01\xff garbage");
    c.loadLines = lines;
    sim.setConfig(c);
    ASSERT_TRUE(connectAndWait());
    expectLoadedPanel(0);
}

TEST_F(LoadPath, AnMLineBeforeIdentificationRestartsTheHandshake)
{
    // With MLineBeforeIdentification the load still completes, and at least one handshake is
    // counted.
    configure(0, Sim::Misbehaviour::MLineBeforeIdentification);
    ASSERT_TRUE(connectAndWait());
    expectLoadedPanel(0);
    EXPECT_GE(sim.handshakes(), 1);
}

TEST_F(LoadPath, PortThatWillNotOpen)
{
    // With ComPort 2 the device path is read from com2.qcf; a path with no device behind it fails
    // to open, and the failure shows as a message.
    install.writeFile("com2.qcf", "/dev/tq-no-such-device\r\n");
    store.settings.ComPort = 2;
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] { return !messages.texts.isEmpty(); }, 2000));
    EXPECT_FALSE(link->busy());
    EXPECT_TRUE(controlsBack());
    EXPECT_EQ(form->Text1->text(), "");  // as before the connect: no module held
    EXPECT_FALSE(form->ProgressBar1->isVisible());
    EXPECT_TRUE(messages.texts[0].contains("/dev/tq-no-such-device")) << messages.texts[0].toStdString();

    // ComPort goes back to 1, so the next connect uses the simulator's port.
    store.settings.ComPort = 1;
    configure(0);
    ASSERT_TRUE(connectAndWait());
    expectLoadedPanel(0);
}

TEST_F(LoadPath, SimulatorVanishingMidLoad)
{
    configure(0, Sim::Misbehaviour::VanishMidLoad);
    ASSERT_TRUE(connectAndWait());
    EXPECT_TRUE(controlsBack());
    // The first load failed: no module is held, so no "Edit mode".
    EXPECT_EQ(form->Text1->text(), "");
    EXPECT_EQ(store.ModuleTypeCode, 99);
    ASSERT_EQ(messages.texts.size(), 1);

    QString error;
    // VanishMidLoad stops the simulator, so it must be restarted before the next connect.
    ASSERT_TRUE(sim.restart(&error)) << error.toStdString();
    configure(0);
    ASSERT_TRUE(connectAndWait());
    expectLoadedPanel(0);
}

TEST_F(LoadPath, OnlyOneTransferAtATime)
{
    configure(0, Sim::Misbehaviour::Silent);
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    ASSERT_TRUE(link->busy());
    // A second startTransfer while the search is running is refused and returns false.
    EXPECT_FALSE(link->startTransfer("T81000"));
    link->cancel();
    ASSERT_TRUE(waitUntil([this] { return !link->busy(); }, 2000));
}

TEST_F(LoadPath, PickedAddressIsSentBack)
{
    configure(0);
    ASSERT_TRUE(connectAndWait());
    expectLoadedPanel(0);
    EXPECT_FALSE(form->Command2->isEnabled());

    // The user picks "D": the cell changes and the send button comes on.
    QComboBox* combo2 = form->panels->Combo2;
    const int d = combo2->findText("D");
    combo2->setCurrentIndex(d);
    emit combo2->activated(d);
    // Picking D writes 68 into cell 121, the address cell, and Command2 comes on.
    EXPECT_EQ(store.ModuleImage.number(121), 68);
    ASSERT_TRUE(form->Command2->isEnabled());

    sim.clearReceived();
    QTest::mouseClick(form->Command2, Qt::LeftButton);
    ASSERT_TRUE(link->busy());
    ASSERT_TRUE(waitUntil([this] { return !link->busy(); }, 10000));
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join("|").toStdString();
    ASSERT_EQ(sim.commands().size(), 1u);
    // The send uses command code T70000. Each cell goes out as T, then three digits of cell number
    // and three of value, so cell 121 holding 68 reads T121068.
    EXPECT_EQ(sim.commands()[0], "T70000");
    const QByteArray wire = sim.received();
    EXPECT_TRUE(wire.contains("T121068")) << wire.size();
    EXPECT_FALSE(wire.contains("T163"));  // the version cell is never sent
    EXPECT_EQ(form->Text1->text(), "Ready");
    // After a send, OperationMode is back to 0, and the connect button, the file menu and the kind
    // list are usable again.
    EXPECT_EQ(store.OperationMode, 0);
    EXPECT_TRUE(form->Command1->isEnabled());
    EXPECT_FALSE(form->Command2->isEnabled());  // until the next edit
    EXPECT_TRUE(form->bestand->isEnabled());
    EXPECT_TRUE(form->Combo1->isEnabled());
}

TEST_F(LoadPath, SendToAModuleOfAnotherKindIsRefusedAndKeepsTheChange)
{
    configure(0);
    ASSERT_TRUE(connectAndWait());
    expectLoadedPanel(0);
    QComboBox* combo2 = form->panels->Combo2;
    const int d = combo2->findText("D");
    combo2->setCurrentIndex(d);
    emit combo2->activated(d);
    ASSERT_TRUE(form->Command2->isEnabled());
    // The changed flags are copied so the test can show that the refused send hands them back
    // unchanged.
    const BlockChangedFlags changedBefore = store.changed;

    configure(1);  // a dimmer module answers the send
    sim.clearReceived();
    QTest::mouseClick(form->Command2, Qt::LeftButton);
    ASSERT_TRUE(link->busy());
    // During the send OperationMode is 1; the refusal must reset it to 0.
    EXPECT_EQ(store.OperationMode, 1);
    ASSERT_TRUE(waitUntil([this] { return !link->busy() && !messages.texts.isEmpty(); }, 8000));
    EXPECT_EQ(messages.texts[0], "De gevonden module is niet van het juiste type !");
    EXPECT_TRUE(sim.commands().empty());  // nothing went to the dimmer
    EXPECT_EQ(store.OperationMode, 0);
    EXPECT_EQ(store.ModuleTypeCode, 0);
    EXPECT_EQ(store.changed.ModuleImageChanged, changedBefore.ModuleImageChanged);
    // The user's edit survives the refusal: cell 121 still holds 68 and Command2 stays on, so the
    // same change can be sent later.
    EXPECT_EQ(store.ModuleImage.number(121), 68);
    EXPECT_TRUE(controlsBack());
    EXPECT_TRUE(form->Command2->isEnabled());
    for (auto* w : std::initializer_list<QWidget*>{form->panels->Command7, form->panels->Command9, combo2})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();

    // The right module again: the change still goes out.
    configure(0);
    messages.texts.clear();
    QTest::mouseClick(form->Command2, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] { return !link->busy(); }, 10000));
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join("|").toStdString();
    ASSERT_EQ(sim.commands().size(), 1u);
    EXPECT_EQ(sim.commands()[0], "T70000");
    EXPECT_TRUE(sim.received().contains("T121068"));
    EXPECT_EQ(store.OperationMode, 0);
    EXPECT_EQ(form->Text1->text(), "Ready");
}

TEST_F(LoadPath, RefusedSendGivesTheMasterBlocksBackAsChanged)
{
    configure(9);
    ASSERT_TRUE(connectAndWait());
    ASSERT_EQ(store.ModuleTypeCode, 9);
    // Both master blocks are marked changed by hand, and Command2 is switched on directly, as if
    // the user had edited them.
    store.changed.ModuleImageChanged = 1;
    store.changed.MoodsChanged = 1;
    form->Command2->setEnabled(true);

    configure(0);  // a relay module answers the master's send
    QTest::mouseClick(form->Command2, Qt::LeftButton);
    ASSERT_TRUE(link->busy());
    EXPECT_EQ(store.changed.ModuleImageChanged, 0);  // the first block's flag goes as its send starts
    ASSERT_TRUE(waitUntil([this] { return !link->busy() && !messages.texts.isEmpty(); }, 8000));
    EXPECT_EQ(messages.texts[0], "De gevonden module is niet van het juiste type !");
    EXPECT_EQ(store.OperationMode, 0);
    // After the refusal both flags read 1 again, including the image flag that was cleared as its
    // send began.
    EXPECT_EQ(store.changed.ModuleImageChanged, 1);
    EXPECT_EQ(store.changed.MoodsChanged, 1);
    EXPECT_TRUE(controlsBack());
    EXPECT_TRUE(form->Command2->isEnabled());
    for (auto* b : {form->panels->Command7, form->panels->Command9, form->panels->Command20})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
}

TEST_F(LoadPath, LoadWithoutClosingLineStillGivesTheMenusBack)
{
    Sim::Config c;
    c.typeCode = 0;
    // With sendStop false no closing line follows the data; the load must still end with the panel
    // shown and no message.
    c.sendStop = false;
    sim.setConfig(c);
    ASSERT_TRUE(connectAndWait());
    expectLoadedPanel(0);
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join("|").toStdString();
}

TEST_F(LoadPath, MasterBlockWithoutClosingLineStillOpensItsEditor)
{
    // The whole moods block comes, but no "STOP" after it.
    ASSERT_NO_FATAL_FAILURE(loadMasterThenServeMoods([](Sim::Config& c) { c.sendStop = false; }));
    int editors = 0;
    // The hook counts each time the mood editor is filled from the read.
    link->view().moodEditorHook = [&](const MoodEditorFill&) { ++editors; };
    ASSERT_TRUE(link->startTransfer("T81000"));
    ASSERT_TRUE(waitUntil([&] { return !link->busy() && editors > 0; }, 8000));
    // Exactly one editor: the missing closing line neither blocks the editor nor opens it twice.
    EXPECT_EQ(editors, 1);
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join("|").toStdString();
    EXPECT_EQ(store.loaded.MoodsLoaded, 1);
    EXPECT_TRUE(controlsBack());
    EXPECT_EQ(form->Text1->text(), "Edit mode");
    EXPECT_FALSE(form->ProgressBar1->isVisible());
    for (auto* b : {form->panels->Command7, form->panels->Command9, form->panels->Command12, form->panels->Command20})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_FALSE(link->cancelButton()->isVisible());
}

// One module kind outside the relay family: the object names of its frame, address list and
// version label, and the model that Combo1 shows for it.
struct KindPanel {
    int type;
    const char* frame;
    const char* addressList;  // empty: the master has none
    const char* versionLabel;
    const char* model;
};

// Lets gtest print a parameter as its type number in the test output.
void PrintTo(const KindPanel& k, std::ostream* os) { *os << "type " << k.type; }

class LoadPathOtherKinds : public LoadPath, public ::testing::WithParamInterface<KindPanel> {};

TEST_P(LoadPathOtherKinds, LoadsAndShowsItsPanel)
{
    const KindPanel k = GetParam();
    configure(k.type);
    ASSERT_TRUE(connectAndWait());
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join("|").toStdString();
    EXPECT_EQ(store.ModuleTypeCode, k.type);
    EXPECT_EQ(form->Combo1->currentText(), k.model);
    EXPECT_EQ(form->Text1->text(), "Edit mode");
    EXPECT_TRUE(controlsBack());
    EXPECT_TRUE(form->panels->findChild<QGroupBox*>(k.frame)->isVisible());
    // Only kinds that have an address list check it; for those kinds a default load selects C.
    if (*k.addressList) {
        EXPECT_EQ(form->panels->findChild<QComboBox*>(k.addressList)->currentText(), "C");
    }
    auto* version = form->panels->findChild<QLabel*>(k.versionLabel);
    EXPECT_TRUE(version->text().contains("8.0")) << version->text().toStdString();
    // Whole image: every push-button cell came (they hold 42).
    const Table& image = store.pushButtonImageFor(k.type);
    for (int i = 0; i < 120; ++i) ASSERT_EQ(image.number(i), 42) << i;
}

// Types 6, 7 and 8 share the same frame, address list and version label and differ only in model;
// type 9 has no address list.
INSTANTIATE_TEST_SUITE_P(Kinds, LoadPathOtherKinds,
                         ::testing::Values(KindPanel{5, "Frame4", "Combo5", "Label3", "KM2584"},
                                           KindPanel{6, "Frame5", "Combo3", "Label6", "KM2494"},
                                           KindPanel{7, "Frame5", "Combo3", "Label6", "KM2524"},
                                           KindPanel{8, "Frame5", "Combo3", "Label6", "KM2504"},
                                           KindPanel{9, "Frame2", "", "Label5", "KM2514"}));

TEST_F(LoadPath, BlockThatDidNotArriveIsNotLoaded)
{
    // The moods block breaks off half-way.
    ASSERT_NO_FATAL_FAILURE(loadMasterThenServeMoods([](Sim::Config& c) {
        // The moods block stops after 20 of its 1000 lines and the simulator falls silent, so the
        // silence timeout ends the read.
        c.misbehaviour = Sim::Misbehaviour::CutLineThenSilent;
        c.cutAfterLines = 20;
    }));
    ASSERT_TRUE(link->startTransfer("T81000"));
    ASSERT_TRUE(waitUntil([this] { return !link->busy() && !messages.texts.isEmpty(); }, 8000));
    // The flag that the fixture set to 1 is cleared, because the block did not arrive whole.
    EXPECT_EQ(store.loaded.MoodsLoaded, 0);
    EXPECT_TRUE(controlsBack());
    EXPECT_EQ(form->Text1->text(), "Edit mode");
    EXPECT_TRUE(form->panels->Command9->isEnabled());  // the master's buttons come back
    EXPECT_TRUE(form->panels->Command20->isEnabled());
}

TEST_F(LoadPath, AnotherKindAfterNewModule)
{
    configure(0);
    ASSERT_TRUE(connectAndWait());
    expectLoadedPanel(0);

    // newModule drops the held module (ModuleTypeCode goes to 99), so a module of another kind is
    // then accepted instead of refused as in WrongKindIsRefused.
    form->newModule();
    EXPECT_EQ(store.ModuleTypeCode, 99);
    configure(1);
    ASSERT_TRUE(connectAndWait());
    expectLoadedPanel(1);
    EXPECT_EQ(form->Combo1->currentText(), "KM27XX/KM3734");
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join("|").toStdString();
}

TEST_F(LoadPath, FrenchLoad)
{
    // The link is destroyed before the window it was built on. Both are then rebuilt, so the new
    // window reads country.qcf with language 2.
    link.reset();
    form.reset();
    install.writeFile("country.qcf", " 2 \r\n");
    form = std::make_unique<MainWindow>(store, process);
    link = std::make_unique<ModuleLink>(*form, store);
    form->show();
    ASSERT_EQ(store.settings.LanguageCode, 2);

    configure(0, Sim::Misbehaviour::Silent);
    TransferTimings t = link->engine().timings();
    t.searchTimeoutMs = 60000;
    link->engine().setTimings(t);
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    EXPECT_EQ(form->Text1->text(), "Recherche module...");
    link->cancel();
    ASSERT_TRUE(waitUntil([this] { return !link->busy() && !messages.texts.isEmpty(); }, 2000));
    // The cancel message and the later panel texts come out in French, through the same flow the
    // Dutch tests use.
    EXPECT_EQ(messages.texts[0], QString::fromUtf8("Le transfert a été annulé."));

    configure(0);
    ASSERT_TRUE(connectAndWait());
    EXPECT_EQ(form->panels->Label5->text(), "Version: 8.0");
    EXPECT_EQ(form->Label2->text(), "Module relais");
    EXPECT_EQ(form->panels->Command9->text(), "Fonction des sorties");
    EXPECT_EQ(form->Text1->text(), "Edit mode");
}
