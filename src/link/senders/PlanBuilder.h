#pragma once

#include "link/senders/SendPlan.h"

// Collects a sender's records with the tick interval before each next one.
class PlanBuilder {
public:
    explicit PlanBuilder(int tickMs) : tickMs_(tickMs) { plan_.firstDelayMs = tickMs; }

    void add(QByteArray bytes, bool pacedPerCharacter = false)
    {
        plan_.records.push_back(SendRecord{std::move(bytes), pacedPerCharacter, tickMs_});
    }

    // The wait after the record added last (a pause, a gap between blocks).
    void waitAfterLast(int ms)
    {
        if (!plan_.records.empty()) plan_.records.back().delayAfterMs = ms;
    }

    // The plan; the send ends in the tick of its last record.
    SendPlan finish()
    {
        waitAfterLast(0);
        return std::move(plan_);
    }

private:
    int tickMs_;
    SendPlan plan_;
};
