#pragma once

#include <QString>

#include <functional>

class MainWindow;
class MainLinkView;
class QObject;
class QPushButton;
struct BlockLoadedFlags;
class ModuleLink;
class ModulePanels;
class ModuleStore;

namespace panels {
struct PanelPlan;
}

// What a launcher of an editor window may use of the main window: the
// window itself, the module store, the panels (whose buttons it hooks), the
// module link (to start a block read or a test) and the link's view (whose
// window pointers and editor hooks it sets). The module link owns it; it
// lives as long as the main window's link.
struct LauncherContext {
    MainWindow& form;
    ModuleStore& store;
    ModulePanels& panels;
    ModuleLink& link;
    MainLinkView& view;
};

// The send button's enabler every editor window gets: an edit is to be sent.
std::function<void()> SendButtonEnabler(LauncherContext& context);

// Gives a block button the not-loaded mark that its loaded flag calls for,
// once the transfer's end has settled the flag: the link puts a refused
// module's flags back only after it has said that the transfer ended. Runs
// while `context` lives.
void MarkAsFlagSaysOnceSettled(QObject* context, QPushButton* button, const int* loadedFlag);

// Starts the read of one of the master's blocks (moods, time or light
// programs): the panel's buttons are taken and the block's not-loaded mark
// goes; however the transfer ends, the buttons come back and a block whose
// flag is still not 1 shows its mark again. False, with nothing changed, when
// the read could not start.
bool StartMasterBlockRead(LauncherContext& context, const QString& readCode, QPushButton* blockButton,
                          int BlockLoadedFlags::*loaded);

// Connects every panel button that opens a window, and the link's hooks
// that open windows, to the windows. Called once, when the link is built.
void InstallEditorLaunchers(LauncherContext& context);

// --- one installer per window family, each in its own file ---

// Diagnostics window (Form5): Command12 of the relay family and master
// panel, Command3 of the alarm panel, and the link's diagnostics status hook.
void InstallDiagnosticsLaunchers(LauncherContext& context);
// Command9: output functions / dimmer start levels (Form9) of the relay
// family, moods (Form10) of the master.
void InstallOutputAndMoodLaunchers(LauncherContext& context);
// Command10 and Command11 of the master: time and light programs (Form11, Form12).
void InstallProgramLaunchers(LauncherContext& context);
// Command4 of the alarm panel: the detectors (Form13).
void InstallAlarmEditorLaunchers(LauncherContext& context);
// Command17 of the audio, simulation and I.R. panel (Form14, Form15, Form18).
void InstallSettingsEditorLaunchers(LauncherContext& context);

// Command38, Command39 and Command40 belong to the temperature and the
// display panel alike; the press goes to the kind held (block 0, 1, 2).
void OpenTemperatureBlock(LauncherContext& context, int block);
void OpenDisplayBlock(LauncherContext& context, int block);
// The window a block load opens while its block comes in.
void OpenTemperatureWindow(LauncherContext& context, const panels::PanelPlan& plan);
void OpenDisplayWindow(LauncherContext& context, const panels::PanelPlan& plan);
