#pragma once

#include "link/image/Cell.h"
#include "link/image/Table.h"

#include <QString>
#include <vector>

// Texts in a module image (display titles, choice names, key labels,
// weekday names) are held one character per cell, as the character's code
// in the Windows-1252 character set. The table is our own, so that every
// platform reads and writes the same codes.
namespace cellchars {

// The character of a code: empty for 0 and for anything outside 1..255.
// The five codes that Windows-1252 leaves free stand for the control
// characters of the same number, so that every code comes back as it went.
QString characterOf(int code);
// The same for a cell: empty for an empty cell or one that holds no number.
QString characterOf(const Cell& cell);

// The characters of `count` cells from `first` on, in order; cells that
// show nothing add nothing.
QString charactersOf(const Table& table, int first, int count);

// The code of one character (a Unicode code point); '?' (63) for a
// character that Windows-1252 lacks.
int codeOf(char32_t character);

// The codes of the first `count` characters of `text`, blanks (32) after
// its end; characters after the count-th are left out.
std::vector<int> codesOf(const QString& text, int count);

// The code of the first character of `text`; nothing for an empty text.
bool firstCodeOf(const QString& text, int* code);

}  // namespace cellchars
