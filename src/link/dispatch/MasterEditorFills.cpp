#include "link/dispatch/MasterEditorFills.h"

#include "link/dispatch/MoodUnpacking.h"
#include "link/image/ActionTriple.h"
#include "texts/Texts.h"

namespace master {

namespace {

constexpr int kTimePrograms = 110;
constexpr int kLightPrograms = 200;

// The last two digits of (value + 100): 5 gives "05", 12 gives "12". Any
// number a file holds is taken, without overflow, as the code texts take it.
QString twoDigits(const Cell& cell)
{
    const long long v = static_cast<long long>(cell.toInt()) + 100;
    return QString::number(v < 0 ? -v : v).right(2);
}

QString codeText(const Table& table, int first)
{
    return QString::fromStdString(MakeActionCodeText(table[first], table[first + 1], table[first + 2]));
}

// The action column of a program list: the code text, except that a mood
// always ends in "02", whatever its value cell holds, and that a light
// program - which has no audio target - shows a module's value as stored
// also after a number of 16 or more.
QString programCodeText(const Table& table, int first, bool audioValueRule)
{
    const QString text = codeText(table, first);
    if (text.size() != 5) return text;
    if (text[0] == QLatin1Char('S')) return text.left(3) + QStringLiteral("02");
    if (!audioValueRule && ActionTarget::isAddress(table[first])) return text.left(3) + twoDigits(table[first + 2]);
    return text;
}

QString closeCaption(int languageCode) { return say(languageCode, "Verlaten", "Quitter"); }

QString title(int languageCode) { return say(languageCode, "Mastermodule KM2514", "Module master KM2514"); }

// The day column of a time program: a weekday, "every day" or a date; other codes leave it blank.
QString dayText(const Table& t, int e, int languageCode)
{
    const int base = 9 * e;
    switch (t.number(base + 2)) {
    case 1: return say(languageCode, "Zondag", "Dimanche");
    case 2: return say(languageCode, "Maandag", "Lundi");
    case 3: return say(languageCode, "Dinsdag", "Mardi");
    case 4: return say(languageCode, "Woensdag", "Mercredi");
    case 5: return say(languageCode, "Donderdag", "Jeudi");
    case 6: return say(languageCode, "Vrijdag", "Vendredi");
    case 7: return say(languageCode, "Zaterdag", "Samedi");
    case 9: return say(languageCode, "Elke dag", "Quotidien");
    case 8:
        return twoDigits(t[base + 3]) + QLatin1Char('-') + twoDigits(t[base + 4]) + QLatin1Char('-')
               + twoDigits(t[base + 5]);
    default: return {};
    }
}

}  // namespace

MoodEditorFill moodEditorFill(int languageCode, int freeCells)
{
    MoodEditorFill f;
    f.freeCells = freeCells;
    f.freeText = QString::number(MoodFreeActions(freeCells));
    f.closeCaption = closeCaption(languageCode);
    f.title = title(languageCode);
    return f;
}

ProgramEditorFill timeProgramFill(const Table& t, int languageCode)
{
    ProgramEditorFill f;
    f.rows.resize(kTimePrograms);
    for (int e = 0; e < kTimePrograms; ++e) {
        auto& row = f.rows[static_cast<std::size_t>(e)];
        const int base = 9 * e;
        row[0] = QString::number(e + 1);
        if (!ActionTarget::isValid(t[base + 6])) {
            ++f.freeEntries;
            continue;
        }
        row[1] = programCodeText(t, base + 6, true);
        row[2] = twoDigits(t[base]) + QLatin1Char(':') + twoDigits(t[base + 1]);
        row[3] = dayText(t, e, languageCode);
    }
    f.freeText = QString::number(f.freeEntries);
    f.closeCaption = closeCaption(languageCode);
    f.title = title(languageCode);
    return f;
}

ProgramEditorFill lightProgramFill(const Table& t, int languageCode)
{
    ProgramEditorFill f;
    f.rows.resize(kLightPrograms);
    for (int r = 0; r < kLightPrograms; ++r) {
        auto& row = f.rows[static_cast<std::size_t>(r)];
        const int base = 5 * r;
        row[0] = QString::number(r + 1);
        if (!ActionTarget::isValid(t[base + 2])) {
            ++f.freeEntries;
            continue;
        }
        row[1] = programCodeText(t, base + 2, false);
        const int direction = t.number(base);
        if (direction == 0) row[2] = say(languageCode, "Licht > Donker", "Clair > Sombre");
        else if (direction == 1) row[2] = say(languageCode, "Licht < Donker", "Clair < Sombre");
        row[3] = twoDigits(t[base + 1]);
    }
    f.freeText = QString::number(f.freeEntries);
    f.closeCaption = closeCaption(languageCode);
    f.title = title(languageCode);
    return f;
}

}  // namespace master
