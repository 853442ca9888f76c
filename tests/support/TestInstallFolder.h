#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <functional>

// A fresh install folder for one test: $TQTOOL_HOME points at it while the
// object lives and gets its old value back afterwards.
class TestInstallFolder {
public:
    TestInstallFolder();
    ~TestInstallFolder();
    TestInstallFolder(const TestInstallFolder&) = delete;
    TestInstallFolder& operator=(const TestInstallFolder&) = delete;

    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }
    bool writeFile(const QString& name, const QByteArray& bytes) const;

private:
    QTemporaryDir dir_;
    QByteArray oldHome_;
    bool hadHome_ = false;
};

// Runs the event loop until done() holds or the time is up; the result of
// done() at the end.
bool waitUntil(const std::function<bool()>& done, int timeoutMs);
