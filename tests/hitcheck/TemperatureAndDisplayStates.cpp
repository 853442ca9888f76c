// The temperature module window (Form4), the display pages (Form6) and the weekday names (Form7).

#include "hitcheck/HitRig.h"
#include "hitcheck/HitStates.h"

std::vector<HitState> temperatureAndDisplayStates()
{
    std::vector<HitState> rows;
    return rows;
}
