#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class ModuleStore;

// The panels' drop-down lists that show and set one value of the module:
// the address lists and the header values. A pick stores the value; typed
// text is never taken, the list shows the stored value again.
namespace selectors {

enum class List { Combo2, Combo3, Combo5, Combo35, Combo36, Combo37, Combo4 };

// Object name of the list ("Combo2", ...).
QString objectName(List list);
// The list of an object name; nothing for another name.
std::optional<List> listNamed(const QString& name);

// The items the list offers: "A".."R", "1".."8", "2".."255", "1".."12".
QStringList items(List list);

// What a pick asks of the window after storing the value.
struct PickResult {
    bool stored = false;
    bool enableSend = false;  // Command2
    bool enableSave = false;  // menu item Bewaren
};

// A user's pick of item `index` whose text is `text`.
PickResult storePick(ModuleStore& store, List list, const QString& text, int index);

// The text the list shows after its text was changed to `newText` by
// typing: the stored value, or `newText` itself where it stays.
QString restoredText(const ModuleStore& store, List list, const QString& newText);

// The stored value of the list's cell as the list shows it (the letter of an
// address code, a number as digits); empty when the kind has no such cell.
QString storedText(const ModuleStore& store, List list);

}  // namespace selectors
