#pragma once

class Form1;
class ModuleStore;

// The file menu's module file items and the default directory item of the
// settings menu. Each shows its window modally and returns when it closed.
void showOpenDialog(Form1& form, ModuleStore& store);
void saveModule(Form1& form, ModuleStore& store);
void saveModuleAs(Form1& form, ModuleStore& store);
void showDefaultDirectory(Form1& form, ModuleStore& store);
