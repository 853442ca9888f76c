/*
 * Carries out the file menu items and the default directory item. Each call builds a fresh
 * ModuleFileActions, tied to the main window through a MainWindowLink of callbacks. The file code
 * can therefore set the title, the save items, the send button and the opened-module panel without
 * knowing MainWindow.
 */
#include "app/FileMenuActions.h"

#include "app/MainWindow.h"
#include "files/ModuleFileActions.h"
#include "app/panels/OpenedModulePanel.h"
#include "link/image/ModuleStore.h"

#include <QAction>
#include <QPushButton>

namespace {

// The module file operations, bound to the main window's title, save items,
// send button and panels.
ModuleFileActions fileActions(MainWindow& form, ModuleStore& store)
{
    // The callbacks capture the window and store by reference. Each public function below uses the
    // returned object at once and drops it, so the references outlive it.
    MainWindowLink link;
    link.window = &form;
    link.setTitle = [&form](const QString& title) { form.setWindowTitle(title); };
    link.title = [&form] { return form.windowTitle(); };
    link.setSaveEnabled = [&form](bool on) { form.Bewaren->setEnabled(on); };
    link.setSaveAsEnabled = [&form](bool on) { form.Bewaren_als->setEnabled(on); };
    // The link only turns the send button on; nothing here turns it off.
    link.enableSendButton = [&form] { form.Command2->setEnabled(true); };
    link.showOpenedModulePanel = [&form, &store] { OpenedModulePanel::show(form, store); };
    return ModuleFileActions(store, form.installFolder(), std::move(link));
}

}  // namespace

void showOpenDialog(MainWindow& form, ModuleStore& store) { fileActions(form, store).showOpenDialog(); }

void saveModule(MainWindow& form, ModuleStore& store) { fileActions(form, store).saveModule(); }

void saveModuleAs(MainWindow& form, ModuleStore& store) { fileActions(form, store).saveModuleAs(); }

void showDefaultDirectory(MainWindow& form, ModuleStore& store) { fileActions(form, store).showDefaultDirectory(); }
