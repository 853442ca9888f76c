/*
 * Builds the Dutch or French texts of the temperature module's live room readings, picking the
 * language for each fragment through say(). The reading codes 96 to 99 become error texts, and any
 * other value becomes a degree reading.
 */
#include "link/decoders/TemperatureTexts.h"

#include "texts/Texts.h"

namespace temperature {

QString liveReadingText(int languageCode, int room, int value, int roomCount)
{
    // Rooms beyond the count in use show "---" before the value is looked at, so a room count of 0
    // blanks every room.
    if (roomCount < room) return QStringLiteral("---");
    const QString head = say(languageCode, "Ruimte ", "Pièce ") + QString::number(room);
    switch (value) {
    case 99:
        // Only room 1 gets the full negative text; code 99 for any other room shows the short " :
        // Neg !!".
        if (room == 1) return head + say(languageCode, " : Negatieve temperatuur !!", " : Température négative !!");
        return head + QStringLiteral(" : Neg !!");
    case 98:
        return head
               + say(languageCode, " : ID nr. van Tempsensor niet juist of niet gevonden !",
                     " : Nr. ID du capt. de temp pas correct ou pas trouvé !");
    case 97:
        return head
               + say(languageCode, " : ID nr. van Led niet juist of niet gevonden !",
                     " : Nr. ID du Led pas correct ou pas trouvé !");
    case 96:
        return head
               + say(languageCode, " : ID nr. van Tempsensor EN Led niet juist of niet gevonden !",
                     " : Nr. ID du capt. de temp ET Led pas correct ou pas trouvé !");
    // Every value that is not an error code is shown as a plain number, negatives included: room 3
    // with 21 ends in " = 21°C".
    default: return head + QStringLiteral(" = ") + QString::number(value) + QStringLiteral("°C");
    }
}

QString liveReadingDoneStatus(int languageCode)
{
    return say(languageCode, "Actuele temperaturen", "Températures actuelles");
}

}  // namespace temperature
