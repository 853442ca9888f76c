#pragma once

#include "platform/InstallFolder.h"

#include <QDialog>

class DriveList;
class FolderList;
class ModuleStore;
class QLabel;
class QPushButton;

// The directory chooser (Form17), "Browse directory": picks the default
// data directory and stores it in "directory.qcf". English texts in both
// languages.
class DirectoryChooserDialog : public QDialog {
    Q_OBJECT
public:
    DirectoryChooserDialog(ModuleStore& store, InstallFolder installFolder, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;  // "Look in drive:"
    DriveList* Drive1 = nullptr;
    QLabel* Label2 = nullptr;  // "Current Directory:"
    QLabel* Label3 = nullptr;  // the open folder
    FolderList* Dir1 = nullptr;
    QPushButton* Command1 = nullptr;  // "Select directory"
    QPushButton* Command2 = nullptr;  // "Cancel"
    QPushButton* Command3 = nullptr;  // "Default"

    void LoadDirectoryChooser();
    void ShowChosenFolder();
    void SelectInstallFolder();
    void SaveDefaultDirectory();

private:
    ModuleStore& store_;
    InstallFolder install_;
};
