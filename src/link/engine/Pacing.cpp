#include "link/engine/Pacing.h"

#include <chrono>
#include <thread>

namespace Pacing {

long long characterSteps(int pacingCount) { return pacingCount < 0 ? 1 : static_cast<long long>(pacingCount) + 1; }

long long connectRequestSteps(int pacingCount)
{
    // Steps 0, 1, 2, ... while the step does not exceed PacingCount / 100.
    return pacingCount < 0 ? 0 : static_cast<long long>(pacingCount) / 100 + 1;
}

void waitSteps(long long steps)
{
    if (steps > 0) std::this_thread::sleep_for(std::chrono::microseconds(steps));
}

}  // namespace Pacing
