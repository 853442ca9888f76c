#pragma once

#include "link/image/ModuleStore.h"
#include "link/senders/SendPlan.h"

#include <QString>

// The senders of the modules that keep several blocks: the temperature
// module (all changed blocks in one transfer), the display and the master
// (one block per transfer).
namespace MultiPlans {

constexpr int TemperatureTickMs = 20;
constexpr int TemperatureGapMs = 30;  // between two blocks, before the next block's first tick
constexpr int DisplayTickMs = 30;
constexpr int MasterTickMs = 20;

// The temperature blocks that a write command sends, starting at
// `blockIndex` (0 header, 1 sensor identifiers, 2 week times, 3 week set
// temperatures, 4 LED identifiers and valves).
SendPlan temperature(const ModuleStore& store, const QString& command, int blockIndex);

// One display block: "T70000" the header, "T71000" / "T73000" display image
// 1 / 2 in four segments, "T75000" the weekday names. Any other command
// writes nothing.
SendPlan display(const ModuleStore& store, const QString& command);

// One master block: 0 the main image, 1 moods, 2 time programs, 3 light
// programs (any other index: the main image).
SendPlan master(const ModuleStore& store, int blockIndex);

// The last element written of a master program block: the second of the two
// 42 ("*") cells that follow its last cell that is not 42, or element 999.
// A pair of 42 cells inside the data (a stored action may hold 42, 42) does
// not end the block.
int programBlockEnd(const Table& block);

}  // namespace MultiPlans
