/*
 * Lists the serial ports and puts them in COM order. SystemSerialPortLister gives one entry per
 * port QSerialPortInfo reports, and marks ttyUSB and ttyACM ports as adapters. inComPortOrder then
 * stably sorts the adapters first and compares names with their digit runs taken as numbers.
 */
#include "platform/serial/SerialPortLister.h"

#include <QSerialPortInfo>
#include <algorithm>

namespace {

bool isAdapterName(const QString& name)
{
    return name.startsWith(QLatin1String("ttyUSB")) || name.startsWith(QLatin1String("ttyACM"));
}

// Names compared piece by piece, a run of digits by its value.
bool nameBefore(const QString& a, const QString& b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    // Trace "ttyUSB2" against "ttyUSB10": the letters match, then the runs "2" and "10" differ in
    // length, so the first name comes first.
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            qsizetype iEnd = i;
            qsizetype jEnd = j;
            while (iEnd < a.size() && a[iEnd].isDigit()) ++iEnd;
            while (jEnd < b.size() && b[jEnd].isDigit()) ++jEnd;
            // Leading zeros aside, a longer run is a larger number.
            while (i + 1 < iEnd && a[i] == u'0') ++i;
            while (j + 1 < jEnd && b[j] == u'0') ++j;
            if (iEnd - i != jEnd - j) return iEnd - i < jEnd - j;
            for (; i < iEnd; ++i, ++j)
                if (a[i] != b[j]) return a[i] < b[j];
            continue;
        }
        if (a[i] != b[j]) return a[i] < b[j];
        ++i;
        ++j;
    }
    // When one name is a prefix of the other, the shorter comes first, as "ttyS" before "ttyS1".
    // Equal names give false.
    return a.size() - i < b.size() - j;
}

}  // namespace

std::vector<ListedPort> SystemSerialPortLister::ports() const
{
    std::vector<ListedPort> out;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        out.push_back({info.portName(), info.systemLocation(), isAdapterName(info.portName())});
    return out;
}

std::vector<ListedPort> inComPortOrder(std::vector<ListedPort> ports)
{
    std::stable_sort(ports.begin(), ports.end(), [](const ListedPort& a, const ListedPort& b) {
        // An adapter comes before any built-in port. stable_sort keeps the listing order for names
        // that compare equal.
        if (a.adapter != b.adapter) return a.adapter;
        return nameBefore(a.name, b.name);
    });
    return ports;
}
