// Every control of every window answers a real click: for each window of the
// program in each state of the table, in Dutch and in French, every visible,
// enabled control is the widget that a click at its centre reaches.

#include "hitcheck/HitRig.h"
#include "hitcheck/HitStates.h"
#include "support/RealPointer.h"

#include <gtest/gtest.h>
#include <tuple>

namespace {

std::vector<HitState> allStates()
{
    std::vector<HitState> all;
    for (auto family :
         {mainWindowStates, programWindowStates, fileWindowStates, diagnosticsStates, pushButtonEditorStates,
          outputAndMoodStates, alarmAndIrStates, temperatureAndDisplayStates, audioAndSimulationStates})
        for (HitState& s : family()) all.push_back(std::move(s));
    return all;
}

using HitCase = std::tuple<HitState, int>;

class EveryControl : public ::testing::TestWithParam<HitCase> {};

std::string caseName(const ::testing::TestParamInfo<HitCase>& info)
{
    const HitState& s = std::get<0>(info.param);
    std::string name = s.window + "_" + s.state + (std::get<1>(info.param) == 1 ? "_nl" : "_fr");
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

}  // namespace

TEST_P(EveryControl, AnswersARealClick)
{
    const auto& [state, language] = GetParam();
    HitRig rig(language);
    ASSERT_TRUE(rig.startError().isEmpty()) << rig.startError().toStdString();
    state.run(rig);
    EXPECT_GT(rig.checks(), 0) << state.window << ", " << state.state << ": the state was never reached";
    if (realpointer::enabled()) {
        EXPECT_GT(rig.realPointerStates(), 0) << "no state was walked with the real pointer";
    }
    EXPECT_TRUE(rig.findings().isEmpty()) << state.window << ", " << state.state << ":\n"
                                          << rig.findings().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Windows, EveryControl,
                         ::testing::Combine(::testing::ValuesIn(allStates()), ::testing::Values(1, 2)), caseName);
