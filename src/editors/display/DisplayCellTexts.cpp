/*
 * Converts between display image cells and field texts. Letter cells go through the cell character
 * table, and number cells are shown plus 1. Two parsers read typed numbers: a strict one, and one
 * that takes only a leading number.
 */
#include "editors/display/DisplayCellTexts.h"

#include "link/image/CellCharacters.h"

#include <algorithm>

namespace displaycells {

namespace {
constexpr long long kBound = 1000000000;
}

QString letterText(const Cell& cell) { return cellchars::characterOf(cell); }

// The value is widened to long long so that adding 1 cannot overflow int.
QString numberText(const Cell& cell) { return QString::number(static_cast<long long>(cell.toInt()) + 1); }

std::optional<int> wholeNumber(const QString& text)
{
    // Parsing goes through Cell so that typed text follows the same numeric rule as stored cells.
    const Cell cell(text.toStdString());
    if (!cell.hasNumericValue()) return std::nullopt;
    return cell.toInt();
}

int leadingNumber(const QString& text)
{
    int i = 0;
    const int n = static_cast<int>(text.size());
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t'))) ++i;
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) negative = text[i++] == QLatin1Char('-');
    long long value = 0;
    for (; i < n && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i)
        value = std::min(kBound, value * 10 + (text[i].unicode() - '0'));
    // A lone sign such as "-" gives 0.
    return static_cast<int>(negative ? -value : value);
}

}  // namespace displaycells
