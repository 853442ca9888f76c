#pragma once

// Module type codes as the module reports them ("DISPL<n>") and as module
// files store them. There is no 10.
namespace ModuleType {
enum : int {
    Relay = 0,
    Dimmer = 1,
    Temperature = 2,
    Display = 3,
    DcRelay = 4,
    Alarm = 5,
    Audio = 6,
    Simulation = 7,
    Ir = 8,
    Master = 9,
    Lumora = 11,
    None = 99,
};

inline bool isKnown(int code) { return (code >= 0 && code <= 9) || code == Lumora; }

// The kinds whose image lives in ModuleImage and whose records go out as
// seven single paced characters.
inline bool isRelayFamily(int code) { return code == Relay || code == DcRelay || code == Dimmer || code == Lumora; }
}  // namespace ModuleType
