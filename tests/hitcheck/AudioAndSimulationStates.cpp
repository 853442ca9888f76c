// The audio interface (Form14) and the simulation module (Form15).

#include "hitcheck/HitRig.h"
#include "hitcheck/HitStates.h"

std::vector<HitState> audioAndSimulationStates()
{
    std::vector<HitState> rows;
    return rows;
}
