/*
 * Works on the 40 function slots of a module image through FunctionSlot and ActionTriple. It shows
 * the slots as code texts, empties single slots or a whole function column, and writes default
 * toggle functions per module type code. It also converts the second function's press time between
 * half-seconds and the list's texts.
 */
#include "actions/PushButtonGrid.h"

#include "link/image/ActionTriple.h"
#include "link/image/ModuleType.h"

std::array<std::string, 40> ShowFunctionSlots(Table& t)
{
    std::array<std::string, 40> texts;
    for (int k = 0; k < FunctionSlot::SlotCount; ++k) {
        const ActionTriple a = FunctionSlot::read(t, k);
        // A slot with an invalid target shows "***" and is emptied in the table, so showing the
        // grid also changes the image.
        if (!a.hasValidTarget()) {
            texts[static_cast<std::size_t>(k)] = "***";
            FunctionSlot::clear(t, k);
        } else {
            texts[static_cast<std::size_t>(k)] = MakeActionCodeText(a);
        }
    }
    return texts;
}

void ClearFunctionColumn(Table& t, int function)
{
    // Every button from 1 to ButtonCount has the same function emptied; ClearButtonFunction's
    // result is not needed here.
    for (int b = 1; b <= FunctionSlot::ButtonCount; ++b) ClearButtonFunction(t, b, function);
}

bool ClearButtonFunction(Table& t, int button, int function)
{
    const int k = FunctionSlot::slotOf(button, function);
    // slotOf gives a negative index for a button or function out of range; nothing is written
    // then.
    if (k < 0) return false;
    FunctionSlot::clear(t, k);
    return true;
}

bool HasBasicFunctions(int code)
{
    return code == ModuleType::Relay || code == ModuleType::DcRelay || code == ModuleType::Dimmer
           || code == ModuleType::Lumora;
}

bool AssignBasicFunctions(Table& image, int code)
{
    int firsts = 0, seconds = 0;
    switch (code) {
    case ModuleType::Relay:
    case ModuleType::DcRelay: firsts = 12; break;
    case ModuleType::Dimmer:
        firsts = 4;
        seconds = 4;
        break;
    case ModuleType::Lumora:
        firsts = 8;
        seconds = 4;
        break;
    default: return false;
    }
    // The own address cell is read once and copied into every default action.
    const Cell own = image.at(FunctionSlot::OwnAddressCell);
    for (int b = 1; b <= FunctionSlot::ButtonCount; ++b) {
        // The target is the module's own address, with output b-1 (buttons count from 1, outputs
        // from 0) and action value 2.
        const ActionTriple toggle{own, Cell(b - 1), Cell(2)};
        // For a dimmer, buttons 1..4 get the toggle in both functions and buttons 5..20 are
        // emptied in both; a relay fills functions 1 of buttons 1..12 and empties every function
        // 2.
        FunctionSlot::write(image, FunctionSlot::slotOf(b, 1), b <= firsts ? toggle : ActionTriple::none());
        FunctionSlot::write(image, FunctionSlot::slotOf(b, 2), b <= seconds ? toggle : ActionTriple::none());
    }
    return true;
}

namespace SecondFunctionTime {

QStringList Texts()
{
    QStringList list;
    for (int i = 1; i <= 8; ++i)
        list << (i % 2 == 0 ? QString::number(i / 2) : QString::number(i / 2) + QStringLiteral(",5"));
    return list;
}

std::optional<int> PositionOf(int halfSeconds)
{
    if (halfSeconds < 1 || halfSeconds > 8) return std::nullopt;
    return halfSeconds - 1;
}

std::optional<int> HalfSecondsOf(const QString& text)
{
    // The entry at list position i stands for i+1 half-seconds, so "2,5" at position 4 gives 5; an
    // unknown text has index -1.
    const int i = Texts().indexOf(text);
    if (i < 0) return std::nullopt;
    return i + 1;
}

}  // namespace SecondFunctionTime
