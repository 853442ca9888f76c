#pragma once

#include "files/ModuleFileCodec.h"

#include <QString>

// Module files on disk: read whole and checked, written atomically.
namespace ModuleFileIO {

// Larger than any module file of any kind by far; a bigger file is refused
// unread.
constexpr qint64 MaxFileBytes = 1024 * 1024;

struct ReadOutcome {
    bool ok = false;
    bool ioFailed = false;  // the file could not be opened or read
    bool tooLarge = false;
    QString systemReason;                // the system's reason when ioFailed
    ModuleFileCodec::ReadResult parsed;  // the check's result when read
};

ReadOutcome readFile(const QString& path);

struct WriteOutcome {
    bool ok = false;
    QString systemReason;
};

// Writes the file through a temporary file renamed over the old one: when any
// step fails, the old file (if any) stays as it was and no partial file is left.
WriteOutcome writeFile(const QString& path, const ModuleFileCodec::Content& content);

}  // namespace ModuleFileIO
