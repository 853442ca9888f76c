#pragma once

#include "link/image/Cell.h"
#include "link/image/Table.h"

#include <string>

class ModuleStore;

// What the first cell of an action addresses: a module by its address
// letter ("A" to "R", 65 to 82), a mood of the master ("S", 83), a Marendo
// code ("Z", 90) or nothing ("*", 42). Anything else - another number, a
// text that is no number, an empty cell - is invalid and counts as no action.
namespace ActionTarget {
constexpr int FirstAddress = 65;  // "A"
constexpr int LastAddress = 82;   // "R"
constexpr int Mood = 83;          // "S"
constexpr int Marendo = 90;       // "Z"
constexpr int None = 42;          // "*"

// True for 65..83 and 90, given as a number or a numeric text.
bool isValid(const Cell& target);
// True for an address letter 65..82.
bool isAddress(const Cell& target);
}  // namespace ActionTarget

// One stored action: three consecutive cells of a table (target, number,
// value). The cells keep the form they were stored in, so fixed texts such
// as "02" or "8" survive a read and a write unchanged.
struct ActionTriple {
    Cell target;
    Cell number;  // 0-based
    Cell value;

    static ActionTriple none()
    {
        return {Cell(ActionTarget::None), Cell(ActionTarget::None), Cell(ActionTarget::None)};
    }

    // Reads cells first..first+2 (cells outside the table read as empty).
    static ActionTriple readFrom(const Table& table, int first);
    // Writes cells first..first+2; false when any of them is outside the table.
    bool writeTo(Table& table, int first) const;

    bool hasValidTarget() const { return ActionTarget::isValid(target); }
    // Empty: the target is 42 ("*" as a number).
    bool isEmpty() const;
    // In use: the target is 65..83 or 90.
    bool isInUse() const { return hasValidTarget(); }
};

// The five-character text of an action ("A0401", "S2102", "Z9901") or "***"
// for an invalid target. Reads nothing else, never fails.
std::string MakeActionCodeText(const Cell& target, const Cell& number, const Cell& value);
inline std::string MakeActionCodeText(const ActionTriple& a) { return MakeActionCodeText(a.target, a.number, a.value); }

// The parts of a code text as the describers read them.
struct ActionCodeText {
    std::string text;

    explicit ActionCodeText(std::string t) : text(std::move(t)) {}
    static ActionCodeText of(const ActionTriple& a) { return ActionCodeText(MakeActionCodeText(a)); }

    // A code text proper: a target letter and four digits.
    bool isCode() const;
    // The first character, or '\0' for an empty text.
    char letter() const { return text.empty() ? '\0' : text[0]; }
    // Characters 2-3 and 4-5 as texts ("04", "01") and as numbers.
    std::string numberText() const { return text.size() >= 3 ? text.substr(1, 2) : std::string(); }
    std::string valueText() const { return text.size() >= 5 ? text.substr(3, 2) : std::string(); }
    int number() const;  // 1-based as shown
    int value() const;
};

// The 40 push-button functions of a module: 20 buttons, each with a first
// and a second function; slot k lies in cells 3k..3k+2 of the kind's table.
namespace FunctionSlot {
constexpr int ButtonCount = 20;
constexpr int SlotCount = 40;
constexpr int LastSlotCell = 119;
constexpr int OwnAddressCell = 121;          // the module's own address letter code
constexpr int SecondFunctionTimeCell = 122;  // press time of the second function, in half-seconds

// Button b (1..20), function 1 or 2 -> slot b-1 or 19+b; -1 when out of range.
int slotOf(int button, int function);
// First cell of slot k (3k).
constexpr int firstCell(int slot) { return 3 * slot; }
// First cell of button b's function f: 3(b-1) or 60+3(b-1); -1 when out of range.
int firstCellOf(int button, int function);

// The table that holds the slots of a module kind: AlarmImage (5),
// AudioImage (6), SimulationImage (7), IrImage (8), ModuleImage otherwise.
Table& FunctionSlotTable(ModuleStore& store, int moduleTypeCode);
const Table& FunctionSlotTable(const ModuleStore& store, int moduleTypeCode);

ActionTriple read(const Table& table, int slot);
void write(Table& table, int slot, const ActionTriple& action);
void clear(Table& table, int slot);  // 42 in all three cells
}  // namespace FunctionSlot
