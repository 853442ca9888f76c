#pragma once

#include "link/image/Table.h"

#include <QString>

// The up and down outputs of one choice of an automation page (Frame2 of
// the page editor: Combo23/Combo24 up, Combo25/Combo26 down).
namespace automation {

struct OutputTexts {
    QString upLetter, upNumber, downLetter, downNumber;
};

// The check of a letter field as it changes: a text whose first character
// is not "A".."R" becomes "#"; an empty text stays empty.
QString checkedLetter(const QString& text);
// The check of a number field: a text that does not begin with a number
// 1..12 becomes "1" (an empty text too); "2.5" or "7x" stay.
QString checkedNumber(const QString& text);

// What the four fields show for choice k (1..10) of page p (0..5): the
// cells' letters and numbers as the fields' checks leave them.
OutputTexts shownOutputs(const Table& image, int page, int choice);

// True when none of the four fields is empty.
bool complete(const OutputTexts& texts);

enum class Confirmation {
    Written,     // the four cells hold the fields
    Incomplete,  // a field is empty: nothing written
    NoChoice,    // no choice 1..10 is open: nothing written
};

// OK of Frame2: writes the up output into cells 780/781 + 20p + 2(k-1) and
// the down output into 900/901 + 20p + 2(k-1): the code of each letter's
// first character and each number's leading whole number minus 1.
Confirmation confirmOutputs(Table& image, int page, int choice, const OutputTexts& texts);

}  // namespace automation
