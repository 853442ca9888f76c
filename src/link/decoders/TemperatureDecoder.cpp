/*
 * Decodes temperature module lines: every line must carry a three-digit index and value, and
 * character 2 picks the table. Sensor IDs with LED IDs and valves form the identifier block,
 * switching times with set temperatures the week program; each arrival is marked in one slot
 * range, and the block ends at the last cell of the later table. Under the live-temperature
 * command, '2' lines are room readings instead.
 */
#include "link/decoders/CommandMeaning.h"
#include "link/decoders/DecoderContext.h"
#include "link/decoders/DecoderSteps.h"
#include "link/decoders/Decoders.h"
#include "link/decoders/LineFields.h"
#include "link/decoders/TemperatureTexts.h"
#include "link/dispatch/LinkView.h"
#include "link/image/ModuleStore.h"

// The temperature module: character 2 of a line selects the block ("1"
// header, "2" sensor IDs or a live reading, "3" switching times, "4" set
// temperatures, "5" LED IDs and valves; any other character the header).

namespace decoders {

namespace {

constexpr int kSensorIdsInBlock = 64;  // sensor IDs 0..63 travel in the identifier block
constexpr int kFirstRoomIndex = 64;    // live reading of room 1; room 8 is 71

void stepWindow(DecoderContext& ctx)
{
    // Steps the temperature window's bar, not the main one the header uses.
    if (TemperatureWindowView* w = ctx.view.temperatureWindow()) w->stepProgress();
}

void headerLine(DecoderContext& ctx, int index, int value)
{
    ModuleStore& s = ctx.store;
    if (!s.TempHeader.inRange(index)) return;
    ctx.view.stepProgress();
    s.changed.TempHeaderChanged = 0;
    s.TempHeader.set(index, Cell(value));
    // Index 3, the version cell, ends the header load: the address, the two lists from cells 1 and
    // 2, the version and the buttons are shown.
    if (index != 3) return;

    steps::showAddress(ctx, MainControl::Combo35, s.TempHeader[0]);
    ctx.view.setControlEnabled(MainControl::Combo36, true);
    ctx.view.setControlText(MainControl::Combo36, QString::fromStdString(s.TempHeader.text(1)));
    ctx.view.setControlEnabled(MainControl::Combo37, true);
    ctx.view.setControlText(MainControl::Combo37, QString::fromStdString(s.TempHeader.text(2)));
    steps::showVersion(ctx, MainControl::Label34, s.TempHeader[3]);
    steps::enable(ctx, {MainControl::Command38, MainControl::Command39, MainControl::Command40});
    steps::finishImage(ctx);
    // Clears the three change flags so the loaded data count as unchanged.
    s.changed.TempHeaderChanged = 0;
    s.changed.IdsAndValvesChanged = 0;
    s.changed.WeekProgramChanged = 0;
}

// The number of rooms in use, as the room-count list shows it. A list that
// holds no number falls back on the header's room count.
int roomCount(DecoderContext& ctx)
{
    bool ok = false;
    const int n = ctx.view.controlText(MainControl::Combo36).trimmed().toInt(&ok);
    // A list text such as " 5" gives 5; a text that is no number falls back on the header's number
    // in cell 1.
    return ok ? n : ctx.store.TempHeader.number(1);
}

void liveReading(DecoderContext& ctx, int index, int value)
{
    TemperatureWindowView* w = ctx.view.temperatureWindow();
    if (w) w->hideWaitNotice();
    const int room = index - kFirstRoomIndex + 1;
    if (room >= 1 && room <= 8 && w)
        w->setRoomReading(room, temperature::liveReadingText(ctx.language(), room, value, roomCount(ctx)));
    // Room 8, or any index outside 64..70, ends the readings: the window can be closed and the
    // transfer counts as complete.
    if (room >= 1 && room <= 7) return;
    if (w) {
        w->enableLiveTemperatureClose();
        w->setStatusText(temperature::liveReadingDoneStatus(ctx.language()));
        w->hideProgress();
    }
    steps::imageComplete(ctx);
}

void finishWindowBlock(DecoderContext& ctx, bool idsAndValves)
{
    if (TemperatureWindowView* w = ctx.view.temperatureWindow()) {
        if (idsAndValves) w->enableIdsAndValvesPage();
        else w->enableWeekProgramPage();
        w->setStatusText(steps::editMode());
        w->hideProgress();
    }
    // The page is enabled before endBlock settles the flag, whether or not every cell arrived.
    steps::endBlock(ctx, idsAndValves ? CommandMeaning::LoadIdsAndValves : CommandMeaning::LoadWeekProgram);
}

}  // namespace

void decodeTemperatureLine(DecoderContext& ctx, const QString& line)
{
    const auto fields = lines::dataFields(line);
    if (!fields) return;
    const int index = fields->index;
    const int value = fields->value;
    ModuleStore& s = ctx.store;
    const QChar block = lines::charAt(line, 2);

    if (block == QLatin1Char('2')) {
        // Under the live-reading command a '2' line never touches the sensor ID table.
        if (commandMeaning(ModuleType::Temperature, s.PendingCommand) == CommandMeaning::LiveTemperatures) {
            stepWindow(ctx);
            liveReading(ctx, index, value);
            return;
        }
        if (!s.TempSensorIds.inRange(index)) return;
        stepWindow(ctx);
        s.TempSensorIds.set(index, Cell(value));
        // Sensor IDs from 64 on are stored but not counted in the identifier block.
        if (index < kSensorIdsInBlock) steps::markArrived(ctx, CommandMeaning::LoadIdsAndValves, index);
    } else if (block == QLatin1Char('3')) {
        if (!s.TempWeekTimes.inRange(index)) return;
        stepWindow(ctx);
        s.TempWeekTimes.set(index, Cell(value));
        steps::markArrived(ctx, CommandMeaning::LoadWeekProgram, index);
    } else if (block == QLatin1Char('4')) {
        if (!s.TempWeekSetpoints.inRange(index)) return;
        stepWindow(ctx);
        s.changed.WeekProgramChanged = 0;
        s.TempWeekSetpoints.set(index, Cell(value));
        // Set temperatures follow the switching times in the arrival record, so set temperature 0
        // takes the slot after the last switching time.
        steps::markArrived(ctx, CommandMeaning::LoadWeekProgram, s.TempWeekTimes.size() + index);
        // The last set temperature ends the week program; switching times arriving after it are
        // not counted.
        if (index == s.TempWeekSetpoints.size() - 1) finishWindowBlock(ctx, false);
    } else if (block == QLatin1Char('5')) {
        if (!s.TempLedIdsAndValves.inRange(index)) return;
        stepWindow(ctx);
        s.changed.IdsAndValvesChanged = 0;
        s.TempLedIdsAndValves.set(index, Cell(value));
        // LED IDs and valves take the slots after the 64 sensor IDs.
        steps::markArrived(ctx, CommandMeaning::LoadIdsAndValves, kSensorIdsInBlock + index);
        if (index == s.TempLedIdsAndValves.size() - 1) finishWindowBlock(ctx, true);
    } else {
        // Character '1' and any unlisted character are header lines.
        headerLine(ctx, index, value);
    }
}

}  // namespace decoders
