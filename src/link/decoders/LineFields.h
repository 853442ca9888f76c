#pragma once

#include <QString>
#include <optional>

// Reading the fields of an answer line. Characters are counted from 1, as
// the module's documentation counts them. A field is read only when the line
// holds all of its characters and every one is a decimal digit; otherwise it
// has no value and the line (or the step that needs it) is ignored.
namespace lines {

// Characters first..first+count-1 as a number, when all are digits.
std::optional<int> digits(const QString& line, int first, int count);

// Characters first..first+count-1 as they stand, when the line holds them all.
std::optional<QString> chars(const QString& line, int first, int count);

// Character at position (1-based), or '\0' when the line is shorter.
QChar charAt(const QString& line, int position);

// A data line: the cell index in characters 3 to 5 and the value in 6 to 8.
struct DataFields {
    int index = 0;
    int value = 0;
};
std::optional<DataFields> dataFields(const QString& line);

// A data line with a four-digit address: characters 2 to 5 and the value in 6 to 8.
std::optional<DataFields> addressedDataFields(const QString& line);

}  // namespace lines
