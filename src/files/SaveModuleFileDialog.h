#pragma once

#include <QDialog>

class DoubleClickLabel;
class DriveList;
class FolderList;
class ModuleFileActions;
class ModuleFileList;
class QLabel;
class QLineEdit;
class QPushButton;

// The save window (Form3): the target folder, the module files already there, the
// file name box (a double-click on its heading proposes a name) and a box
// to make a new folder. Its close box writes nothing.
class SaveModuleFileDialog : public QDialog {
    Q_OBJECT
public:
    SaveModuleFileDialog(ModuleFileActions& actions, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;  // "Opslaan in:"
    DriveList* Drive1 = nullptr;
    FolderList* Dir1 = nullptr;
    ModuleFileList* File1 = nullptr;
    DoubleClickLabel* Label2 = nullptr;  // "Bestandsnaam"
    QLineEdit* Text1 = nullptr;          // file name
    QPushButton* Command1 = nullptr;     // "Bewaren"
    QPushButton* Command3 = nullptr;     // "Nieuwe folder"
    QLineEdit* Text2 = nullptr;          // new folder name
    QPushButton* Command2 = nullptr;     // "OK !": makes the new folder

    void LoadSaveDialog();
    void WriteModuleFile();
    void DefaultModuleFileName();
    void OpenNewFolderBox();
    void CreateNewFolder();

private:
    ModuleFileActions& actions_;
};
