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
#include <array>
#include <memory>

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

// The master panel's buttons that a read of one of its blocks takes away.
std::array<QPushButton*, 7> masterButtons(ModulePanels& p)
{
    return {p.Command20, p.Command7, p.Command8, p.Command9, p.Command10, p.Command11, p.Command12};
}

// The end of a mood block read, however it ended (its "STOP", a block cut
// short, a silent module, a port that will not open): the master's buttons
// come back, and a block that did not arrive shows its not-loaded mark again.
void endMoodRead(LauncherContext& c, bool& running)
{
    running = false;
    if (c.store.ModuleTypeCode != ModuleType::Master) return;
    for (QPushButton* b : masterButtons(c.panels)) b->setEnabled(true);
    if (c.store.loaded.MoodsLoaded != 1) ModulePanels::setNotLoadedMark(c.panels.Command9, true);
}

}  // namespace

void InstallOutputAndMoodLaunchers(LauncherContext& c)
{
    LauncherContext* context = &c;
    // True from the start of a mood block read until its transfer is over.
    auto moodRead = std::make_shared<bool>(false);

    c.panels.setButtonHook(QStringLiteral("Command9"), [context, moodRead] {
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
        store.MoodImage.fill(0, 99, Cell(0));
        store.MoodImage.fill(100, 999, Cell(42));
        for (QPushButton* b : masterButtons(panels)) b->setEnabled(false);
        ModulePanels::setNotLoadedMark(panels.Command9, false);  // the block is requested now
        *moodRead = true;
        if (!context->link.startTransfer(QStringLiteral("T81000"))) {
            // Refused before it began (no end of transfer follows): the buttons come back here.
            if (*moodRead) endMoodRead(*context, *moodRead);
            return;
        }
        UnpackMoods(store);
        store.loaded.MoodsLoaded = 1;
    });

    c.view.moodEditorHook = [context](const MoodEditorFill& fill) {
        const ButtonEditorHost main = ButtonEditorHostFor(context->panels);
        OpenMoodEditorAfterRead(context->store, fill, main.enableSend, context->panels.window());
    };

    QObject::connect(&c.link, &ModuleLink::transferEnded, &c.panels, [context, moodRead] {
        if (*moodRead) endMoodRead(*context, *moodRead);
    });
}
