#pragma once

#include "files/MainWindowLink.h"
#include "platform/InstallFolder.h"

#include <QString>

class ModuleStore;

// The module file operations of the main window's menus and of the file
// windows: open, save, save as, and the default directory. Nothing here
// touches the store, the title or the menus unless the operation succeeds.
class ModuleFileActions {
public:
    ModuleFileActions(ModuleStore& store, InstallFolder installFolder, MainWindowLink link);

    // --- menu items ---
    void showOpenDialog();        // openen: Form2
    void saveModuleAs();          // Bewaren_als: completeness test, then Form3
    void saveModule();            // Bewaren: completeness test, then the file held or Form3
    void showDefaultDirectory();  // instellingen: Form16

    // --- what the windows call ---
    // Reads, checks and opens a module file. A file that fails is refused
    // with a message naming it and nothing changes. True when opened.
    bool readModuleFile(const QString& path, QWidget* messageParent);
    // Writes the held image to `path` atomically. On success the file
    // belongs to the image: CurrentModuleFile, the title and (when
    // `enableMenus`) both save items follow. On failure a message, nothing
    // changes. True when written.
    bool writeModuleFile(const QString& path, QWidget* messageParent, bool enableMenus = true);

    // The folder the file windows start in: DefaultDirectory when it can be
    // opened, else the install folder.
    QString startFolder() const;

    // Whether Bewaren may write to CurrentModuleFile without asking: a file
    // was opened or saved for the image held.
    bool fileBelongsToImage() const;

    ModuleStore& store() { return store_; }
    const InstallFolder& installFolder() const { return install_; }
    const MainWindowLink& link() const { return link_; }
    int language() const;

private:
    QWidget* parentWidget() const { return link_.window; }

    ModuleStore& store_;
    InstallFolder install_;
    MainWindowLink link_;
};
