#pragma once

#include "platform/serial/SerialLine.h"
#include "platform/serial/SerialPortLister.h"

#include <QSerialPort>
#include <QTimer>
#include <memory>

// The serial line over QSerialPort, 9600 8N1, no flow control. The device
// of a port number is found by serialDeviceForPort() at each open, among the
// ports the lister finds (the system's, unless another is set).
class QtSerialLine : public SerialLine {
    Q_OBJECT
public:
    explicit QtSerialLine(QObject* parent = nullptr);
    ~QtSerialLine() override;

    void setPortNumber(int comPort) override;
    int portNumber() const override { return comPort_; }
    QString deviceName() const override;

    // Opens this device instead of the one the port number names (tests,
    // and callers that know the device).
    void setDeviceOverride(const QString& device) { deviceOverride_ = device; }
    // Lists the serial ports in place of the system (tests stand
    // pseudo-terminals in for USB adapters).
    void setPortLister(std::shared_ptr<const SerialPortLister> lister);

    bool open() override;
    void close() override;
    bool isOpen() const override;
    qint64 bytesAvailable() const override;
    void flush() override;
    bool write(const QByteArray& bytes) override;
    QByteArray read(qint64 maxSize) override;
    SerialError lastError() const override { return lastError_; }
    // While it is above 0, the port's own read notifier is off (the system
    // then does not wake the program at each character) and a timer reads
    // what has come.
    void setReadLatency(int ms) override;

private:
    void onPortError(QSerialPort::SerialPortError code);
    void onReadTick();
    void setPortNotifier(bool enabled);
    SerialError errorFromPort(QSerialPort::SerialPortError code) const;

    QSerialPort port_;
    int comPort_ = 1;
    QString deviceOverride_;
    QString openedDevice_;
    std::shared_ptr<const SerialPortLister> lister_;
    SerialError lastError_;
    bool reportedFailure_ = false;
    int readLatencyMs_ = 0;
    QTimer readTimer_;  // reads what has come while the notifier is off
};
