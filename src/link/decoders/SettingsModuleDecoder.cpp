#include "link/decoders/DecoderContext.h"
#include "link/decoders/DecoderSteps.h"
#include "link/decoders/Decoders.h"
#include "link/decoders/LineFields.h"
#include "link/dispatch/LinkView.h"
#include "link/image/ModuleStore.h"

// The audio interface, the simulation module and the I.R. module: one
// routine that differs only in its table, its last cell and its version cell.
// Every line is a data line, whatever the command code.

namespace decoders {

namespace {

constexpr int kAddressCell = 121;

void storeDataLine(DecoderContext& ctx, Table& image, int lastCell, int versionCell, const QString& line)
{
    const auto fields = lines::dataFields(line);
    if (!fields || !image.inRange(fields->index)) return;
    ctx.view.stepProgress();
    image.set(fields->index, Cell(fields->value));
    if (fields->index != lastCell) return;

    steps::showAddress(ctx, MainControl::Combo3, image[kAddressCell]);
    steps::showVersion(ctx, MainControl::Label6, image[versionCell]);
    steps::enable(ctx, {MainControl::Command15, MainControl::Command16, MainControl::Command17});
    steps::finishImage(ctx);
}

}  // namespace

void decodeAudioLine(DecoderContext& ctx, const QString& line)
{
    storeDataLine(ctx, ctx.store.AudioImage, 212, 123, line);
}

void decodeSimulationLine(DecoderContext& ctx, const QString& line)
{
    storeDataLine(ctx, ctx.store.SimulationImage, 184, 124, line);
}

void decodeIrLine(DecoderContext& ctx, const QString& line) { storeDataLine(ctx, ctx.store.IrImage, 508, 124, line); }

}  // namespace decoders
