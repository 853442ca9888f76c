#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QProgressBar;

// Steps a progress bar one at a time, as the answer lines of a transfer
// come, but shows the new value at most every IntervalMs: QProgressBar
// repaints itself at once at every new value, which for a bar stepped at
// each line of a load is a hundred repaints a second. The step that reaches
// the maximum shows at once. A value the program gives the bar itself (a
// new transfer starting it at 0) drops the steps not yet shown.
class PacedProgress : public QObject {
public:
    static constexpr int IntervalMs = 200;

    explicit PacedProgress(QProgressBar* bar, QObject* parent = nullptr);

    void step();
    // The bar's value with the steps not yet shown.
    int value() const;

private:
    void show();

    QPointer<QProgressBar> bar_;
    int pending_ = 0;
    bool hasPending_ = false;
    bool showing_ = false;
    QElapsedTimer shown_;
    QTimer later_;
};
