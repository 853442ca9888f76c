// The diagnostics window (Form5): each page of each kind, its tests running and ended.

#include "hitcheck/HitRig.h"
#include "hitcheck/HitStates.h"

std::vector<HitState> diagnosticsStates()
{
    std::vector<HitState> rows;
    return rows;
}
