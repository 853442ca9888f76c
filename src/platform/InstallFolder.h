#pragma once

#include <QString>

// The folder that holds the program, its settings files, its pictures and
// the manuals: $TQTOOL_HOME when set, else the folder of the executable.
// Files keep the spelling the program uses for them and are found whatever
// the case of the name on disk ("RELNL.PDF" answers to "relnl.pdf").
class InstallFolder {
public:
    explicit InstallFolder(QString directory);

    // $TQTOOL_HOME, or the executable's folder when that is not set.
    static InstallFolder fromEnvironment();

    const QString& path() const { return directory_; }

    // The full path of the file `name` in the folder: the existing entry
    // whose name matches ignoring case (an exact match first), or the
    // folder followed by `name` as written when there is none.
    QString filePath(const QString& name) const;

    bool contains(const QString& name) const;

private:
    QString directory_;
};
