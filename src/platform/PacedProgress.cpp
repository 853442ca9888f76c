/*
 * Advances a progress bar by one per step() but sets the bar's value at most once per IntervalMs,
 * except that the maximum is set at once. Steps that come sooner wait in pending_ for a
 * single-shot timer.
 */
#include "platform/PacedProgress.h"

#include <QProgressBar>

PacedProgress::PacedProgress(QProgressBar* bar, QObject* parent) : QObject(parent), bar_(bar)
{
    later_.setSingleShot(true);
    connect(&later_, &QTimer::timeout, this, &PacedProgress::show);
    // A value set on the bar from elsewhere drops the pending step. showing_ keeps show()'s own
    // setValue from doing so.
    connect(bar, &QProgressBar::valueChanged, this, [this] {
        if (showing_) return;
        hasPending_ = false;
        later_.stop();
    });
}

int PacedProgress::value() const { return hasPending_ ? pending_ : (bar_ ? bar_->value() : 0); }

void PacedProgress::step()
{
    if (!bar_) return;
    const int current = value();
    if (current >= bar_->maximum()) return;
    pending_ = current + 1;
    hasPending_ = true;
    if (pending_ >= bar_->maximum() || !shown_.isValid() || shown_.elapsed() >= IntervalMs) {
        show();
    } else if (!later_.isActive()) {
        later_.start(static_cast<int>(IntervalMs - shown_.elapsed()));
    }
}

void PacedProgress::show()
{
    later_.stop();
    if (!hasPending_ || !bar_) return;
    hasPending_ = false;
    showing_ = true;
    bar_->setValue(pending_);
    showing_ = false;
    shown_.restart();
}
