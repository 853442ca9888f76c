/*
 * Reads one detector's cells from the alarm image into a View, the text and ticks that the editor
 * window shows, and writes nothing. Stored cells become plain decimal text. Each none value (no
 * condition, no light, no periods, immediate action) becomes a flag instead, and the text fields
 * it covers stay empty.
 */
#include "editors/alarm/DetectorSettings.h"

namespace DetectorSettings {

namespace {

QString shown(const Cell& c) { return QString::number(c.toInt()); }

}  // namespace

QString CodeTextAt(const Table& image, int first)
{
    return QString::fromStdString(MakeActionCodeText(ActionTriple::readFrom(image, first)));
}

View ViewOf(const Table& image, int d)
{
    const LightTimeCondition::ConditionView c(image, conditionCells(d));

    View v;
    const Cell& service = image.at(inServiceCell(d));
    // A service cell that holds neither 1 nor 0 leaves inService empty, so the window's box keeps
    // its state.
    if (service == InService) v.inService = true;
    else if (service == OutOfService) v.inService = false;
    v.triggerCode = CodeTextAt(image, actionCell(d, Action::Trigger));
    v.endCode = CodeTextAt(image, actionCell(d, Action::End));

    v.noCondition = c.isNoCondition(true);
    if (!v.noCondition) {
        // An unknown combination value leaves combination empty, so neither option is changed.
        if (c.combination() == LightTimeCondition::And) v.combination = LightTimeCondition::And;
        else if (c.combination() == LightTimeCondition::Or) v.combination = LightTimeCondition::Or;
        v.noLight = c.lightAbsent();
        if (!v.noLight) v.light = shown(c.light());
        v.noTime = c.periodAbsent(0) && c.periodAbsent(1);
        v.noSecondPeriod = v.noTime || c.periodAbsent(1);
        if (!v.noTime) {
            v.from1 = shown(c.from(0));
            v.to1 = shown(c.to(0));
        }
        if (!v.noSecondPeriod) {
            v.from2 = shown(c.from(1));
            v.to2 = shown(c.to(1));
        }
    }

    const Cell& delay = image.at(endDelayCell(d));
    // A delay of 0 means immediate and leaves the delay text empty. Any other value, e.g. 15, is
    // shown as "15".
    v.immediate = delay == ImmediateAction;
    if (!v.immediate) v.delay = shown(delay);
    return v;
}

}  // namespace DetectorSettings
