/*
 * Formats the PC's clock as zero-padded texts for the clock page. The weekday comes from
 * frames::weekdayDigit, so it is numbered the same way as in the frames written to the module.
 */
#include "diagnostics/PcClockTexts.h"

#include "diagnostics/DirectFrames.h"

namespace diagnostics {

namespace {
// Pads to at least two digits, e.g. 7 gives "07"; a longer number keeps all its digits.
QString two(int v) { return QString::number(v).rightJustified(2, QLatin1Char('0')); }
}  // namespace

QString pcTimeText(const QTime& time)
{
    return two(time.hour()) + QLatin1Char(':') + two(time.minute()) + QLatin1Char(':') + two(time.second());
}

QString pcHourMinuteText(const QTime& time) { return two(time.hour()) + QLatin1Char(':') + two(time.minute()); }

QString pcDateText(const QDate& date)
{
    // The year is rebuilt from its last two digits, so 1999 shows as "2099".
    return two(date.day()) + QLatin1Char('-') + two(date.month()) + QLatin1Char('-')
           + QString::number(2000 + date.year() % 100);
}

QString pcWeekdayText(const QDate& date) { return QString::number(frames::weekdayDigit(date)); }

}  // namespace diagnostics
