#pragma once

#include <functional>

class Form1;
class ModuleStore;

// How the main window shows the panel of a module file just read. The
// module panels work sets the hook: the kind's panel as after a completed
// load, filled from the store, status "Edit mode". Until it is set, show()
// does the least: the kind list shows the kind and the status "Edit mode".
namespace OpenedModulePanel {

using Hook = std::function<void(Form1& form, ModuleStore& store)>;

void setHook(Hook hook);
bool hasHook();
void show(Form1& form, ModuleStore& store);

}  // namespace OpenedModulePanel
