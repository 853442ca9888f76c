#pragma once

#include <QString>

// Texts of the live room readings of the temperature module.
namespace temperature {

// What the label of room `room` (1..8) shows for a reading `value`, with
// `roomCount` rooms in use: "---" beyond the room count; the texts of the
// codes 99 (negative), 98 (sensor not found), 97 (LED not found), 96 (both);
// otherwise "Ruimte 1 = 21°C" / "Pièce 1 = 21°C".
QString liveReadingText(int languageCode, int room, int value, int roomCount);

// The window's status after a live reading: "Actuele temperaturen" / "Températures actuelles".
QString liveReadingDoneStatus(int languageCode);

}  // namespace temperature
