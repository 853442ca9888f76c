/*
 * Resolves file names inside the program's folder, accepting a name on disk that differs only in
 * case.
 */
#include "platform/InstallFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

InstallFolder::InstallFolder(QString directory) : directory_(std::move(directory)) {}

InstallFolder InstallFolder::fromEnvironment()
{
    const QString home = qEnvironmentVariable("TQTOOL_HOME");
    // An empty TQTOOL_HOME counts as unset.
    if (!home.isEmpty()) return InstallFolder(home);
    return InstallFolder(QCoreApplication::applicationDirPath());
}

QString InstallFolder::filePath(const QString& name) const
{
    const QDir dir(directory_);
    if (QFileInfo::exists(dir.filePath(name))) return dir.filePath(name);
    // Only files are scanned, hidden and system files included; when several case variants exist,
    // the first one listed wins.
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(entry);
    }
    return dir.filePath(name);
}

bool InstallFolder::contains(const QString& name) const { return QFileInfo(filePath(name)).isFile(); }
