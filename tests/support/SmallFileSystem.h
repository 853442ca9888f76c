#pragma once

#include <QByteArray>
#include <QString>

// A file system of a few kilobytes of its own (a tmpfs mounted on a fresh
// temporary folder), for tests of what happens when the disk is full.
// Mounting needs root; where it is refused, mounted() is false and
// whyNot() says why, so that the test can skip with that reason.
class SmallFileSystem {
public:
    explicit SmallFileSystem(int kilobytes = 64);
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool mounted() const { return mounted_; }
    QString whyNot() const { return whyNot_; }
    QString path() const { return mountPoint_; }
    QString filePath(const QString& name) const;

    // Takes every byte that is left with a filler file: the next write of
    // anything finds no room. False when the disk could not be filled.
    bool fill();

private:
    QString mountPoint_;
    QString whyNot_;
    bool mounted_ = false;
};

// The bytes of a file; empty when it cannot be read.
QByteArray fileBytes(const QString& path);
