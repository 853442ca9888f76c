/*
 * Builds the texts of the program editors: the day, time and level lists, the date text with its
 * check, and the grid rows. Day names map to day codes by their position in the language's list,
 * and dates and times are read back only from fixed-width digit texts. Every text comes from say,
 * so the language code picks the Dutch or the French wording.
 */
#include "editors/programs/ProgramTexts.h"

#include "link/dispatch/MasterEditorFills.h"
#include "link/image/Table.h"
#include "texts/Texts.h"

#include <QDate>

namespace programs {

// For example, 7 becomes "107" and is cut to "07".
QString twoDigits(int n) { return QString::number(n + 100).right(2); }

QStringList dayNames(int lang)
{
    return {
        say(lang, "Zondag", "Dimanche"),   say(lang, "Maandag", "Lundi"),         say(lang, "Dinsdag", "Mardi"),
        say(lang, "Woensdag", "Mercredi"), say(lang, "Donderdag", "Jeudi"),       say(lang, "Vrijdag", "Vendredi"),
        say(lang, "Zaterdag", "Samedi"),   say(lang, "Op datum", "A la date du"), say(lang, "Elke dag", "Quotidien")};
}

std::optional<int> dayCodeOfName(const QString& text, int lang)
{
    const QStringList names = dayNames(lang);
    const int i = names.indexOf(text);
    // "Op datum" has no code of its own, and a name from the other language is not found.
    if (i < 0 || i == OnDatePosition) return std::nullopt;
    // Positions 0..6 give 1..7, so "Dinsdag" at position 2 gives 3. Position 8 gives 9.
    return i == EveryDayPosition ? 9 : i + 1;
}

QString dateText(int day, int month, int year)
{
    // For example, 5, 3 and 2013 give "05-03-13".
    return twoDigits(day) + QLatin1Char('-') + twoDigits(month) + QLatin1Char('-') + twoDigits(year % 100);
}

namespace {
bool digitsAt(const QString& t, int from, int count)
{
    for (int i = from; i < from + count; ++i)
        if (i >= t.size() || !t[i].isDigit() || t[i].unicode() > 0x7f) return false;
    return true;
}
}  // namespace

std::optional<DateParts> parseDateText(const QString& t)
{
    if (t.size() != 8 || t[2] != QLatin1Char('-') || t[5] != QLatin1Char('-')) return std::nullopt;
    if (!digitsAt(t, 0, 2) || !digitsAt(t, 3, 2) || !digitsAt(t, 6, 2)) return std::nullopt;
    const DateParts d{t.mid(0, 2).toInt(), t.mid(3, 2).toInt(), t.mid(6, 2).toInt()};
    // The year is checked as 20yy, so "29-02-24" passes and "31-02-13" does not.
    if (!QDate::isValid(2000 + d.year, d.month, d.day)) return std::nullopt;
    return d;
}

QStringList timesOfDay()
{
    QStringList out;
    for (int h = 0; h < 24; ++h)
        for (int m = 0; m < 60; m += 5) out << twoDigits(h) + QLatin1Char(':') + twoDigits(m);
    return out;
}

std::optional<TimeOfDay> parseTimeText(const QString& t)
{
    if (t.size() != 5 || t[2] != QLatin1Char(':') || !digitsAt(t, 0, 2) || !digitsAt(t, 3, 2)) return std::nullopt;
    const TimeOfDay time{t.left(2).toInt(), t.right(2).toInt()};
    // Any minute 00..59 passes, so "12:07" is accepted even though the list holds no such text.
    if (time.hour > 23 || time.minute > 59) return std::nullopt;
    return time;
}

QStringList lightLevels()
{
    QStringList out;
    for (int i = 1; i <= 50; ++i) out << twoDigits(i);
    return out;
}

QString directionText(int direction, int lang)
{
    if (direction == 0) return say(lang, "Licht -> Donker", "Clair -> Sombre");
    if (direction == 1) return say(lang, "Donker -> Licht", "Sombre -> Clair");
    // Any other value gives an empty text.
    return {};
}

ProgramEditorFill listedRows(const Table& table, ProgramKind kind, int lang)
{
    if (kind == ProgramKind::Time) return master::timeProgramFill(table, lang);
    // The read's rows with the editor's own direction texts.
    ProgramEditorFill fill = master::lightProgramFill(table, lang);
    const ProgramLayout& layout = ProgramLayout::of(kind);
    // The row index is taken as the entry index. Free rows keep the texts of the read.
    for (int e = 0; e < static_cast<int>(fill.rows.size()); ++e)
        if (IsInUse(table, layout, e))
            fill.rows[static_cast<std::size_t>(e)][2] = directionText(table.number(layout.firstCell(e)), lang);
    return fill;
}

}  // namespace programs
