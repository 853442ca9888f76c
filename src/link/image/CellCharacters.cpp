/*
 * Converts between cell codes and characters. Codes below 128 and from 160 to 255 are their own
 * code points, while 128..159 go through kHighControls. codeOf inverts this by the same split plus
 * a search of that table. The cell and table readers build on characterOf, and codesOf pads or
 * cuts a text to an exact number of codes.
 */
#include "link/image/CellCharacters.h"

#include <QList>

#include <array>

namespace cellchars {

namespace {

constexpr int kQuestionMark = 63;
constexpr int kBlank = 32;

// Codes 128..159 of Windows-1252; the free codes stand for themselves.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 128..135
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 136..143
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 144..151
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 152..159
};

char32_t codePointOf(int code)
{
    if (code >= 128 && code < 160) return kHighControls[static_cast<std::size_t>(code - 128)];
    return static_cast<char32_t>(code);
}

}  // namespace

QString characterOf(int code)
{
    // Code 0 and anything outside one byte show nothing, which lets charactersOf skip unused
    // cells.
    if (code <= 0 || code > 255) return {};
    const char32_t point = codePointOf(code);
    return QString::fromUcs4(&point, 1);
}

QString characterOf(const Cell& cell)
{
    if (cell.isEmpty() || !cell.hasNumericValue()) return {};
    return characterOf(cell.toInt());
}

QString charactersOf(const Table& table, int first, int count)
{
    QString text;
    for (int i = 0; i < count; ++i) text += characterOf(table.at(first + i));
    return text;
}

int codeOf(char32_t character)
{
    if (character < 128 || (character >= 160 && character <= 255)) return static_cast<int>(character);
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == character) return 128 + static_cast<int>(i);
    // A code point above 255 that is not in the table becomes 63.
    return kQuestionMark;
}

std::vector<int> codesOf(const QString& text, int count)
{
    std::vector<int> codes;
    // A count of zero or less gives an empty vector, because both loops stop at once.
    codes.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
    for (char32_t c : text.toUcs4()) {
        if (static_cast<int>(codes.size()) >= count) break;
        codes.push_back(codeOf(c));
    }
    while (static_cast<int>(codes.size()) < count) codes.push_back(kBlank);
    return codes;
}

bool firstCodeOf(const QString& text, int* code)
{
    const auto points = text.toUcs4();
    if (points.isEmpty()) return false;
    *code = codeOf(points.first());
    return true;
}

}  // namespace cellchars
