/*
 * Maps a remote key and an IR number to the first of the three cells of its slot in the I.R.
 * image. It turns that slot into a code text, and turns the user's picks into an action, an empty
 * slot or nothing. store writes only the first four IR numbers and refuses actions aimed at the
 * module's own address; erase empties any of the eight.
 */
#include "editors/ir/IrKeyActions.h"

#include "actions/ButtonFunctionEncoder.h"
#include "link/image/Table.h"
#include "texts/Texts.h"

namespace IrKeyActions {

int slotCell(int key, int irIndex)
{
    if (key < 0 || key >= KeysPerIrNumber || irIndex < 0 || irIndex >= IrNumberCount) return -1;
    // Key 11 (CH+) with IR index 2 gives 125 + 3·16·2 + 3·11 = 254. Keys 13 to 15 pass the range
    // check although the remote has no such keys.
    return FirstSlotCell + 3 * KeysPerIrNumber * irIndex + 3 * key;
}

QString heading(int key, int lang)
{
    switch (key) {
    case OnOffKey: return say(lang, "Acties voor toets ON/OFF", "Actions pour touche ON/OFF");
    case ChannelUpKey: return say(lang, "Acties voor channel +", "Actions pour channel +");
    case ChannelDownKey: return say(lang, "Acties voor channel -", "Actions pour channel -");
    default: return say(lang, "Acties voor toets ", "Actions pour touche ") + QString::number(key);
    }
}

std::string rowText(const Table& ir, int key, int irIndex)
{
    const int first = slotCell(key, irIndex);
    if (first < 0) return "***";
    return MakeActionCodeText(ActionTriple::readFrom(ir, first));
}

Encoded encode(const FunctionPicks& p)
{
    namespace E = ButtonFunctionEncoder;
    Encoded out;
    std::optional<ActionTriple> a;
    // The order of these checks matters. "S" and "Z" never give an empty slot, even without a
    // kind, and "S" gives nothing until a number is picked. Any other pick without a kind empties
    // the slot, and a kind with no letter gives nothing.
    if (p.letter == "S") {
        if (p.number.picked()) a = E::EncodeMoodAction(p);
    } else if (p.letter == "Z") {
        a = E::EncodeMarendoAction(p);
    } else if (!p.kind) {
        out.what = Encoded::What::Empty;
        return out;
    } else if (!p.letter.empty()) {
        a = E::EncodeFunction(p);
    }
    // An encoder that returns no action leaves What::Nothing.
    if (a) {
        out.what = Encoded::What::Action;
        out.action = *a;
    }
    return out;
}

StoreResult store(Table& ir, int key, int irIndex, const FunctionPicks& picks, const QString& ownAddress)
{
    // IR indexes 4 to 7 are turned away here, before slotCell, which would accept them.
    const int first = irIndex < EditableIrNumbers ? slotCell(key, irIndex) : -1;
    if (first < 0) return StoreResult::NothingStored;
    const Encoded e = encode(picks);
    const bool aimsAtItself = !ownAddress.isEmpty() && QString::fromStdString(picks.letter) == ownAddress;
    switch (e.what) {
    case Encoded::What::Nothing: return StoreResult::NothingStored;
    case Encoded::What::Action:
        // Only an action is refused for the own address; an Empty result with that letter still
        // clears the slot.
        if (aimsAtItself) return StoreResult::NothingStored;
        e.action.writeTo(ir, first);
        return StoreResult::Written;
    case Encoded::What::Empty: ActionTriple::none().writeTo(ir, first); return StoreResult::Emptied;
    }
    // Reached only if e.what holds a value outside its three enumerators.
    return StoreResult::NothingStored;
}

bool erase(Table& ir, int key, int irIndex)
{
    const int first = slotCell(key, irIndex);
    if (first < 0) return false;
    // Unlike store, this accepts all eight IR numbers; the result is whatever writeTo reports.
    return ActionTriple::none().writeTo(ir, first);
}

}  // namespace IrKeyActions
