#include "app/launchers/EditorLaunchers.h"

#include "app/Form1.h"
#include "app/panels/ModulePanels.h"
#include "editors/audio/AudioInterfaceSettings.h"
#include "editors/audio/AudioSettings.h"
#include "editors/ir/IrKeyEditor.h"
#include "link/image/ModuleStore.h"
#include "link/image/ModuleType.h"
#include "texts/Texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>

// Command17 of the audio, simulation and I.R. panel opens the settings
// window of the kind held, titled with the module's address (Combo3), after
// the kind list has been set to the kind's model.

namespace {

QString addressOf(LauncherContext& c) { return c.panels.Combo3 ? c.panels.Combo3->currentText() : QString(); }

std::function<void()> sendButtonEnabler(LauncherContext& c)
{
    QPointer<ModulePanels> panels(&c.panels);
    QPointer<Form1> form(&c.form);
    return [panels, form] {
        if (panels && panels->enableSendButton) panels->enableSendButton();
        else if (form) form->Command2->setEnabled(true);
    };
}

void openIrKeyEditor(LauncherContext& c)
{
    const int l = c.store.settings.LanguageCode;
    c.form.setKindListText(QStringLiteral("KM2504"));
    IrKeyEditor window(c.store, &c.form);
    window.setWindowTitle(say(l, "I.R. module KM2504 <adres = ", "Module I.R. KM2504 <adresse = ") + addressOf(c)
                          + QLatin1Char('>'));
    LauncherContext* context = &c;
    window.ownAddress = [context] { return addressOf(*context); };
    window.enableSend = sendButtonEnabler(c);
    window.exec();
}

void openAudioSettings(LauncherContext& c)
{
    const int l = c.store.settings.LanguageCode;
    c.form.setKindListText(QStringLiteral("KM2494"));
    AudioInterfaceSettings window(c.store, &c.form);
    window.setWindowTitle(say(l, "Audio interface KM2494 <adres = ", "Interface audio KM2494 <adresse = ")
                          + addressOf(c) + QLatin1Char('>'));
    window.enableSend = sendButtonEnabler(c);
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
    case ModuleType::Ir: openIrKeyEditor(c); break;
    default: break;
    }
}

}  // namespace

void InstallSettingsEditorLaunchers(LauncherContext& context)
{
    LauncherContext* c = &context;
    context.panels.setButtonHook(QStringLiteral("Command17"), [c] { OpenModuleSettingsEditor(*c); });
}
