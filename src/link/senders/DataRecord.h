#pragma once

#include "link/image/Cell.h"

#include <QByteArray>

// The pieces of a data record: "T", a three-digit address, the value, and
// (for every kind but the relay family) LF then CR.
namespace DataRecord {

// How a record writes an element's value.
enum class ValueForm {
    ThreeDigits,  // last three digits of 1000 + the value: 2 -> "002", "02" -> "002"
    TwoDigits,    // last two digits of 100 + the value: 5 -> "05"
    PlainNumber,  // the value's digits without leading zeros; empty -> "0"
    AsHeld,       // the cell's own text form; empty -> nothing
};

// The last three digits of 1000 + n, always three digits ("000" to "999").
QByteArray threeDigits(int n);
// The last two digits of 100 + n, always two digits.
QByteArray twoDigits(int n);

// The value of a cell written in the given form. The numeric forms take the
// cell's numeric value (an empty cell or a text that is no number counts as 0).
QByteArray value(const Cell& cell, ValueForm form);

// One line record: "T", the address in three digits, the value, LF, CR.
QByteArray line(int address, const QByteArray& value);
inline QByteArray line(int address, const Cell& cell, ValueForm form = ValueForm::ThreeDigits)
{
    return line(address, value(cell, form));
}

// The number a cell's text begins with, as the relay family's records read
// it: "12" -> 12, "7x" -> 7, "*" or empty -> 0.
int leadingNumber(const Cell& cell);

// The relay family's record: "T", three address digits, three value digits,
// no line end (its characters go out one by one with pacing waits).
QByteArray relay(int address, const Cell& cell);

}  // namespace DataRecord
