#pragma once

#include <QString>
#include <array>
#include <optional>

// The module kinds of the kind list, in the list's order: model text, name,
// frame caption, picture file and manual files, in Dutch and French.
struct ModuleKind {
    const char* entry;  // model text in the kind list
    int typeCode;       // module type code, -1 for the relay interface
    const char* nameNl;
    const char* nameFr;
    const char* captionNl;  // kind frame caption
    const char* captionFr;
    const char* picture;   // picture file in the install folder
    const char* manualNl;  // manual files; empty for the dimmer family
    const char* manualFr;
};

inline constexpr std::array<ModuleKind, 12> ModuleKinds{{
    {"KM2697/KM3697", 0, "Relaismodule", "Module relais", "Relaismodule:", "Module relais:", "relais.bmp", "relnl.pdf",
     "relfr.pdf"},
    {"KM2695/KM3739", 4, "Relaismodule DC", "Module relais DC",
     "Relaismodule DC:", "Module relais DC:", "relais DC.bmp", "relDCnl.pdf", "relDCfr.pdf"},
    {"KM2514", 9, "Mastermodule", "Module master", "Mastermodule:", "Module master:", "master.bmp", "masnl.pdf",
     "masfr.pdf"},
    {"KM2564", 2, "Temperatuurmodule", "Module température", "Temperatuurmodule:", "Module température:", "temp.bmp",
     "temnl.pdf", "temfr.pdf"},
    {"KM281X", 3, "LCD module", "Module LCD", "LCD module:", "Module LCD:", "lcd.bmp", "lcdnl.pdf", "lcdfr.pdf"},
    {"KM27XX/KM3734", 1, "Dimmodule", "Module dim", "Dimmodule:", "Module dim:", "dimmer.bmp", "", ""},
    {"KM2584", 5, "Alarm module", "Module alarme", "Alarmmodule:", "Module alarme:", "alarm.bmp", "alarmnl.pdf",
     "alarmfr.pdf"},
    {"KM2494", 6, "Audio interface", "Interface audio", "Audio interface:", "Interface audio:", "audio.bmp",
     "audionl.pdf", "audiofr.pdf"},
    {"KM2524", 7, "Simulatiemodule", "Module simulation", "Simulatiemodule:", "Module simulation:", "simu.bmp",
     "simunl.pdf", "simufr.pdf"},
    {"KM2684", -1, "Interface Relais module", "Interface module Relais",
     "Interface Relais module:", "Interface module Relais:", "modulair.bmp", "modnl.pdf", "modfr.pdf"},
    {"KM2687", 11, "Interface Lumora module", "Interface module Lumora",
     "Interface Lumora module:", "Interface module Lumora:", "lumora.bmp", "lumonl.pdf", "lumofr.pdf"},
    {"KM2504", 8, "I.R. module ", "Module I.R.", "I.R. module:", "Module I.R.:", "ir.bmp", "irnl.pdf", "irfr.pdf"},
}};

inline constexpr const char* DimmerFamilyEntry = "KM27XX/KM3734";

// The dimmer family's three sheets, one per sheet button.
struct DimmerSheet {
    const char* button;   // object name of the sheet button
    const char* caption;  // the same in both languages
    const char* fileNl;
    const char* fileFr;
};

inline constexpr std::array<DimmerSheet, 3> DimmerSheets{{
    {"Command31", "Info KM2714", "indnl.pdf", "indfr.pdf"},
    {"Command32", "Info KM2794", "capnl.pdf", "capfr.pdf"},
    {"Command19", "KM2734/KM3734", "010nl.pdf", "010fr.pdf"},
}};

// The row of a kind list entry, or nullptr when the text is no entry.
const ModuleKind* findModuleKind(const QString& entry);
// The row of a module type code, or nullptr (99, 10, unknown codes).
const ModuleKind* findModuleKindByType(int typeCode);

// The title of a module's editor windows: the kind and model, then the
// address letter, "Relaismodule KM2697 <adres = C>" / "Module relais KM2697
// <adresse = C>"; the master has no address: "Mastermodule KM2514". Nothing
// for the temperature and display modules and unknown codes.
std::optional<QString> moduleWindowTitle(int typeCode, int languageCode, const QString& address);
