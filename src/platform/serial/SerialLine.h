#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// Why the serial line failed, in the system's words and as a kind the
// program can name in the user's language.
struct SerialError {
    enum class Kind {
        None,
        NotFound,          // no such device
        PermissionDenied,  // the device exists but may not be opened
        InUse,             // another program holds it
        Lost,              // the device went away while open (unplugged, peer gone)
        Other,
    };
    Kind kind = Kind::None;
    QString device;      // the device the port number names
    QString systemText;  // the system's own reason
};

// The serial line to the module: 9600 baud, 8 data bits, no parity, one stop
// bit. The transfer engine and the diagnostics window talk to the module
// through this; tests can put a double behind it.
class SerialLine : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~SerialLine() override = default;

    // The COM port (1 to 8) that the next open() uses.
    virtual void setPortNumber(int comPort) = 0;
    virtual int portNumber() const = 0;
    // The device that the port number names now.
    virtual QString deviceName() const = 0;

    // Opens the device; false with lastError() telling why.
    virtual bool open() = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;

    // Received characters waiting to be read.
    virtual qint64 bytesAvailable() const = 0;
    // Discards the received characters that are waiting.
    virtual void flush() = 0;
    // Hands the bytes to the system before it returns, so that a wait after
    // a character really follows that character. False when the line failed.
    virtual bool write(const QByteArray& bytes) = 0;
    // Up to maxSize waiting characters; empty when none is waiting.
    virtual QByteArray read(qint64 maxSize) = 0;

    virtual SerialError lastError() const = 0;

    // How long characters may wait before the line hands them over. 0 (the
    // default): readyRead at once, at every character. More: the line looks
    // for characters this often instead, so that while a module streams its
    // image the program wakes a few times a second rather than at each
    // character. Nothing on the wire changes: the characters arrive when
    // they arrive and are read a little later. A line that cannot wait
    // hands them over at once.
    virtual void setReadLatency(int ms) { (void)ms; }

signals:
    // Characters arrived. May be raised from inside write(); listeners that
    // read in reply should take it queued.
    void readyRead();
    // The open line failed (device gone, read or write error). The line is
    // closed by its owner, not by itself.
    void failed(const SerialError& error);
};
