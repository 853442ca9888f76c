#pragma once

#include <QString>

class ModuleStore;

// The rules around saving a module file, apart from any window.
namespace SaveRules {

inline const QString BaseTitle = QStringLiteral("QUILMO TQ-TOOL");

// "QUILMO TQ-TOOL  -  " followed by the path.
QString titleFor(const QString& path);

// Whether the held image may be saved: a module is held and, for the kinds
// whose blocks load separately (temperature, display, master), every block
// of the kind has been loaded.
bool imageComplete(const ModuleStore& store);

enum class NameRefusal { None, Empty, BadCharacter };

struct SavePath {
    NameRefusal refusal = NameRefusal::None;
    QString path;
    bool ok() const { return refusal == NameRefusal::None; }
};

// The folder and the typed name, with ".TQ1" appended unless the name ends
// in exactly ".TQ1" (so "a.tq1" becomes "a.tq1.TQ1"). A name that is empty or
// only blanks, or that holds a folder separator or a NUL, is refused.
SavePath savePath(const QString& folder, const QString& name);

// The name the save window proposes: a word of the kind and language and the
// module's address letter ("Relais A", "Alarme C", "Master").
QString defaultModuleFileName(const ModuleStore& store);

// The letter whose character code a cell holds (65 "A" .. 82 "R", 42 "*");
// empty when the code is no printable character.
QString addressLetter(int characterCode);

}  // namespace SaveRules
