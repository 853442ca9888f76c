/*
 * Checks the byte frames the diagnostics window writes straight to the port. Each builder returns
 * either one frame or a list of WritePiece, whose bytes go out in order with waitAfterUs
 * microseconds of waiting after each piece. The cases pin the exact bytes and waits of the stop
 * and update bursts, output switches and output stops, the master's clock frames and the alarm's
 * detector settings.
 */
#include "diagnostics/DirectFrames.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

// Joins the pieces' bytes in order and drops the waits, so a paced sequence can be compared with
// one expected string.
QByteArray joined(const std::vector<WritePiece>& pieces)
{
    QByteArray all;
    for (const WritePiece& p : pieces) all += p.bytes;
    return all;
}

TEST(DirectFrames, StopAndUpdateFramesAreEightBytesLineFeedFirst)
{
    // The hex form pins every byte of both frames.
    EXPECT_EQ(frames::StopFrame(), QByteArray::fromHex("5439393939390A0D"));
    EXPECT_EQ(frames::DetectorUpdateFrame(), QByteArray::fromHex("5438383838380A0D"));
    // StopBurstFrames gives the fifty frames of a stop, written with no wait between them.
    const auto stops = frames::burst(frames::StopFrame(), frames::StopBurstFrames);
    ASSERT_EQ(stops.size(), 50u);
    for (const WritePiece& p : stops) {
        EXPECT_EQ(p.bytes, "T99999\n\r");
        EXPECT_EQ(p.waitAfterUs, 0);
    }
    // Leaving the clock page waits after every frame, the last one too.
    for (const WritePiece& p : frames::burst(frames::StopFrame(), 50, frames::LongWaitUs))
        EXPECT_EQ(p.waitAfterUs, 1000);
}

TEST(DirectFrames, OutputButtonWritesThreePiecesWithPacingAfterTheFirstTwo)
{
    struct Case {
        int output;
        std::vector<QByteArray> pieces;
    } cases[] = {
        {0, {"T", "0", "0\n\r"}},
        {9, {"T", "0", "9\n\r"}},   // the button "10"
        {10, {"T", "1", "0\n\r"}},  // the button "11"
        {11, {"T", "1", "1\n\r"}},
    };
    for (const Case& c : cases) {
        // The second argument is the pacing, and each of the first two pieces waits one
        // microsecond more than it: 151 here.
        const auto pieces = frames::OutputSwitchFrame(c.output, 150);
        ASSERT_EQ(pieces.size(), 3u) << c.output;
        for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(pieces[i].bytes, c.pieces[i]) << c.output;
        EXPECT_EQ(pieces[0].waitAfterUs, 151);
        EXPECT_EQ(pieces[1].waitAfterUs, 151);
        EXPECT_EQ(pieces[2].waitAfterUs, 0);
    }
    // With no pacing the wait still makes one pass.
    EXPECT_EQ(frames::OutputSwitchFrame(3, 0)[0].waitAfterUs, 1);
}

TEST(DirectFrames, OutputTestStopIsAHundredPacedCharacters)
{
    // Twenty five-byte output stops, written one character at a time, each followed by the
    // one-microsecond wait of zero pacing.
    const auto pieces = frames::OutputTestStopFrames(0);
    ASSERT_EQ(pieces.size(), 100u);
    for (const WritePiece& p : pieces) {
        EXPECT_EQ(p.bytes.size(), 1);
        EXPECT_EQ(p.waitAfterUs, 1);
    }
    EXPECT_EQ(joined(pieces), QByteArray("T99\n\r").repeated(20));
}

TEST(DirectFrames, ClockFramesOfASundayAndASaturday)
{
    const QDate sunday(2014, 2, 2);
    EXPECT_EQ(frames::weekdayDigit(sunday), 1);
    // Hours and minutes come first, then the weekday digit; the seconds are dropped.
    EXPECT_EQ(frames::ClockTimeFrame(QTime(9, 5, 59), sunday), "T09051\n\r");
    EXPECT_EQ(frames::ClockDateFrame(sunday), "T020214\n\r");

    const QDate saturday(2099, 12, 26);
    EXPECT_EQ(frames::weekdayDigit(saturday), 7);
    EXPECT_EQ(frames::ClockTimeFrame(QTime(23, 59, 59), saturday), "T23597\n\r");
    // Day, month and two-digit year: 2000-01-09 gives "090100".
    EXPECT_EQ(frames::ClockDateFrame(QDate(2000, 1, 9)), "T090100\n\r");
}

TEST(DirectFrames, DetectorSettingFrames)
{
    struct Case {
        int index, level, code;
        const char* frame;
    } cases[] = {
        {0, 160, 11, "A0001611"},   // detector 1, 160, ">"
        {11, 40, 0, "A1104000"},    // detector 12, 40, "<"
        {2, 5000, 20, "A0225020"},  // detector 3, 5000, "<"
        {4, 0, 0, "A0400000"},      // never received nor picked
        {5, 150, 1, "A0515001"},
        {6, 520, 21, "A0602621"},
        // A level that does not fit its range keeps the frame's length.
        {7, 5000, 0, "A0799900"},
    };
    // After the 'A' come the detector index in two digits, a three-digit level field and the code
    // in two digits, and each frame ends with "\n\r".
    for (const Case& c : cases)
        EXPECT_EQ(frames::DetectorSettingFrame(c.index, c.level, c.code), QByteArray(c.frame) + "\n\r") << c.frame;
}

}  // namespace
