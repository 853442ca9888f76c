// The module file windows: open (Form2), save (Form3), and the default folder windows (Form16, Form17).

#include "hitcheck/HitRig.h"
#include "hitcheck/HitStates.h"

std::vector<HitState> fileWindowStates()
{
    std::vector<HitState> rows;
    return rows;
}
