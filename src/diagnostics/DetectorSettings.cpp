/*
 * Plain helpers for the alarm detectors' test settings. Each row has a level and a code; the
 * code's last digit is the condition and its tens are the level's range. The settings array holds
 * the Count levels first and the Count codes after them.
 */
#include "diagnostics/DetectorSettings.h"

#include <algorithm>

namespace detectors {

QStringList levelItems()
{
    QStringList items;
    items.reserve(410);
    // 150 + 35 + 225 = 410 items; the steps skip 155 and 510, the two levels for which LevelRange
    // gives no range.
    for (int v = 1; v <= 150; ++v) items << QString::number(v);
    for (int v = 160; v <= 500; v += 10) items << QString::number(v);
    for (int v = 520; v <= 5000; v += 20) items << QString::number(v);
    return items;
}

std::optional<int> LevelRange(int level)
{
    if (level < 155) return 0;
    if (level > 155 && level < 510) return 1;
    if (level > 510) return 2;
    return std::nullopt;
}

// Always 0 to 9, even for a negative code: -3 gives 7.
int conditionOf(int code) { return ((code % 10) + 10) % 10; }

int codeAfterConditionPick(int level, int code, int position)
{
    const auto range = LevelRange(level);
    return range ? 10 * *range + position : code;
}

int codeAfterLevelPick(int level, int code)
{
    const auto range = LevelRange(level);
    return range ? 10 * *range + conditionOf(code) : code;
}

bool hasSettings(const Cell& versionCell)
{
    return versionCell.hasNumericValue() && versionCell.toInt() >= FirstVersionWithSettings;
}

QString testCommand(const Cell& versionCell)
{
    return hasSettings(versionCell) ? QStringLiteral("T80400") : QStringLiteral("T80300");
}

int updateCount(const Cell& countCell)
{
    if (!countCell.hasNumericValue()) return 0;
    return std::clamp(countCell.toInt(), 0, Count);
}

Row row(const std::array<Cell, 24>& settings, int n)
{
    // An out-of-range n reads the nearest row instead.
    const std::size_t d = static_cast<std::size_t>(std::clamp(n, 1, Count) - 1);
    return Row{settings[d].toInt(), settings[Count + d].toInt()};
}

}  // namespace detectors
