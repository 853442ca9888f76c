/*
 * Helpers shared by the window launchers, plus the installer that wires all of them.
 * SendButtonEnabler and MarkAsFlagSaysOnceSettled are handed to editors and block reads.
 * StartMasterBlockRead disables the master panel's buttons while a read runs. A single-shot
 * transferEnded connection gives them back and restores the block's not-loaded mark.
 * InstallEditorLaunchers calls each family's installer, then sends the shared block buttons and
 * the link's openBlockWindow hook to the temperature or display launchers.
 */
#include "app/launchers/EditorLaunchers.h"

#include "app/MainWindow.h"
#include "app/connect/ModuleLink.h"
#include "app/launchers/ButtonEditorLaunchers.h"
#include "app/panels/ModulePanels.h"
#include "app/panels/PanelPlan.h"
#include "link/image/ModuleStore.h"
#include "link/image/ModuleType.h"

#include <QPointer>
#include <QPushButton>
#include <QTimer>

std::function<void()> SendButtonEnabler(LauncherContext& c)
{
    QPointer<ModulePanels> panels(&c.panels);
    QPointer<MainWindow> form(&c.form);
    // A deleted panels or form is skipped rather than dereferenced.
    return [panels, form] {
        if (panels && panels->enableSendButton) panels->enableSendButton();
        else if (form) form->Command2->setEnabled(true);
    };
}

void MarkAsFlagSaysOnceSettled(QObject* context, QPushButton* button, const int* loadedFlag)
{
    QPointer<QPushButton> marked(button);
    // The zero-delay timer runs after the current event has been handled, so the flag is read
    // after the link has reset a refused module's flags. A flag of 1 clears the mark and any other
    // value shows it. Tying the timer to context drops it if context is destroyed first.
    QTimer::singleShot(0, context, [marked, loadedFlag] {
        if (marked && loadedFlag) ModulePanels::setNotLoadedMark(marked, *loadedFlag != 1);
    });
}

namespace {

void setMasterButtonsEnabled(ModulePanels& p, bool enabled)
{
    for (QPushButton* b : {p.Command20, p.Command7, p.Command8, p.Command9, p.Command10, p.Command11, p.Command12})
        b->setEnabled(enabled);
}

}  // namespace

bool StartMasterBlockRead(LauncherContext& c, const QString& readCode, QPushButton* blockButton,
                          int BlockLoadedFlags::*loaded)
{
    // On failure nothing is touched; the mark and buttons change only once the transfer has
    // started.
    if (!c.link.startTransfer(readCode)) return false;
    ModulePanels::setNotLoadedMark(blockButton, false);
    setMasterButtonsEnabled(c.panels, false);
    ModulePanels* panels = &c.panels;
    ModuleStore* store = &c.store;
    // The single-shot connection removes itself after the first transferEnded, so each read
    // restores the buttons once.
    QObject::connect(
        &c.link, &ModuleLink::transferEnded, panels,
        [panels, store, blockButton, loaded] {
            setMasterButtonsEnabled(*panels, true);
            MarkAsFlagSaysOnceSettled(panels, blockButton, &(store->loaded.*loaded));
        },
        Qt::SingleShotConnection);
    return true;
}

void InstallEditorLaunchers(LauncherContext& c)
{
    InstallButtonEditorLaunchers(c.panels, c.store);
    InstallDiagnosticsLaunchers(c);
    InstallOutputAndMoodLaunchers(c);
    InstallProgramLaunchers(c);
    InstallAlarmEditorLaunchers(c);
    InstallSettingsEditorLaunchers(c);

    LauncherContext* context = &c;
    const char* blockButtons[] = {"Command38", "Command39", "Command40"};
    for (int block = 0; block < 3; ++block) {
        c.panels.setButtonHook(QString::fromLatin1(blockButtons[block]), [context, block] {
            // The module type is checked at each press, so the same three buttons serve both
            // kinds; for any other type the press does nothing.
            if (context->store.ModuleTypeCode == ModuleType::Temperature) OpenTemperatureBlock(*context, block);
            else if (context->store.ModuleTypeCode == ModuleType::Display) OpenDisplayBlock(*context, block);
        });
    }
    c.link.openBlockWindow = [context](const panels::PanelPlan& plan) {
        switch (plan.window) {
        case panels::BlockWindow::Temperature: OpenTemperatureWindow(*context, plan); break;
        case panels::BlockWindow::DisplayPage:
        case panels::BlockWindow::WeekdayNames: OpenDisplayWindow(*context, plan); break;
        case panels::BlockWindow::None: break;
        }
    };
}
