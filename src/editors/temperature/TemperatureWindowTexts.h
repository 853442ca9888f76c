#pragma once

#include <QString>

// The texts of the temperature module window, in the language given
// (1 Dutch, 2 French), chosen at the moment they are shown.
namespace temperaturewindow {

// "Temperatuurmodule KM2564 <adres = C>" / "Module température KM2564 <adresse = C>".
QString title(int languageCode, const QString& address);
// "Ruimte ?" / "Pièce ?", the room lists' prompt.
QString roomPrompt(int languageCode);
// "Ruimte 3" / "Pièce 3" for room index 2.
QString roomItem(int languageCode, int room);
// "Pomp" / "Circul."
QString pumpItem(int languageCode);
// "Verlaten" / "Quitter"
QString closeCaption(int languageCode);
// "Maandag" .. "Zondag" / "Lundi" .. "Dimanche" for day 0 .. 6.
QString dayName(int languageCode, int day);
// "'s morgens:" .. "nacht:" / "aube:" .. "nuit:" for period 0 .. 5.
QString periodCaption(int languageCode, int period);
// The window's status after a read that stopped before its end.
QString readStoppedStatus(int languageCode);

}  // namespace temperaturewindow
