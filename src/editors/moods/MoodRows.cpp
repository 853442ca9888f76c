/*
 * Reads and edits a single mood row of the mood table. Actions sit as triples from column 0 on,
 * and the end mark fills every column after the last one. cellText turns one triple into the
 * grid's five-character text, and listActions walks the triples until it reaches the end.
 * deleteAction closes the gap so that the actions stay contiguous, which is what moodIsFull and
 * listActions rely on. The remaining functions give the mood list's item texts and its full-memory
 * messages in Dutch or French.
 */
#include "editors/moods/MoodRows.h"

#include "link/dispatch/MoodUnpacking.h"
#include "link/image/ActionTriple.h"
#include "link/image/Table.h"
#include "texts/Texts.h"

namespace moods {

namespace {

// The last two digits of a non-negative number's decimal text.
QString lastTwoDigits(long long v)
{
    // A negative value is taken by its magnitude, so -7 gives "7". right(2) keeps the whole text
    // when it has fewer than two characters.
    const QString s = QString::number(v < 0 ? -v : v);
    return s.right(2);
}

}  // namespace

std::optional<QString> cellText(const Cell& target, const Cell& number, const Cell& value)
{
    // Every one of the three cells must hold a number. Otherwise the action cannot be shown, and
    // listActions stops there.
    for (const Cell* c : {&target, &number, &value})
        if (!c->hasNumericValue()) return std::nullopt;
    if (!ActionTarget::isValid(target)) return QStringLiteral("***");
    const int l = target.toInt();
    const long long n = number.toInt();
    const long long v = value.toInt();
    // Marendo targets and numbers above 15 use the larger offset.
    const int d = (l == ActionTarget::Marendo || n > 15) ? 101 : 100;
    // Worked example: target 'A', number 2, value 1. 2 + 101 = 103 gives "03", and 1 + 100 = 101
    // gives "01", so the text is "A0301". With number 16 and value 0, d is 101, so the value part
    // is "01".
    return QString(QChar(l)) + lastTwoDigits(n + 101) + lastTwoDigits(v + d);
}

QStringList listActions(const Table& row)
{
    QStringList texts;
    for (int a = 0; a < ActionsPerMood; ++a) {
        // Action a starts at column 3a, so action 99 takes columns 297..299.
        const int k = 3 * a;
        // The cells after the mood's end hold nothing of it and are never listed.
        if (MoodEndsAt(row, a)) break;
        const auto text = cellText(row[k], row[k + 1], row[k + 2]);
        if (!text) break;
        texts << *text;
    }
    return texts;
}

void endRowAt(Table& row, int fromColumn) { row.fill(fromColumn, RowCells - 1, Cell(EndMark)); }

void deleteAction(Table& row, int action)
{
    if (action < 0 || action >= ActionsPerMood) return;
    // Each step copies the following triple one slot down. The last triple takes the end mark,
    // since there is nothing after column 299 to copy.
    for (int k = 3 * action; k < RowCells; k += 3) {
        // When a triple that was still unmoved starts with the end mark, the step before has
        // already copied that end triple down, so the row ends correctly.
        if (row[k] == EndMark) break;  // past the end: nothing moves
        for (int i = 0; i < 3; ++i) row.set(k + i, k + 3 + i < RowCells ? row[k + 3 + i] : Cell(EndMark));
    }
}

void deleteAllActions(Table& row) { endRowAt(row, 0); }

// Because actions have no gaps, the 100th action's first column (297) holding anything other than
// the end mark means all 100 slots are used.
bool moodIsFull(const Table& row) { return !(row[RowCells - 3] == EndMark); }

QString moodItem(int lang, int mood) { return say(lang, "Sfeer ", "Contexte ") + QString::number(mood); }

QString moodPrompt(int lang) { return say(lang, "Sfeer ?", "Contexte ?"); }

bool isMoodPrompt(const QString& text)
{
    // The check matches both language versions, so a prompt is recognised whichever language wrote
    // it.
    return text == QLatin1String("Sfeer ?") || text == QLatin1String("Contexte ?");
}

QString fullMoodMessage(int lang, int mood)
{
    return say(lang, "Sfeer ", "Contexte ") + QString::number(mood)
           + say(lang, " : geheugen vol !!", " mémoire pleine !!");
}

QString fullMemoryMessage(int lang) { return say(lang, "Geheugen vol !!", "Mémoire pleine !!"); }

}  // namespace moods
