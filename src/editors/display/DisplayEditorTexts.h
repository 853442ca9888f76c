#pragma once

#include <QString>

// Captions and messages of the display module's editors (Form6, Form7),
// Dutch or French by the language code.
namespace displaytexts {

// The block of a block button: 0 display Nr1, 1 display Nr2, 2 weekday names.
// "Displaymodule KM2814 <adres = A>  -  Configuratie Display Nr1", ...
QString windowTitle(int languageCode, const QString& address, int block);

// "Keuze 1" .. "Keuze 9", "Keuze10" / "Choix 1" .. "Choix10".
QString choiceLabel(int languageCode, int choice);

// "Verlaten" / "Quitter".
QString leaveCaption(int languageCode);

// The page window's status and the weekday window's notice when its block
// did not arrive: the window can only be left.
QString readFailedNotice(int languageCode);

// The incomplete-data box of the automation outputs: title and text.
QString incompleteTitle(int languageCode);
QString incompleteText(int languageCode);

}  // namespace displaytexts
