#include "link/image/ModuleKinds.h"

const ModuleKind* findModuleKind(const QString& entry)
{
    for (const ModuleKind& kind : ModuleKinds) {
        if (entry == QLatin1String(kind.entry)) return &kind;
    }
    return nullptr;
}

const ModuleKind* findModuleKindByType(int typeCode)
{
    if (typeCode < 0) return nullptr;
    for (const ModuleKind& kind : ModuleKinds) {
        if (kind.typeCode == typeCode) return &kind;
    }
    return nullptr;
}
