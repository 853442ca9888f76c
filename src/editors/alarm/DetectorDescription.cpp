/*
 * Turns a click on an action's code text into a label update and whether the timer restarts. Mood
 * ("S") and Marendo ("Z") codes are described at once. An empty text or one starting with '*'
 * clears the line. Any other text asks for a kind, and the answer comes back through AsChosenKind.
 */
#include "editors/alarm/DetectorDescription.h"

namespace DetectorDescription {

Outcome OfClickedCode(const QString& t, int lang)
{
    const QChar first = t.isEmpty() ? QChar() : t[0];
    if (first == QLatin1Char('S')) return {LabelUpdate::from(DescribeMoodAction(t, lang)), true};
    if (first == QLatin1Char('Z')) return {LabelUpdate::from(DescribeMarendoAction(t, lang)), true};
    if (t.isEmpty() || first == QLatin1Char('*')) return {LabelUpdate::clear(), false};
    return {LabelUpdate::askKind(), false};
}

Outcome AsChosenKind(DescribedKind kind, const QString& t, int lang)
{
    const Sentence s = DescribeAction(kind, t, lang);
    return {LabelUpdate::from(s), true};
}

}  // namespace DetectorDescription
