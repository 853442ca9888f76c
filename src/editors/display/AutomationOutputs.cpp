/*
 * Checks and converts the automation output fields of one choice of a display page. Typed texts go
 * through checkedLetter and checkedNumber, and the image's cells are shown through the same
 * checks. confirmOutputs writes character codes, and numbers minus 1, back only when all four
 * fields hold text and the page and choice are in range.
 */
#include "editors/display/AutomationOutputs.h"

#include "editors/display/DisplayCellTexts.h"
#include "editors/display/DisplayPageLayout.h"
#include "link/image/CellCharacters.h"

using namespace displaylayout;

namespace automation {

namespace {
constexpr int kFirstLetter = 65;  // "A"
constexpr int kLastLetter = 82;   // "R"
constexpr int kLastNumber = 12;
}  // namespace

QString checkedLetter(const QString& text)
{
    int code = 0;
    // A text with no first code, such as an empty one, comes back unchanged.
    if (!cellchars::firstCodeOf(text, &code)) return text;
    return code < kFirstLetter || code > kLastLetter ? QStringLiteral("#") : text;
}

QString checkedNumber(const QString& text)
{
    const int n = displaycells::leadingNumber(text);
    // "13", "0" and "abc" all become "1", because leadingNumber gives 0 for a text that begins
    // with no number.
    return n < 1 || n > kLastNumber ? QStringLiteral("1") : text;
}

OutputTexts shownOutputs(const Table& image, int p, int k)
{
    OutputTexts t;
    t.upLetter = checkedLetter(displaycells::letterText(image.at(outputLetterCell(p, k))));
    t.upNumber = checkedNumber(displaycells::numberText(image.at(outputNumberCell(p, k))));
    t.downLetter = checkedLetter(displaycells::letterText(image.at(downLetterCell(p, k))));
    t.downNumber = checkedNumber(displaycells::numberText(image.at(downNumberCell(p, k))));
    return t;
}

bool complete(const OutputTexts& t)
{
    return !t.upLetter.isEmpty() && !t.upNumber.isEmpty() && !t.downLetter.isEmpty() && !t.downNumber.isEmpty();
}

Confirmation confirmOutputs(Table& image, int p, int k, const OutputTexts& t)
{
    if (!complete(t)) return Confirmation::Incomplete;
    // Completeness is checked before range, so an empty field reports Incomplete even when no
    // choice is open.
    if (k < 1 || k > Choices || p < 0 || p >= Pages) return Confirmation::NoChoice;
    int up = 0, down = 0;
    cellchars::firstCodeOf(t.upLetter, &up);
    cellchars::firstCodeOf(t.downLetter, &down);
    image.set(outputLetterCell(p, k), up);
    // "12" is stored as 11, and "2.5" as 1, since only the leading whole number counts.
    image.set(outputNumberCell(p, k), displaycells::leadingNumber(t.upNumber) - 1);
    image.set(downLetterCell(p, k), down);
    image.set(downNumberCell(p, k), displaycells::leadingNumber(t.downNumber) - 1);
    return Confirmation::Written;
}

}  // namespace automation
