/*
 * Decodes each line an alarm module sends, choosing the handling by what the pending command means
 * for the alarm kind. Lines that answer no test are image data stored into AlarmImage. The line
 * for the last loaded cell also shows the address, detector count and version and enables the next
 * commands. Detector test lines update the diagnostics view when there is one. In the levels test,
 * each detector's settings are taken into the store once and the detector is marked in
 * DetectorStates, so later lines only refresh its measured value.
 */
#include "link/decoders/DiagnosticTexts.h"
#include "link/dispatch/DiagnosticsObserver.h"
#include "link/decoders/CommandMeaning.h"
#include "link/decoders/DecoderContext.h"
#include "link/decoders/DecoderSteps.h"
#include "link/decoders/Decoders.h"
#include "link/decoders/LineFields.h"
#include "link/dispatch/LinkView.h"
#include "link/image/ModuleStore.h"

namespace decoders {

namespace {

constexpr int kAddressCell = 121;
constexpr int kDetectorCountCell = 123;
constexpr int kVersionCell = 148;
constexpr int kLastLoadedCell = 292;

void storeDataLine(DecoderContext& ctx, const QString& line)
{
    Table& image = ctx.store.AlarmImage;
    const auto fields = lines::dataFields(line);
    // A line without an index and value, or with an index outside AlarmImage, is dropped without
    // moving the progress.
    if (!fields || !image.inRange(fields->index)) return;
    ctx.view.stepProgress();
    image.set(fields->index, Cell(fields->value));
    // Only the line for kLastLoadedCell completes the load; the screen is filled from the image as
    // it stands at that moment.
    if (fields->index != kLastLoadedCell) return;

    steps::showAddress(ctx, MainControl::Combo5, image[kAddressCell]);
    ctx.view.setControlEnabled(MainControl::Combo4, true);
    ctx.view.setControlText(MainControl::Combo4, QString::fromStdString(image[kDetectorCountCell].toText()));
    steps::showVersion(ctx, MainControl::Label3, image[kVersionCell]);
    steps::enable(ctx, {MainControl::Command14, MainControl::Command13, MainControl::Command4, MainControl::Command3});
    steps::finishImage(ctx);
}

// The leading digits of a field (only the characters the line holds); 0
// when there are none.
int leadingNumber(const QString& line, int first, int count)
{
    // Stops at the first non-digit: "12a45" read over five characters gives 12.
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const QChar c = lines::charAt(line, first + i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) break;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

// Condition, level and measured value of detector n from the first
// "T80400" line of the test; every sub-step stands alone.
void takeSettings(DecoderContext& ctx, DiagnosticsObserver* d, int n, const QString& line)
{
    if (d) d->showDetectorMeasured(n, leadingNumber(line, 5, 5));

    const QChar condition = lines::charAt(line, 14);
    // Only a condition character 0 or 1 selects a list entry; anything else leaves the list as it
    // was.
    if (d && (condition == QLatin1Char('0') || condition == QLatin1Char('1')))
        d->selectDetectorCondition(n, condition.unicode() - '0');

    // Stored as text, and only when both characters are digits. Levels use slots 0..11, so
    // detectors 1..12 put this text in slots 12..23.
    if (lines::digits(line, 13, 2))
        ctx.store.DetectorTestSettings[static_cast<std::size_t>(11 + n)] = Cell(line.mid(12, 2).toStdString());

    // A range digit above 2 skips the level. Range 0 takes whatever leading digits the
    // three-character field has, while ranges 1 and 2 need all three to be digits.
    if (const auto range = lines::digits(line, 13, 1); range && *range <= 2) {
        std::optional<int> scaled;
        if (*range == 0) scaled = leadingNumber(line, 10, 3);
        else scaled = lines::digits(line, 10, 3);
        if (scaled) {
            const int level = diagnostics::detectorLevel(*scaled, *range);
            ctx.store.DetectorTestSettings[static_cast<std::size_t>(n - 1)] = Cell(level);
            if (d) d->showDetectorLevel(n, level);
        }
    }

    if (d) d->enableDetectorLists(n);
    // The detector is marked as taken even when a sub-step read nothing, so its settings come from
    // its first line only.
    ctx.store.DetectorStates[static_cast<std::size_t>(n - 1)] = Cell(1);
}

void showDetectorLine(DecoderContext& ctx, bool withLevels, const QString& line)
{
    const auto index = lines::digits(line, 2, 2);
    // Index 0..11 gives detectors 1..12; a missing or larger index drops the line.
    if (!index || *index > 11) return;
    const int n = *index + 1;
    DiagnosticsObserver* d = ctx.view.diagnostics();

    const QChar stateChar = lines::charAt(line, 4);
    // A non-digit state becomes -1, which shows nothing unless isKnownDetectorState accepts it.
    const int state = stateChar.isDigit() ? stateChar.unicode() - '0' : -1;
    if (d && diagnostics::isKnownDetectorState(state))
        d->showDetectorState(n, diagnostics::detectorStateText(ctx.language(), state),
                             diagnostics::detectorStateColour(state));

    if (!withLevels) return;
    Cell& taken = ctx.store.DetectorStates[static_cast<std::size_t>(n - 1)];
    // takeSettings sets the state to 1, so the next check also runs for this same line and shows
    // the measured value again.
    if (taken == 0) takeSettings(ctx, d, n, line);
    if (taken == 1 && d) d->showDetectorMeasured(n, leadingNumber(line, 5, 5));
}

}  // namespace

void decodeAlarmLine(DecoderContext& ctx, const QString& line)
{
    // Any meaning other than the four tests, loading the image included, treats the line as image
    // data.
    switch (commandMeaning(ModuleType::Alarm, ctx.store.PendingCommand)) {
    case CommandMeaning::LineStatusTest: steps::showLineStatus(ctx, line); break;
    case CommandMeaning::ButtonTest: steps::showButtonEvent(ctx, line); break;
    case CommandMeaning::DetectorTest: showDetectorLine(ctx, false, line); break;
    case CommandMeaning::DetectorTestLevels: showDetectorLine(ctx, true, line); break;
    default: storeDataLine(ctx, line); break;
    }
}

}  // namespace decoders
