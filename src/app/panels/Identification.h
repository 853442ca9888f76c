#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The check of the module's identification line ("DISPL" and its type
// number). A line is accepted when it names a known kind and no kind is held
// yet (99) or the kind held is that same kind.
namespace identification {

struct Code {
    const char* prefix;  // compared exactly, letter case counts
    int typeCode;
};

// The codes in the order they are tested: "DISPL11" before "DISPL1", or a
// Lumora module would be taken for a dimmer module.
const Code* codes(int* count);

// The type code the line is accepted as, or nothing for a refusal.
std::optional<int> acceptedKind(const QString& line, int heldTypeCode);

// The panel controls given back on a refusal, by the kind held.
struct RefusalControls {
    QStringList buttons;
    QStringList lists;
};
RefusalControls refusalControls(int heldTypeCode);

// "De gevonden module is niet van het juiste type !" in the user's language
// (empty for a language code that is neither 1 nor 2).
QString refusalMessage(int languageCode);

}  // namespace identification
