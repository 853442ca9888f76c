#pragma once

// The wait after a character that the engine writes on its own. One step of
// PacingCount is one microsecond.
namespace Pacing {

// Steps after each character of the command code and between the
// characters of a relay-family record: PacingCount + 1.
long long characterSteps(int pacingCount);

// Steps between two characters of the connect request: the whole steps
// 0, 1, 2, ... up to PacingCount / 100.
long long connectRequestSteps(int pacingCount);

// Waits that many microseconds (a sleep, not a spin).
void waitSteps(long long steps);

}  // namespace Pacing
