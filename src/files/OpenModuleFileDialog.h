#pragma once

#include <QDialog>

class DriveList;
class FolderList;
class ModuleFileActions;
class ModuleFileList;
class QLabel;
class QPushButton;

// The open window (Form2): drive, folder and module file lists; a chosen file is
// read by ReadModuleFile and the window closes. Its close box changes nothing.
class OpenModuleFileDialog : public QDialog {
    Q_OBJECT
public:
    OpenModuleFileDialog(ModuleFileActions& actions, QWidget* parent = nullptr);

    DriveList* Drive1 = nullptr;
    FolderList* Dir1 = nullptr;
    ModuleFileList* File1 = nullptr;
    QLabel* Label1 = nullptr;         // "Zoeken in:"
    QLabel* Label2 = nullptr;         // the chosen folder or file
    QPushButton* Command1 = nullptr;  // "Openen": reads the selected file
    QPushButton* Command2 = nullptr;  // "Default directory": the install folder

    // Handlers, by the names the program knows them by.
    void LoadOpenDialog();
    void SelectOpenDrive(const QString& root);
    void ShowOpenFolder();
    void ShowChosenModuleFile();
    void ReadModuleFile();
    void OpenInstallFolder();

private:
    ModuleFileActions& actions_;
};
