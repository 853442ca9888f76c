/*
 * Holds the six display page types in one fixed table and answers lookups on it by code, by name,
 * or by name in either language. Each lookup is a linear scan of the same six rows, so a row
 * pointer a lookup returns stays valid for the program's life. outputListsFor combines a name
 * lookup in the current language with the row's mood and number columns to say what the output
 * lists of a page offer.
 */
#include "editors/display/PageTypeTable.h"

#include "texts/Texts.h"

#include <iterator>

namespace pagetypes {

namespace {

// Rows are in page type list order, codes 2..7. The fifth column is the last output number, so
// "Verlichting DIM" offers numbers 1..4 and "Sferen" offers 1..50.
const PageTypeRow kRows[] = {
    {2, "Verlichting DIM", "Eclairage DIM", false, 4, "+10", "+10", "-10", "-10", false},
    {3, "Verlichting AAN/UIT", "Eclairage ON/OFF", false, 12, "AAN", "ON", "UIT", "OFF", false},
    {4, "Verbruikers", "Prises", false, 12, "AAN", "ON", "UIT", "OFF", false},
    {5, "Automatisaties", "Automatisation", false, 12, "OP", "HAUT", "NEER", "BAS", true},
    {6, "Verwarming", "Chauffage", false, 8, "+1", "+1", "-1", "-1", false},
    {7, "Sferen", "Contexte", true, 50, "Act", "Act", "  ", "  ", false},
};

}  // namespace

const PageTypeRow* rows(int* count)
{
    *count = static_cast<int>(std::size(kRows));
    return kRows;
}

const PageTypeRow* rowOfCode(int code)
{
    for (const PageTypeRow& r : kRows)
        if (r.code == code) return &r;
    return nullptr;
}

const PageTypeRow* rowOfName(const QString& name, int languageCode)
{
    // Any language code other than 1 or 2 matches no row.
    if (languageCode != 1 && languageCode != 2) return nullptr;
    for (const PageTypeRow& r : kRows)
        if (nameOf(r, languageCode) == name) return &r;
    return nullptr;
}

std::optional<int> codeOfName(const QString& name)
{
    // Dutch names first, then French, as the page store compares them.
    for (const PageTypeRow& r : kRows)
        if (name == QString::fromUtf8(r.dutch)) return r.code;
    for (const PageTypeRow& r : kRows)
        if (name == QString::fromUtf8(r.french)) return r.code;
    return std::nullopt;
}

QString nameOf(const PageTypeRow& row, int languageCode) { return say(languageCode, row.dutch, row.french); }

QString firstKeyOf(const PageTypeRow& row, int languageCode)
{
    return say(languageCode, row.firstKeyNl, row.firstKeyFr);
}

QString secondKeyOf(const PageTypeRow& row, int languageCode)
{
    return say(languageCode, row.secondKeyNl, row.secondKeyFr);
}

QStringList names(int languageCode)
{
    QStringList list;
    for (const PageTypeRow& r : kRows) list << nameOf(r, languageCode);
    return list;
}

bool isAutomationName(const QString& name)
{
    // Code 5 is in the table, so this lookup never yields null.
    const PageTypeRow* automation = rowOfCode(5);
    return name == QString::fromUtf8(automation->dutch) || name == QString::fromUtf8(automation->french);
}

OutputLists outputListsFor(const QString& typeText, int languageCode)
{
    OutputLists lists;
    const PageTypeRow* row = rowOfName(typeText, languageCode);
    // Take "Sferen" with language 1: the row is found, so the letter list is "S" alone and the
    // numbers run to 50. The French name under language 1 finds no row, so the letters are A..R
    // and lastNumber is 0.
    if (row && row->moodLetters) {
        lists.letters << QStringLiteral("S");
    } else {
        for (char c = 'A'; c <= 'R'; ++c) lists.letters << QString(QLatin1Char(c));
    }
    lists.lastNumber = row ? row->lastNumber : 0;
    return lists;
}

}  // namespace pagetypes
