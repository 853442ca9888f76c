// The alarm detectors (Form13) and the I.R. keys (Form18).

#include "hitcheck/HitRig.h"
#include "hitcheck/HitStates.h"

std::vector<HitState> alarmAndIrStates()
{
    std::vector<HitState> rows;
    return rows;
}
