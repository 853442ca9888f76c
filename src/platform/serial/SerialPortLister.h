#pragma once

#include <QString>
#include <vector>

// A serial port the system lists.
struct ListedPort {
    QString name;          // the port's name, "ttyUSB0", "ttyS0", ...
    QString device;        // what is opened, "/dev/ttyUSB0"
    bool adapter = false;  // a USB or ACM adapter plugged in, not a built-in port
};

// The serial ports of the machine. The program lists them through this, so
// that tests can stand pseudo-terminals in for them.
class SerialPortLister {
public:
    virtual ~SerialPortLister() = default;
    virtual std::vector<ListedPort> ports() const = 0;
};

// The ports QSerialPortInfo finds; ttyUSB and ttyACM ports count as adapters.
class SystemSerialPortLister : public SerialPortLister {
public:
    std::vector<ListedPort> ports() const override;
};

// A list given once (a configuration, or pseudo-terminals in tests).
class FixedSerialPortList : public SerialPortLister {
public:
    explicit FixedSerialPortList(std::vector<ListedPort> ports) : ports_(std::move(ports)) {}
    std::vector<ListedPort> ports() const override { return ports_; }

private:
    std::vector<ListedPort> ports_;
};

// The ports in the order of the COM port numbers: the USB and ACM adapters
// first, then the built-in ports, each group in the order of the names
// (numbers in a name compare as numbers: ttyUSB2 before ttyUSB10).
std::vector<ListedPort> inComPortOrder(std::vector<ListedPort> ports);
