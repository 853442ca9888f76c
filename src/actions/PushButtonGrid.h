#pragma once

#include "link/image/Table.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <string>

// The operations of the push-button grid on a module's function slots,
// apart from the window that shows them.

// The code texts of the 40 slots (slots 0..19 the first functions of
// buttons 1..20, 20..39 the second functions), turning every slot whose
// target is invalid into an empty slot (42 in all three cells) on the way.
std::array<std::string, 40> ShowFunctionSlots(Table& slotTable);

// Empties the first (function 1) or second (function 2) functions of all
// 20 buttons.
void ClearFunctionColumn(Table& slotTable, int function);

// Empties one function of one button (1..20). False when out of range.
bool ClearButtonFunction(Table& slotTable, int button, int function);

// True for the kinds that have default functions: relay, DC relay, dimmer
// and Lumora modules.
bool HasBasicFunctions(int moduleTypeCode);

// Writes the default functions of the kind into ModuleImage: button b gets
// (own address cell 121 as it stands, b-1, 2) as its first function for
// b = 1..12 (relay, DC relay), 1..4 (dimmer) or 1..8 (Lumora), and as its
// second function for b = 1..4 (dimmer, Lumora); every other slot is
// emptied. Nothing is written for other kinds (returns false).
bool AssignBasicFunctions(Table& moduleImage, int moduleTypeCode);

// The press time of the second function, in half-seconds (1..8), shown as
// seconds with a decimal comma.
namespace SecondFunctionTime {
// "0,5", "1", "1,5", ... "4".
QStringList Texts();
// The list position (0..7) of a stored time 1..8; nothing outside that range.
std::optional<int> PositionOf(int halfSeconds);
// "2,5" -> 5; nothing for a text that is not one of the eight entries.
std::optional<int> HalfSecondsOf(const QString& text);
}  // namespace SecondFunctionTime
