#include "app/launchers/EditorLaunchers.h"

#include "app/connect/ModuleLink.h"
#include "app/launchers/ButtonEditorLaunchers.h"
#include "app/panels/ModulePanels.h"
#include "app/panels/PanelPlan.h"
#include "link/image/ModuleStore.h"
#include "link/image/ModuleType.h"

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
