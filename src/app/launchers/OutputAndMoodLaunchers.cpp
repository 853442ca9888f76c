#include "app/launchers/EditorLaunchers.h"

void InstallOutputAndMoodLaunchers(LauncherContext& /*context*/) {}
