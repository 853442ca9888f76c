#pragma once

#include "actions/TargetKind.h"

#include <QString>
#include <QStringList>
#include <vector>

// The entries of the action pickers' lists, in order and in both languages
// (1 Dutch, 2 French). The position of an entry is part of the stored
// action code, so these orders must not change.
namespace PickerLists {

// "from".."to" as plain numbers ("1".."12"), or with two digits ("01".."12").
QStringList numbers(int from, int to, bool twoDigits = false);

// "A".."R", then "S" when moods are offered, then "Z" when Marendo codes are.
QStringList targetLetters(bool withMood = true, bool withMarendo = true);

// The entry text of a kind in a type list. Windows differ only in the
// Lumora entry: "Lumora dimmer"/"Dimmer Lumora" or "Lumora module"/"Module Lumora".
QString kindText(TargetKind kind, int lang, bool lumoraAsModule = false);
QStringList kindTexts(const std::vector<TargetKind>& kinds, int lang, bool lumoraAsModule = false);

// The push-button editor's type list: relay, dimmer, temperature, DC relay,
// alarm, audio interface, simulation, Lumora.
const std::vector<TargetKind>& pushButtonKinds();

// The type list's own texts, shown with no entry selected.
QString prompt(int lang, bool blankBeforeQuestionMark = false);  // "Module type?" / "Type module?"
QString moodWord(int lang);                                      // "Sfeer" / "Contexte"
inline QString marendoWord() { return QStringLiteral("Marendo"); }
inline QString displayMark() { return QStringLiteral("---"); }
// True for the texts that the type list's typed-text guard lets stand; the
// mood words only where the window offers moods.
bool isTypeListOwnText(const QString& text, bool withMoodWords = true);

// "Uit"/"OFF", "Aan"/"ON", "Toggle", then with levels the nine "10%".."90%".
QStringList switchActions(int lang, bool withLevels);
// "Uit"/"OFF", "Aan"/"ON" (alarm detectors).
QStringList alarmActions(int lang);

// The fifteen main-zone and seven second-zone audio functions.
QStringList mainZoneFunctions(int lang);
QStringList secondZoneFunctions(int lang);
// The last plain function positions: valued functions come after them.
constexpr int LastPlainMainZoneFunction = 9;
constexpr int LastPlainSecondZoneFunction = 4;
constexpr int MainZoneSourceFunction = 10;

// The captions of the four temperature mode options, in mode order; the
// first and the third begin with 14 blanks for the list standing over them.
QStringList temperatureCaptions(int lang);

}  // namespace PickerLists
