#include "diagnostics/DirectFrames.h"

#include "link/engine/Pacing.h"

#include <algorithm>

namespace frames {

namespace {

constexpr char LineEnd[] = "\n\r";

// A number in `width` digits with leading zeros; out of range it keeps to
// the width (its last digits), so that a frame never changes length.
QByteArray digits(int value, int width)
{
    int modulo = 1;
    for (int i = 0; i < width; ++i) modulo *= 10;
    const int v = ((value % modulo) + modulo) % modulo;
    return QByteArray::number(v).rightJustified(width, '0');
}

}  // namespace

QByteArray StopFrame() { return QByteArray("T99999") + LineEnd; }

QByteArray DetectorUpdateFrame() { return QByteArray("T88888") + LineEnd; }

int detectorLevelField(int level, int conditionCode)
{
    const int range = (conditionCode / 10) % 10;
    const int field = range == 0 ? level : level / (10 * range);
    // Three digits at most: a level that does not fit its range is sent as
    // the largest the field holds rather than as a longer frame.
    return std::clamp(field, 0, 999);
}

QByteArray DetectorSettingFrame(int index, int level, int conditionCode)
{
    return "A" + digits(index, 2) + digits(detectorLevelField(level, conditionCode), 3)
           + digits(std::clamp(conditionCode, 0, 99), 2) + LineEnd;
}

int weekdayDigit(const QDate& date)
{
    // Qt counts Monday 1 .. Sunday 7; the module Sunday 1 .. Saturday 7.
    return date.dayOfWeek() % 7 + 1;
}

QByteArray ClockTimeFrame(const QTime& time, const QDate& date)
{
    return "T" + digits(time.hour(), 2) + digits(time.minute(), 2) + QByteArray::number(weekdayDigit(date)) + LineEnd;
}

QByteArray ClockDateFrame(const QDate& date)
{
    return "T" + digits(date.day(), 2) + digits(date.month(), 2) + digits(date.year() % 100, 2) + LineEnd;
}

std::vector<WritePiece> whole(const QByteArray& frame) { return {WritePiece{frame, 0}}; }

std::vector<WritePiece> burst(const QByteArray& frame, int count, long long waitAfterUs)
{
    return std::vector<WritePiece>(static_cast<std::size_t>(std::max(0, count)), WritePiece{frame, waitAfterUs});
}

std::vector<WritePiece> OutputSwitchFrame(int outputNumber, int pacingCount)
{
    const long long pacing = Pacing::characterSteps(pacingCount);
    const QByteArray d = digits(outputNumber, 2);
    return {{"T", pacing}, {d.left(1), pacing}, {d.mid(1) + LineEnd, 0}};
}

std::vector<WritePiece> OutputTestStopFrames(int pacingCount)
{
    const long long pacing = Pacing::characterSteps(pacingCount);
    std::vector<WritePiece> pieces;
    pieces.reserve(OutputTestStopBurstFrames * 5);
    for (int i = 0; i < OutputTestStopBurstFrames; ++i)
        for (const char* c : {"T", "9", "9", "\n", "\r"}) pieces.push_back({QByteArray(c), pacing});
    return pieces;
}

}  // namespace frames
