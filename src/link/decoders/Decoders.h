#pragma once

#include <QString>

struct DecoderContext;

// The decoders of the module kinds. Each handles one answer line that is no
// acknowledgement and no end of block, for the kind named. A line whose
// fields are not digits, or whose cell lies outside its table, is ignored:
// nothing is written and nothing on screen changes.
namespace decoders {

void decodeRelayLine(DecoderContext& ctx, const QString& line);   // relay, DC relay
void decodeDimmerLine(DecoderContext& ctx, const QString& line);  // dimmer, Lumora (same behaviour)
void decodeAudioLine(DecoderContext& ctx, const QString& line);
void decodeSimulationLine(DecoderContext& ctx, const QString& line);
void decodeIrLine(DecoderContext& ctx, const QString& line);
void decodeAlarmLine(DecoderContext& ctx, const QString& line);
void decodeTemperatureLine(DecoderContext& ctx, const QString& line);
void decodeDisplayLine(DecoderContext& ctx, const QString& line);
void decodeMasterLine(DecoderContext& ctx, const QString& line);

// Hands the line to the decoder of the module kind; false when the kind has
// none (99, 10): the line is dropped.
bool decodeModuleLine(DecoderContext& ctx, int moduleTypeCode, const QString& line);

}  // namespace decoders
