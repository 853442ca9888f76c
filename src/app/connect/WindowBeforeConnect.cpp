/*
 * Keeps what the main window showed, but only when a load starts in mode 0 with no module type
 * held. restore puts that state back and clears the flag, so it runs at most once per capture.
 */
#include "app/connect/WindowBeforeConnect.h"

#include "app/MainWindow.h"
#include "app/panels/ModulePanels.h"
#include "link/image/ModuleStore.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

void WindowBeforeConnect::capture(const MainWindow& form, const ModuleStore& store)
{
    held_ = store.OperationMode == 0 && store.ModuleTypeCode == ModuleType::None;
    if (!held_) return;
    // An index of -1 means no entry is selected, so an empty entry is kept instead of whatever
    // currentText returns.
    kindEntry_ = form.Combo1->currentIndex() < 0 ? QString() : form.Combo1->currentText();
    status_ = form.Text1->text();
    title_ = form.windowTitle();
    saveEnabled_ = form.Bewaren->isEnabled();
    saveAsEnabled_ = form.Bewaren_als->isEnabled();
}

void WindowBeforeConnect::restore(MainWindow& form, ModuleStore& store)
{
    if (!held_) return;
    // The flag is cleared first, so a second restore does nothing.
    held_ = false;
    store.ModuleTypeCode = ModuleType::None;
    form.clearModulePanel();
    // The panel enables these two itself; nothing else of the kind was given.
    if (ModulePanels* panels = form.panels) {
        panels->Command21->setEnabled(false);
        panels->Command40->setEnabled(false);
    }
    form.setKindListText(kindEntry_);
    form.setStatus(status_);
    form.setWindowTitle(title_);
    form.Bewaren->setEnabled(saveEnabled_);
    form.Bewaren_als->setEnabled(saveAsEnabled_);
}
