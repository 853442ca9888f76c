#include "app/launchers/EditorLaunchers.h"

void InstallSettingsEditorLaunchers(LauncherContext& /*context*/) {}
