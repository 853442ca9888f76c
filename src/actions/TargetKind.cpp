/*
 * Maps between TargetKind and module type codes in both directions, using the ModuleType
 * constants. The two switches cover the same eight kinds.
 */
#include "actions/TargetKind.h"

#include "link/image/ModuleType.h"

int moduleTypeCodeOf(TargetKind kind)
{
    switch (kind) {
    case TargetKind::Relay: return ModuleType::Relay;
    case TargetKind::Dimmer: return ModuleType::Dimmer;
    case TargetKind::Temperature: return ModuleType::Temperature;
    case TargetKind::DcRelay: return ModuleType::DcRelay;
    case TargetKind::Alarm: return ModuleType::Alarm;
    case TargetKind::Audio: return ModuleType::Audio;
    case TargetKind::Simulation: return ModuleType::Simulation;
    case TargetKind::Lumora: return ModuleType::Lumora;
    }
    // Reached only when kind holds none of the listed enumerators; ModuleType::None is returned
    // then.
    return ModuleType::None;
}

std::optional<TargetKind> targetKindOfTypeCode(int moduleTypeCode)
{
    switch (moduleTypeCode) {
    case ModuleType::Relay: return TargetKind::Relay;
    case ModuleType::Dimmer: return TargetKind::Dimmer;
    case ModuleType::Temperature: return TargetKind::Temperature;
    case ModuleType::DcRelay: return TargetKind::DcRelay;
    case ModuleType::Alarm: return TargetKind::Alarm;
    case ModuleType::Audio: return TargetKind::Audio;
    case ModuleType::Simulation: return TargetKind::Simulation;
    case ModuleType::Lumora: return TargetKind::Lumora;
    // Display, I.R., master and every unlisted code have no kind.
    default: return std::nullopt;
    }
}
