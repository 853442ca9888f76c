#include "app/launchers/EditorLaunchers.h"

#include "app/launchers/ButtonEditorLaunchers.h"
#include "app/panels/ModulePanels.h"
#include "editors/alarm/DetectorEditor.h"

#include <QComboBox>
#include <QPointer>

void InstallAlarmEditorLaunchers(LauncherContext& c)
{
    QPointer<ModulePanels> panels(&c.panels);
    ModuleStore* store = &c.store;
    c.panels.setButtonHook(QStringLiteral("Command4"), [panels, store] {
        if (!panels) return;
        // The send button and the kind list are reached as the push-button
        // editor reaches them; the own address is the alarm address list.
        const ButtonEditorHost shared = ButtonEditorHostFor(*panels);
        AlarmEditorHost host;
        host.ownAddress = [panels] { return panels && panels->Combo5 ? panels->Combo5->currentText() : QString(); };
        host.enableSend = shared.enableSend;
        host.selectModuleKind = shared.selectModuleKind;
        OpenAlarmDetectorEditor(*store, host, panels->window());
    });
}
