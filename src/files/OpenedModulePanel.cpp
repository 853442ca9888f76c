/*
 * Shows the panel of a module file just read. A set hook does all of it; without a hook, show puts
 * the kind's entry in the kind list and sets the status.
 */
#include "files/OpenedModulePanel.h"

#include "app/Form1.h"
#include "app/ModuleKinds.h"
#include "link/image/ModuleStore.h"

namespace OpenedModulePanel {

namespace {
Hook& hook()
{
    static Hook h;
    return h;
}
}  // namespace

void setHook(Hook h)
{
    hook() = std::move(h);
}

bool hasHook()
{
    return static_cast<bool>(hook());
}

void show(Form1& form, ModuleStore& store)
{
    if (hook()) {
        hook()(form, store);
        return;
    }
    if (const ModuleKind* kind = findModuleKindByType(store.ModuleTypeCode))
        form.setKindListText(QString::fromLatin1(kind->entry));
    form.setStatus(QStringLiteral("Edit mode"));
}

}  // namespace OpenedModulePanel
