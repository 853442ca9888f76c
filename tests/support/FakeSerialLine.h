#pragma once

#include "platform/serial/SerialLine.h"

#include <QByteArray>
#include <QList>

// A serial line in memory, for tests that need no module on the far side:
// it records every write call as it was made and hands over what feed()
// gives it.
class FakeSerialLine : public SerialLine {
    Q_OBJECT
public:
    using SerialLine::SerialLine;

    void setPortNumber(int comPort) override { comPort_ = comPort; }
    int portNumber() const override { return comPort_; }
    QString deviceName() const override { return QStringLiteral("fake%1").arg(comPort_); }

    bool open() override;
    void close() override { open_ = false; }
    bool isOpen() const override { return open_; }
    qint64 bytesAvailable() const override { return open_ ? incoming_.size() : 0; }
    void flush() override
    {
        incoming_.clear();
        ++flushes;
    }
    bool write(const QByteArray& bytes) override;
    QByteArray read(qint64 maxSize) override;
    SerialError lastError() const override { return lastError_; }
    void setReadLatency(int ms) override { readLatencies.append(ms); }

    // The next open() fails with this error (kind None: opens again).
    void failOpenWith(const SerialError& error) { openError_ = error; }
    // Characters from the module; raises readyRead when the line is open.
    void feed(const QByteArray& bytes);
    // The device goes away: raises failed(), later writes fail.
    void breakLine();

    QList<QByteArray> writes;  // one entry per write call
    QList<int> readLatencies;  // every setReadLatency() call
    int opens = 0;
    int flushes = 0;

private:
    int comPort_ = 1;
    bool open_ = false;
    bool broken_ = false;
    QByteArray incoming_;
    SerialError openError_;
    SerialError lastError_;
};
