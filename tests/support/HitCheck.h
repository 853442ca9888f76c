#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

class QTableWidget;
class QWidget;

// Whether a user's click reaches each control of a window: Qt gives a click
// to the widget that QWidget::childAt finds under the pointer in the
// top-level window, so a control that another widget lies over does not
// answer the mouse, however well it answers a click sent to itself.
namespace hitcheck {

// Every visible, enabled control of the top-level `window` (buttons, option
// and check boxes, lists, fields, grids, spin boxes, sliders, and any other
// widget that takes focus by a click) that a click at the centre of its
// visible part does not reach: childAt finds neither the control nor one of
// its children there. A control whose visible part is empty, or that what
// holds it cuts off, is named too, unless a scroll area has only scrolled it
// out of sight. Each line names the control and what is wrong.
QStringList unreachableControls(QWidget* window);

// A control a user may click, and where (window coordinates).
struct Target {
    QWidget* control;
    QPoint at;
};
// Every visible, enabled control of the window with the centre of its
// visible part; controls with no visible part are left out.
QList<Target> clickTargets(QWidget* window);

// A widget as a report names it: its named ancestors and its own name
// ("Frame27/Command23"), its class and its caption.
QString describe(const QWidget* widget);

// Where a click on `control` lands, in its top-level window's coordinates:
// the centre of the part of it that its parents leave visible.
QPoint clickPoint(const QWidget* control);

// A user's click: sent to the top-level window at the control's place, so
// that Qt looks for the widget under the pointer as it does for a real click.
// False when the click would meet another widget (it is sent all the same).
bool clickThrough(QWidget* control);
// The same at a point of the control's own (a cell of a grid, ...).
bool clickThroughAt(QWidget* control, QPoint local);
// A double click at a cell of a grid (row and column of the table).
bool doubleClickCell(QTableWidget* grid, int row, int column);

}  // namespace hitcheck
