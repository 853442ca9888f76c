#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The six kinds of display page (PageType, cell 695 + p) with their names
// and what the page editor offers on such a page.
namespace pagetypes {

struct PageTypeRow {
    int code;                // 2..7
    const char* dutch;       // name with LanguageCode 1
    const char* french;      // name with LanguageCode 2
    bool moodLetters;        // the letter lists offer "S" alone, else "A".."R"
    int lastNumber;          // the number lists offer "1" .. lastNumber
    const char* firstKeyNl;  // default label of the page's first key (Text14)
    const char* firstKeyFr;
    const char* secondKeyNl;  // default label of its second key (Text16)
    const char* secondKeyFr;
    bool automation;  // each choice has an up and a down output
};

// The six rows, in the order of the page type list (codes 2..7).
const PageTypeRow* rows(int* count);

// The row of a code 2..7; null for any other.
const PageTypeRow* rowOfCode(int code);

// The row whose name in the current language is exactly `name`; null when
// none is (a name of the other language included).
const PageTypeRow* rowOfName(const QString& name, int languageCode);

// The code whose Dutch or French name is exactly `name`, whatever the
// user's language (what the page store writes); nothing for another text.
std::optional<int> codeOfName(const QString& name);

// The name of a row in the user's language.
QString nameOf(const PageTypeRow& row, int languageCode);
QString firstKeyOf(const PageTypeRow& row, int languageCode);
QString secondKeyOf(const PageTypeRow& row, int languageCode);

// The six names in the user's language, in list order.
QStringList names(int languageCode);

// "Automatisaties" or "Automatisation", whatever the user's language.
bool isAutomationName(const QString& name);

// What the output lists offer for the type that the page type list shows:
// the letters ("S" alone for the mood type in the current language) and the
// last number (0, no numbers, for a text that is no name of the current
// language).
struct OutputLists {
    QStringList letters;
    int lastNumber = 0;
};
OutputLists outputListsFor(const QString& typeText, int languageCode);

}  // namespace pagetypes
