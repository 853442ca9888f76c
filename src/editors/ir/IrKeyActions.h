#pragma once

#include "actions/FunctionPicks.h"
#include "link/image/ActionTriple.h"

#include <QString>
#include <optional>
#include <string>

class Table;

// The key actions of the I.R. module: for each key of the remote control
// and each of the eight IR numbers, one action in IrImage. Pure logic of the
// I.R. key editor (Form18), without widgets.
namespace IrKeyActions {

// Keys with a place on the remote: 0..9 the digits, 10 ON/OFF, 11 CH+, 12 CH-.
constexpr int KeyCount = 13;
constexpr int OnOffKey = 10;
constexpr int ChannelUpKey = 11;
constexpr int ChannelDownKey = 12;
// Each IR number has room for 16 keys; the module holds eight IR numbers,
// of which the editor writes the first four.
constexpr int KeysPerIrNumber = 16;
constexpr int IrNumberCount = 8;
constexpr int EditableIrNumbers = 4;
constexpr int FirstSlotCell = 125;

// First cell of the slot of key `key` (0..15) and IR number index j (0..7):
// 125 + 48j + 3·key; -1 outside those ranges.
int slotCell(int key, int irIndex);

// The heading of a selected key: "Acties voor toets 3", "Acties voor toets
// ON/OFF", "Actions pour channel +", ...
QString heading(int key, int languageCode);

// The code text of one slot ("B0501", "***" for an empty or invalid slot).
std::string rowText(const Table& ir, int key, int irIndex);

// What an insert makes of the picks: an action to write, the empty slot
// (a module letter without a kind, or no letter and no kind), or nothing
// (a pick that the target needs is missing).
struct Encoded {
    enum class What { Nothing, Action, Empty } what = What::Nothing;
    ActionTriple action = ActionTriple::none();
};
Encoded encode(const FunctionPicks& picks);

// What an insert did to the slot.
enum class StoreResult { NothingStored, Written, Emptied };

// The insert: the picks into the slot of `key` and IR number index j
// (0..3 only; any other index stores nothing). An action aimed at the I.R.
// module's own address (not empty) is never written, whatever else is
// picked; its letter without a kind empties the slot as any letter does.
StoreResult store(Table& ir, int key, int irIndex, const FunctionPicks& picks, const QString& ownAddress);

// The delete: 42 in the three cells of the slot of `key` and IR number
// index j (0..7); false (and nothing written) outside those ranges.
bool erase(Table& ir, int key, int irIndex);

}  // namespace IrKeyActions
