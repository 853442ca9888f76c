/*
 * Builds each text of the temperature module window by handing its Dutch and French forms,
 * together with the caller's language code, to say. Indexed texts come from fixed tables of seven
 * days and six periods.
 */
#include "editors/temperature/TemperatureWindowTexts.h"

#include "texts/Texts.h"

namespace temperaturewindow {

QString title(int lang, const QString& address)
{
    // Both forms hold %1, so the address appears whichever language is picked.
    return say(lang, QStringLiteral("Temperatuurmodule KM2564 <adres = %1>"),
               QStringLiteral("Module température KM2564 <adresse = %1>"))
        .arg(address);
}

QString roomPrompt(int lang) { return say(lang, "Ruimte ?", "Pièce ?"); }

// Unlike days and periods, rooms are not range checked, so any index gives a number; -1 gives 0.
QString roomItem(int lang, int room) { return say(lang, "Ruimte ", "Pièce ") + QString::number(room + 1); }

QString pumpItem(int lang) { return say(lang, "Pomp", "Circul."); }

QString closeCaption(int lang) { return say(lang, "Verlaten", "Quitter"); }

QString dayName(int lang, int day)
{
    static const char* const dutch[] = {"Maandag", "Dinsdag", "Woensdag", "Donderdag", "Vrijdag", "Zaterdag", "Zondag"};
    static const char* const french[] = {"Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi", "Dimanche"};
    // A day outside 0..6, such as 7, gives an empty string instead of reading past the seven-entry
    // tables.
    if (day < 0 || day > 6) return {};
    return say(lang, dutch[day], french[day]);
}

QString periodCaption(int lang, int period)
{
    static const char* const dutch[] = {"'s morgens:", "voormiddag:", "middag:", "namiddag:", "avond:", "nacht:"};
    static const char* const french[] = {"aube:", "matin:", "midi:", "après-midi:", "soir:", "nuit:"};
    // A period outside 0..5 likewise gives an empty string.
    if (period < 0 || period > 5) return {};
    return say(lang, dutch[period], french[period]);
}

QString readStoppedStatus(int lang) { return say(lang, "Niet alle gegevens ontvangen", "Données incomplètes"); }

}  // namespace temperaturewindow
