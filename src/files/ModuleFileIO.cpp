/*
 * Reads and writes module files. readFile opens a plain file, reads at most one byte past the size
 * limit and passes the bytes to the codec, while writeFile encodes the content and hands it to
 * replaceFile. Failures are recorded in the outcome's flags and reason.
 */
#include "files/ModuleFileIO.h"

#include "platform/FileReplace.h"

#include <QFile>
#include <QFileInfo>

namespace ModuleFileIO {

ReadOutcome readFile(const QString& path)
{
    ReadOutcome out;
    QFile file(path);
    const QFileInfo info(path);
    // Only a plain file is opened: a folder has nothing to read and a pipe
    // or device could keep the window waiting.
    if (info.exists() && !info.isFile()) {
        out.ioFailed = true;
        out.systemReason = QStringLiteral("not a regular file");
        return out;
    }
    // A missing file gets this far and fails to open here, which reports the system's reason.
    if (!file.open(QIODevice::ReadOnly)) {
        out.ioFailed = true;
        out.systemReason = file.errorString();
        return out;
    }
    // Reading one byte past the limit tells a too-large file apart from one of exactly
    // MaxFileBytes, without reading the whole file.
    const QByteArray bytes = file.read(MaxFileBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        out.ioFailed = true;
        out.systemReason = file.errorString();
        return out;
    }
    if (bytes.size() > MaxFileBytes) {
        out.tooLarge = true;
        return out;
    }
    out.parsed = ModuleFileCodec::read(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    out.ok = out.parsed.ok();
    return out;
}

WriteOutcome writeFile(const QString& path, const ModuleFileCodec::Content& content)
{
    WriteOutcome out;
    const std::string bytes = ModuleFileCodec::write(content);
    out.ok = replaceFile(path, QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())), &out.systemReason);
    return out;
}

}  // namespace ModuleFileIO
