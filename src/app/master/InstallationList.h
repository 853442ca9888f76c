#pragma once

#include "link/decoders/InstallationGridText.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class Table;

// The master's list of installed modules, kept in ModuleImage: the address
// letter code of entry e (0..17) in cell 123+e (42 for an empty entry), the
// module's type code in cell 141+e. The edits here keep the list packed.
// The grid as the list stands (the rows up to the first empty entry, with
// the type names) is the module link's installation::grid().
namespace InstallationList {

constexpr int Entries = installation::Entries;
constexpr int FirstAddressCell = installation::FirstLetterCell;
constexpr int FirstTypeCell = installation::FirstTypeCell;
constexpr int Empty = 42;

// The ten items of the add frame's type list, in index order (0..8 are the
// type codes 0..8, index 9 the Lumora module).
QStringList addListItems(int language);
int typeCodeForAddIndex(int index);  // 0..8 -> same, 9 -> 11, else -1

// The rows after a hand edit: every filled address cell in cell order, in
// consecutive rows from row 1 (empty cells skipped); element i is row i + 1.
std::vector<InstallationGridRow> relistRows(const Table& image, int language);

// The letters "A".."R" that no address cell of the 18 holds, in order.
QStringList freeLetters(const Table& image);

// Stores a new entry (letter, add-list type index) in the first entry whose
// address cell is empty. Returns the row it took (1..18), or nothing when the
// list is full or the picks are empty / out of range; nothing is written then.
std::optional<int> addEntry(Table& image, const QString& letter, int addIndex);

// Deletes the entry shown on grid row `row` (1..18) and re-packs the list.
// Rows that hold no entry (the header row, empty rows) are refused: nothing
// is written and false is returned.
bool deleteEntry(Table& image, int row);

// Empties the whole list (all 36 cells at 42), as a scan does before it starts.
void clear(Table& image);

}  // namespace InstallationList
