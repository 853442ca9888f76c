#include "app/launchers/EditorLaunchers.h"

#include "app/MainWindow.h"
#include "app/connect/MainLinkView.h"
#include "app/connect/ModuleLink.h"
#include "app/panels/ModulePanels.h"
#include "editors/programs/ProgramListWindow.h"
#include "link/image/ModuleStore.h"
#include "link/image/ModuleType.h"

#include <QPushButton>

using programs::ProgramKind;

namespace {

struct ProgramBlock {
    const char* readCode;
    QPushButton* ModulePanels::*button;
    int BlockLoadedFlags::*loaded;
    Table ModuleStore::*table;
};

ProgramBlock blockOf(ProgramKind kind)
{
    if (kind == ProgramKind::Time)
        return {"T82000", &ModulePanels::Command10, &BlockLoadedFlags::TimeProgramsLoaded,
                &ModuleStore::TimeProgramTable};
    return {"T83000", &ModulePanels::Command11, &BlockLoadedFlags::LightProgramsLoaded,
            &ModuleStore::LightProgramTable};
}

ProgramWindowHost hostOf(LauncherContext& c)
{
    ProgramWindowHost host;
    host.enableSend = SendButtonEnabler(c);
    return host;
}

void openWindow(LauncherContext& c, ProgramKind kind, const ProgramEditorFill* fill)
{
    OpenProgramWindow(c.store, kind, hostOf(c), &c.form, fill);
}

// Command10 "Tijd programmaties" / Command11 "Licht programmaties": the first
// press after a connect reads the block from the master (its window opens
// when the block has come in); later presses open the window on the block
// held, with edits not yet sent.
void showPrograms(LauncherContext& c, ProgramKind kind)
{
    if (c.store.ModuleTypeCode != ModuleType::Master) return;
    c.view.setControlText(MainControl::Combo1, QStringLiteral("KM2514"));
    const ProgramBlock block = blockOf(kind);
    int& loaded = c.store.loaded.*block.loaded;
    if (loaded == 1) {
        openWindow(c, kind, nullptr);
        return;
    }
    // A read that cannot start (another one runs, the port will not open)
    // changes nothing here; the link has said why.
    if (!StartMasterBlockRead(c, QString::fromLatin1(block.readCode), c.panels.*block.button, block.loaded)) return;
    (c.store.*block.table).fill(Cell(42));
    loaded = 1;
}

}  // namespace

void InstallProgramLaunchers(LauncherContext& c)
{
    LauncherContext* context = &c;
    c.panels.setButtonHook(QStringLiteral("Command10"), [context] { showPrograms(*context, ProgramKind::Time); });
    c.panels.setButtonHook(QStringLiteral("Command11"), [context] { showPrograms(*context, ProgramKind::Light); });
    c.view.timeProgramEditorHook = [context](const ProgramEditorFill& fill) {
        openWindow(*context, ProgramKind::Time, &fill);
    };
    c.view.lightProgramEditorHook = [context](const ProgramEditorFill& fill) {
        openWindow(*context, ProgramKind::Light, &fill);
    };
}
