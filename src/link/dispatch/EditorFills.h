#pragma once

#include <QString>
#include <array>
#include <optional>
#include <vector>

// What the end of a master block read hands to the editor it opens. The
// editor windows are created fresh for each opening and shown modally; the
// module link opens them after the line that ended the read has been handled.

// Form10, the mood editor, after "T81000". MoodTable has been unpacked.
struct MoodEditorFill {
    int freeCells = 0;     // free cells of the mood block (F)
    QString freeText;      // Label41: the whole part of F / 3
    QString closeCaption;  // Command1: "Verlaten" / "Quitter"
    QString title;         // "Mastermodule KM2514" / "Module master KM2514"
};

// Form11 (time programs, "T82000") or Form12 (light programs, "T83000").
struct ProgramEditorFill {
    // Grid rows 1.., one per entry: columns 0..3 ("Nr", "Actie", "Uur"/"Licht - Donker", "Dag"/"Waarde").
    std::vector<std::array<QString, 4>> rows;
    int freeEntries = 0;
    QString freeText;      // Label29 / Label31
    QString closeCaption;  // Command1: "Verlaten" / "Quitter"
    QString title;         // "Mastermodule KM2514" / "Module master KM2514"
};

// The master's list of installed modules as the module scan shows it in
// Form1.Grid4, rows 1 to 18.
struct InstallationGridRow {
    bool cleared = false;             // row emptied (at and after the first empty entry)
    QString number;                   // column 0 "Module": 1..18
    QString letter;                   // column 1 "Adres"
    std::optional<QString> typeName;  // column 2 "Type"; no value: leave the column as it is
};
using InstallationGrid = std::array<InstallationGridRow, 18>;
