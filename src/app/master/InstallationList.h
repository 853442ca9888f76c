#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class Table;

// The master's list of installed modules, kept in ModuleImage: the address
// letter code of entry e (0..17) in cell 123+e (42 for an empty entry), the
// module's type code in cell 141+e. The edits here keep the list packed.
namespace InstallationList {

constexpr int Entries = 18;
constexpr int FirstAddressCell = 123;
constexpr int FirstTypeCell = 141;
constexpr int Empty = 42;

// The text of the grid's Type column for a type code; empty for a code that
// has none (9, 10, 42, ...).
QString typeName(int typeCode, int language);

// The ten items of the add frame's type list, in index order (0..8 are the
// type codes 0..8, index 9 the Lumora module).
QStringList addListItems(int language);
int typeCodeForAddIndex(int index);  // 0..8 -> same, 9 -> 11, else -1

// One row of the grid: its number, the address letter and the type text.
struct GridRow {
    int row = 0;  // 1..18
    QString number;
    QString letter;
    QString type;
    bool typeWritten = false;  // false: the Type cell is left as it was
};

// The rows the grid shows from the image: entries in order up to the first
// empty address cell.
std::vector<GridRow> fillRows(const Table& image, int language);

// The rows after a hand edit: every filled address cell in cell order, in
// consecutive rows from row 1 (empty cells skipped).
std::vector<GridRow> relistRows(const Table& image, int language);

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
