/*
 * Reads and writes the one-line file that names the default data directory, found through the
 * install folder. Reading keeps only the first line; writing goes through the shared settings-file
 * writer.
 */
#include "files/DefaultDirectoryFile.h"

#include "platform/InstallFolder.h"
#include "platform/SettingsFile.h"

#include <QFile>
#include <QStringDecoder>

namespace DefaultDirectoryFile {

namespace {
// A path is short; anything this long is no settings file.
constexpr qint64 MaxBytes = 64 * 1024;
}

std::optional<QString> read(const InstallFolder& folder)
{
    QFile file(folder.filePath(QString::fromLatin1(FileName)));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    // At most MaxBytes are read, so an oversized file is cut rather than loaded whole.
    QByteArray bytes = file.read(MaxBytes);
    // A read error gives nothing instead of a partial path.
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    const qsizetype end = bytes.indexOf('\n');
    // Only the text before the first LF is kept, and a trailing CR is dropped, so "D:\\data\r\n"
    // becomes "D:\\data".
    if (end >= 0) bytes.truncate(end);
    if (bytes.endsWith('\r')) bytes.chop(1);

    QStringDecoder utf8(QStringDecoder::Utf8);
    QString line = utf8.decode(bytes);
    // Bytes that are not valid UTF-8 are taken as Latin-1, so any file still yields a line.
    if (utf8.hasError()) line = QString::fromLatin1(bytes);
    qsizetype from = 0, to = line.size();
    while (from < to && line[from] == u' ') ++from;
    while (to > from && line[to - 1] == u' ') --to;
    return line.mid(from, to - from);
}

bool write(const InstallFolder& folder, const QString& path, QString* error)
{
    return writeSettingsFile(folder.filePath(QString::fromLatin1(FileName)), encodeSettingsText(path), error);
}

}  // namespace DefaultDirectoryFile
