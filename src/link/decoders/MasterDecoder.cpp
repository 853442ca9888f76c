/*
 * Decodes the master's answer lines by the meaning of the pending command: test readings go to the
 * diagnostics window, scan lines rebuild the installation grid, clock lines show time and date,
 * and everything else lands in a table. Mood, time-program and light-program blocks end at their
 * table's last cell; any other meaning fills ModuleImage and ends the load at version cell 163.
 */
#include "link/decoders/DiagnosticTexts.h"
#include "link/dispatch/DiagnosticsObserver.h"
#include "link/decoders/CommandMeaning.h"
#include "link/decoders/DecoderContext.h"
#include "link/decoders/DecoderSteps.h"
#include "link/decoders/Decoders.h"
#include "link/decoders/InstallationGridText.h"
#include "link/decoders/LineFields.h"
#include "link/dispatch/LinkView.h"
#include "link/image/ModuleStore.h"

// The master module: one decoder for every transfer it answers with lines;
// the command code of the transfer says what a line carries.

namespace decoders {

namespace {

constexpr int kVersionCell = 163;
constexpr int kLastTypeOfScanWithoutRedraw = 140;

void allMasterButtons(DecoderContext& ctx)
{
    steps::enable(ctx, {MainControl::Command20, MainControl::Command7, MainControl::Command8, MainControl::Command9,
                        MainControl::Command10, MainControl::Command11, MainControl::Command12});
}

void lightSensor(DecoderContext& ctx, const QString& line)
{
    // The two characters are shown as they stand; they need not be digits.
    const auto reading = lines::chars(line, 2, 2);
    if (!reading) return;
    if (DiagnosticsObserver* d = ctx.view.diagnostics()) {
        d->stepProgress();
        d->showLightSensor(*reading);
    }
}

void scanLine(DecoderContext& ctx, const QString& line)
{
    const auto fields = lines::dataFields(line);
    if (!fields || !ctx.store.ModuleImage.inRange(fields->index)) return;
    ctx.store.ModuleImage.set(fields->index, Cell(fields->value));
    // Cell 140 is the letter of entry 17; from the first type cell 141 on, each scan line redraws
    // the grid.
    if (fields->index <= kLastTypeOfScanWithoutRedraw) return;
    ctx.view.showInstallationGrid(installation::grid(ctx.store.ModuleImage, ctx.language()));
}

// The first line of the clock transfer is the time, the second the date.
void clockLine(DecoderContext& ctx, const QString& line)
{
    DiagnosticsObserver* d = ctx.view.diagnostics();
    if (d) d->stepProgress();
    // The transfer's line count tells time from date: 1 is the time, 2 the date; any other count
    // only steps the progress.
    const int order = ctx.transfer.decodedLines;
    if (order == 1) {
        if (!lines::digits(line, 2, 4)) return;
        // Characters 2-3 are the hours and 4-5 the minutes.
        if (d) d->showMasterTime(diagnostics::masterTimeText(line.mid(1, 2), line.mid(3, 2)));
    } else if (order == 2) {
        const auto year = lines::digits(line, 6, 2);
        const auto weekday = lines::chars(line, 9, 1);
        if (!lines::digits(line, 2, 4) || !year || !weekday) return;
        // Characters 2-3 are the day, 4-5 the month, 6-7 the year and 9 the weekday.
        if (d) d->showMasterDate(diagnostics::masterDateText(line.mid(1, 2), line.mid(3, 2), *year), *weekday);
    }
}

void tableLine(DecoderContext& ctx, CommandMeaning meaning, const QString& line)
{
    ModuleStore& s = ctx.store;
    Table* table = &s.ModuleImage;
    bool block = true;
    switch (meaning) {
    case CommandMeaning::LoadMoods: table = &s.MoodImage; break;
    case CommandMeaning::LoadTimePrograms: table = &s.TimeProgramTable; break;
    case CommandMeaning::LoadLightPrograms: table = &s.LightProgramTable; break;
    // Every non-block meaning, Unknown included, fills ModuleImage as a load.
    default: block = false; break;
    }
    const auto fields = lines::dataFields(line);
    if (!fields || !table->inRange(fields->index)) return;
    ctx.view.stepProgress();
    table->set(fields->index, Cell(fields->value));

    if (block) {
        steps::markArrived(ctx, meaning, fields->index);
        // The editor of the block opens at the module's "STOP", once.
        if (fields->index != table->size() - 1) return;
        ctx.view.hideProgress();
        allMasterButtons(ctx);
        ctx.view.setStatusText(steps::editMode());
        // blockEnded is set only when the transfer reads this same block.
        if (ctx.transfer.meaning == meaning) ctx.transfer.blockEnded = true;
        return;
    }

    if (fields->index != kVersionCell) return;
    steps::showVersion(ctx, MainControl::Label5, s.ModuleImage[kVersionCell]);
    steps::enable(ctx, {MainControl::Command7, MainControl::Command8, MainControl::Command9, MainControl::Command10,
                        MainControl::Command11, MainControl::Command12, MainControl::Command20});
    steps::finishImage(ctx);
    // The freshly loaded image and blocks count as unchanged.
    s.changed.ModuleImageChanged = 0;
    s.changed.MoodsChanged = 0;
    s.changed.TimeProgramsChanged = 0;
    s.changed.LightProgramsChanged = 0;
}

}  // namespace

void decodeMasterLine(DecoderContext& ctx, const QString& line)
{
    // The meaning comes from the pending command, read again for each line.
    const CommandMeaning meaning = commandMeaning(ModuleType::Master, ctx.store.PendingCommand);
    switch (meaning) {
    case CommandMeaning::LineStatusTest: steps::showLineStatus(ctx, line); break;
    case CommandMeaning::ButtonTest: steps::showButtonEvent(ctx, line); break;
    case CommandMeaning::LightSensorTest: lightSensor(ctx, line); break;
    case CommandMeaning::ModuleScan: scanLine(ctx, line); break;
    case CommandMeaning::MasterClock: clockLine(ctx, line); break;
    default: tableLine(ctx, meaning, line); break;
    }
}

}  // namespace decoders
