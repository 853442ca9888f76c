/*
 * Drives a window through the picks a user makes, using one Walker that lives only for the call to
 * walk. A control counts when it is a list, option button or check box that is visible, enabled,
 * in the window itself and not skipped. Each pick goes through step, which lets events settle,
 * keeps the last three picks and reports them, or stops the walk if the window has gone. follow
 * keys the window's state by which widgets show and which are enabled; an unseen state is reported
 * and walked into, using only the controls the pick made usable, down to eight levels.
 */
#include "support/PickWalk.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QPointer>
#include <QRadioButton>
#include <QSet>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace pickwalk {

namespace {

// Push buttons do not match, so the walk never presses them.
bool walkable(const QWidget* w)
{
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QRadioButton*>(w)
           || qobject_cast<const QCheckBox*>(w);
}

bool usable(const QWidget* w, const QWidget* window)
{
    // A widget of a dialog opened from the window has another window(), so it is left out.
    return w && w->window() == window && w->isVisible() && w->isEnabled();
}

// What a state is: which widgets show, and which of them take input.
QString stateOf(QWidget* window)
{
    // Each shown widget becomes its address doubled plus one when enabled: a widget at 4096 gives
    // 8193 enabled and 8192 disabled, so enabling or disabling it changes the key. Sorting makes
    // the key independent of child order.
    std::vector<quintptr> shown;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->window() == window && w->isVisible())
            shown.push_back(reinterpret_cast<quintptr>(w) * 2 + (w->isEnabled() ? 1 : 0));
    std::sort(shown.begin(), shown.end());
    QString key;
    key.reserve(static_cast<int>(shown.size()) * 12);
    for (quintptr p : shown) key += QString::number(p, 36) + QLatin1Char(' ');
    return key;
}

// All items when count is at most wholeUpTo; otherwise the first three, the middle and the last
// two. For example, 30 items give 0, 1, 2, 15, 28, 29. Repeated indices are dropped.
std::vector<int> itemsToPick(int count, int wholeUpTo)
{
    std::vector<int> out;
    if (count <= wholeUpTo) {
        for (int i = 0; i < count; ++i) out.push_back(i);
        return out;
    }
    for (int i : {0, 1, 2, count / 2, count - 2, count - 1})
        if (std::find(out.begin(), out.end(), i) == out.end()) out.push_back(i);
    return out;
}

QString name(const QWidget* w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

void settle()
{
    // Several passes, so that work posted while one pass runs is handled before the state is read.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

}  // namespace

namespace {

class Walker {
public:
    Walker(QWidget* window, const std::function<void(const QString&)>& atStep,
           const std::function<bool(QWidget*)>& skip, Limits limits,
           const std::function<void(const QString&)>& atNewState)
        : window_(window), atStep_(atStep), atNewState_(atNewState), skip_(skip), limits_(limits)
    {
        // The starting state counts as seen, so a pick that changes nothing is not followed.
        seen_.insert(stateOf(window));
    }

    // Picks every item of each control that the last pick brought (all of
    // them at the start); a pick that brings a new state is followed into
    // the controls it brought before the next item is picked.
    void expand(const QSet<QWidget*>& usableBefore, int depth)
    {
        // In the window's own order, so that every run walks alike.
        std::vector<QPointer<QWidget>> controls;
        const QSet<QWidget*> usableNow = usableControls();
        for (QWidget* w : window_->findChildren<QWidget*>())
            if (usableNow.contains(w) && !usableBefore.contains(w)) controls.emplace_back(w);
        for (const QPointer<QWidget>& c : controls) {
            if (auto* list = qobject_cast<QComboBox*>(c.data())) {
                for (int i : itemsToPick(list->count(), limits_.wholeListUpTo)) {
                    // The count is checked again because a pick may change the list's items; a
                    // deleted control makes usable() false.
                    if (!go() || !usable(c, window_) || i >= list->count()) break;
                    // Taken before the pick, so that follow expands exactly what this pick
                    // brought.
                    const QSet<QWidget*> before = usableControls();
                    const QString item = list->itemText(i);
                    list->setCurrentIndex(i);
                    // setCurrentIndex does not emit activated, so it is emitted here as a user's
                    // pick would.
                    emit list->activated(i);
                    if (step(name(list) + QStringLiteral(" '") + item + QLatin1Char('\''))) follow(before, depth);
                }
            } else if (auto* box = qobject_cast<QAbstractButton*>(c.data())) {
                if (!go() || !usable(c, window_)) continue;
                const QSet<QWidget*> before = usableControls();
                box->click();
                if (step(name(box) + QStringLiteral(" clicked"))) follow(before, depth);
            }
        }
    }

    int steps() const { return steps_; }

private:
    bool go() const { return !closed_ && steps_ < limits_.maxSteps; }

    QSet<QWidget*> usableControls() const
    {
        QSet<QWidget*> out;
        for (QWidget* w : window_->findChildren<QWidget*>())
            if (walkable(w) && usable(w, window_) && !(skip_ && skip_(w))) out.insert(w);
        return out;
    }

    bool step(const QString& pick)
    {
        ++steps_;
        recent_ << pick;
        while (recent_.size() > 3) recent_.removeFirst();
        settle();
        if (!window_ || !window_->isVisible()) {
            closed_ = true;
            return false;
        }
        atStep_(recent_.join(QStringLiteral(", ")));
        return true;
    }

    void follow(const QSet<QWidget*>& before, int depth)
    {
        const QString now = stateOf(window_);
        // A state already seen is neither reported nor walked again, which keeps the recursion
        // finite along with kDepth.
        if (seen_.contains(now)) return;
        seen_.insert(now);
        if (atNewState_) atNewState_(recent_.join(QStringLiteral(", ")));
        if (depth < kDepth) expand(before, depth + 1);
    }

    static constexpr int kDepth = 8;
    QPointer<QWidget> window_;
    // References to walk's arguments; they stay valid because the Walker never outlives the call.
    const std::function<void(const QString&)>& atStep_;
    const std::function<void(const QString&)>& atNewState_;
    const std::function<bool(QWidget*)>& skip_;
    Limits limits_;
    QSet<QString> seen_;
    QStringList recent_;
    int steps_ = 0;
    bool closed_ = false;
};

}  // namespace

int walk(QWidget* window, const std::function<void(const QString&)>& atStep, const std::function<bool(QWidget*)>& skip,
         Limits limits, const std::function<void(const QString&)>& atNewState)
{
    Walker walker(window, atStep, skip, limits, atNewState);
    walker.expand({}, 0);
    return walker.steps();
}

}  // namespace pickwalk
