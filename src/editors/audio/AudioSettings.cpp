/*
 * Reads and writes the audio interface's general settings in a Table. The zone and source counts
 * are checked against their list ranges before any per-zone or gain cell is derived from them.
 * Each per-zone cell is its block's base plus the zone. Surround copies sources and zone 1's
 * default volume into zones 2 and 3.
 */
#include "editors/audio/AudioSettings.h"

#include "link/image/Table.h"

namespace AudioSettings {

namespace {

// A value outside 0..max-1 gives none, as does an empty or non-numeric cell. For example, 42 in
// ZoneCountCell with max 16 reads as not set.
std::optional<int> countIn(const Table& audio, int cell, int max)
{
    const Cell& c = audio.at(cell);
    if (c.isEmpty() || !c.hasNumericValue()) return std::nullopt;
    const int v = c.toInt();
    if (v < 0 || v >= max) return std::nullopt;
    return v;
}

// The stored count is shown counted from 1, so 3 shows as "4".
QString countText(std::optional<int> count) { return count ? QString::number(*count + 1) : QStringLiteral("#"); }

// Zone 16 or -1 gives -1 rather than a cell of the next block.
int zoneCell(int base, int zone) { return zone >= 0 && zone < MaxZones ? base + zone : -1; }

}  // namespace

std::optional<int> zoneCount(const Table& audio) { return countIn(audio, ZoneCountCell, MaxZones); }
std::optional<int> sourceCount(const Table& audio) { return countIn(audio, SourceCountCell, MaxSources); }
QString zoneCountText(const Table& audio) { return countText(zoneCount(audio)); }
QString sourceCountText(const Table& audio) { return countText(sourceCount(audio)); }

QString valueText(const Table& audio, int cell)
{
    const Cell& c = audio.at(cell);
    if (cell < 0 || c.isEmpty() || !c.hasNumericValue() || c == NotSet) return {};
    return QString::number(c.toInt() + 1);
}

int defaultSourceCell(int zone) { return zoneCell(ZoneDefaultSourceCell, zone); }
int loudnessCell(int zone) { return zoneCell(ZoneLoudnessCell, zone); }
int defaultVolumeCell(int zone) { return zoneCell(ZoneDefaultVolumeCell, zone); }
int secondaryVolumeCell(int zone) { return zoneCell(SecondaryZoneVolumeCell, zone); }

int gainCell(const Table& audio)
{
    const auto s = sourceCount(audio);
    // Stored source count 2 (three sources) gives gain cell 165 + 2 = 167.
    return s ? GainBySourceCountCell + *s : -1;
}

void applySurround(Table& audio)
{
    audio.set(SurroundFlagCell, Cell(1));
    // Zones 0..2 get sources 0..2, which show as 1..3.
    for (int z = 0; z < 3; ++z) audio.set(defaultSourceCell(z), Cell(z));
    const Cell volume = audio.at(defaultVolumeCell(0));
    audio.set(defaultVolumeCell(1), volume);
    audio.set(defaultVolumeCell(2), volume);
}

void storeDefaultVolume(Table& audio, int zone, int volumeIndex, bool surround)
{
    // A zone outside 0..15 writes nothing.
    if (defaultVolumeCell(zone) < 0) return;
    audio.set(defaultVolumeCell(zone), Cell(volumeIndex));
    // Only a pick for zone 0 fans out. A pick for zone 1 or 2 stays in its own cell, even with
    // surround on.
    if (surround && zone == 0) {
        audio.set(defaultVolumeCell(1), Cell(volumeIndex));
        audio.set(defaultVolumeCell(2), Cell(volumeIndex));
    }
}

}  // namespace AudioSettings
