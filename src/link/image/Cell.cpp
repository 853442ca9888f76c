/*
 * Gives Cell its numeric reading, text form and ordering. hasNumericValue, toInt and compare all
 * read texts through parseNumber, so " 02 ", "+2" and the number 2 compare equal, while
 * sameStoredForm still tells them apart. Empty and number cells always count as numeric, and an
 * empty cell counts as 0.
 */
#include "link/image/Cell.h"

#include <charconv>

namespace {

// Parses a whole text as a decimal integer (leading blanks and a sign allowed,
// as the original's numeric conversion did).
bool parseNumber(std::string_view s, int& out)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    if (s.empty()) return false;
    // std::from_chars takes a '-' but not a '+', so a leading plus is dropped here; a lone "+"
    // then fails to parse.
    if (s.front() == '+') s.remove_prefix(1);
    int v = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // Trailing characters such as "7x", or a value outside int, make the whole text no number.
    if (ec != std::errc() || ptr != s.data() + s.size()) return false;
    out = v;
    return true;
}

}  // namespace

Cell::Cell(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}

bool Cell::hasNumericValue() const
{
    int v;
    return kind_ != Kind::Text || parseNumber(text_, v);
}

int Cell::toInt() const
{
    switch (kind_) {
    case Kind::Empty: return 0;
    case Kind::Number: return number_;
    case Kind::Text: {
        int v = 0;
        return parseNumber(text_, v) ? v : 0;
    }
    }
    return 0;
}

std::string Cell::toText() const
{
    switch (kind_) {
    case Kind::Empty: return {};
    case Kind::Number: return std::to_string(number_);
    case Kind::Text: return text_;
    }
    return {};
}

bool Cell::sameStoredForm(const Cell& other) const
{
    if (kind_ != other.kind_) return false;
    switch (kind_) {
    case Kind::Empty: return true;
    case Kind::Number: return number_ == other.number_;
    case Kind::Text: return text_ == other.text_;
    }
    return false;
}

int Cell::compare(const Cell& other) const
{
    const bool aNum = hasNumericValue();
    const bool bNum = other.hasNumericValue();
    if (aNum && bNum) {
        const int a = toInt(), b = other.toInt();
        return a < b ? -1 : (a > b ? 1 : 0);
    }
    if (aNum) return -1;  // a text that is no number is greater than every number
    if (bNum) return 1;
    // Only two texts that are no number reach this line, so they order by their stored characters.
    const int c = text_.compare(other.text_);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}
