#include "app/launchers/EditorLaunchers.h"

void InstallProgramLaunchers(LauncherContext& /*context*/) {}
