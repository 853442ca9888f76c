#pragma once

class MainWindow;
class ModuleStore;

// The file menu's module file items and the default directory item of the
// settings menu. Each shows its window modally and returns when it closed.
void showOpenDialog(MainWindow& form, ModuleStore& store);
void saveModule(MainWindow& form, ModuleStore& store);
void saveModuleAs(MainWindow& form, ModuleStore& store);
void showDefaultDirectory(MainWindow& form, ModuleStore& store);
