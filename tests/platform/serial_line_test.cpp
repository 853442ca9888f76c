// The serial line over a real QSerialPort on a pseudo-terminal: while a read
// latency is set, what comes is handed over a few times a second instead of
// at every character, all of it, and a device that goes away is still seen.

#include "platform/serial/QtSerialLine.h"
#include "support/TestInstallFolder.h"

#include <QByteArray>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace {

class PseudoTerminal {
public:
    PseudoTerminal()
    {
        termios raw{};
        cfmakeraw(&raw);
        if (::openpty(&master_, &slave_, nullptr, &raw, nullptr) == 0)
            device_ = QString::fromLocal8Bit(::ttyname(slave_));
    }
    ~PseudoTerminal()
    {
        if (writer_.joinable()) writer_.join();
        closeMaster();
        if (slave_ >= 0) ::close(slave_);
    }
    QString device() const { return device_; }
    // Writes the bytes one by one, a character time of 9600 baud apart.
    void stream(QByteArray bytes)
    {
        writer_ = std::thread([this, bytes] {
            for (char c : bytes) {
                [[maybe_unused]] auto n = ::write(master_, &c, 1);
                std::this_thread::sleep_for(std::chrono::microseconds(1042));
            }
        });
    }
    void join()
    {
        if (writer_.joinable()) writer_.join();
    }
    void closeMaster()
    {
        if (master_ >= 0) ::close(master_);
        master_ = -1;
    }

private:
    int master_ = -1;
    int slave_ = -1;
    QString device_;
    std::thread writer_;
};

// The line open on the pseudo-terminal, read every 50 ms.
void openWithLatency(QtSerialLine& line, const PseudoTerminal& pty)
{
    ASSERT_FALSE(pty.device().isEmpty());
    line.setDeviceOverride(pty.device());
    ASSERT_TRUE(line.open());
    line.setReadLatency(50);
}

}  // namespace

TEST(QtSerialLine, WithAReadLatencyWhatComesIsHandedOverAFewTimesASecond)
{
    PseudoTerminal pty;
    QtSerialLine line;
    ASSERT_NO_FATAL_FAILURE(openWithLatency(line, pty));

    QByteArray received;
    int handovers = 0;
    QObject::connect(&line, &SerialLine::readyRead, [&] {
        ++handovers;
        while (line.bytesAvailable() > 0) received += line.read(1);
    });
    QByteArray sent;
    for (int i = 0; i < 60; ++i) sent += "T0" + QByteArray::number(100 + i) + "042\r";  // 540 characters, half a second
    pty.stream(sent);
    ASSERT_TRUE(waitUntil([&] { return received.size() == sent.size(); }, 10000));
    pty.join();
    EXPECT_EQ(received, sent);
    // One handover per character would be 540; a timer of 50 ms over half a
    // second makes a dozen. The bound leaves room for a slow machine.
    EXPECT_LE(handovers, 60);

    // Back to every character: what comes is handed over at once.
    line.setReadLatency(0);
    received.clear();
    pty.stream("M");
    ASSERT_TRUE(waitUntil([&] { return received == "M"; }, 2000));
    pty.join();
}

TEST(QtSerialLine, ADeviceGoneWhileReadOnATimerIsReported)
{
    PseudoTerminal pty;
    QtSerialLine line;
    ASSERT_NO_FATAL_FAILURE(openWithLatency(line, pty));
    QSignalSpy failed(&line, &SerialLine::failed);
    pty.closeMaster();
    EXPECT_TRUE(waitUntil([&] { return failed.count() > 0; }, 3000));
}
