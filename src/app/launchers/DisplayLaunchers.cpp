#include "app/launchers/EditorLaunchers.h"

void OpenDisplayBlock(LauncherContext& /*context*/, int /*block*/) {}

void OpenDisplayWindow(LauncherContext& /*context*/, const panels::PanelPlan& /*plan*/) {}
