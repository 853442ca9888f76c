/*
 * Fills the display module's header, its two page tables and the weekday names from answer lines,
 * moving the progress bar of whichever window shows the load. A header line ends the image load at
 * cell 1; page and weekday lines mark each cell's arrival and, at the block's last counted cell,
 * end the block so its loaded flag is settled.
 */
#include "link/decoders/CommandMeaning.h"
#include "link/decoders/DecoderContext.h"
#include "link/decoders/DecoderSteps.h"
#include "link/decoders/Decoders.h"
#include "link/decoders/DisplayTexts.h"
#include "link/decoders/LineFields.h"
#include "link/dispatch/LinkView.h"
#include "link/image/ModuleStore.h"

// The display module: character 2 of a line selects the table, whatever the
// command code ("1" header, "2"/"3" pages of display 1 at addresses
// 2000.., "4"/"5" pages of display 2 at 4000.., "6" weekday names at 6000..).

namespace decoders {

namespace {

constexpr int kLastPageCell = 1019;  // cells 1020..1029 are kept only in module files
constexpr int kLastWeekdayCell = 20;

void headerLine(DecoderContext& ctx, const QString& line)
{
    const auto fields = lines::dataFields(line);
    Table& header = ctx.store.DisplayHeader;
    if (!fields || !header.inRange(fields->index)) return;
    ctx.view.stepProgress();
    header.set(fields->index, Cell(fields->value));
    // Cell 1 (the version) is the last header cell of a load; only then are address, version and
    // buttons shown.
    if (fields->index != 1) return;

    steps::showAddress(ctx, MainControl::Combo35, header[0]);
    steps::showVersion(ctx, MainControl::Label34, header[1]);
    steps::enable(ctx, {MainControl::Command38, MainControl::Command39});
    steps::finishImage(ctx);
}

void pageLine(DecoderContext& ctx, const QString& line, Table& pages, int offset, CommandMeaning block)
{
    const auto fields = lines::addressedDataFields(line);
    if (!fields) return;
    // The four-digit address includes character 2, so address 3019 with offset 2000 is cell 1019,
    // the last page cell.
    const int cell = fields->index - offset;
    if (!pages.inRange(cell)) return;
    DisplayPageWindowView* w = ctx.view.displayPageWindow();
    if (w) w->stepProgress();
    pages.set(cell, Cell(fields->value));
    // Cells above 1019 are stored but neither counted nor able to end the block.
    if (cell <= kLastPageCell) steps::markArrived(ctx, block, cell);
    if (cell != kLastPageCell) return;

    ctx.view.setStatusText(steps::editMode());
    if (w) w->finishPageLoad(display::pagesFinish(ctx.language()));
    steps::endBlock(ctx, block);
}

void weekdayLine(DecoderContext& ctx, const QString& line)
{
    const auto fields = lines::addressedDataFields(line);
    if (!fields) return;
    Table& names = ctx.store.WeekdayNameImage;
    const int cell = fields->index - 6000;
    if (!names.inRange(cell)) return;
    ctx.view.stepProgress();
    names.set(cell, Cell(fields->value));
    steps::markArrived(ctx, CommandMeaning::LoadWeekdayNames, cell);
    // Address 6020 is cell 20, the last weekday cell, where the names are shown and the block
    // ends.
    if (cell != kLastWeekdayCell) return;

    steps::readyForEditing(ctx);
    if (WeekdayWindowView* w = ctx.view.weekdayWindow()) w->finishWeekdayLoad(display::weekdayNames(names));
    steps::endBlock(ctx, CommandMeaning::LoadWeekdayNames);
}

}  // namespace

void decodeDisplayLine(DecoderContext& ctx, const QString& line)
{
    const QChar block = lines::charAt(line, 2);
    ModuleStore& s = ctx.store;
    // Any other character in position 2 is ignored.
    if (block == QLatin1Char('1')) headerLine(ctx, line);
    else if (block == QLatin1Char('2') || block == QLatin1Char('3'))
        pageLine(ctx, line, s.DisplayImage1, 2000, CommandMeaning::LoadDisplayPages1);
    else if (block == QLatin1Char('4') || block == QLatin1Char('5'))
        pageLine(ctx, line, s.DisplayImage2, 4000, CommandMeaning::LoadDisplayPages2);
    else if (block == QLatin1Char('6')) weekdayLine(ctx, line);
}

}  // namespace decoders
