/*
 * Backs DescriptionTimer with a single-shot QTimer: each timeout calls onTick, if one is set,
 * after the QTimer has already stopped itself.
 */
#include "editors/alarm/DescriptionTimer.h"

#include <QTimer>

namespace {

class QtDescriptionTimer : public DescriptionTimer {
public:
    QtDescriptionTimer()
    {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
            if (onTick) onTick();
        });
    }

    void restart(int ms) override
    {
        // Stopping first makes the new interval count from this call, even when an earlier start
        // has not yet ticked.
        timer_.stop();
        timer_.setInterval(ms);
        timer_.start();
    }
    void stop() override { timer_.stop(); }
    bool isActive() const override { return timer_.isActive(); }

private:
    QTimer timer_;
};

}  // namespace

std::unique_ptr<DescriptionTimer> MakeDescriptionTimer() { return std::make_unique<QtDescriptionTimer>(); }
