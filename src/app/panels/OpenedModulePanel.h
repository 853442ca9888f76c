#pragma once

#include <functional>

class MainWindow;
class ModuleStore;

// How the main window shows the panel of a module file just read: the
// kind's panel as after a completed load, its lists filled from the store,
// the version label and the buttons that need a module on the line hidden,
// the block buttons in normal type, the kind's name and picture, the master
// configuration frame hidden and the status "Edit mode".
//
// showDefault() does this through the panels' public controls. The module
// panels work may put its own in place with setHook(); show() then calls it.
namespace OpenedModulePanel {

using Hook = std::function<void(MainWindow& form, ModuleStore& store)>;

void setHook(Hook hook);
bool hasHook();
void show(MainWindow& form, ModuleStore& store);
void showDefault(MainWindow& form, ModuleStore& store);

}  // namespace OpenedModulePanel
