#pragma once

#include <QColor>
#include <QString>
#include <QTime>

// Texts and colours that the module link shows in the diagnostics window.
namespace diagnostics {

// "hh:mm:ss" of the PC clock, the form LastButtonEventTime keeps.
QString timeOfDay(const QTime& time);

// One entry of the push-button history: "Tijd: 14:03:27  Knop: 6" /
// "Temps: 14:03:27  Bouton: 6".
QString buttonEventEntry(int languageCode, const QString& timeOfDay, int buttonNumber);

// Contact state of a detector: 0 at rest, 1 triggered. Other states have no text.
bool isKnownDetectorState(int state);
QString detectorStateText(int languageCode, int state);  // "Rust"/"Fermé", "TRIGGER!"/"Ouvert"
QColor detectorStateColour(int state);                   // light green, light red

// Level of a detector in the units of the level lists, from the scaled level
// and the range digit of a detector line (016 with range 1 is 160).
int detectorLevel(int scaledLevel, int rangeDigit);

// Master clock: "14:05" and "24-12-2009".
QString masterTimeText(const QString& hours, const QString& minutes);
QString masterDateText(const QString& day, const QString& month, int yearInCentury);

}  // namespace diagnostics
