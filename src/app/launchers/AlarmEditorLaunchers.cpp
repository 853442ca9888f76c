#include "app/launchers/EditorLaunchers.h"

void InstallAlarmEditorLaunchers(LauncherContext& /*context*/) {}
