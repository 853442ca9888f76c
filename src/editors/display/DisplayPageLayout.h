#pragma once

// Where a display image (DisplayImage1, DisplayImage2: 1030 cells) keeps the
// parts of its six pages; page p is 0..5 ("Scherm 1" is 0), choice k is 1..10.
// Cells 672..681, 694, 779 and 1020..1029 are only carried.
namespace displaylayout {

inline constexpr int Pages = 6;
inline constexpr int Choices = 10;

inline constexpr int TitleWidth = 12;
inline constexpr int ChoiceNameWidth = 10;
inline constexpr int MainKeyWidth = 4;
inline constexpr int PageFirstKeyWidth = 5;
inline constexpr int PageSecondKeyWidth = 4;

// The codes that stand on the display before the first and the second key label.
inline constexpr int Blank = 32;
inline constexpr int RightArrow = 126;
inline constexpr int LeftArrow = 127;

// The letter code of "no output" ("#") and its number cell (output 1).
inline constexpr int NoOutputLetter = 35;
inline constexpr int NoOutputNumber = 0;

constexpr int titleCell(int p) { return 12 * p; }
constexpr int choiceNameCell(int p, int k) { return 72 + 100 * p + 10 * (k - 1); }

// The main screen's key line, one for the whole display: 32, 126, four
// characters, 32, 127, four characters.
inline constexpr int MainKeyLineCell = 682;
inline constexpr int MainFirstKeyCell = 684;
inline constexpr int MainSecondKeyCell = 690;

constexpr int pageTypeCell(int p) { return 695 + p; }

// A page's key line: 32, 126, five characters, 32, 127, four characters.
constexpr int pageKeyLineCell(int p) { return 701 + 13 * p; }
constexpr int pageFirstKeyCell(int p) { return pageKeyLineCell(p) + 2; }
constexpr int pageSecondKeyCell(int p) { return pageKeyLineCell(p) + 9; }

// A choice's output (on an automation page its up output): letter code and
// number minus 1; the down output of an automation choice 120 cells further.
constexpr int outputLetterCell(int p, int k) { return 780 + 20 * p + 2 * (k - 1); }
constexpr int outputNumberCell(int p, int k) { return outputLetterCell(p, k) + 1; }
constexpr int downLetterCell(int p, int k) { return 900 + 20 * p + 2 * (k - 1); }
constexpr int downNumberCell(int p, int k) { return downLetterCell(p, k) + 1; }

}  // namespace displaylayout
