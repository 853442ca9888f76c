#pragma once

#include "link/engine/WritePiece.h"

#include <QByteArray>
#include <QDate>
#include <QTime>
#include <vector>

// The frames the diagnostics window writes straight to the module, beside
// the module link's transfers: each a letter, decimal digits with leading
// zeros, then LF and CR (LF first). Built here as bytes and as the pieces
// that go to the line one write call each, with the waits after them.
namespace frames {

// Repetitions of the bursts.
inline constexpr int StopBurstFrames = 50;
inline constexpr int DetectorUpdateBurstFrames = 50;
inline constexpr int OutputTestStopBurstFrames = 20;
// The long wait after each stop frame of leaving the clock page.
inline constexpr long long LongWaitUs = 1000;

// "T99999" LF CR: ends a test.
QByteArray StopFrame();
// "T88888" LF CR: announces the detector settings.
QByteArray DetectorUpdateFrame();

// "A", detector index (00..11), level field (3 digits), condition code
// (2 digits), LF, CR. The level field is the level divided by the step of
// the code's range (x1, x10, x20); an empty level or code counts as 0.
QByteArray DetectorSettingFrame(int index, int level, int conditionCode);
// The level field of a level for a condition code (its tens digit is the range).
int detectorLevelField(int level, int conditionCode);

// The weekday digit of a date: 1 Sunday, 2 Monday, ..., 7 Saturday.
int weekdayDigit(const QDate& date);
// "T", hours, minutes, weekday digit, LF, CR.
QByteArray ClockTimeFrame(const QTime& time, const QDate& date);
// "T", day, month, the year's last two digits, LF, CR.
QByteArray ClockDateFrame(const QDate& date);

// --- as written to the line ---

// A frame in one write, with no wait after it.
std::vector<WritePiece> whole(const QByteArray& frame);
// `count` copies of a frame, one write each, each followed by waitAfterUs.
std::vector<WritePiece> burst(const QByteArray& frame, int count, long long waitAfterUs = 0);
// The output button of output number d (0..11): "T"; the tens digit; the
// units digit with LF and CR; the pacing wait after the first two.
std::vector<WritePiece> OutputSwitchFrame(int outputNumber, int pacingCount);
// The output test's stop: 20 times "T", "9", "9", LF, CR, one write per
// character, each followed by the pacing wait.
std::vector<WritePiece> OutputTestStopFrames(int pacingCount);

}  // namespace frames
