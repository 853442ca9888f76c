#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class Cell;
class Table;

// One mood of MoodTable as the mood editor shows and changes it: a row of
// 300 cells, action a in columns 3a..3a+2, the actions from column 0 on
// without gaps, then 42 (none after the 100th action).
namespace moods {

constexpr int Moods = 50;
constexpr int ActionsPerMood = 100;
constexpr int RowCells = 300;
constexpr int GridColumns = 5;
constexpr int GridRows = 21;  // 20 rows of five actions; the last row stays empty
constexpr int EndMark = 42;

// The grid cell of action a, and the action of a grid cell (5r + c).
constexpr int gridRowOf(int action) { return action / GridColumns; }
constexpr int gridColumnOf(int action) { return action % GridColumns; }
constexpr int actionOf(int gridRow, int gridColumn) { return GridColumns * gridRow + gridColumn; }

// The grid's text of an action: the target's letter, then the last two
// digits of number + 101 and of value + d, with d = 101 for a Marendo code
// ("Z") or a number above 15, else 100: "A0301", "Z1234", "F3405". A target
// that names no module, mood or Marendo code reads "***". Nothing when a
// cell holds a text that is no number: the listing ends there.
std::optional<QString> cellText(const Cell& target, const Cell& number, const Cell& value);

// The texts of the mood's actions as the grid lists them: from column 0,
// until the end mark, an action that cannot be shown, or 100 actions. An
// action with the end mark in any of its columns is where the mood ends.
QStringList listActions(const Table& row);

// Every column from `fromColumn` on becomes 42: the row ends there.
void endRowAt(Table& row, int fromColumn);

// Removes action `action` (0..99): the later actions move down by one and
// the row ends with 42 again. An action past the end changes nothing.
void deleteAction(Table& row, int action);
// Every action of the mood goes.
void deleteAllActions(Table& row);

// The mood holds 100 actions: nothing more fits.
bool moodIsFull(const Table& row);

// The number of the mood list's item n (1..50) and its prompt.
QString moodItem(int languageCode, int mood);
QString moodPrompt(int languageCode);
bool isMoodPrompt(const QString& text);

// The messages of a double click that finds no room.
QString fullMoodMessage(int languageCode, int mood);  // "Sfeer 7 : geheugen vol !!"
QString fullMemoryMessage(int languageCode);          // "Geheugen vol !!"

}  // namespace moods
