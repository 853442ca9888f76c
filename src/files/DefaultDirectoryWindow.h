#pragma once

#include "platform/InstallFolder.h"

#include <QDialog>

class ModuleStore;
class QLabel;
class QPushButton;

// The default directory window (Form16), "Preferences": shows the default
// data directory and opens the folder chooser. English texts in both
// languages.
class DefaultDirectoryWindow : public QDialog {
    Q_OBJECT
public:
    DefaultDirectoryWindow(ModuleStore& store, InstallFolder installFolder, QWidget* parent = nullptr);

    QLabel* Label2 = nullptr;         // "TQ1 Directory:"
    QLabel* Label1 = nullptr;         // the default directory
    QPushButton* Command1 = nullptr;  // "Browse..."
    QPushButton* Command2 = nullptr;  // "OK"
    QPushButton* Command3 = nullptr;  // "Cancel"

    void ReadDefaultDirectory();
    void ChooseDefaultDirectory();

private:
    ModuleStore& store_;
    InstallFolder install_;
};
