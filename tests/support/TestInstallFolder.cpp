/*
 * Points TQTOOL_HOME at a temporary folder for the object's lifetime. The constructor saves
 * whether the variable was set and its value, and the destructor restores it or unsets it.
 * waitUntil checks done() every two milliseconds inside a local event loop until it holds or the
 * deadline passes.
 */
#include "support/TestInstallFolder.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

TestInstallFolder::TestInstallFolder()
{
    hadHome_ = qEnvironmentVariableIsSet("TQTOOL_HOME");
    oldHome_ = qgetenv("TQTOOL_HOME");
    qputenv("TQTOOL_HOME", QFile::encodeName(dir_.path()));
}

TestInstallFolder::~TestInstallFolder()
{
    if (hadHome_) qputenv("TQTOOL_HOME", oldHome_);
    else qunsetenv("TQTOOL_HOME");
}

bool TestInstallFolder::writeFile(const QString& name, const QByteArray& bytes) const
{
    QFile file(filePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    // A short write counts as failure.
    return file.write(bytes) == bytes.size();
}

bool waitUntil(const std::function<bool()>& done, int timeoutMs)
{
    // When done() already holds, the event loop never runs.
    if (done()) return true;
    QDeadlineTimer deadline(timeoutMs);
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(2);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done() || deadline.hasExpired()) loop.quit();
    });
    poll.start();
    loop.exec();
    return done();
}
