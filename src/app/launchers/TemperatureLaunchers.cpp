#include "app/launchers/EditorLaunchers.h"

void OpenTemperatureBlock(LauncherContext& /*context*/, int /*block*/) {}

void OpenTemperatureWindow(LauncherContext& /*context*/, const panels::PanelPlan& /*plan*/) {}
