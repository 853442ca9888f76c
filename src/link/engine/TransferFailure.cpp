/*
 * Turns a TransferFailure into the sentence the user reads, in Dutch or French as the language
 * code passed at display time picks. Each kind has one fixed sentence, except PortWontOpen, whose
 * text comes from the serial layer with the port number and error, and PortLost, which puts a
 * reason between brackets when there is one.
 */
#include "link/engine/TransferFailure.h"

#include "texts/Texts.h"
#include "platform/serial/SerialLineText.h"

QString transferFailureText(const TransferFailure& failure, int languageCode)
{
    switch (failure.kind) {
    case TransferFailure::Kind::PortWontOpen:
        return serialOpenFailureText(languageCode, failure.comPort, failure.serial);
    case TransferFailure::Kind::NoModuleFound:
        return say(
            languageCode,
            "Geen module gevonden op de seriële poort. Controleer de kabel en de voeding van de module en probeer opnieuw.",
            "Aucun module trouvé sur le port série. Vérifiez le câble et l'alimentation du module et réessayez.");
    case TransferFailure::Kind::ModuleSilent:
        return say(languageCode, "De module antwoordt niet meer. De overdracht is afgebroken; probeer opnieuw.",
                   "Le module ne répond plus. Le transfert a été interrompu ; réessayez.");
    case TransferFailure::Kind::PortLost: {
        // The sentence says the link is lost already: of a lost link only
        // the system's own words go between the brackets.
        const QString reason = failure.serial.kind == SerialError::Kind::Lost
                                   ? failure.serial.systemText
                                   : serialErrorReason(languageCode, failure.serial);
        // An empty reason, such as a Lost error without system text, gets the sentence with no
        // brackets, so no empty "()" is shown.
        if (reason.isEmpty())
            return say(languageCode, "De verbinding met de module is verbroken. De overdracht is afgebroken.",
                       "La connexion avec le module a été perdue. Le transfert a été interrompu.");
        return say(
            languageCode,
            QStringLiteral("De verbinding met de module is verbroken (%1). De overdracht is afgebroken.").arg(reason),
            QStringLiteral("La connexion avec le module a été perdue (%1). Le transfert a été interrompu.")
                .arg(reason));
    }
    case TransferFailure::Kind::Garbled:
        return say(languageCode, "De module stuurt onleesbare gegevens. De overdracht is afgebroken; probeer opnieuw.",
                   "Le module envoie des données illisibles. Le transfert a été interrompu ; réessayez.");
    case TransferFailure::Kind::Cancelled:
        return say(languageCode, "De overdracht is afgebroken.", "Le transfert a été annulé.");
    }
    // Reached only when kind holds a value that is none of the six enumerators, since each case
    // returns; the caller then gets an empty string.
    return {};
}
