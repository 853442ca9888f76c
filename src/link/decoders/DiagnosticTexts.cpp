/*
 * Builds the texts and colours the diagnostics window shows for button events, detector states and
 * the master clock.
 */
#include "link/decoders/DiagnosticTexts.h"

#include "texts/Texts.h"

namespace diagnostics {

QString timeOfDay(const QTime& time) { return time.toString(QStringLiteral("HH:mm:ss")); }

QString buttonEventEntry(int languageCode, const QString& timeOfDay, int buttonNumber)
{
    return say(languageCode, "Tijd: ", "Temps: ") + timeOfDay + say(languageCode, "  Knop: ", "  Bouton: ")
           + QString::number(buttonNumber);
}

bool isKnownDetectorState(int state) { return state == 0 || state == 1; }

QString detectorStateText(int languageCode, int state)
{
    // States other than 0 and 1 give an empty text and an invalid colour.
    if (state == 0) return say(languageCode, "Rust", "Fermé");
    if (state == 1) return say(languageCode, "TRIGGER!", "Ouvert");
    return {};
}

QColor detectorStateColour(int state)
{
    if (state == 0) return QColor(0xC0, 0xFF, 0xC0);
    if (state == 1) return QColor(0xFF, 0x80, 0x80);
    return {};
}

int detectorLevel(int scaledLevel, int rangeDigit)
{
    // Range 0 keeps the level; otherwise it is multiplied by ten times the digit, so 16 with range
    // 2 gives 320.
    return rangeDigit == 0 ? scaledLevel : scaledLevel * 10 * rangeDigit;
}

QString masterTimeText(const QString& hours, const QString& minutes) { return hours + QLatin1Char(':') + minutes; }

QString masterDateText(const QString& day, const QString& month, int yearInCentury)
{
    // The two-digit year counts from 2000: 9 gives 2009.
    return day + QLatin1Char('-') + month + QLatin1Char('-') + QString::number(2000 + yearInCentury);
}

}  // namespace diagnostics
