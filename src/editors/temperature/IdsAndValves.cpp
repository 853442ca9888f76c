/*
 * Maps the temperature module's identifier and valve cells to list items and back. It gives fixed
 * item lists whose positions are the stored values, and text forms of stored bytes, module letters
 * and outputs. It also gives the cell pair each valve-list position writes. A position below the
 * room count is a room's valve and the position equal to it is the pump. Storing a module
 * connection writes the module's own address and own output index into that pair.
 */
#include "editors/temperature/IdsAndValves.h"

#include "link/decoders/DecoderSteps.h"
#include "link/image/ModuleStore.h"
#include "texts/Texts.h"

#include <algorithm>

namespace idsandvalves {

int roomCount(const ModuleStore& store) { return std::clamp(store.TempHeader.number(1), 0, MaxRooms); }

QStringList byteItems()
{
    QStringList items;
    items.reserve(256);
    // Two-digit, zero-padded upper-case hex, so position 10 is "0A" and 255 is "FF".
    for (int v = 0; v < 256; ++v) items << QStringLiteral("%1").arg(v, 2, 16, QLatin1Char('0')).toUpper();
    return items;
}

QStringList letterItems()
{
    QStringList items;
    for (char c = 'A'; c <= 'R'; ++c) items << QString(QLatin1Char(c));
    return items;
}

QStringList outputItems()
{
    QStringList items;
    for (int j = 0; j < 12; ++j) items << outputText(Cell(j));
    return items;
}

QString byteText(const Cell& cell)
{
    const int v = cell.hasNumericValue() ? cell.toInt() : 0;
    if (v < 0) return QStringLiteral("00");
    const QString hex = QString::number(v, 16).toUpper();
    return v < 16 ? QLatin1Char('0') + hex : hex;
}

std::optional<ValveItem> valveItem(int position, int roomCount)
{
    // With 3 rooms, positions 0..2 are rooms, 3 is the pump and 4 gives nothing. A room count
    // above MaxRooms gives nothing for any position.
    if (position < 0 || position > roomCount || roomCount > MaxRooms) return std::nullopt;
    ValveItem item;
    if (position == roomCount) {
        item.pump = true;
        item.moduleCell = PumpModuleCell;
        item.outputCell = PumpOutputCell;
        item.ownConnection = PumpConnection;
        return item;
    }
    item.room = position;
    item.moduleCell = 64 + 2 * position;
    item.outputCell = 65 + 2 * position;
    item.ownConnection = position;
    return item;
}

int ownAddress(const ModuleStore& store) { return store.TempHeader.number(0); }

bool isModuleConnection(const ModuleStore& store, const ValveItem& item)
{
    return store.TempLedIdsAndValves.number(item.moduleCell) == ownAddress(store);
}

void storeModuleConnection(ModuleStore& store, const ValveItem& item)
{
    store.TempLedIdsAndValves.set(item.moduleCell, Cell(ownAddress(store)));
    store.TempLedIdsAndValves.set(item.outputCell, Cell(item.ownConnection));
}

QString letterText(const Cell& cell) { return decoders::steps::letterOf(cell); }

QString outputText(const Cell& cell)
{
    const int v = cell.toInt();
    // Widened to 64 bits so that adding 1 to the largest int cannot overflow. A stored 8 shows
    // "09" and 9 shows "10".
    const QString number = QString::number(static_cast<qint64>(v) + 1);
    return v < 9 && v >= 0 ? QLatin1Char('0') + number : number;
}

QString connectionText(int languageCode, const ValveItem& item)
{
    const QString which = item.pump ? QStringLiteral("P") : QString::number(item.room + 1);
    return say(languageCode, QStringLiteral("Aansluiting %1 op de temperatuurmodule").arg(which),
               QStringLiteral("Borne %1 du module température").arg(which));
}

}  // namespace idsandvalves
