/*
 * Routes an answer line to the decoder of its module kind: relay and DC relay share one decoder,
 * as do dimmer and Lumora, and every other listed kind has its own.
 */
#include "link/decoders/Decoders.h"

#include "link/image/ModuleType.h"

namespace decoders {

bool decodeModuleLine(DecoderContext& ctx, int moduleTypeCode, const QString& line)
{
    switch (moduleTypeCode) {
    case ModuleType::Relay:
    case ModuleType::DcRelay: decodeRelayLine(ctx, line); return true;
    case ModuleType::Dimmer:
    case ModuleType::Lumora: decodeDimmerLine(ctx, line); return true;
    case ModuleType::Temperature: decodeTemperatureLine(ctx, line); return true;
    case ModuleType::Display: decodeDisplayLine(ctx, line); return true;
    case ModuleType::Alarm: decodeAlarmLine(ctx, line); return true;
    case ModuleType::Audio: decodeAudioLine(ctx, line); return true;
    case ModuleType::Simulation: decodeSimulationLine(ctx, line); return true;
    case ModuleType::Ir: decodeIrLine(ctx, line); return true;
    case ModuleType::Master: decodeMasterLine(ctx, line); return true;
    // Kinds without a decoder return false so the caller drops the line.
    default: return false;
    }
}

}  // namespace decoders
