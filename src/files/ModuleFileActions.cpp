/*
 * Carries out the open, save, save-as and default-directory menu items, holding the store, the
 * install folder and the hooks into the main window. The menu entries check that the image is
 * complete, then open the open, save or directory windows, which call back into readModuleFile and
 * writeModuleFile. Both of those report failures in a message box and touch the store and the
 * hooks only after success. The store's CurrentModuleFile and ModuleFileHoldsImage, together with
 * the window title, decide whether Bewaren writes in place.
 */
#include "files/ModuleFileActions.h"

#include "files/FileMessages.h"
#include "files/DefaultDirectoryWindow.h"
#include "files/OpenModuleFileDialog.h"
#include "files/SaveModuleFileDialog.h"
#include "files/ModuleFileIO.h"
#include "files/ModuleFileLayout.h"
#include "files/ModuleFileStore.h"
#include "files/SaveRules.h"
#include "link/image/ModuleStore.h"
#include "platform/MessageBox.h"

#include <QDir>
#include <QFileInfo>

ModuleFileActions::ModuleFileActions(ModuleStore& store, InstallFolder installFolder, MainWindowLink link)
    : store_(store), install_(std::move(installFolder)), link_(std::move(link))
{
}

int ModuleFileActions::language() const { return store_.settings.LanguageCode; }

void ModuleFileActions::showOpenDialog()
{
    OpenModuleFileDialog dialog(*this, parentWidget());
    dialog.exec();
}

void ModuleFileActions::saveModuleAs()
{
    // A partly loaded image is refused before any window opens.
    if (!SaveRules::imageComplete(store_)) {
        showMessage(parentWidget(), FileMessages::notAllLoaded(language()));
        return;
    }
    SaveModuleFileDialog dialog(*this, parentWidget());
    dialog.exec();
}

void ModuleFileActions::saveModule()
{
    if (!SaveRules::imageComplete(store_)) {
        showMessage(parentWidget(), FileMessages::notAllLoaded(language()));
        return;
    }
    // With no file known for this image, Bewaren acts as Bewaren als. Otherwise it rewrites the
    // held file without asking and leaves the menu items as they are.
    if (!fileBelongsToImage()) {
        SaveModuleFileDialog dialog(*this, parentWidget());
        dialog.exec();
        return;
    }
    writeModuleFile(store_.CurrentModuleFile, parentWidget(), /*enableMenus=*/false);
}

void ModuleFileActions::showDefaultDirectory()
{
    DefaultDirectoryWindow window(store_, install_, parentWidget());
    window.exec();
}

bool ModuleFileActions::fileBelongsToImage() const
{
    if (!store_.ModuleFileHoldsImage || store_.CurrentModuleFile.isEmpty()) return false;
    // The main window drops the path from its title when the image stops
    // being the file's (a connect, a new module).
    return !link_.title || link_.title() == SaveRules::titleFor(store_.CurrentModuleFile);
}

QString ModuleFileActions::startFolder() const
{
    const QString& preferred = store_.settings.DefaultDirectory;
    // Falls back from the stored default to the install folder and then to the home folder, taking
    // the first that is an existing folder.
    if (!preferred.isEmpty() && QFileInfo(preferred).isDir()) return preferred;
    if (QFileInfo(install_.path()).isDir()) return install_.path();
    return QDir::homePath();
}

bool ModuleFileActions::readModuleFile(const QString& path, QWidget* messageParent)
{
    // The absolute path is what gets stored and shown, so a relative path still names the same
    // file later.
    const QString fullPath = QFileInfo(path).absoluteFilePath();
    const ModuleFileIO::ReadOutcome outcome = ModuleFileIO::readFile(fullPath);
    if (!outcome.ok) {
        showMessage(messageParent, FileMessages::cannotRead(language(), fullPath, outcome));
        return false;
    }

    // The store is filled before the hooks run, because showOpenedModulePanel reads the type code
    // and the tables from it.
    ModuleFileStore::apply(store_, outcome.parsed.content);
    store_.CurrentModuleFile = fullPath;
    store_.ModuleFileHoldsImage = true;

    if (link_.showOpenedModulePanel) link_.showOpenedModulePanel();
    if (link_.enableSendButton) link_.enableSendButton();
    if (link_.setSaveEnabled) link_.setSaveEnabled(true);
    if (link_.setSaveAsEnabled) link_.setSaveAsEnabled(true);
    if (link_.setTitle) link_.setTitle(SaveRules::titleFor(fullPath));
    return true;
}

bool ModuleFileActions::writeModuleFile(const QString& path, QWidget* messageParent, bool enableMenus)
{
    const ModuleFileCodec::Content content = ModuleFileStore::capture(store_);
    // Every cell is checked before anything is written, so a cell that would not read back stops
    // the save with a message naming its table and index. at.segment indexes the layout of the
    // captured type code.
    if (const auto at = ModuleFileStore::firstUnwritableCell(content); at.found()) {
        const auto& segment = ModuleFileLayout::segmentsFor(content.typeCode)[static_cast<std::size_t>(at.segment)];
        showMessage(messageParent,
                    FileMessages::cellNotWritable(language(),
                                                  QString::fromLatin1(ModuleFileLayout::tableName(segment.table)),
                                                  at.index));
        return false;
    }

    const ModuleFileIO::WriteOutcome outcome = ModuleFileIO::writeFile(path, content);
    if (!outcome.ok) {
        showMessage(messageParent, FileMessages::cannotSave(language(), path, outcome.systemReason));
        return false;
    }

    store_.CurrentModuleFile = path;
    store_.ModuleFileHoldsImage = true;
    if (link_.setTitle) link_.setTitle(SaveRules::titleFor(path));
    if (enableMenus) {
        if (link_.setSaveEnabled) link_.setSaveEnabled(true);
        if (link_.setSaveAsEnabled) link_.setSaveAsEnabled(true);
    }
    return true;
}
