// The output functions and dimmer start levels (Form9) and the master's moods (Form10).

#include "hitcheck/HitRig.h"
#include "hitcheck/HitStates.h"

std::vector<HitState> outputAndMoodStates()
{
    std::vector<HitState> rows;
    return rows;
}
