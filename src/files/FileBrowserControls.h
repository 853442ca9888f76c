#pragma once

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QString>

// The drive, folder and file lists that the module file windows share.

// Drive list (`Drive1`): the mounted volumes, by their root folder. A user's
// pick emits driveChosen with the volume's root.
class DriveList : public QComboBox {
    Q_OBJECT
public:
    explicit DriveList(QWidget* parent = nullptr);

    // Lists the mounted volumes again.
    void refresh();
    // Shows the volume that holds `folder` (no signal).
    void showVolumeOf(const QString& folder);

signals:
    void driveChosen(const QString& rootPath);
};

// Folder list (`Dir1`): the open folder's parent ("..") and sub-folders; a
// double-click or Enter on an entry opens it.
class FolderList : public QListWidget {
    Q_OBJECT
public:
    explicit FolderList(QWidget* parent = nullptr);

    // Opens the folder when it exists and can be listed; false otherwise
    // (the open folder stays). Emits folderChanged when the folder changes.
    bool openFolder(const QString& path);
    const QString& folder() const { return folder_; }
    // Lists the open folder again (a new sub-folder shows up).
    void refresh();

signals:
    void folderChanged(const QString& folder);

private:
    void openEntry(QListWidgetItem* item);
    QString folder_;
};

// File list (`File1`): the files of a folder whose names match the pattern,
// whatever their case ("*.TQ1" lists "a.tq1" too).
class ModuleFileList : public QListWidget {
    Q_OBJECT
public:
    explicit ModuleFileList(QWidget* parent = nullptr);

    void setPattern(const QString& pattern);
    const QString& pattern() const { return pattern_; }
    void showFolder(const QString& folder);
    const QString& folder() const { return folder_; }
    // The selected file's name, empty when none is selected.
    QString selectedName() const;
    bool selectName(const QString& name);

private:
    QString pattern_ = QStringLiteral("*.TQ1");
    QString folder_;
};

// A label that reports a double-click (the save window's name heading).
class DoubleClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// The heading, drive list, folder list and "*.TQ1" file list that the open
// and save windows both start with, each under its own object name.
struct ModuleFileBrowser {
    QLabel* Label1 = nullptr;
    DriveList* Drive1 = nullptr;
    FolderList* Dir1 = nullptr;
    ModuleFileList* File1 = nullptr;
};
ModuleFileBrowser makeModuleFileBrowser(QWidget* parent);
