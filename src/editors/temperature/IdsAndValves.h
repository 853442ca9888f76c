#pragma once

#include "link/image/Cell.h"

#include <QString>
#include <QStringList>
#include <optional>

class ModuleStore;

// The identifier and valve block of the temperature module, as pure logic
// beside the window.
//
// Room r (0..7) has an 8-byte sensor identifier in TempSensorIds cells
// 8r..8r+7 and an 8-byte LED identifier in TempLedIdsAndValves cells
// 8r..8r+7. Each room's valve, and the pump, is switched through an output:
// a module code (the letter code of a bus module, or the temperature
// module's own address for one of its own connections) and an output index,
// in TempLedIdsAndValves cells 64 + 2r and 65 + 2r; the pump's in 80 and 81.
namespace idsandvalves {

constexpr int MaxRooms = 8;
constexpr int IdBytes = 8;
constexpr int PumpModuleCell = 80;
constexpr int PumpOutputCell = 81;
constexpr int PumpConnection = 8;  // the output index of the pump's own connection, "P"

// The rooms the module serves, as the room lists offer them: the header's
// room count, kept within 0..8 whatever the header holds.
int roomCount(const ModuleStore& store);

// The items of the byte lists ("00" .. "FF"), the module letter list ("A" ..
// "R") and the output list ("01" .. "12"); an item's position is its value.
QStringList byteItems();
QStringList letterItems();
QStringList outputItems();

// Cell of byte i (0..7) of room r's identifier (sensor or LED alike).
inline int idCell(int room, int byte) { return IdBytes * room + byte; }

// A byte as its list shows it: upper-case hexadecimal, "0" in front below
// 16 (so 300 shows "12C"). A cell that holds no number, or a negative one,
// shows "00".
QString byteText(const Cell& cell);

// One item of the valve list: a room's valve or the pump.
struct ValveItem {
    bool pump = false;
    int room = 0;        // 0..7 for a room's valve
    int moduleCell = 0;  // in TempLedIdsAndValves
    int outputCell = 0;
    int ownConnection = 0;  // the output index of the module's own connection: the room, or 8
};
// The item at `position` of a list of `roomCount` rooms and the pump; nothing
// for a position outside the list.
std::optional<ValveItem> valveItem(int position, int roomCount);

// The module's own address code (TempHeader cell 0).
int ownAddress(const ModuleStore& store);
// The item is switched by one of the module's own connections.
bool isModuleConnection(const ModuleStore& store, const ValveItem& item);
// Stores the module's own connection: its address and the own output index.
void storeModuleConnection(ModuleStore& store, const ValveItem& item);

// The letter of a module code ("A" for 65); empty when the cell holds no
// character code.
QString letterText(const Cell& cell);
// An output index as the output list shows it: the index plus 1, "0" in
// front below 10 ("01" .. "12"). A cell that holds no number shows "01".
QString outputText(const Cell& cell);
// "Aansluiting 2 op de temperatuurmodule", "Aansluiting P op de temperatuurmodule", ...
QString connectionText(int languageCode, const ValveItem& item);

}  // namespace idsandvalves
