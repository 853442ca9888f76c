#pragma once

#include <optional>

// The kinds of module an action can be aimed at, as the pickers' type lists
// offer them. A window's type list is an ordered selection of these; the
// position of a kind in that list is what the window's controls hold, the
// kind itself is what the encoders work with.
enum class TargetKind {
    Relay,        // module type code 0
    Dimmer,       // 1
    Temperature,  // 2
    DcRelay,      // 4
    Alarm,        // 5
    Audio,        // 6
    Simulation,   // 7
    Lumora,       // 11
};

// The module type code of a kind (0, 1, 2, 4, 5, 6, 7, 11).
int moduleTypeCodeOf(TargetKind kind);

// The kind of a module type code; none for 3 (display), 8 (I.R.), 9 (master)
// and every other code.
std::optional<TargetKind> targetKindOfTypeCode(int moduleTypeCode);
