#include "platform/FileReplace.h"

#include <QSaveFile>

bool replaceFile(const QString& path, QByteArrayView bytes, QString* error)
{
    QSaveFile file(path);
    auto failed = [&] {
        if (error) *error = file.errorString();
        // Nothing is renamed: the old file stays whole.
        if (file.isOpen()) file.cancelWriting();
        return false;
    };
    if (!file.open(QIODevice::WriteOnly)) return failed();
    if (file.write(bytes.data(), bytes.size()) != bytes.size()) return failed();
    // QSaveFile keeps the last bytes in its buffer, and commit() renames the
    // temporary file over the old one even when writing that buffer out
    // fails (a full disk leaves an empty file and reports success). Writing
    // the buffer here first lets such a failure cancel the save.
    if (!file.flush()) return failed();
    if (!file.commit()) {
        if (error) *error = file.errorString();
        return false;
    }
    return true;
}
