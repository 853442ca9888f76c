#pragma once

#include <QString>

// What the main window shows when a send transfer's module has been
// identified: the status line and the maximum of the main progress bar
// (given value 0 first). Either may be left as it is.
struct SendStatus {
    bool setsText = false;
    QString text;
    bool setsMaximum = false;
    int maximum = 0;
};

// The status of a send of `moduleTypeCode` with the write command `command`,
// in the language `languageCode` (1 Dutch, 2 French).
SendStatus sendStatus(int moduleTypeCode, const QString& command, int languageCode);
