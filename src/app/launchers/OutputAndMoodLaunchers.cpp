#include "app/launchers/EditorLaunchers.h"

#include "app/launchers/ButtonEditorLaunchers.h"
#include "app/panels/ModulePanels.h"
#include "editors/outputs/OutputEditorLaunch.h"
#include "link/image/ModuleStore.h"
#include "link/image/ModuleType.h"

namespace {

// The output function editor reaches the main window as the push-button
// editor does: the relay family's address list, the send button, the kind list.
OutputEditorHost outputEditorHost(ModulePanels& panels)
{
    const ButtonEditorHost main = ButtonEditorHostFor(panels);
    OutputEditorHost host;
    host.addressText = [main] { return main.addressText(AddressSelector::Combo2); };
    host.enableSend = main.enableSend;
    host.selectModuleKind = main.selectModuleKind;
    return host;
}

}  // namespace

void InstallOutputAndMoodLaunchers(LauncherContext& c)
{
    LauncherContext* context = &c;
    c.panels.setButtonHook(QStringLiteral("Command9"), [context] {
        ModuleStore& store = context->store;
        if (ModuleType::isRelayFamily(store.ModuleTypeCode))
            OpenOutputFunctionEditor(store, outputEditorHost(context->panels), context->panels.window());
    });
}
