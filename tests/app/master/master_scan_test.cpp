// The master's configuration frame in the real main window: shown by
// "Configuratie" for a loaded and for an opened master, and the bus scan end
// to end against the module simulator on a pseudo-terminal.

#include "app/MainWindow.h"
#include "app/connect/ModuleLink.h"
#include "app/panels/ModulePanels.h"
#include "app/panels/Selectors.h"
#include "files/FileBrowserControls.h"
#include "files/FilesFixture.h"
#include "link/decoders/InstallationGridText.h"
#include "link/engine/TransferEngine.h"
#include "link/image/ModuleStore.h"
#include "platform/MessageBox.h"
#include "platform/ProcessStarter.h"
#include "support/LinkedWindowTest.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

using Sim = ModuleSimulator;

// The master's image as the simulator holds it: a list of three modules
// (A relay, C Lumora, D alarm) and 3 minutes taken off each month.
std::vector<int> masterImage()
{
    auto image = Sim::defaultImage(9);
    for (int i = 123; i <= 158; ++i) image[static_cast<std::size_t>(i)] = 42;
    const int letters[] = {'A', 'C', 'D'};
    const int types[] = {0, 11, 5};
    for (int e = 0; e < 3; ++e) {
        image[static_cast<std::size_t>(123 + e)] = letters[e];
        image[static_cast<std::size_t>(141 + e)] = types[e];
    }
    image[120] = 3;
    image[121] = 0;
    return image;
}

// What the master reports on the bus: B a DC relay, E a display, F a type
// without a name (9), in the order a master sends its cells.
std::vector<QByteArray> scanLines()
{
    std::vector<QByteArray> lines;
    const int letters[] = {'B', 'E', 'F'};
    const int types[] = {4, 3, 9};
    for (int e = 0; e < 18; ++e) lines.push_back(Sim::dataLine(123 + e, e < 3 ? letters[e] : 42));
    for (int e = 0; e < 18; ++e) lines.push_back(Sim::dataLine(141 + e, e < 3 ? types[e] : 42));
    return lines;
}

class MasterScan : public LinkedWindowTest {
protected:
    void SetUp() override
    {
        QDir(install.path()).mkdir("data");
        data = QDir::cleanPath(install.filePath("data"));
        install.writeFile("directory.qcf", (data + "\r\n").toUtf8());
        process.startSucceeds = false;
        TransferTimings t;
        t.searchTimeoutMs = ModuleSimulator::FoundWithinMs;
        t.silenceTimeoutMs = 1000;
        t.closingLineWaitMs = 500;
        ASSERT_NO_FATAL_FAILURE(startWindow(t));
    }

    Sim::Config masterConfig() const
    {
        Sim::Config c;
        c.typeCode = 9;
        c.loadLines = Sim::dataLines(masterImage());
        c.linesByCommand["T80400"] = scanLines();
        return c;
    }

    bool waitForIdle(int timeoutMs = 15000) { return settle(timeoutMs); }

    void loadMaster()
    {
        sim.setConfig(masterConfig());
        ASSERT_TRUE(form->Command1->isEnabled());
        QTest::mouseClick(form->Command1, Qt::LeftButton);
        ASSERT_TRUE(waitForIdle());
        ASSERT_EQ(store.ModuleTypeCode, 9);
        ASSERT_EQ(form->Text1->text(), "Edit mode");
        ASSERT_TRUE(messages.texts.isEmpty()) << messages.texts.join("|").toStdString();
    }

    MasterConfigFrame* frame() const { return form->panels->Frame11; }
    QString cell(int row, int column) const
    {
        auto* item = frame()->Grid4->item(row - 1, column);
        return item ? item->text() : QString();
    }
    bool busyPointer() const
    {
        return form->testAttribute(Qt::WA_SetCursor) && form->cursor().shape() == Qt::WaitCursor;
    }

    void expectRow(int row, const char* letter, const char* type)
    {
        EXPECT_EQ(cell(row, 0), QString::number(row)) << row;
        EXPECT_EQ(cell(row, 1), letter) << row;
        EXPECT_EQ(cell(row, 2), QString::fromUtf8(type)) << row;
    }

    void expectRowsEmptyFrom(int first)
    {
        for (int row = first; row <= 18; ++row)
            for (int c = 0; c < 3; ++c) EXPECT_EQ(cell(row, c), "") << row << "," << c;
    }

    // What every end of a scan gives back.
    void expectControlsBack()
    {
        EXPECT_FALSE(busyPointer());
        EXPECT_TRUE(form->Frame1->isEnabled());
        EXPECT_TRUE(form->panels->Frame2->isEnabled());
        EXPECT_TRUE(frame()->Command21->isEnabled());
        EXPECT_TRUE(controlsBack());
        EXPECT_FALSE(link->cancelButton()->isVisible());
        for (auto* b : {form->panels->Command7, form->panels->Command20}) EXPECT_TRUE(b->isEnabled());
    }

    // Writes a master module file with the given list cells and opens it
    // through the file menu.
    void openMasterFile(const std::vector<std::pair<char, int>>& entries)
    {
        ModuleStore s;
        s.ModuleTypeCode = ModuleType::Master;
        s.ModuleImage.fill(123, 158, 42);
        for (std::size_t e = 0; e < entries.size(); ++e) {
            s.ModuleImage.set(123 + static_cast<int>(e), int(entries[e].first));
            s.ModuleImage.set(141 + static_cast<int>(e), entries[e].second);
        }
        s.ModuleImage.set(120, 42);
        s.ModuleImage.set(121, 5);
        const std::string bytes = ModuleFileCodec::write(ModuleFileStore::capture(s));
        writeBytes(QDir(data).filePath("master.TQ1"), QByteArray::fromStdString(bytes));
        onNextModal([&] { form->openen->trigger(); },
                    [&](QWidget* w) {
                        ASSERT_TRUE(w->findChild<ModuleFileList*>("File1")->selectName("master.TQ1"));
                        QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
                    });
        ASSERT_EQ(store.ModuleTypeCode, 9) << messages.texts.join("\n").toStdString();
    }

    QString data;
};

}  // namespace

TEST_F(MasterScan, ConfiguratieShowsTheFrameOfALoadedMaster)
{
    loadMaster();
    EXPECT_FALSE(frame()->isVisible());
    EXPECT_TRUE(form->Frame3->isVisible());

    QTest::mouseClick(form->panels->Command20, Qt::LeftButton);
    EXPECT_TRUE(frame()->isVisible());
    EXPECT_FALSE(form->Frame3->isVisible());
    EXPECT_EQ(form->Combo1->currentText(), "KM2514");
    EXPECT_EQ(frame()->title(), "Configuratie:");
    EXPECT_EQ(frame()->Command21->text(), "Automatische scanning");
    expectRow(1, "A", "Relaismodule");
    expectRow(2, "C", "Lumora module");
    expectRow(3, "D", "Alarmmodule");
    expectRowsEmptyFrom(4);
    EXPECT_EQ(frame()->Combo6[0]->currentText(), "3");
    EXPECT_EQ(frame()->Combo6[1]->currentText(), "0");
    EXPECT_EQ(store.changed.ModuleImageChanged, 0);
    EXPECT_FALSE(form->Command2->isEnabled());

    // A hand edit is to be sent: the send button comes on.
    frame()->editModuleEntry(2, 1);
    ASSERT_TRUE(frame()->Frame25->isVisible());
    QTest::mouseClick(frame()->Command36, Qt::LeftButton);
    expectRow(2, "D", "Alarmmodule");
    EXPECT_EQ(store.changed.ModuleImageChanged, 1);
    EXPECT_TRUE(form->Command2->isEnabled());

    // Picking a kind in the list shows the kind frame again.
    form->Combo1->setCurrentIndex(0);
    emit form->Combo1->activated(0);
    EXPECT_FALSE(frame()->isVisible());
    EXPECT_TRUE(form->Frame3->isVisible());
}

TEST_F(MasterScan, TheWindowKeepsItsSizeAsTheFramesTakeTurns)
{
    loadMaster();
    const QSize size = form->size();
    QTest::mouseClick(form->panels->Command20, Qt::LeftButton);
    frame()->editModuleEntry(9, 1);  // the add frame opens as well
    ASSERT_TRUE(frame()->Frame23->isVisible());
    QTest::qWait(20);
    EXPECT_EQ(form->size(), size);
    form->Combo1->setCurrentIndex(2);
    emit form->Combo1->activated(2);
    QTest::qWait(20);
    EXPECT_EQ(form->size(), size);
}

TEST_F(MasterScan, ScanFillsTheListAndTheGridAndMarksNothingChanged)
{
    loadMaster();
    QTest::mouseClick(form->panels->Command20, Qt::LeftButton);
    ASSERT_TRUE(frame()->isVisible());
    sim.clearReceived();

    QTest::mouseClick(frame()->Command21, Qt::LeftButton);
    // Until the scan ends: busy pointer, the panel and the scan button off,
    // the list emptied; the transfer holds the connect and send buttons, and
    // its stop button stays usable.
    ASSERT_TRUE(link->busy());
    EXPECT_TRUE(busyPointer());
    EXPECT_FALSE(form->panels->Frame2->isEnabled());
    EXPECT_FALSE(frame()->Command21->isEnabled());
    EXPECT_FALSE(form->Command1->isEnabled());
    EXPECT_TRUE(link->cancelButton()->isEnabled());
    EXPECT_FALSE(form->bestand->isEnabled());
    for (int i = 123; i <= 158; ++i) EXPECT_EQ(store.ModuleImage.at(i), 42) << i;
    expectRowsEmptyFrom(1);
    EXPECT_TRUE(frame()->Combo6[0]->isEnabled());  // the rest of the frame stays usable

    ASSERT_TRUE(waitForIdle());
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join("|").toStdString();
    ASSERT_FALSE(sim.commands().empty());
    EXPECT_EQ(sim.commands().back(), "T80400");

    const int letters[] = {'B', 'E', 'F'};
    const int types[] = {4, 3, 9};
    for (int e = 0; e < 3; ++e) {
        EXPECT_EQ(store.ModuleImage.at(123 + e), letters[e]);
        EXPECT_EQ(store.ModuleImage.at(141 + e), types[e]);
    }
    for (int e = 3; e < 18; ++e) EXPECT_EQ(store.ModuleImage.at(123 + e), 42);
    expectRow(1, "B", "Relaismodule DC");
    expectRow(2, "E", "LCD-TOUCH");
    EXPECT_EQ(cell(3, 1), "F");
    EXPECT_EQ(cell(3, 2), "");  // a type without a name writes no text
    expectRowsEmptyFrom(4);

    EXPECT_EQ(store.changed.ModuleImageChanged, 0);
    EXPECT_FALSE(form->Command2->isEnabled());
    EXPECT_EQ(form->Text1->text(), "Ready");
    expectControlsBack();
    EXPECT_TRUE(frame()->isVisible());
    EXPECT_EQ(form->Combo1->currentText(), "KM2514");
    EXPECT_EQ(store.ModuleTypeCode, 9);
}

TEST_F(MasterScan, ScanKeepsASendThatWasWaiting)
{
    loadMaster();
    QTest::mouseClick(form->panels->Command20, Qt::LeftButton);
    frame()->Combo6[1]->setCurrentIndex(4);
    emit frame()->Combo6[1]->activated(4);
    ASSERT_TRUE(form->Command2->isEnabled());

    QTest::mouseClick(frame()->Command21, Qt::LeftButton);
    ASSERT_TRUE(waitForIdle());
    EXPECT_TRUE(form->Command2->isEnabled());
    EXPECT_EQ(store.changed.ModuleImageChanged, 1);
    EXPECT_EQ(store.ModuleImage.at(121), 4);
}

TEST_F(MasterScan, NoScanWhileAnotherTransferRuns)
{
    loadMaster();
    QTest::mouseClick(form->panels->Command20, Qt::LeftButton);
    Sim::Config c = masterConfig();
    c.misbehaviour = Sim::Misbehaviour::SilentAfterHandshake;
    sim.setConfig(c);
    ASSERT_TRUE(link->startTransfer("T81000"));
    QTest::mouseClick(frame()->Command21, Qt::LeftButton);
    EXPECT_EQ(store.ModuleImage.at(123), 'A');  // the list stays
    EXPECT_EQ(cell(1, 1), "A");
    EXPECT_FALSE(busyPointer());
    link->cancel();
    ASSERT_TRUE(waitForIdle());
}

struct BadEnd {
    const char* name;
    Sim::Misbehaviour misbehaviour;
    int typeCode;  // the module that answers
    bool cancel;   // the user stops the scan
    bool message;  // a message tells what went wrong
    bool sendStop = true;
};

void PrintTo(const BadEnd& b, std::ostream* os) { *os << b.name; }

class MasterScanBadEnd : public MasterScan, public ::testing::WithParamInterface<BadEnd> {};

TEST_P(MasterScanBadEnd, GivesTheCursorFramesAndButtonsBack)
{
    const BadEnd b = GetParam();
    loadMaster();
    QTest::mouseClick(form->panels->Command20, Qt::LeftButton);
    Sim::Config c = masterConfig();
    c.typeCode = b.typeCode;
    c.misbehaviour = b.misbehaviour;
    c.cutAfterLines = 20;
    c.sendStop = b.sendStop;
    c.readySignalPeriodMs = 1;  // a module back to "M" at once after its lines
    sim.setConfig(c);

    QTest::mouseClick(frame()->Command21, Qt::LeftButton);
    ASSERT_TRUE(link->busy());
    EXPECT_TRUE(busyPointer());
    if (b.cancel) QTest::mouseClick(link->cancelButton(), Qt::LeftButton);
    ASSERT_TRUE(waitForIdle(20000));
    expectControlsBack();
    EXPECT_EQ(messages.texts.size(), b.message ? 1 : 0) << messages.texts.join("|").toStdString();
    if (b.message) {
        EXPECT_EQ(form->Text1->text(), "Edit mode");
    }
    EXPECT_EQ(store.ModuleTypeCode, 9);
    EXPECT_EQ(store.changed.ModuleImageChanged, 0);
    // The grid shows the list as it now stands.
    const auto grid = installation::grid(store.ModuleImage, 1);
    for (int row = 1; row <= 18; ++row) {
        const auto& r = grid[static_cast<std::size_t>(row - 1)];
        EXPECT_EQ(cell(row, 1), r.cleared ? QString() : r.letter) << row;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ends, MasterScanBadEnd,
    ::testing::Values(BadEnd{"TimeOutAfterTheHandshake", Sim::Misbehaviour::SilentAfterHandshake, 9, false, true},
                      BadEnd{"NoModuleAnswers", Sim::Misbehaviour::Silent, 9, false, true},
                      BadEnd{"LinesStopHalfWay", Sim::Misbehaviour::CutLineThenSilent, 9, false, true},
                      BadEnd{"ModuleUnplugged", Sim::Misbehaviour::VanishMidLoad, 9, false, true},
                      BadEnd{"AnotherKindAnswers", Sim::Misbehaviour::None, 0, false, true},
                      BadEnd{"UserStops", Sim::Misbehaviour::SilentAfterHandshake, 9, true, true},
                      BadEnd{"NoClosingLine", Sim::Misbehaviour::None, 9, false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MasterScan, PortThatWillNotOpenGivesTheControlsBack)
{
    loadMaster();
    QTest::mouseClick(form->panels->Command20, Qt::LeftButton);
    install.writeFile("com2.qcf", "/dev/tq-no-such-device\r\n");
    store.settings.ComPort = 2;
    QTest::mouseClick(frame()->Command21, Qt::LeftButton);
    ASSERT_TRUE(waitForIdle());
    expectControlsBack();
    EXPECT_EQ(messages.texts.size(), 1);
}

TEST_F(MasterScan, ConfiguratieShowsTheFrameOfAnOpenedMasterFile)
{
    openMasterFile({{'A', 1}, {'B', 8}});
    EXPECT_FALSE(frame()->isVisible());
    QTest::mouseClick(form->panels->Command20, Qt::LeftButton);
    EXPECT_TRUE(frame()->isVisible());
    EXPECT_FALSE(form->Frame3->isVisible());
    EXPECT_EQ(form->Combo1->currentText(), "KM2514");
    expectRow(1, "A", "Dimmodule");
    expectRow(2, "B", "I.R. module");
    expectRowsEmptyFrom(3);
    EXPECT_EQ(frame()->Combo6[0]->currentText(), "0");
    EXPECT_EQ(frame()->Combo6[1]->currentText(), "5");
    EXPECT_EQ(store.ModuleImage.at(120), 0);
    // An opened file offers no scan: no module has been read.
    EXPECT_FALSE(frame()->Command21->isEnabled());

    // Opening a file again hides the frame.
    openMasterFile({{'C', 0}});
    EXPECT_FALSE(frame()->isVisible());
    QTest::mouseClick(form->panels->Command20, Qt::LeftButton);
    expectRow(1, "C", "Relaismodule");
    expectRowsEmptyFrom(2);
}

TEST_F(MasterScan, MasterPanelHasNoAddressList)
{
    loadMaster();
    EXPECT_FALSE(form->panels->Combo2->isVisible());
    EXPECT_FALSE(form->panels->Label4->isVisible());
    EXPECT_TRUE(form->panels->Label5->isVisible());  // the version stays

    // Even a pick that reached the list would leave the clock correction be.
    store.ModuleImage.set(121, 5);
    QComboBox* combo2 = form->panels->Combo2;
    combo2->setCurrentIndex(3);
    emit combo2->activated(3);
    EXPECT_EQ(store.ModuleImage.at(121), 5);
    EXPECT_FALSE(form->Command2->isEnabled());

    // Another kind after the new-module item has its address list again.
    form->newModule();
    Sim::Config c;
    c.typeCode = 0;
    sim.setConfig(c);
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    ASSERT_TRUE(waitForIdle());
    ASSERT_EQ(store.ModuleTypeCode, 0);
    EXPECT_TRUE(form->panels->Combo2->isVisible());
    EXPECT_TRUE(form->panels->Label4->isVisible());
    EXPECT_EQ(form->panels->Combo2->currentText(), "C");
}

TEST(MasterSelectors, AddressListStoresNothingForTheMaster)
{
    ModuleStore s;
    s.ModuleTypeCode = ModuleType::Master;
    s.ModuleImage.set(121, 7);
    const auto r = selectors::storePick(s, selectors::List::Combo2, "D", 3);
    EXPECT_FALSE(r.stored);
    EXPECT_FALSE(r.enableSend);
    EXPECT_EQ(s.ModuleImage.at(121), 7);
    EXPECT_EQ(selectors::storedText(s, selectors::List::Combo2), "");

    s.ModuleTypeCode = ModuleType::Relay;
    EXPECT_TRUE(selectors::storePick(s, selectors::List::Combo2, "D", 3).stored);
    EXPECT_EQ(s.ModuleImage.at(121), 68);
}
