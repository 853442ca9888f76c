#include "editors/pushbuttons/ButtonEditorTexts.h"

#include "link/image/ModuleKinds.h"
#include "texts/Texts.h"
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
    QString head;
    switch (code) {
    case ModuleType::Relay: head = say(lang, "Relaismodule KM2697 <adres = ", "Module relais KM2697 <adresse = "); break;
    case ModuleType::DcRelay:
        head = say(lang, "Relaismodule DC KM2695 <adres = ", "Module relais DC KM2695 <adresse = ");
        break;
    case ModuleType::Dimmer: head = say(lang, "Dimmodule KM27XX <adres = ", "Module dim KM27XX <adresse = "); break;
    case ModuleType::Lumora: head = say(lang, "Lumora module KM2687 <adres = ", "Module Lumora KM2687 <adresse = "); break;
    case ModuleType::Master: return say(lang, "Mastermodule KM2514", "Module master KM2514");
    case ModuleType::Alarm: head = say(lang, "Alarmmodule KM2584 <adres = ", "Module alarme KM2584 <adresse = "); break;
    case ModuleType::Audio: head = say(lang, "Audio interface KM2494 <adres = ", "Interface audio KM2494 <adresse = "); break;
    case ModuleType::Simulation:
        head = say(lang, "Simulatiemodule KM2524 <adres = ", "Module simulation KM2524 <adresse = ");
        break;
    case ModuleType::Ir:
        head = say(lang, pressTimeMode ? "I.R. module KM2504 <adres = " : "I.R. module  KM2504 <adres = ",
                   "Module I.R. KM2504 <adresse = ");
        break;
    default: return std::nullopt;
    }
    return head + address + QStringLiteral(">");
}
