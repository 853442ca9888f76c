#include "app/launchers/EditorLaunchers.h"

#include "app/connect/MainLinkView.h"
#include "app/connect/ModuleLink.h"
#include "app/launchers/ButtonEditorLaunchers.h"
#include "app/panels/ModulePanels.h"
#include "editors/moods/MoodEditorLaunch.h"
#include "editors/outputs/OutputEditorLaunch.h"
#include "link/dispatch/MoodUnpacking.h"
#include "link/image/ModuleStore.h"
#include "link/image/ModuleType.h"

#include <QPushButton>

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
        ModulePanels& panels = context->panels;
        if (ModuleType::isRelayFamily(store.ModuleTypeCode)) {
            OpenOutputFunctionEditor(store, outputEditorHost(panels), panels.window());
            return;
        }
        if (store.ModuleTypeCode != ModuleType::Master) return;
        const ButtonEditorHost main = ButtonEditorHostFor(panels);
        if (main.selectModuleKind) main.selectModuleKind(QStringLiteral("KM2514"));
        if (store.loaded.MoodsLoaded == 1) {
            OpenMoodEditor(store, main.enableSend, panels.window());
            return;
        }
        // The block is read first; the editor opens at the read's "STOP"
        // (moodEditorHook). Until the module's data come every mood is empty.
        if (context->link.busy()) return;
        if (!StartMasterBlockRead(*context, QStringLiteral("T81000"), panels.Command9, &BlockLoadedFlags::MoodsLoaded))
            return;
        store.MoodImage.fill(0, 99, Cell(0));
        store.MoodImage.fill(100, 999, Cell(42));
        UnpackMoods(store);
        store.loaded.MoodsLoaded = 1;
    });

    c.view.moodEditorHook = [context](const MoodEditorFill& fill) {
        const ButtonEditorHost main = ButtonEditorHostFor(context->panels);
        OpenMoodEditorAfterRead(context->store, fill, main.enableSend, context->panels.window());
    };
}
