#pragma once

#include "editors/pushbuttons/ButtonEditorHost.h"

class ModulePanels;
class ModuleStore;

// Connects the module panels' buttons to the push-button function editor:
// Command7, Command14 and Command15 ("Drukknoppen") open it in the
// push-button mode, Command8, Command13 and Command16 ("Tijd 2de functie")
// in the press-time mode.
//
// Members of `host` that are left empty are found at the moment of the
// click: the address texts from the panels' lists (Combo2, Combo3, Combo5,
// Combo35), the send button through panels.enableSendButton or else the
// main window's Command2, the kind list and status line as the main
// window's Combo1 (picked as a user does) and Text1.
void InstallButtonEditorLaunchers(ModulePanels& panels, ModuleStore& store, ButtonEditorHost host = {});

// The host that a click of a panel button uses (exposed for tests).
ButtonEditorHost ButtonEditorHostFor(ModulePanels& panels, ButtonEditorHost host = {});
