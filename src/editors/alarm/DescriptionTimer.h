#pragma once

#include <functional>
#include <memory>


// The timer that empties a description line some time after the latest
// description. A window owns one; tests give it one they fire by hand.
class DescriptionTimer {
public:
    virtual ~DescriptionTimer() = default;

    // Stops, sets the interval and starts again: the time counts from now.
    virtual void restart(int milliseconds) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;

    // Run at the tick (the timer is stopped first).
    std::function<void()> onTick;
};

// The real one: a single-shot QTimer.
std::unique_ptr<DescriptionTimer> MakeDescriptionTimer();
