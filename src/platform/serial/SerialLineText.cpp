/*
 * Turns a SerialError into text in the user's language. A reason in words is chosen by its kind,
 * the system's own text is appended to it, and the message for a port that will not open is built
 * around that reason.
 */
#include "platform/serial/SerialLineText.h"

#include "texts/Texts.h"

QString serialErrorReason(int languageCode, const SerialError& error)
{
    QString reason;
    switch (error.kind) {
    case SerialError::Kind::NotFound:
        reason = say(languageCode, "het apparaat bestaat niet", "le périphérique n'existe pas");
        break;
    case SerialError::Kind::PermissionDenied:
        reason = say(languageCode, "geen toegang (onvoldoende rechten)", "accès refusé (droits insuffisants)");
        break;
    case SerialError::Kind::InUse:
        reason = say(languageCode, "de poort is in gebruik door een ander programma",
                     "le port est utilisé par un autre programme");
        break;
    case SerialError::Kind::Lost:
        reason = say(languageCode, "de verbinding is verbroken", "la connexion a été interrompue");
        break;
    // None and Other have no reason in words, so the system text alone is used, or an empty string
    // when it is empty too.
    case SerialError::Kind::None:
    case SerialError::Kind::Other: break;
    }
    if (!error.systemText.isEmpty()) {
        if (reason.isEmpty()) return error.systemText;
        // For a NotFound error with system text X this gives "het apparaat bestaat niet (X)" in
        // Dutch.
        return reason + QStringLiteral(" (") + error.systemText + QLatin1Char(')');
    }
    return reason;
}

QString serialOpenFailureText(int languageCode, int comPort, const SerialError& error)
{
    // For example, port 3 on /dev/ttyUSB0 gives "COM3 (/dev/ttyUSB0)".
    const QString port = QStringLiteral("COM%1 (%2)").arg(comPort).arg(error.device);
    const QString reason = serialErrorReason(languageCode, error);
    // The multi-argument arg() fills %1 and %2 in one pass. A '%' inside the device name or reason
    // is therefore not taken as a placeholder.
    return say(languageCode, QStringLiteral("De poort %1 kan niet geopend worden: %2.").arg(port, reason),
               QStringLiteral("Le port %1 ne peut pas être ouvert : %2.").arg(port, reason));
}
