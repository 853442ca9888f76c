/*
 * Passes each request straight to Qt. endProgram() asks the running event loop to return 0 from
 * exec().
 */
#include "platform/ProcessStarter.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>

bool SystemProcessStarter::startDetached(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}

bool SystemProcessStarter::openUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }

void SystemProcessStarter::endProgram() { QCoreApplication::exit(0); }
