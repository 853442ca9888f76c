/*
 * Implements the in-memory serial line. open() counts each call and keeps failing with the error
 * set by failOpenWith until that error's kind is None. write logs bytes only while the line is
 * open and unbroken, read drains what feed queued, and breakLine marks the line broken and emits
 * failed.
 */
#include "support/FakeSerialLine.h"

bool FakeSerialLine::open()
{
    ++opens;
    if (openError_.kind != SerialError::Kind::None) {
        lastError_ = openError_;
        // An error given without a device takes this line's own name.
        if (lastError_.device.isEmpty()) lastError_.device = deviceName();
        return false;
    }
    lastError_ = {};
    broken_ = false;
    open_ = true;
    return true;
}

bool FakeSerialLine::write(const QByteArray& bytes)
{
    if (!open_ || broken_) return false;
    writes.append(bytes);
    return true;
}

QByteArray FakeSerialLine::read(qint64 maxSize)
{
    if (!open_) return {};
    const QByteArray out = incoming_.left(maxSize);
    incoming_.remove(0, out.size());
    return out;
}

void FakeSerialLine::feed(const QByteArray& bytes)
{
    incoming_.append(bytes);
    if (open_) emit readyRead();
}

void FakeSerialLine::breakLine()
{
    broken_ = true;
    lastError_ = {SerialError::Kind::Lost, deviceName(), QStringLiteral("Input/output error")};
    emit failed(lastError_);
}
