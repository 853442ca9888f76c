/*
 * Reads, checks and writes action triples (target, number and value cells in a Table), builds
 * their five-character code text, and maps a push-button function to its slot in a module's
 * push-button image. targetNumber is the one gate for every target check, so an empty or
 * non-numeric target is never valid. The FunctionSlot helpers turn a slot into its first cell and
 * then go through ActionTriple::readFrom and writeTo.
 */
#include "link/image/ActionTriple.h"

#include "link/image/ModuleStore.h"

#include <cstdlib>

namespace {

// A target as a number, or false when the cell holds none (empty, or a
// text that is no number).
bool targetNumber(const Cell& target, int& out)
{
    if (target.isEmpty() || !target.hasNumericValue()) return false;
    out = target.toInt();
    return true;
}

// The last two characters of the unsigned decimal text of v.
std::string lastTwoDigits(long long v)
{
    // The sign is dropped and only the last two characters kept: 1234 gives "34", while 7 stays
    // the single character "7".
    std::string s = std::to_string(v < 0 ? -v : v);
    return s.size() > 2 ? s.substr(s.size() - 2) : s;
}

int twoDigitValue(const std::string& s)
{
    // Anything but exactly two digits reads as 0 rather than failing.
    if (s.size() != 2 || s[0] < '0' || s[0] > '9' || s[1] < '0' || s[1] > '9') return 0;
    return (s[0] - '0') * 10 + (s[1] - '0');
}

}  // namespace

namespace ActionTarget {

bool isValid(const Cell& target)
{
    int l = 0;
    if (!targetNumber(target, l)) return false;
    // FirstAddress through Mood is accepted as a range; above Mood only Marendo itself passes.
    return (l >= FirstAddress && l <= Mood) || l == Marendo;
}

bool isAddress(const Cell& target)
{
    int l = 0;
    return targetNumber(target, l) && l >= FirstAddress && l <= LastAddress;
}

}  // namespace ActionTarget

ActionTriple ActionTriple::readFrom(const Table& table, int first)
{
    return {table.at(first), table.at(first + 1), table.at(first + 2)};
}

bool ActionTriple::writeTo(Table& table, int first) const
{
    // Only the first and last cells are checked, and nothing is written unless both are in range.
    if (!table.inRange(first) || !table.inRange(first + 2)) return false;
    table.set(first, target);
    table.set(first + 1, number);
    table.set(first + 2, value);
    return true;
}

bool ActionTriple::isEmpty() const
{
    int l = 0;
    // An empty or non-numeric target is not "empty" here: only a number equal to None is.
    return targetNumber(target, l) && l == ActionTarget::None;
}

std::string MakeActionCodeText(const Cell& target, const Cell& number, const Cell& value)
{
    int l = 0;
    if (!targetNumber(target, l)) return "***";
    if (l < ActionTarget::FirstAddress || (l > ActionTarget::Mood && l != ActionTarget::Marendo)) return "***";

    const long long n = number.toInt();
    const long long v = value.toInt();
    int offset = 0;
    // Example: a target in the address range with number 20 takes offset 101 (20 is not below 16),
    // so value 7 gives 108, which becomes "08".
    if (l == ActionTarget::Mood) offset = 100;
    else if (l == ActionTarget::Marendo) offset = 101;
    else offset = n < 16 ? 100 : 101;

    std::string text(1, static_cast<char>(l));
    // Number 5 gives 106, which becomes "06"; with number 20 this is 121, which becomes "21".
    text += lastTwoDigits(n + 101);
    text += lastTwoDigits(v + offset);
    return text;
}

bool ActionCodeText::isCode() const
{
    // Accepts exactly five characters: a letter A to S or Z, then four digits.
    if (text.size() != 5) return false;
    const char l = text[0];
    if (!((l >= 'A' && l <= 'S') || l == 'Z')) return false;
    for (int i = 1; i < 5; ++i)
        if (text[static_cast<std::size_t>(i)] < '0' || text[static_cast<std::size_t>(i)] > '9') return false;
    return true;
}

int ActionCodeText::number() const { return twoDigitValue(numberText()); }
int ActionCodeText::value() const { return twoDigitValue(valueText()); }

namespace FunctionSlot {

int slotOf(int button, int function)
{
    // Button 3 gives slot 2 for function 1 and slot 22 for function 2; any other function, or a
    // button outside 1 to ButtonCount, gives -1.
    if (button < 1 || button > ButtonCount) return -1;
    if (function == 1) return button - 1;
    if (function == 2) return 19 + button;
    return -1;
}

int firstCellOf(int button, int function)
{
    const int k = slotOf(button, function);
    return k < 0 ? -1 : firstCell(k);
}

Table& FunctionSlotTable(ModuleStore& store, int moduleTypeCode) { return store.pushButtonImageFor(moduleTypeCode); }

const Table& FunctionSlotTable(const ModuleStore& store, int moduleTypeCode)
{
    return const_cast<ModuleStore&>(store).pushButtonImageFor(moduleTypeCode);
}

ActionTriple read(const Table& table, int slot) { return ActionTriple::readFrom(table, firstCell(slot)); }

void write(Table& table, int slot, const ActionTriple& action)
{
    // A slot outside 0 to SlotCount-1 is ignored, and the result of writeTo is dropped, so an
    // out-of-range triple leaves the table unchanged without notice.
    if (slot < 0 || slot >= SlotCount) return;
    action.writeTo(table, firstCell(slot));
}

void clear(Table& table, int slot) { write(table, slot, ActionTriple::none()); }

}  // namespace FunctionSlot
