#pragma once

#include "link/image/Cell.h"

#include <QString>
#include <optional>

// How the display editors turn cells into field texts and field texts into
// cell values.
namespace displaycells {

// A letter cell: the one character whose code it holds; empty for 0,
// for an empty cell and for a code outside 1..255.
QString letterText(const Cell& cell);

// A number cell (output number minus 1): its value plus 1 as decimal text,
// "1" for an empty cell.
QString numberText(const Cell& cell);

// A text that is a whole number (blanks around it and a "+" allowed): its
// value; nothing for any other text.
std::optional<int> wholeNumber(const QString& text);

// The whole number a text begins with, blanks before it skipped ("7x" 7,
// "2.5" 2, "-3" -3); 0 for a text that begins with no number. Very long
// numbers stop at a bound far beyond any cell.
int leadingNumber(const QString& text);

}  // namespace displaycells
