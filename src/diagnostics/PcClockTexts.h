#pragma once

#include <QDate>
#include <QString>
#include <QTime>

// How the clock page shows the PC's clock beside the master's.
namespace diagnostics {

// "14:03:07"
QString pcTimeText(const QTime& time);
// "14:03", the master's side after a synchronisation
QString pcHourMinuteText(const QTime& time);
// "02-02-2014": day, month, 2000 + the last two digits of the year
QString pcDateText(const QDate& date);
// "1" Sunday .. "7" Saturday
QString pcWeekdayText(const QDate& date);

}  // namespace diagnostics
