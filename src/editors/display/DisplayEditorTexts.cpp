/*
 * Builds the captions and notices of the display editors, each picked as Dutch or French by say()
 * from the language code.
 */
#include "editors/display/DisplayEditorTexts.h"

#include "texts/Texts.h"

namespace displaytexts {

QString windowTitle(int lang, const QString& address, int block)
{
    const QString head = say(lang, "Displaymodule KM2814 <adres = ", "Module display KM2814 <adresse = ") + address
                         + QStringLiteral(">");
    // Any block other than 0 or 1, negative ones included, gets the weekday title.
    switch (block) {
    case 0: return head + say(lang, "  -  Configuratie Display Nr1", "  -  Configuration Display Nr1");
    case 1: return head + say(lang, "  -  Configuratie Display Nr2", "  -  Configuration Display Nr2");
    default: return head + say(lang, "  -  Omschrijving weekdag", "  -  Description jour de semaine");
    }
}

QString choiceLabel(int lang, int choice)
{
    const QString word = say(lang, "Keuze", "Choix");
    // Choices below 10 get a space, so "Keuze 9" and "Keuze10" have the same length.
    return choice < 10 ? word + QLatin1Char(' ') + QString::number(choice) : word + QString::number(choice);
}

QString leaveCaption(int lang) { return say(lang, "Verlaten", "Quitter"); }

QString readFailedNotice(int lang)
{
    return say(lang, "Inladen onderbroken. Verlaten en opnieuw proberen aub.",
               "Chargement interrompu. Quittez et réessayez svp.");
}

QString incompleteTitle(int lang) { return say(lang, "Opgelet", "Attention"); }

QString incompleteText(int lang) { return say(lang, "Gegevens niet volledig!", "Données pas complet!"); }

}  // namespace displaytexts
