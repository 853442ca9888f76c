#pragma once

#include <QByteArray>

// What one write call hands to the serial line, and how long to wait after
// it (microseconds; one pacing step is one microsecond).
struct WritePiece {
    QByteArray bytes;
    long long waitAfterUs = 0;
};
