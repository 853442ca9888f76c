/*
 * Edits the master's installed-module list held in a Table image. Entry e is an address cell and a
 * type cell at offset e from FirstAddressCell and FirstTypeCell, with Empty marking an unused
 * address. addEntry fills the first empty slot, deleteEntry empties one and shifts the later
 * entries up, and clear resets the whole range, while relistRows and freeLetters only read.
 * typeCodeForAddIndex is shared by addListItems and addEntry, so a list index and the code stored
 * for it stay in step.
 */
#include "app/master/InstallationList.h"

#include "texts/Texts.h"
#include "link/image/Table.h"

namespace InstallationList {

QStringList addListItems(int language)
{
    QStringList items;
    for (int index = 0; index < 10; ++index) {
        const int code = typeCodeForAddIndex(index);
        // Type code 2 gets its own caption. A code with no name from installation::typeName gives
        // an empty item, so the list keeps ten items whose indices match typeCodeForAddIndex.
        items << (code == 2 ? say(language, "Temp. module", "Module temp.")
                            : installation::typeName(language, code).value_or(QString()));
    }
    return items;
}

int typeCodeForAddIndex(int index)
{
    if (index >= 0 && index <= 8) return index;
    if (index == 9) return 11;
    return -1;
}

namespace {

bool isEmptyAddress(const Table& image, int cell) { return image.at(cell) == Empty; }

}  // namespace

std::vector<InstallationGridRow> relistRows(const Table& image, int language)
{
    std::vector<InstallationGridRow> rows;
    for (int e = 0; e < Entries; ++e) {
        if (isEmptyAddress(image, FirstAddressCell + e)) continue;
        // Row numbers count only kept entries: with entries 0 and 2 filled and entry 1 empty, they
        // become rows 1 and 2.
        rows.push_back(installation::entryRow(image, e, static_cast<int>(rows.size()) + 1, language));
    }
    return rows;
}

QStringList freeLetters(const Table& image)
{
    QStringList letters;
    for (int code = 'A'; code <= 'R'; ++code) {
        bool used = false;
        for (int cell = FirstAddressCell; cell < FirstAddressCell + Entries; ++cell)
            if (image.at(cell) == code) used = true;
        if (!used) letters << QString(QChar(code));
    }
    return letters;
}

std::optional<int> addEntry(Table& image, const QString& letter, int addIndex)
{
    const int type = typeCodeForAddIndex(addIndex);
    if (letter.isEmpty() || type < 0) return std::nullopt;
    // The first row whose address shows nothing takes the entry.
    for (int e = 0; e < Entries; ++e) {
        if (!isEmptyAddress(image, FirstAddressCell + e)) continue;
        // The first character's code is stored, e.g. "C" as 67.
        image.set(FirstAddressCell + e, static_cast<int>(letter.at(0).unicode()));
        image.set(FirstTypeCell + e, type);
        return e + 1;
    }
    return std::nullopt;
}

bool deleteEntry(Table& image, int row)
{
    if (row < 1 || row > Entries) return false;
    if (isEmptyAddress(image, FirstAddressCell + row - 1)) return false;
    image.set(FirstAddressCell + row - 1, Empty);
    image.set(FirstTypeCell + row - 1, Empty);
    // j is the next packed slot and each filled entry is copied down to it. With entries 0, 1 and
    // 2 and row 2 deleted, entry 0 stays, entry 1 is skipped and entry 2 moves to slot 1.
    int j = 0;
    for (int k = 0; k < Entries; ++k) {
        if (isEmptyAddress(image, FirstAddressCell + k)) continue;
        image.set(FirstAddressCell + j, image.at(FirstAddressCell + k));
        image.set(FirstTypeCell + j, image.at(FirstTypeCell + k));
        ++j;
    }
    // Slots after the last copied entry are emptied, which also removes the old copy of any entry
    // that moved up.
    for (; j < Entries; ++j) {
        image.set(FirstAddressCell + j, Empty);
        image.set(FirstTypeCell + j, Empty);
    }
    return true;
}

void clear(Table& image) { image.fill(FirstAddressCell, FirstTypeCell + Entries - 1, Empty); }

}  // namespace InstallationList
