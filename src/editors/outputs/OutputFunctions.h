#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class Cell;
class Table;

// The output functions of a relay or DC relay module and the start levels
// of a dimmer or Lumora module's dim channels, as cells of ModuleImage.
namespace outputs {

// Output o (0..11) of a relay or DC relay module: its function kind (0..5)
// in cell 123+o, its time (1..15) in cell 135+o and its linked output
// (1..12) in cell 147+o.
constexpr int OutputCount = 12;
constexpr int KindCell = 123;
constexpr int TimeCell = 135;
constexpr int LinkedOutputCell = 147;
constexpr int KindCount = 6;

// Kind 1 reads differently in the rows of an opened window and after a
// confirmation (Dutch only): "AAN/UIT+ tijdsfunctie" / "AAN/UIT + tijdsfunctie".
enum class RowMoment { Opening, Confirmation };

// The six kind texts of the kind list, in kind order.
QStringList kindTexts(int languageCode);
// "1".."n".
QStringList numberItems(int last);

bool kindNeedsTime(int kind);          // 1..5
bool kindNeedsLinkedOutput(int kind);  // 4, 5
// The unit beside the time list: "Sec." for a pulse, else "Min.".
QString timeUnit(int kind);

// One row of the overview grid. A column without a value is left as it is
// (a kind cell outside 0..5 writes neither the function nor the time).
struct OutputRow {
    QString number;
    std::optional<QString> function;
    std::optional<QString> time;
};
OutputRow outputRow(const Table& image, int output, int languageCode, RowMoment moment);

// What the edit group holds when "Bevestigen" is pressed: list texts, and
// the kind's list position (-1 when none is picked).
struct OutputFunctionPick {
    QString output;  // "1".."12"
    int kind = -1;
    QString kindText;
    QString time;          // "1".."15"
    QString linkedOutput;  // "1".."12"
};

// Writes the picked function: the kind as a number, the time and the linked
// output as the picked texts, each only where the kind uses it. Nothing is
// written, and false returned, when a field the kind needs is missing.
bool confirmOutputFunction(Table& image, const OutputFunctionPick& pick);

// --- start levels ---

// Channel c (0..3) keeps its start level 1..9 (10 % .. 90 %) in cell 123+c.
constexpr int ChannelCount = 4;
constexpr int StartLevelCell = 123;

// "10%".."90%": the start level list; position i is level i + 1.
QStringList startLevelItems();
// The grid's text of a channel's cell: ten times its value and " %"
// ("70 %", "0 %" for a cell never loaded); none for a text that is no number.
std::optional<QString> startLevelText(const Cell& cell);
// Writes level position + 1 as a number into the picked channel's cell;
// false (nothing written) when a field is empty or out of range.
bool confirmStartLevel(Table& image, const QString& channel, int levelPosition);

// The window title of a module kind with its address letter, none for the
// kinds that have no output editor.
std::optional<QString> editorTitle(int moduleTypeCode, int languageCode, const QString& address);

}  // namespace outputs
