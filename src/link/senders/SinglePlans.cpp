/*
 * Builds the plans of the senders that write one image table: one paced record per element for the
 * relay family, and line records per segment for the other kinds.
 */
#include "link/senders/SinglePlans.h"

#include "link/senders/DataRecord.h"
#include "link/senders/PlanBuilder.h"

namespace SinglePlans {

SendPlan relayFamily(const Table& moduleImage)
{
    PlanBuilder b(TickMs);
    for (int n = 0; n <= 162; ++n) b.add(DataRecord::relay(n, moduleImage.at(n)), true);
    return b.finish();
}

SendPlan segmented(const Table& image, const std::vector<Segment>& segments, int tickMs)
{
    PlanBuilder b(tickMs);
    for (const Segment& s : segments) {
        // Addresses restart in each segment. For example, the alarm's second segment, elements 149
        // to 293, goes out with addresses 0 to 144. finish() later sets the last segment's pause
        // to 0.
        for (int n = s.first; n <= s.last; ++n) b.add(DataRecord::line(n - s.first, image.at(n)));
        b.waitAfterLast(PauseMs);
    }
    return b.finish();
}

std::vector<Segment> alarmSegments() { return {{0, 147}, {149, 293}}; }
std::vector<Segment> audioSegments() { return {{0, 122}, {124, 180}, {181, 196}, {197, 212}}; }
std::vector<Segment> simulationSegments() { return {{0, 123}, {125, 184}}; }
std::vector<Segment> irSegments() { return {{0, 124}, {125, 220}, {221, 316}, {317, 412}, {413, 508}}; }

}  // namespace SinglePlans
