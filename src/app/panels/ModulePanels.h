#pragma once

#include <QWidget>

class ModuleStore;

// The per-kind panels of the main window's work area (relay family and
// master, alarm, audio/simulation/I.R., temperature and display) and the
// master's configuration frame. Filled in by the module panel work.
class ModulePanels : public QWidget {
    Q_OBJECT
public:
    explicit ModulePanels(ModuleStore& store, QWidget* parent = nullptr);

private:
    ModuleStore& store_;
};
