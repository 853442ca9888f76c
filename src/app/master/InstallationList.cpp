#include "app/master/InstallationList.h"

#include "app/texts/Texts.h"
#include "link/image/Table.h"

namespace InstallationList {

QString typeName(int typeCode, int language)
{
    switch (typeCode) {
    case 0: return say(language, "Relaismodule", "Module relais");
    case 1: return say(language, "Dimmodule", "Module dim");
    case 2: return say(language, "Temperatuurmodule", "Module température");
    case 3: return QStringLiteral("LCD-TOUCH");
    case 4: return say(language, "Relaismodule DC", "Module relais DC");
    case 5: return say(language, "Alarmmodule", "Module alarme");
    case 6: return say(language, "Audio interface", "Interface audio");
    case 7: return say(language, "Simulatiemodule", "Module simulation");
    case 8: return say(language, "I.R. module", "Module I.R.");
    case 11: return say(language, "Lumora module", "Module Lumora");
    default: return {};
    }
}

QStringList addListItems(int language)
{
    QStringList items;
    for (int index = 0; index < 10; ++index) {
        const int code = typeCodeForAddIndex(index);
        items << (code == 2 ? say(language, "Temp. module", "Module temp.") : typeName(code, language));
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

GridRow rowFor(int row, const Table& image, int addressCell, int language)
{
    GridRow r;
    r.row = row;
    r.number = QString::number(row);
    r.letter = QString(QChar(image.number(addressCell)));
    const int typeCell = addressCell + (FirstTypeCell - FirstAddressCell);
    const QString name = image.at(typeCell).hasNumericValue() ? typeName(image.number(typeCell), language) : QString();
    r.typeWritten = !name.isEmpty();
    r.type = name;
    return r;
}

bool isEmptyAddress(const Table& image, int cell)
{
    return image.at(cell) == Empty;
}

}  // namespace

std::vector<GridRow> fillRows(const Table& image, int language)
{
    std::vector<GridRow> rows;
    for (int e = 0; e < Entries; ++e) {
        const int cell = FirstAddressCell + e;
        if (isEmptyAddress(image, cell)) break;
        rows.push_back(rowFor(e + 1, image, cell, language));
    }
    return rows;
}

std::vector<GridRow> relistRows(const Table& image, int language)
{
    std::vector<GridRow> rows;
    int row = 0;
    for (int cell = FirstAddressCell; cell < FirstAddressCell + Entries; ++cell) {
        if (isEmptyAddress(image, cell)) continue;
        rows.push_back(rowFor(++row, image, cell, language));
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
    int j = 0;
    for (int k = 0; k < Entries; ++k) {
        if (isEmptyAddress(image, FirstAddressCell + k)) continue;
        image.set(FirstAddressCell + j, image.at(FirstAddressCell + k));
        image.set(FirstTypeCell + j, image.at(FirstTypeCell + k));
        ++j;
    }
    for (; j < Entries; ++j) {
        image.set(FirstAddressCell + j, Empty);
        image.set(FirstTypeCell + j, Empty);
    }
    return true;
}

void clear(Table& image)
{
    image.fill(FirstAddressCell, FirstTypeCell + Entries - 1, Empty);
}

}  // namespace InstallationList
