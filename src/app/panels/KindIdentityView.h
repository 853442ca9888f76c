#pragma once

#include "app/panels/PanelPlan.h"

class MainWindow;

// Shows a kind's identity in the main window's top band and kind frame: the
// kind list's entry (which shows the list's own name, picture and buttons at
// once), then the panel's name, frame caption and manual buttons over them.
// The same step for an identified module and for a module file just read.
void showKindIdentity(MainWindow& form, const panels::KindIdentity& kind);

// Only the panel's name, frame caption and manual buttons over what the kind
// list's entry showed.
void showKindCaptions(MainWindow& form, const panels::KindIdentity& kind);
