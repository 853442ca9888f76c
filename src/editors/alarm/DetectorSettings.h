#pragma once

#include "actions/LightTimeCondition.h"
#include "link/image/ActionTriple.h"
#include "link/image/Table.h"

#include <QString>
#include <optional>

// Where the settings of one of the alarm module's twelve detectors lie in
// its image (AlarmImage), one field per detector in each block:
//   124 + d           end-of-trigger delay: 0 at once, 1..120 minutes
//   136 + d           in service: 1, out of service: 0
//   149 + 6d .. +2    action on trigger (42, 42, 42: none)
//   152 + 6d .. +2    action at the end of the trigger
//   221 + 5d .. +4    the light and time condition, its combination in 281 + d
// Cell 123 (detector count) and 148 (version) are not the detectors'.
namespace DetectorSettings {

constexpr int DetectorCount = 12;
constexpr int ImmediateAction = 0;  // no delay
constexpr int FirstDelay = 1, LastDelay = 120;
constexpr int InService = 1, OutOfService = 0;

// 1 action on trigger, 2 action at the end of the trigger.
enum class Action { Trigger = 1, End = 2 };

inline bool isDetector(int d) { return d >= 0 && d < DetectorCount; }
inline int endDelayCell(int d) { return 124 + d; }
inline int inServiceCell(int d) { return 136 + d; }
inline int actionCell(int d, Action a) { return (a == Action::Trigger ? 149 : 152) + 6 * d; }
inline LightTimeCondition::Cells conditionCells(int d) { return LightTimeCondition::Cells::alarmDetector(d); }

// What the window shows of detector d: every value as plain decimal text of
// its stored value (what the lists show), and the boxes ticked for the none
// values. Values outside their ranges are shown as they are.
struct View {
    std::optional<bool> inService;  // none: neither 0 nor 1, the box stays as it is
    QString triggerCode;            // code texts ("C0401", "***")
    QString endCode;

    bool noCondition = false;        // 60, 0, 25, 0, 25 with combination 0 or 1
    std::optional<int> combination;  // 1 AND, 0 OR; none: the options stay as they are
    bool noLight = false;
    QString light;        // empty with noLight
    bool noTime = false;  // both periods (0, 25)
    QString from1, to1;   // empty with noTime
    bool noSecondPeriod = false;
    QString from2, to2;  // empty with noSecondPeriod

    bool immediate = false;  // delay 0
    QString delay;           // empty when immediate
};

// Reads detector d (0..11) and writes nothing.
View ViewOf(const Table& alarmImage, int d);

// The code text of the action in the three cells from `first`.
QString CodeTextAt(const Table& alarmImage, int first);

}  // namespace DetectorSettings
