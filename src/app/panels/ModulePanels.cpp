#include "app/panels/ModulePanels.h"

ModulePanels::ModulePanels(ModuleStore& store, QWidget* parent)
    : QWidget(parent), store_(store)
{
    setObjectName("ModulePanels");
}
