/*
 * Builds the callbacks through which the push-button editor reaches the main window, and hooks six
 * panel buttons to open that editor in its two modes. ButtonEditorHostFor fills in only the host
 * members the caller left empty. Each filled member holds a QPointer to the panels, so a call
 * after the panels are gone does nothing and address text comes back empty. Each click builds the
 * host anew, and the main window's controls are searched by name only when a member is called.
 */
#include "app/launchers/ButtonEditorLaunchers.h"

#include "app/MainWindow.h"

#include "editors/pushbuttons/ButtonEditorLaunch.h"
#include "app/panels/ModulePanels.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {

// A control of the main window itself by name, not one of the same name in
// a dialog that the main window owns.
template <typename T>
T* mainWindowControl(QWidget* mainWindow, const char* name)
{
    if (!mainWindow) return nullptr;
    // findChildren also returns controls inside dialogs parented to the main window; comparing
    // window() keeps only one whose top-level window is the main window itself.
    for (T* w : mainWindow->findChildren<T*>(QString::fromLatin1(name)))
        if (w->window() == mainWindow) return w;
    return nullptr;
}

}  // namespace

ButtonEditorHost ButtonEditorHostFor(ModulePanels& panels, ButtonEditorHost host)
{
    QPointer<ModulePanels> p(&panels);
    if (!host.addressText) {
        host.addressText = [p](AddressSelector s) -> QString {
            if (!p) return {};
            QComboBox* list = nullptr;
            switch (s) {
            case AddressSelector::Combo2: list = p->Combo2; break;
            case AddressSelector::Combo3: list = p->Combo3; break;
            case AddressSelector::Combo5: list = p->Combo5; break;
            case AddressSelector::Combo35: list = p->Combo35; break;
            case AddressSelector::None: break;
            }
            // AddressSelector::None, or a list pointer that is null, gives an empty string.
            return list ? list->currentText() : QString();
        };
    }
    if (!host.enableSend) {
        host.enableSend = [p] {
            if (!p) return;
            // The panels' own enableSendButton is preferred; the main window's Command2 is enabled
            // only when that hook is unset.
            if (p->enableSendButton) {
                p->enableSendButton();
            } else if (auto* send = mainWindowControl<QPushButton>(p->window(), "Command2")) {
                send->setEnabled(true);
            }
        };
    }
    if (!host.selectModuleKind) {
        host.selectModuleKind = [p](const QString& entry) {
            if (!p) return;
            // A MainWindow sets its kind list through setKindListText; the Combo1 lookup below is
            // used only when the panels sit in another window.
            if (auto* form = qobject_cast<MainWindow*>(p->window())) {
                form->setKindListText(entry);
                return;
            }
            auto* kinds = mainWindowControl<QComboBox>(p->window(), "Combo1");
            if (!kinds) return;
            const int index = kinds->findText(entry);
            // findText returns -1 for an unknown entry, and setCurrentIndex(-1) clears the
            // selection; activated is emitted only for an entry that was found.
            kinds->setCurrentIndex(index);
            if (index >= 0) emit kinds->activated(index);  // as the user's pick, so the kind is shown
        };
    }
    if (!host.setStatusLine) {
        host.setStatusLine = [p](const QString& text) {
            if (!p) return;
            if (auto* status = mainWindowControl<QLineEdit>(p->window(), "Text1")) status->setText(text);
        };
    }
    return host;
}

void InstallButtonEditorLaunchers(ModulePanels& panels, ModuleStore& store, ButtonEditorHost host)
{
    ModulePanels* p = &panels;
    ModuleStore* s = &store;
    // Panels and store are held as raw pointers, so both must outlive these hooks; host is copied,
    // and its empty members are filled at every click.
    auto buttons = [p, s, host] { OpenButtonEditor(*s, ButtonEditorHostFor(*p, host), p->window()); };
    auto pressTime = [p, s, host] { OpenSecondFunctionTime(*s, ButtonEditorHostFor(*p, host), p->window()); };
    for (const char* name : {"Command7", "Command14", "Command15"})
        panels.setButtonHook(QString::fromLatin1(name), buttons);
    for (const char* name : {"Command8", "Command13", "Command16"})
        panels.setButtonHook(QString::fromLatin1(name), pressTime);
}
