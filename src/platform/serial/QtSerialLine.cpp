#include "platform/serial/QtSerialLine.h"

#include "platform/InstallFolder.h"
#include "platform/serial/PortName.h"

#include <QFileInfo>
#include <QSocketNotifier>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <unistd.h>

namespace {
// The longest a write may take to reach the system. A character is handed
// over at once unless the line is stuck.
constexpr int WriteHandOverMs = 2000;
// What the line keeps of characters nobody reads (a module that goes on
// sending "M" between transfers); more waits in the system, which drops it.
constexpr qint64 ReceiveBufferBytes = 64 * 1024;
}  // namespace

QtSerialLine::QtSerialLine(QObject* parent) : SerialLine(parent), lister_(std::make_shared<SystemSerialPortLister>())
{
    port_.setReadBufferSize(ReceiveBufferBytes);
    connect(&port_, &QSerialPort::readyRead, this, [this] {
        emit readyRead();
        // Reading what came switches the port's notifier on again.
        if (readLatencyMs_ > 0) setPortNotifier(false);
    });
    connect(&port_, &QSerialPort::errorOccurred, this, &QtSerialLine::onPortError);
    readTimer_.setTimerType(Qt::CoarseTimer);
    connect(&readTimer_, &QTimer::timeout, this, &QtSerialLine::onReadTick);
}

QtSerialLine::~QtSerialLine() = default;

void QtSerialLine::setPortNumber(int comPort) { comPort_ = comPort; }

void QtSerialLine::setPortLister(std::shared_ptr<const SerialPortLister> lister)
{
    lister_ = lister ? std::move(lister) : std::make_shared<SystemSerialPortLister>();
}

QString QtSerialLine::deviceName() const
{
    if (!deviceOverride_.isEmpty()) return deviceOverride_;
    // While open: the device opened, whatever the ports listed since.
    if (port_.isOpen()) return openedDevice_;
    return serialDeviceForPort(comPort_, InstallFolder::fromEnvironment().path(), lister_.get());
}

bool QtSerialLine::open()
{
    if (port_.isOpen()) port_.close();
    lastError_ = {};
    reportedFailure_ = false;
    const QString device = deviceName();
    openedDevice_ = device;
    port_.setPortName(device);
    port_.setBaudRate(QSerialPort::Baud9600);
    port_.setDataBits(QSerialPort::Data8);
    port_.setParity(QSerialPort::NoParity);
    port_.setStopBits(QSerialPort::OneStop);
    port_.setFlowControl(QSerialPort::NoFlowControl);
    if (port_.open(QIODevice::ReadWrite)) {
        port_.clearError();
        setReadLatency(readLatencyMs_);
        return true;
    }

    lastError_.device = device;
    lastError_.systemText = port_.errorString();
    const QByteArray path = QFile::encodeName(device);
    if (!QFileInfo::exists(device)) {
        lastError_.kind = SerialError::Kind::NotFound;
        lastError_.systemText = QString::fromLocal8Bit(std::strerror(ENOENT));
    } else if (::access(path.constData(), R_OK | W_OK) != 0) {
        lastError_.kind = SerialError::Kind::PermissionDenied;
        lastError_.systemText = QString::fromLocal8Bit(std::strerror(errno));
    } else if (port_.error() == QSerialPort::PermissionError) {
        lastError_.kind = SerialError::Kind::InUse;
    } else if (port_.error() == QSerialPort::DeviceNotFoundError) {
        lastError_.kind = SerialError::Kind::NotFound;
    } else {
        lastError_.kind = SerialError::Kind::Other;
    }
    port_.clearError();
    return false;
}

void QtSerialLine::close()
{
    readTimer_.stop();
    if (port_.isOpen()) port_.close();
    port_.clearError();
}

bool QtSerialLine::isOpen() const { return port_.isOpen(); }

qint64 QtSerialLine::bytesAvailable() const { return port_.isOpen() ? port_.bytesAvailable() : 0; }

void QtSerialLine::flush()
{
    if (port_.isOpen()) port_.clear(QSerialPort::Input);
}

bool QtSerialLine::write(const QByteArray& bytes)
{
    if (!port_.isOpen() || reportedFailure_) return false;
    if (port_.write(bytes) != bytes.size()) return false;
    // Hand the bytes to the system now, not at the next turn of the event
    // loop, so that a pacing wait follows the character it belongs to.
    while (port_.isOpen() && port_.bytesToWrite() > 0) {
        if (!port_.waitForBytesWritten(WriteHandOverMs)) return false;
    }
    return port_.isOpen() && !reportedFailure_;
}

QByteArray QtSerialLine::read(qint64 maxSize)
{
    if (!port_.isOpen()) return {};
    return port_.read(maxSize);
}

void QtSerialLine::setReadLatency(int ms)
{
    readLatencyMs_ = std::max(0, ms);
    if (!port_.isOpen()) return;
    if (readLatencyMs_ > 0) {
        setPortNotifier(false);
        readTimer_.start(readLatencyMs_);
    } else {
        readTimer_.stop();
        setPortNotifier(true);
        onReadTick();  // what came meanwhile
    }
}

void QtSerialLine::setPortNotifier(bool enabled)
{
    // The port watches its device with a read notifier of its own; while it
    // is on, every character that comes wakes the program.
    for (QSocketNotifier* notifier : port_.findChildren<QSocketNotifier*>(Qt::FindDirectChildrenOnly))
        if (notifier->type() == QSocketNotifier::Read && notifier->isEnabled() != enabled)
            notifier->setEnabled(enabled);
}

void QtSerialLine::onReadTick()
{
    if (!port_.isOpen()) return;
    pollfd device{static_cast<int>(port_.handle()), POLLIN, 0};
    if (::poll(&device, 1, 0) <= 0) return;  // nothing has come
    if (device.revents & POLLIN) {
        // Takes what waits into the port's buffer and raises readyRead.
        port_.waitForReadyRead(0);
    } else {
        // The device is gone or failing: the port's own notifier reads it at
        // the next turn of the event loop and reports the failure.
        setPortNotifier(true);
    }
}

SerialError QtSerialLine::errorFromPort(QSerialPort::SerialPortError code) const
{
    SerialError error;
    error.device = port_.portName();
    error.systemText = port_.errorString();
    switch (code) {
    case QSerialPort::DeviceNotFoundError: error.kind = SerialError::Kind::NotFound; break;
    case QSerialPort::PermissionError: error.kind = SerialError::Kind::PermissionDenied; break;
    case QSerialPort::ResourceError:
    case QSerialPort::ReadError:
    case QSerialPort::WriteError: error.kind = SerialError::Kind::Lost; break;
    default: error.kind = SerialError::Kind::Other; break;
    }
    return error;
}

void QtSerialLine::onPortError(QSerialPort::SerialPortError code)
{
    // Time-outs of waitForBytesWritten and errors while opening are answered
    // where they happen; only a failure of the open line is reported.
    if (code == QSerialPort::NoError || code == QSerialPort::TimeoutError) return;
    if (!port_.isOpen() || reportedFailure_) return;
    reportedFailure_ = true;
    lastError_ = errorFromPort(code);
    emit failed(lastError_);
}
