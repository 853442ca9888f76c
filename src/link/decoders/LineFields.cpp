/*
 * Reads fixed-position fields of answer lines, with positions counted from 1 and every field
 * checked for length and digits before use.
 */
#include "link/decoders/LineFields.h"

namespace lines {

std::optional<int> digits(const QString& line, int first, int count)
{
    // Too short a line, such as 7 characters for field 6..8, gives no value instead of reading
    // past its end.
    if (first < 1 || count < 1 || line.size() < first - 1 + count) return std::nullopt;
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const QChar c = line.at(first - 1 + i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

std::optional<QString> chars(const QString& line, int first, int count)
{
    if (first < 1 || count < 1 || line.size() < first - 1 + count) return std::nullopt;
    return line.mid(first - 1, count);
}

QChar charAt(const QString& line, int position)
{
    // Position 0 or beyond the end gives a null character, which matches no selector character.
    if (position < 1 || position > line.size()) return QChar();
    return line.at(position - 1);
}

std::optional<DataFields> dataFields(const QString& line)
{
    const auto index = digits(line, 3, 3);
    const auto value = digits(line, 6, 3);
    if (!index || !value) return std::nullopt;
    return DataFields{*index, *value};
}

std::optional<DataFields> addressedDataFields(const QString& line)
{
    // Unlike dataFields, the address starts at character 2, so the block character is part of it.
    const auto address = digits(line, 2, 4);
    const auto value = digits(line, 6, 3);
    if (!address || !value) return std::nullopt;
    return DataFields{*address, *value};
}

}  // namespace lines
