#pragma once

#include "link/image/Cell.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The alarm module's detector test settings as the detector page keeps
// them: per detector a reference level and a condition code, 10 x the
// level's range + the condition (0 "<", 1 ">"). The range of a level is 0
// below 155 (1..150), 1 between 155 and 510 (160..500) and 2 above 510
// (520..5000); 155 and 510 themselves (only a module can send them) have none.
namespace detectors {

inline constexpr int Count = 12;
// The alarm module's cells: the detector count and the version (65 is 6.5).
inline constexpr int DetectorCountCell = 123;
inline constexpr int VersionCell = 148;
// Modules from this version on report and take levels and conditions.
inline constexpr int FirstVersionWithSettings = 65;

// The 410 items of a level list: 1..150, 160..500 step 10, 520..5000 step 20.
QStringList levelItems();

// The range of a level; none at exactly 155 or 510.
std::optional<int> LevelRange(int level);

// The code after condition position p (0 "<", 1 ">") is picked at `level`,
// from `code`: the range of the level decides the tens; at 155 or 510 the
// code stays as it was.
int codeAfterConditionPick(int level, int code, int position);
// The code after a new level is picked: the condition digit (units of the
// code) kept, the tens by the new level's range; at 155 or 510 unchanged.
int codeAfterLevelPick(int level, int code);

// The condition position a code stands for (its units digit).
int conditionOf(int code);

// True when the module reports and takes detector settings (version cell 65 or more).
bool hasSettings(const Cell& versionCell);
// The detector test's command: "T80400" with settings, "T80300" without.
QString testCommand(const Cell& versionCell);

// How many detectors an update sends: the count cell within 0..12 (empty,
// 0 or less: none; more than 12: 12).
int updateCount(const Cell& countCell);

// The settings of detector n (1..12) as numbers (an empty cell is 0).
struct Row {
    int level = 0;
    int code = 0;
};
Row row(const std::array<Cell, 24>& settings, int n);

}  // namespace detectors
