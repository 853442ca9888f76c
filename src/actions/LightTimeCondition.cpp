/*
 * Reads and writes the six-cell light and time condition of an alarm detector or the simulation
 * module in a Table, and holds the rules a window follows for hour picks and check boxes. Cells
 * gives the cell positions, Condition writes through them and ConditionView reads them. The free
 * functions hold the pick and enabling rules apart from any widget.
 */
#include "actions/LightTimeCondition.h"

namespace LightTimeCondition {

Cells Cells::alarmDetector(int d)
{
    Cells c;
    // Each detector takes five consecutive cells plus one combination cell. For example, detector
    // 2 uses light 231, period cells 232..235 and combination 283.
    c.light = 221 + 5 * d;
    c.from[0] = 222 + 5 * d;
    c.to[0] = 223 + 5 * d;
    c.from[1] = 224 + 5 * d;
    c.to[1] = 225 + 5 * d;
    c.combination = 281 + d;
    return c;
}

Cells Cells::simulation()
{
    Cells c;
    c.light = 125;
    c.from[0] = 126;
    c.to[0] = 127;
    c.from[1] = 128;
    c.to[1] = 129;
    c.combination = 130;
    return c;
}

void Condition::writeNoCondition()
{
    clearLight();
    clearPeriods();
    // The combination goes back to AND, so the result matches what isNoCondition checks with its
    // default argument.
    setCombination(And);
}

void Condition::clearLight() { image_.set(cells().light, NoLight); }

void Condition::clearPeriod(int period)
{
    image_.set(cells().from[period], UnusedFrom);
    image_.set(cells().to[period], UnusedTo);
}

void Condition::clearPeriods()
{
    for (int p = 0; p < PeriodCount; ++p) clearPeriod(p);
}

void Condition::setLight(const Cell& level) { image_.set(cells().light, level); }
void Condition::setFrom(int period, const Cell& hour) { image_.set(cells().from[period], hour); }
void Condition::setTo(int period, const Cell& hour) { image_.set(cells().to[period], hour); }
void Condition::setCombination(int andOr) { image_.set(cells().combination, andOr); }

bool ConditionView::lightAbsent() const { return light() == NoLight; }

// Both halves must hold their unused values; a pair such as (8, 25) is not absent, though
// periodToUnused would report its To half.
bool ConditionView::periodAbsent(int period) const { return from(period) == UnusedFrom && to(period) == UnusedTo; }

bool ConditionView::periodToUnused(int period) const { return to(period) == UnusedTo; }

bool ConditionView::isNoCondition(bool eitherCombination) const
{
    if (!lightAbsent() || !periodAbsent(0) || !periodAbsent(1)) return false;
    // The light and both periods must be absent first. Then AND always qualifies, and OR qualifies
    // only when the caller allows either combination.
    return combination() == And || (eitherCombination && combination() == Or);
}

namespace {

std::optional<int> hourIn(const QString& text, int first, int last)
{
    const Cell c(text.toStdString());
    // Blank text is refused before the numeric check. A number outside the list's range also gives
    // nothing: "25" in a To list (1..24) or "24" in a From list (0..23).
    if (text.trimmed().isEmpty() || !c.hasNumericValue()) return std::nullopt;
    const int v = c.toInt();
    if (v < first || v > last) return std::nullopt;
    return v;
}

}  // namespace

std::optional<int> FromFieldHour(const QString& text) { return hourIn(text, FirstFromHour, LastFromHour); }
std::optional<int> ToFieldHour(const QString& text) { return hourIn(text, FirstToHour, LastToHour); }

FromPick FromHourPicked(int from, std::optional<int> toField)
{
    // With no To hour shown, the pick is stored with a day end of 24, so picking 8 gives the
    // period 8 to 24.
    if (!toField) return FromPick::StoreFromAndDayEnd;
    // A To hour at or before the pick cannot close the period. With To 8, a From pick of 8 or 10
    // clears the period.
    if (*toField <= from) return FromPick::ClearPeriod;
    return FromPick::StoreFrom;
}

ToPick ToHourPicked(std::optional<int> fromField, int to)
{
    // A To pick with no From hour is not stored at all.
    if (!fromField) return ToPick::Drop;
    // With From 8, a To pick of 6 or 8 stores 24 instead; a pick of 20 is stored as it is.
    if (to <= *fromField) return ToPick::StoreDayEnd;
    return ToPick::StoreTo;
}

Enabling EnablingFor(const Boxes& b)
{
    Enabling e;
    // A ticked "no condition" leaves every control disabled, whatever the other three boxes say.
    if (b.noCondition) return e;
    e.lightAndTimeFrames = true;
    e.lightList = !b.noLight;
    e.firstPeriod = !b.noTime;
    // Period 2 needs the time condition in use and its own box unticked.
    e.secondPeriod = !b.noTime && !b.noSecondPeriod;
    // AND / OR is only offered while both light and time conditions are in use.
    e.combination = !b.noLight && !b.noTime;
    return e;
}

}  // namespace LightTimeCondition
