#pragma once

#include <QString>
#include <optional>

class Table;

// The general settings of an audio interface in AudioImage: number of zones
// and sources, the gain that goes with the number of sources, surround for
// zones 1 to 3, and per zone its default source, loudness and the default
// volumes of its main and secondary zone. Numbers are stored counted from 0
// and shown counted from 1; 42 means not set. Pure logic of the audio
// settings window (Form14), without widgets.
namespace AudioSettings {

constexpr int SurroundFlagCell = 129;
constexpr int SourceCountCell = 130;
constexpr int ZoneCountCell = 131;
constexpr int ZoneDefaultSourceCell = 133;    // + zone
constexpr int ZoneLoudnessCell = 149;         // + zone
constexpr int GainBySourceCountCell = 165;    // + sources - 1
constexpr int ZoneDefaultVolumeCell = 181;    // + zone
constexpr int SecondaryZoneVolumeCell = 197;  // + zone
constexpr int MaxZones = 16;
constexpr int MaxSources = 4;
constexpr int NotSet = 42;

// The numbers of zones and sources minus one, when the cell holds one of
// the list's values (0..15, 0..3); none when it holds 42, or anything else
// that a module or a file brought: such a count counts as not set, so that
// no zone or source index taken from it leaves its block.
std::optional<int> zoneCount(const Table& audio);
std::optional<int> sourceCount(const Table& audio);

// The text a count box shows: "#" when not set, else the count.
QString zoneCountText(const Table& audio);
QString sourceCountText(const Table& audio);

// The text a value box shows for a cell: empty for 42 (or a cell that holds
// no number), else the stored value + 1, also for a value above the list.
QString valueText(const Table& audio, int cell);

// The cells of zone z (0..15); -1 for a zone outside the table's blocks.
int defaultSourceCell(int zone);
int loudnessCell(int zone);
int defaultVolumeCell(int zone);
int secondaryVolumeCell(int zone);
// The gain cell of the current number of sources; -1 while it is not set.
int gainCell(const Table& audio);

// Surround ticked: SurroundFlag 1; zones 1, 2, 3 get sources 1, 2, 3 and
// zones 2 and 3 the main-zone default volume of zone 1.
void applySurround(Table& audio);
// A main-zone default volume picked for zone z; with surround on, zone 1's
// volume goes to zones 2 and 3 as well.
void storeDefaultVolume(Table& audio, int zone, int volumeIndex, bool surround);

}  // namespace AudioSettings
