#include "support/RealPointer.h"

#include "support/HitCheck.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QWidget>

namespace realpointer {

namespace {

// Takes the mouse presses and releases of the whole program, records in
// order where Qt delivered each press, and lets none of them reach a widget.
class ClickCatcher : public QObject {
public:
    ClickCatcher() { qApp->installEventFilter(this); }
    ~ClickCatcher() override { qApp->removeEventFilter(this); }

    QList<QPointer<QWidget>> pressedOn;
    int released = 0;

protected:
    // The window gets a click first and finds the widget under the pointer;
    // the click is taken there, at the widget. The second press of what Qt
    // takes for a double click comes as a press and a double click: one press.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget) return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress: pressedOn.append(widget); return true;
        case QEvent::MouseButtonDblClick: return true;
        case QEvent::MouseButtonRelease: ++released; return true;
        default: return false;
        }
    }
};

bool xdotool(const QStringList& arguments) { return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0; }

// Clicks each point (global coordinates) with the X server's pointer, in one
// run of xdotool, the pointer leaving after each click so that no two make a
// double click; what Qt gave each press to, in order. Empty when not every
// click came back as one press and one release.
QList<QPointer<QWidget>> clickAll(const QList<QPoint>& points)
{
    // A press and a release (xdotool's "click" waits a tenth of a second).
    QStringList arguments;
    for (const QPoint& p : points)
        arguments << QStringLiteral("mousemove") << QString::number(p.x()) << QString::number(p.y())
                  << QStringLiteral("mousedown") << QStringLiteral("1") << QStringLiteral("mouseup")
                  << QStringLiteral("1") << QStringLiteral("mousemove") << QStringLiteral("0") << QStringLiteral("0");
    ClickCatcher catcher;
    if (!xdotool(arguments)) return {};
    const QDeadlineTimer deadline(2000 + 50 * static_cast<int>(points.size()));
    while (catcher.released < points.size() && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    QApplication::processEvents();
    if (catcher.pressedOn.size() != points.size() || catcher.released != points.size()) return {};
    return catcher.pressedOn;
}

}  // namespace

bool enabled()
{
    return qEnvironmentVariableIsSet("TQ_REAL_POINTER") && QGuiApplication::platformName() == QLatin1String("xcb")
           && !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty();
}

QStringList missedControls(QWidget* window)
{
    QStringList out;
    window->raise();
    window->activateWindow();
    QApplication::processEvents();
    const QList<hitcheck::Target> targets = hitcheck::clickTargets(window);
    // A list and its text field share their middle: one click tells both.
    QList<QPoint> points;
    for (const hitcheck::Target& t : targets)
        if (!points.contains(t.at)) points.append(t.at);
    QList<QPoint> global;
    for (const QPoint& p : points) global.append(window->mapToGlobal(p));
    QList<QPointer<QWidget>> hits = clickAll(global);
    if (hits.isEmpty() && !points.isEmpty()) {
        // A click went astray (to no widget of ours, or two made one): one
        // at a time, so that each answer is known for sure.
        for (const QPoint& p : global) {
            const QList<QPointer<QWidget>> one = clickAll({p});
            hits.append(one.isEmpty() ? QPointer<QWidget>() : one.first());
        }
    }
    for (const hitcheck::Target& t : targets) {
        if (!t.control) continue;
        QWidget* hit = hits.value(points.indexOf(t.at));
        if (hit && (hit == t.control || t.control->isAncestorOf(hit))) continue;
        out << hitcheck::describe(t.control) + QStringLiteral(": the real click went to ")
                   + (hit ? hitcheck::describe(hit) : QStringLiteral("no widget"));
    }
    return out;
}

}  // namespace realpointer
