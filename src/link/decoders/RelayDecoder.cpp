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
constexpr int kVersionCell = 163;

// A data line of a load of ModuleImage; the last cell finishes the load on
// the relay-family panel.
void storeDataLine(DecoderContext& ctx, const QString& line)
{
    const auto fields = lines::dataFields(line);
    if (!fields || !ctx.store.ModuleImage.inRange(fields->index)) return;
    ctx.view.stepProgress();
    ctx.store.ModuleImage.set(fields->index, Cell(fields->value));
    if (fields->index != kVersionCell) return;

    Table& image = ctx.store.ModuleImage;
    steps::showAddress(ctx, MainControl::Combo2, image[kAddressCell]);
    ctx.store.ModuleVersion = image[kVersionCell];
    steps::showVersion(ctx, MainControl::Label5, image[kVersionCell]);
    steps::enable(ctx, {MainControl::Command7, MainControl::Command8, MainControl::Command9, MainControl::Command12});
    steps::finishImage(ctx);
}

}  // namespace

void decodeRelayLine(DecoderContext& ctx, const QString& line)
{
    switch (commandMeaning(ModuleType::Relay, ctx.store.PendingCommand)) {
    case CommandMeaning::LineStatusTest: steps::showLineStatus(ctx, line); break;
    case CommandMeaning::ButtonTest: steps::showButtonEvent(ctx, line); break;
    // The output test shows nothing of the module's lines; they are no
    // cells of the image either.
    case CommandMeaning::OutputTest: break;
    default: storeDataLine(ctx, line); break;
    }
}

void decodeDimmerLine(DecoderContext& ctx, const QString& line) { decodeRelayLine(ctx, line); }

}  // namespace decoders
