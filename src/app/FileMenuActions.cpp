#include "app/FileMenuActions.h"

#include "app/Form1.h"
#include "app/texts/Texts.h"
#include "link/image/ModuleStore.h"
#include "platform/MessageBox.h"

namespace {
void notAvailableYet(Form1& form, const ModuleStore& store)
{
    showMessage(&form, say(store.settings.LanguageCode, "Deze functie is nog niet beschikbaar.",
                           "Cette fonction n'est pas encore disponible."));
}
}  // namespace

void showOpenDialog(Form1& form, ModuleStore& store) { notAvailableYet(form, store); }
void saveModule(Form1& form, ModuleStore& store) { notAvailableYet(form, store); }
void saveModuleAs(Form1& form, ModuleStore& store) { notAvailableYet(form, store); }
void showDefaultDirectory(Form1& form, ModuleStore& store) { notAvailableYet(form, store); }
