#include "app/launchers/EditorLaunchers.h"

#include "app/MainWindow.h"
#include "app/panels/ModulePanels.h"
#include "editors/audio/AudioInterfaceSettings.h"
#include "editors/audio/AudioSettings.h"
#include "editors/ir/IrKeyEditor.h"
#include "editors/simulation/SimulationEditor.h"
#include "link/image/ModuleKinds.h"
#include "link/image/ModuleStore.h"
#include "link/image/ModuleType.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

// Command17 of the audio, simulation and I.R. panel opens the settings
// window of the kind held, titled with the module's address (Combo3), after
// the kind list has been set to the kind's model.

namespace {

QString addressOf(LauncherContext& c) { return c.panels.Combo3 ? c.panels.Combo3->currentText() : QString(); }

// The kind list shows the kind's model; the window is titled with it and
// the module's address.
void prepare(LauncherContext& c, QDialog& window)
{
    const int code = c.store.ModuleTypeCode;
    if (const ModuleKind* kind = findModuleKindByType(code)) c.form.setKindListText(QString::fromLatin1(kind->entry));
    window.setWindowTitle(moduleWindowTitle(code, c.store.settings.LanguageCode, addressOf(c)).value_or(QString()));
}

// The I.R. and simulation windows refuse the module's own address as a
// target.
template <typename Window>
void openWithOwnAddress(LauncherContext& c)
{
    Window window(c.store, &c.form);
    prepare(c, window);
    LauncherContext* context = &c;
    window.ownAddress = [context] { return addressOf(*context); };
    window.enableSend = SendButtonEnabler(c);
    window.exec();
}

void openAudioSettings(LauncherContext& c)
{
    AudioInterfaceSettings window(c.store, &c.form);
    prepare(c, window);
    window.enableSend = SendButtonEnabler(c);
    // Surround on: ticking the box applies it again, as the user's tick does.
    const Cell& surround = c.store.AudioImage.at(AudioSettings::SurroundFlagCell);
    if (surround == 1) window.Check2->setChecked(true);
    else if (surround == 0) window.Check2->setChecked(false);
    window.exec();
}

void OpenModuleSettingsEditor(LauncherContext& c)
{
    switch (c.store.ModuleTypeCode) {
    case ModuleType::Audio: openAudioSettings(c); break;
    case ModuleType::Simulation: openWithOwnAddress<SimulationEditor>(c); break;
    case ModuleType::Ir: openWithOwnAddress<IrKeyEditor>(c); break;
    default: break;
    }
}

}  // namespace

void InstallSettingsEditorLaunchers(LauncherContext& context)
{
    LauncherContext* c = &context;
    context.panels.setButtonHook(QStringLiteral("Command17"), [c] { OpenModuleSettingsEditor(*c); });
}
