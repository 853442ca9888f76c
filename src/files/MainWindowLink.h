#pragma once

#include <QString>
#include <functional>

class QWidget;

// What the module file windows need of the main window. Each hook may be
// left empty; it is then skipped.
struct MainWindowLink {
    QWidget* window = nullptr;  // parent of the file windows and messages

    std::function<void(const QString&)> setTitle;
    std::function<QString()> title;
    std::function<void(bool)> setSaveEnabled;    // menu item Bewaren
    std::function<void(bool)> setSaveAsEnabled;  // menu item Bewaren_als
    std::function<void()> enableSendButton;      // Command2

    // After a module file was read into the store: the kind's panel as after
    // a completed load (selectors filled from the tables, version label and
    // the buttons that need a module on the line hidden, block buttons in
    // normal type, kind identity), the master configuration frame hidden
    // and the status line "Edit mode". Reads ModuleTypeCode and the tables.
    std::function<void()> showOpenedModulePanel;
};
