#include "app/launchers/EditorLaunchers.h"

void InstallDiagnosticsLaunchers(LauncherContext& /*context*/) {}
