/*
 * Maps a transfer to the block sender of its module kind. One-table kinds get their image table,
 * with either the relay layout or the kind's segments. The multi-block kinds also get the command
 * and the starting block. An unknown kind gets an empty plan.
 */
#include "link/senders/SendPlans.h"

#include "link/senders/MultiPlans.h"
#include "link/senders/SinglePlans.h"

namespace SendPlans {

SendPlan forTransfer(const ModuleStore& s, int kind, const QString& command, int blockIndex)
{
    using namespace SinglePlans;
    switch (kind) {
    case ModuleType::Relay:
    case ModuleType::Dimmer:
    case ModuleType::DcRelay:
    case ModuleType::Lumora: return relayFamily(s.ModuleImage);
    case ModuleType::Alarm: return segmented(s.AlarmImage, alarmSegments());
    case ModuleType::Audio: return segmented(s.AudioImage, audioSegments());
    case ModuleType::Simulation: return segmented(s.SimulationImage, simulationSegments());
    case ModuleType::Ir: return segmented(s.IrImage, irSegments());
    case ModuleType::Temperature: return MultiPlans::temperature(s, command, blockIndex);
    case ModuleType::Display: return MultiPlans::display(s, command);
    case ModuleType::Master: return MultiPlans::master(s, blockIndex);
    default: return {};
    }
}

}  // namespace SendPlans
