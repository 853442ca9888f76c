// The push-button function editor (Form8) of each kind, with both functions' pickers, and the second-function press time.

#include "hitcheck/HitRig.h"
#include "hitcheck/HitStates.h"

std::vector<HitState> pushButtonEditorStates()
{
    std::vector<HitState> rows;
    return rows;
}
