/*
 * Looks up rows of the ModuleKinds table by kind-list text or by type code, and the first match
 * wins. It also builds editor window titles from a per-kind head, passed to say as a Dutch and
 * French pair with the language code.
 */
#include "link/image/ModuleKinds.h"

#include "link/image/ModuleType.h"
#include "texts/Texts.h"

const ModuleKind* findModuleKind(const QString& entry)
{
    for (const ModuleKind& kind : ModuleKinds) {
        if (entry == QLatin1String(kind.entry)) return &kind;
    }
    return nullptr;
}

const ModuleKind* findModuleKindByType(int typeCode)
{
    // A negative code is refused, so the relay interface row, stored with -1, is never found by
    // type.
    if (typeCode < 0) return nullptr;
    for (const ModuleKind& kind : ModuleKinds) {
        if (kind.typeCode == typeCode) return &kind;
    }
    return nullptr;
}

std::optional<QString> moduleWindowTitle(int code, int lang, const QString& address)
{
    QString head;
    switch (code) {
    case ModuleType::Relay:
        head = say(lang, "Relaismodule KM2697 <adres = ", "Module relais KM2697 <adresse = ");
        break;
    case ModuleType::DcRelay:
        head = say(lang, "Relaismodule DC KM2695 <adres = ", "Module relais DC KM2695 <adresse = ");
        break;
    case ModuleType::Dimmer: head = say(lang, "Dimmodule KM27XX <adres = ", "Module dim KM27XX <adresse = "); break;
    case ModuleType::Lumora:
        head = say(lang, "Lumora module KM2687 <adres = ", "Module Lumora KM2687 <adresse = ");
        break;
    case ModuleType::Master: return say(lang, "Mastermodule KM2514", "Module master KM2514");
    case ModuleType::Alarm: head = say(lang, "Alarmmodule KM2584 <adres = ", "Module alarme KM2584 <adresse = "); break;
    case ModuleType::Audio:
        head = say(lang, "Audio interface KM2494 <adres = ", "Interface audio KM2494 <adresse = ");
        break;
    case ModuleType::Simulation:
        head = say(lang, "Simulatiemodule KM2524 <adres = ", "Module simulation KM2524 <adresse = ");
        break;
    case ModuleType::Ir: head = say(lang, "I.R. module KM2504 <adres = ", "Module I.R. KM2504 <adresse = "); break;
    // Temperature, display, None (99) and unknown codes give no title.
    default: return std::nullopt;
    }
    // The address is added as given, even when empty, and then the closing '>'.
    return head + address + QLatin1Char('>');
}
