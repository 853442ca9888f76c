/*
 * Supplies the fixed texts of the push-button editor: the module kind entry and the window title
 * for a module type code, and the choice lists of target kinds and target letters. Type codes
 * without a case give an empty optional, so callers must handle nothing. The kind lists follow the
 * language code, with 2 selecting French.
 */
#include "actions/ButtonEditorTexts.h"

#include "app/texts/Texts.h"
#include "link/image/ModuleType.h"

std::optional<QString> ModuleKindEntryOf(int code)
{
    switch (code) {
    case ModuleType::Relay: return QStringLiteral("KM2697/KM3697");
    case ModuleType::Dimmer: return QStringLiteral("KM27XX/KM3734");
    case ModuleType::Lumora: return QStringLiteral("KM2687");
    case ModuleType::DcRelay: return QStringLiteral("KM2695/KM3739");
    case ModuleType::Master: return QStringLiteral("KM2514");
    case ModuleType::Alarm: return QStringLiteral("KM2584");
    case ModuleType::Audio: return QStringLiteral("KM2494");
    case ModuleType::Simulation: return QStringLiteral("KM2524");
    case ModuleType::Ir: return QStringLiteral("KM2504");
    default: return std::nullopt;
    }
}

// Each head ends in an open "<adres = " or "<adresse = " part that the return at the end closes
// with the address and ">"; e.g. a relay at "C" gives "Relaismodule KM2697 <adres = C>" in Dutch.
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
    // The master's title is returned directly and carries no address.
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

QStringList TargetTypeTexts(int lang)
{
    // Only language 2 gives the French list; every other value, including unknown ones, gives the
    // Dutch list. Both lists have eight entries in the same order of kinds.
    if (lang == 2)
        return {QStringLiteral("Module relais"),   QStringLiteral("Module dim"),        QStringLiteral("Module temp."),
                QStringLiteral("Module relais DC"), QStringLiteral("Module alarme"),    QStringLiteral("Interface audio"),
                QStringLiteral("Module simulation"), QStringLiteral("Dimmer Lumora")};
    return {QStringLiteral("Relaismodule"),    QStringLiteral("Dimmodule"),       QStringLiteral("Temp. module"),
            QStringLiteral("Relaismodule DC"), QStringLiteral("Alarmmodule"),     QStringLiteral("Audio interface"),
            QStringLiteral("Simulatiemodule"), QStringLiteral("Lumora dimmer")};
}

QStringList TargetLetterTexts()
{
    QStringList list;
    // The letters "A" through "S" in order, followed by "Z": 20 entries in all.
    for (char c = 'A'; c <= 'S'; ++c) list << QString(QLatin1Char(c));
    list << QStringLiteral("Z");
    return list;
}
