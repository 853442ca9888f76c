#pragma once

#include "editors/pushbuttons/ButtonEditorHost.h"

class ModuleStore;
class QWidget;

// The main window's two ways into the push-button function editor. Each
// makes a fresh window, prepares its mode for the kind in
// store.ModuleTypeCode, shows it modally and returns when it is closed.
void OpenButtonEditor(ModuleStore& store, const ButtonEditorHost& host, QWidget* parent = nullptr);
void OpenSecondFunctionTime(ModuleStore& store, const ButtonEditorHost& host, QWidget* parent = nullptr);
