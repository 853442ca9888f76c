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

// Takes the mouse presses and releases of the whole program, records where
// Qt delivered the press, and lets none of them reach a widget.
class ClickCatcher : public QObject {
public:
    ClickCatcher() { qApp->installEventFilter(this); }
    ~ClickCatcher() override { qApp->removeEventFilter(this); }

    QPointer<QWidget> pressedOn;
    bool pressed = false;
    bool released = false;

protected:
    // The window gets the click first and finds the widget under the
    // pointer; the click is taken there, at the widget.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget) return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (!pressed) {
                pressed = true;
                pressedOn = widget;
            }
            return true;
        case QEvent::MouseButtonRelease: released = true; return true;
        default: return false;
        }
    }
};

bool xdotool(const QStringList& arguments) { return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0; }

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
    QHash<QPoint, QPointer<QWidget>> clicked;
    for (const hitcheck::Target& t : targets) {
        QPointer<QWidget> control(t.control);
        if (!clicked.contains(t.at)) {
            const QPoint global = window->mapToGlobal(t.at);
            ClickCatcher catcher;
            // A click as the X server gives it (its pointer moved there first).
            if (!xdotool({"mousemove", QString::number(global.x()), QString::number(global.y()), "click", "1"})) {
                out << QStringLiteral("xdotool could not click");
                return out;
            }
            const QDeadlineTimer deadline(2000);
            while (!(catcher.pressed && catcher.released) && !deadline.hasExpired())
                QApplication::processEvents(QEventLoop::AllEvents, 20);
            clicked.insert(t.at, catcher.pressedOn);
            // Away again, so that the next click is no double click of this one.
            xdotool({"mousemove", "0", "0"});
        }
        if (!control) continue;
        QWidget* hit = clicked.value(t.at);
        if (hit && (hit == control || control->isAncestorOf(hit))) continue;
        out << hitcheck::describe(control) + QStringLiteral(": the real click went to ")
                   + (hit ? hitcheck::describe(hit) : QStringLiteral("no widget"));
    }
    return out;
}

}  // namespace realpointer
