#pragma once

#include "link/image/Table.h"
#include "link/senders/SendPlan.h"

#include <vector>

// The senders that write one image table in one transfer.
namespace SinglePlans {

constexpr int TickMs = 20;     // one record per tick
constexpr int PauseMs = 1000;  // between two segments

// A stretch of table elements written with the addresses 000 up.
struct Segment {
    int first;
    int last;
};

// Relay, DC relay, dimmer, Lumora: elements 0 to 162 of the module image,
// each as seven paced single characters without line end; the version cell
// 163 is not sent.
SendPlan relayFamily(const Table& moduleImage);

// A segmented sender: each segment's addresses restart at 000, a pause of
// one second follows every segment but the last. Elements outside the
// segments are not sent. One record per tick of tickMs.
SendPlan segmented(const Table& image, const std::vector<Segment>& segments, int tickMs = TickMs);

// The segments of each kind's image.
std::vector<Segment> alarmSegments();       // 0-147, 149-293 (148, the version, not sent)
std::vector<Segment> audioSegments();       // 0-122, 124-180, 181-196, 197-212 (123 not sent)
std::vector<Segment> simulationSegments();  // 0-123, 125-184 (124 not sent)
std::vector<Segment> irSegments();          // 0-124, then four segments of 96; all sent

}  // namespace SinglePlans
