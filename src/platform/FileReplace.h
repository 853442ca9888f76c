#pragma once

#include <QByteArrayView>
#include <QString>

// The one way this program writes a file: module files and settings files
// alike. The bytes go to a temporary file beside the target, which is renamed
// over the target only when every byte has reached the disk. When any step
// fails (no room left on the disk, a folder that may not be written, ...) the
// temporary file is dropped, the old file stays byte for byte as it was, and
// the result is false with the system's reason in *error.
bool replaceFile(const QString& path, QByteArrayView bytes, QString* error = nullptr);
