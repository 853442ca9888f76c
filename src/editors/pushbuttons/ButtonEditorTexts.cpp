#include "editors/pushbuttons/ButtonEditorTexts.h"

#include "link/image/ModuleKinds.h"
#include "link/image/ModuleType.h"

std::optional<QString> ModuleKindEntryOf(int code)
{
    // Only the kinds that have push buttons; the temperature and display
    // modules never open the editor.
    if (code == ModuleType::Temperature || code == ModuleType::Display) return std::nullopt;
    for (const ModuleKind& kind : ModuleKinds)
        if (kind.typeCode == code) return QString::fromLatin1(kind.entry);
    return std::nullopt;
}

std::optional<QString> ButtonEditorTitle(int code, int lang, const QString& address, bool pressTimeMode)
{
    // The push-button mode's Dutch I.R. title has two blanks before the model.
    if (code == ModuleType::Ir && lang != 2 && !pressTimeMode)
        return QStringLiteral("I.R. module  KM2504 <adres = ") + address + QLatin1Char('>');
    return moduleWindowTitle(code, lang, address);
}
