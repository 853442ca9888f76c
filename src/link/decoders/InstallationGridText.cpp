/*
 * Turns the master's ModuleImage into the rows of its installation grid: each entry's letter comes
 * from cell 123 plus its index and its kind from cell 141 plus its index, so entry 17 reads cells
 * 140 and 158.
 */
#include "link/decoders/InstallationGridText.h"

#include "texts/Texts.h"
#include "link/decoders/DecoderSteps.h"

namespace installation {

std::optional<QString> typeName(int languageCode, int moduleTypeCode)
{
    switch (moduleTypeCode) {
    // Codes 9, 10 and any above 11 have no name; code 3 has one caption for both languages.
    case 0: return say(languageCode, "Relaismodule", "Module relais");
    case 1: return say(languageCode, "Dimmodule", "Module dim");
    case 2: return say(languageCode, "Temperatuurmodule", "Module température");
    case 3: return QStringLiteral("LCD-TOUCH");
    case 4: return say(languageCode, "Relaismodule DC", "Module relais DC");
    case 5: return say(languageCode, "Alarmmodule", "Module alarme");
    case 6: return say(languageCode, "Audio interface", "Interface audio");
    case 7: return say(languageCode, "Simulatiemodule", "Module simulation");
    case 8: return say(languageCode, "I.R. module", "Module I.R.");
    case 11: return say(languageCode, "Lumora module", "Module Lumora");
    default: return std::nullopt;
    }
}

InstallationGridRow entryRow(const Table& moduleImage, int entry, int rowNumber, int languageCode)
{
    InstallationGridRow row;
    row.number = QString::number(rowNumber);
    row.letter = decoders::steps::letterOf(moduleImage[FirstLetterCell + entry]);
    const Cell& type = moduleImage[FirstTypeCell + entry];
    // An empty or non-numeric type cell leaves the row's type name as it was default-built.
    if (type.hasNumericValue() && !type.isEmpty()) row.typeName = typeName(languageCode, type.toInt());
    return row;
}

InstallationGrid grid(const Table& moduleImage, int languageCode)
{
    InstallationGrid rows;
    bool ended = false;
    for (int i = 0; i < Entries; ++i) {
        InstallationGridRow& row = rows[static_cast<std::size_t>(i)];
        // Once a letter cell holds 42, that row and every later one are cleared with an empty type
        // name, even if later entries hold data.
        if (ended || moduleImage[FirstLetterCell + i] == 42) {
            ended = true;
            row.cleared = true;
            row.typeName = QString();
            continue;
        }
        row = entryRow(moduleImage, i, i + 1, languageCode);
    }
    return rows;
}

}  // namespace installation
