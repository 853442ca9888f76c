#include "link/senders/DataRecord.h"

#include <string>

namespace DataRecord {

namespace {

// n's last `digits` decimal digits, zero-padded; a negative n counts as its
// value modulo 10^digits, so the width is always kept on the wire.
QByteArray lastDigits(long long n, int digits)
{
    long long mod = 1;
    for (int i = 0; i < digits; ++i) mod *= 10;
    const long long r = ((n % mod) + mod) % mod;
    return QByteArray::number(r).rightJustified(digits, '0');
}

}  // namespace

QByteArray threeDigits(int n) { return lastDigits(1000LL + n, 3); }

QByteArray twoDigits(int n) { return lastDigits(100LL + n, 2); }

QByteArray value(const Cell& cell, ValueForm form)
{
    switch (form) {
    case ValueForm::ThreeDigits: return threeDigits(cell.toInt());
    case ValueForm::TwoDigits: return twoDigits(cell.toInt());
    case ValueForm::PlainNumber: return QByteArray::number(cell.toInt());
    case ValueForm::AsHeld: return QByteArray::fromStdString(cell.toText());
    }
    return {};
}

QByteArray line(int address, const QByteArray& value)
{
    QByteArray r;
    r.reserve(9);
    r += 'T';
    r += threeDigits(address);
    r += value;
    r += '\n';
    r += '\r';
    return r;
}

int leadingNumber(const Cell& cell)
{
    if (!cell.isText()) return cell.toInt();
    const std::string s = cell.toText();
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    long long v = 0;
    // Only the last digits reach the wire; keeping six of them bounds the
    // value for texts longer than any cell holds.
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) v = (v * 10 + (s[i] - '0')) % 1000000;
    return static_cast<int>(negative ? -v : v);
}

QByteArray relay(int address, const Cell& cell)
{
    return QByteArray("T") + threeDigits(address) + threeDigits(leadingNumber(cell));
}

}  // namespace DataRecord
