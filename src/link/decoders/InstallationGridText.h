#pragma once

#include "link/dispatch/EditorFills.h"
#include "link/image/Table.h"

#include <QString>
#include <optional>

// The master's list of installed modules as its grid shows it.
namespace installation {

constexpr int FirstLetterCell = 123;  // letter codes of entries 0..17
constexpr int FirstTypeCell = 141;    // module type codes of entries 0..17
constexpr int Entries = 18;

// Name of a module kind in the grid's "Type" column; none for a code that has no name (9, 10, ...).
std::optional<QString> typeName(int languageCode, int moduleTypeCode);

// Grid row `rowNumber` showing entry `entry` (0..17): its number, the letter
// of the address cell and the type name (none for a code without a name).
InstallationGridRow entryRow(const Table& moduleImage, int entry, int rowNumber, int languageCode);

// The grid rows from ModuleImage: entries up to the first empty one (42), the
// rows after it emptied.
InstallationGrid grid(const Table& moduleImage, int languageCode);

}  // namespace installation
