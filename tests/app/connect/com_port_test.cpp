// "Com-port" 1 with a USB adapter plugged in and no com1.qcf: the program
// finds the adapter. Pseudo-terminals with modules behind them stand in for
// the ports the system lists.

#include "app/MainWindow.h"
#include "app/connect/ModuleLink.h"
#include "link/engine/TransferEngine.h"
#include "link/image/ModuleStore.h"
#include "platform/serial/QtSerialLine.h"
#include "platform/serial/SerialPortLister.h"
#include "support/LinkedWindowTest.h"
#include "support/ModuleSimulator.h"

#include <QAction>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class ComPorts : public LinkedWindowTest {
protected:
    void SetUp() override
    {
        TransferTimings t;
        t.searchTimeoutMs = ModuleSimulator::FoundWithinMs;
        t.silenceTimeoutMs = 2000;
        t.closingLineWaitMs = 500;
        ASSERT_NO_FATAL_FAILURE(startWindow(t));
        // No file names a device: the listed ports decide.
        ASSERT_TRUE(QFile::remove(install.filePath("com1.qcf")));
        QString error;
        ASSERT_TRUE(second.start(&error)) << error.toStdString();
        auto* line = dynamic_cast<QtSerialLine*>(&link->line());
        ASSERT_NE(line, nullptr);
        // A built-in port that is not there, the second adapter, the first.
        line->setPortLister(std::make_shared<FixedSerialPortList>(std::vector<ListedPort>{
            {"ttyS0", "/dev/tq-no-built-in-port", false},
            {"ttyUSB1", second.devicePath(), true},
            {"ttyACM0", sim.devicePath(), true}}));
    }

    void TearDown() override
    {
        LinkedWindowTest::TearDown();
        second.stop();
    }

    ModuleSimulator second;
};

}  // namespace

TEST_F(ComPorts, PortOneIsTheFirstAdapterListed)
{
    ASSERT_EQ(store.settings.ComPort, 1);
    ASSERT_TRUE(connectAndWait());
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join("|").toStdString();
    EXPECT_EQ(store.ModuleTypeCode, 0);
    ASSERT_EQ(sim.commands().size(), 1u);
    EXPECT_EQ(sim.commands()[0], "T80000");
    EXPECT_TRUE(second.commands().empty());

    // Com-port 2: the next adapter.
    form->p2->trigger();
    ASSERT_TRUE(connectAndWait());
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join("|").toStdString();
    EXPECT_EQ(second.commands().size(), 1u);
    EXPECT_EQ(sim.commands().size(), 1u);
}

TEST_F(ComPorts, APortThatWillNotOpenNamesTheDeviceTried)
{
    form->p3->trigger();  // after the two adapters: the built-in port
    ASSERT_TRUE(connectAndWait());
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].contains("COM3 (/dev/tq-no-built-in-port)")) << messages.texts[0].toStdString();
    EXPECT_TRUE(sim.commands().empty());
    EXPECT_TRUE(second.commands().empty());
}
