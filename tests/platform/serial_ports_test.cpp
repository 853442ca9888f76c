// Which device a COM port number opens: the one a "com<n>.qcf" names, else
// the n-th listed serial port with USB and ACM adapters first.

#include "platform/serial/PortName.h"
#include "platform/serial/SerialPortLister.h"
#include "support/TestInstallFolder.h"

#include <gtest/gtest.h>

namespace {
ListedPort port(const char* name, bool adapter)
{
    return {QString::fromLatin1(name), QStringLiteral("/dev/") + QString::fromLatin1(name), adapter};
}
}  // namespace

TEST(SerialPorts, AdaptersFirstThenBuiltInPortsEachByName)
{
    const FixedSerialPortList listed({port("ttyS1", false), port("ttyUSB10", true), port("ttyS0", false),
                                      port("ttyUSB2", true), port("ttyACM0", true)});
    TestInstallFolder home;
    const char* expected[] = {"/dev/ttyACM0", "/dev/ttyUSB2", "/dev/ttyUSB10", "/dev/ttyS0", "/dev/ttyS1",
                              // Beyond the list: the built-in port of that number.
                              "/dev/ttyS5", "/dev/ttyS6", "/dev/ttyS7"};
    for (int n = 1; n <= 8; ++n) EXPECT_EQ(serialDeviceForPort(n, home.path(), &listed), expected[n - 1]) << "COM" << n;
}

TEST(SerialPorts, AComFilePinsThePort)
{
    const FixedSerialPortList listed({port("ttyUSB0", true), port("ttyUSB1", true)});
    TestInstallFolder home;
    ASSERT_TRUE(home.writeFile("com1.qcf", "/dev/ttyS0\r\n"));
    EXPECT_EQ(serialDeviceForPort(1, home.path(), &listed), "/dev/ttyS0");
    // The other numbers still count the listed ports from the first.
    EXPECT_EQ(serialDeviceForPort(2, home.path(), &listed), "/dev/ttyUSB1");
    // An empty file pins nothing.
    ASSERT_TRUE(home.writeFile("com2.qcf", "\r\n"));
    EXPECT_EQ(serialDeviceForPort(2, home.path(), &listed), "/dev/ttyUSB1");
}

TEST(SerialPorts, NoPortListedLeavesTheBuiltInNames)
{
    const FixedSerialPortList none({});
    TestInstallFolder home;
    EXPECT_EQ(serialDeviceForPort(1, home.path(), &none), "/dev/ttyS0");
    EXPECT_EQ(serialDeviceForPort(8, home.path(), &none), "/dev/ttyS7");
}

TEST(SerialPorts, NamesCompareTheirNumbersAsNumbers)
{
    const auto ordered = inComPortOrder({port("ttyUSB010", true), port("ttyUSB9", true), port("ttyAMA0", false),
                                         port("ttyACM1", true), port("rfcomm0", false)});
    QStringList names;
    for (const auto& p : ordered) names << p.name;
    EXPECT_EQ(names, QStringList({"ttyACM1", "ttyUSB9", "ttyUSB010", "rfcomm0", "ttyAMA0"}));
}
