/*
 * Gives tests a tiny disk: the constructor makes a fresh temporary folder and mounts a
 * size-limited tmpfs on it, keeping the error text when either step fails. fill writes a filler
 * file until no byte fits. The destructor detaches the mount and deletes the folder.
 */
#include "support/SmallFileSystem.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

SmallFileSystem::SmallFileSystem(int kilobytes)
{
    QByteArray pattern = QFile::encodeName(QDir::tempPath()) + "/tqfull-XXXXXX";
    if (!::mkdtemp(pattern.data())) {
        whyNot_ = QStringLiteral("no temporary folder: ") + QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    mountPoint_ = QFile::decodeName(pattern);
    const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k,mode=0700";
    // The size option caps the tmpfs at the requested kilobytes, e.g. 64 gives "size=64k".
    if (::mount("tmpfs", pattern.constData(), "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC, options.constData()) != 0) {
        whyNot_ = QStringLiteral("a small tmpfs could not be mounted (that needs root): ")
                  + QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    mounted_ = true;
}

SmallFileSystem::~SmallFileSystem()
{
    // A detached unmount succeeds even while a file inside is still open; the folder is removed
    // even when mounting failed.
    if (mounted_) ::umount2(QFile::encodeName(mountPoint_).constData(), MNT_DETACH);
    if (!mountPoint_.isEmpty()) QDir(mountPoint_).removeRecursively();
}

QString SmallFileSystem::filePath(const QString& name) const { return QDir(mountPoint_).filePath(name); }

bool SmallFileSystem::fill()
{
    if (!mounted_) return false;
    const QByteArray path = QFile::encodeName(filePath(QStringLiteral("filler")));
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    // Big steps first, then single bytes, until not one more fits.
    const char block[4096] = {};
    // Whole blocks first, then single bytes, so the last part of a block is filled as well.
    for (std::size_t step : {sizeof block, std::size_t{1}}) {
        for (;;) {
            const ssize_t n = ::write(fd, block, step);
            if (n > 0) continue;
            if (n < 0 && errno == EINTR) continue;
            break;
        }
    }
    // The disk counts as full only when the last write failed for want of space.
    const bool full = errno == ENOSPC;
    ::close(fd);
    return full;
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
