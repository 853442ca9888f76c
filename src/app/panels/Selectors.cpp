/*
 * Ties each drop-down list to one cell of a ModuleStore table, chosen by the kind the store holds
 * at the time of the call, so one list can point at different tables for different kinds. targetOf
 * makes that choice. storedText reads the cell back as the list shows it, restoredText decides
 * what text survives typing, and storePick writes a pick and reports which controls to enable.
 * items fills the lists, and objectName and listNamed convert between lists and object names.
 */
#include "app/panels/Selectors.h"

#include "link/image/ModuleStore.h"

namespace selectors {

namespace {

// The table and cell a list shows, for the kind held; null when the list
// has no cell for that kind.
struct Target {
    // Null when the list has no cell for the kind; the header lists always get a table and a
    // changed flag.
    Table* table = nullptr;
    int cell = 0;
    int* changedFlag = nullptr;
};

// Combo5 and Combo4 read the alarm table whatever the kind, Combo3 has a cell only for audio,
// simulation and IR, and Combo35 reads the display header for the display and the temperature
// header for every other kind.
Target targetOf(ModuleStore& s, List list)
{
    using namespace ModuleType;
    switch (list) {
    case List::Combo2:
        // The master has no address: its cell 121 is the clock correction.
        if (s.ModuleTypeCode == Master) return {};
        return {&s.ModuleImage, 121, nullptr};
    case List::Combo5: return {&s.AlarmImage, 121, nullptr};
    case List::Combo3:
        switch (s.ModuleTypeCode) {
        case Audio: return {&s.AudioImage, 121, nullptr};
        case Simulation: return {&s.SimulationImage, 121, nullptr};
        case Ir: return {&s.IrImage, 121, nullptr};
        default: return {};
        }
    case List::Combo35:
        if (s.ModuleTypeCode == Display) return {&s.DisplayHeader, 0, &s.changed.DisplayHeaderChanged};
        return {&s.TempHeader, 0, &s.changed.TempHeaderChanged};
    case List::Combo36: return {&s.TempHeader, 1, &s.changed.TempHeaderChanged};
    case List::Combo37: return {&s.TempHeader, 2, &s.changed.TempHeaderChanged};
    case List::Combo4: return {&s.AlarmImage, 123, nullptr};
    }
    return {};
}

bool isAddressList(List list)
{
    return list == List::Combo2 || list == List::Combo3 || list == List::Combo5 || list == List::Combo35;
}

// Empty for an empty, non-numeric or unprintable code; only 32 to 126 map to a character, so 65
// shows as A.
QString letterOf(const Cell& cell)
{
    if (cell.isEmpty() || !cell.hasNumericValue()) return {};
    const int code = cell.toInt();
    if (code < 32 || code > 126) return {};
    return QString(QChar(code));
}

}  // namespace

QString objectName(List list)
{
    switch (list) {
    case List::Combo2: return "Combo2";
    case List::Combo3: return "Combo3";
    case List::Combo5: return "Combo5";
    case List::Combo35: return "Combo35";
    case List::Combo36: return "Combo36";
    case List::Combo37: return "Combo37";
    case List::Combo4: return "Combo4";
    }
    return {};
}

std::optional<List> listNamed(const QString& name)
{
    for (List l : {List::Combo2, List::Combo3, List::Combo5, List::Combo35, List::Combo36, List::Combo37, List::Combo4})
        if (objectName(l) == name) return l;
    return std::nullopt;
}

// Combo36 and Combo4 store the picked index plus one, so number items starting at 1 keep the item
// text equal to the stored value; the address lists get the 18 letters A to R.
QStringList items(List list)
{
    QStringList out;
    auto numbers = [&](int from, int to) {
        for (int i = from; i <= to; ++i) out << QString::number(i);
    };
    switch (list) {
    case List::Combo36: numbers(1, 8); break;
    case List::Combo37: numbers(2, 255); break;
    case List::Combo4: numbers(1, 12); break;
    default:
        for (char c = 'A'; c <= 'R'; ++c) out << QString(QChar(c));
    }
    return out;
}

QString storedText(const ModuleStore& store, List list)
{
    // The cast only serves targetOf's signature; this function reads the cell and writes nothing.
    const Target t = targetOf(const_cast<ModuleStore&>(store), list);
    if (!t.table) return {};
    const Cell& cell = t.table->at(t.cell);
    if (isAddressList(list)) return letterOf(cell);
    return QString::fromStdString(cell.toText());
}

// Header lists always show the stored value again. The address lists keep an emptied text, or one
// typed for a kind without the cell, and Combo35 restores only for the temperature and display
// kinds.
QString restoredText(const ModuleStore& store, List list, const QString& newText)
{
    const Target t = targetOf(const_cast<ModuleStore&>(store), list);
    switch (list) {
    case List::Combo2:
    case List::Combo5:
    case List::Combo3:
        // An emptied text stays empty; for Combo3 a kind without a cell
        // leaves the text as typed.
        if (newText.isEmpty() || !t.table) return newText;
        return storedText(store, list);
    case List::Combo35:
        if (store.ModuleTypeCode != ModuleType::Temperature && store.ModuleTypeCode != ModuleType::Display)
            return newText;
        return storedText(store, list);
    case List::Combo36:
    case List::Combo37:
    case List::Combo4: return storedText(store, list);
    }
    return newText;
}

// Address lists store the code of the text's first character, so picking C stores 67. Combo37
// stores its text as is, and Combo36 and Combo4 store the index plus one.
PickResult storePick(ModuleStore& store, List list, const QString& text, int index)
{
    PickResult r;
    const Target t = targetOf(store, list);
    switch (list) {
    case List::Combo2:
    case List::Combo5:
        // Without a text or a cell nothing is stored and Send is not enabled.
        if (text.isEmpty() || !t.table) return r;
        r.stored = t.table->set(t.cell, Cell(text.at(0).unicode()));
        r.enableSend = true;
        return r;
    case List::Combo3:
        if (t.table) {
            if (text.isEmpty()) return r;
            r.stored = t.table->set(t.cell, Cell(text.at(0).unicode()));
        }
        r.enableSend = true;  // for every kind
        return r;
    case List::Combo35:
        *t.changedFlag = 1;
        r.enableSend = true;
        r.enableSave = true;
        // A pick always has a letter; an empty text stores nothing.
        if (!text.isEmpty()) r.stored = t.table->set(t.cell, Cell(text.at(0).unicode()));
        return r;
    case List::Combo36:
    case List::Combo4:
        if (list == List::Combo36) *t.changedFlag = 1;
        r.enableSend = true;
        // An index of -1 stores nothing, but Send is still enabled.
        if (index >= 0) r.stored = t.table->set(t.cell, Cell(index + 1));
        return r;
    case List::Combo37:
        *t.changedFlag = 1;
        r.enableSend = true;
        if (!text.isEmpty()) r.stored = t.table->set(t.cell, Cell(text.toStdString()));
        return r;
    }
    return r;
}

}  // namespace selectors
