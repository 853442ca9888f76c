#pragma once

#include "editors/programs/ProgramTable.h"
#include "link/dispatch/EditorFills.h"

#include <QString>
#include <QStringList>
#include <optional>

class Table;

// The list contents and the row texts of the program editors, in both
// languages (1 Dutch, 2 French).
namespace programs {

// The last two digits of n + 100: 7 gives "07", 40 gives "40".
QString twoDigits(int n);

// The day list: "Zondag".."Zaterdag", "Op datum", "Elke dag" (positions 0..8).
QStringList dayNames(int lang);
constexpr int OnDatePosition = 7;
constexpr int EveryDayPosition = 8;

// The day code of a day text: 1 (Sunday) .. 7 (Saturday) for a weekday name
// of the language, 9 for "Elke dag" / "Quotidien"; none for anything else.
std::optional<int> dayCodeOfName(const QString& text, int lang);

// A picked date as the day list shows it, "dd-mm-yy".
QString dateText(int day, int month, int year);
// The parts of a "dd-mm-yy" text that names a real date (the year read as
// 20yy); none for any other text.
struct DateParts {
    int day = 0, month = 0, year = 0;  // year: the last two digits
};
std::optional<DateParts> parseDateText(const QString& text);

// The 288 times of a day in steps of five minutes, "00:00" .. "23:55".
QStringList timesOfDay();
// The hour and minute of a "hh:mm" text of that list; none for other texts.
struct TimeOfDay {
    int hour = 0, minute = 0;
};
std::optional<TimeOfDay> parseTimeText(const QString& text);

// The light levels "01" .. "50".
QStringList lightLevels();

// The direction of a light program as the editor writes it: 0 "Licht -> Donker",
// 1 "Donker -> Licht"; the options carry the same texts.
QString directionText(int direction, int lang);

// The grid rows of a list as the window writes them itself (opening on the
// data held, after a store or a delete): "Nr", the action's code text, then
// the time and the day (dates always "dd-mm-yy") or the direction and the
// level; free entries blank and counted. Captions and title as at the end
// of a read.
ProgramEditorFill listedRows(const Table& table, ProgramKind kind, int lang);

}  // namespace programs
