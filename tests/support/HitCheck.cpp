/*
 * Finds where a real click would land and whether it reaches the control meant. targets walks a
 * window's children and keeps visible, enabled controls. It clips each control's rectangle by
 * every ancestor up to the window and takes the centre of what is left, narrowed to the style's
 * click rectangle for option and check boxes. unreachableControls asks the window's childAt at
 * that point and reports the control when the hit is neither it nor a descendant. clickThroughAt
 * and doubleClickCell make the same check but also send the event to the window handle, so Qt
 * routes it as for a real pointer.
 */
#include "support/HitCheck.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QWindow>

namespace hitcheck {

namespace {

bool isControl(const QWidget* w)
{
    // Listed control classes count at once, a group box only when it is checkable, and any other
    // widget only if its focus policy includes click focus.
    if (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w)
        || qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w)
        || qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QTabBar*>(w)
        || qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QCalendarWidget*>(w))
        return true;
    if (auto* box = qobject_cast<const QGroupBox*>(w)) return box->isCheckable();
    return (w->focusPolicy() & Qt::ClickFocus) != 0;
}

// The viewport of a scroll area: what lies outside it is only scrolled away.
bool isScrollViewport(const QWidget* w)
{
    auto* area = qobject_cast<const QAbstractScrollArea*>(w->parentWidget());
    return area && area->viewport() == w;
}

QRect rectInWindow(const QWidget* w)
{
    const QWidget* window = w->window();
    // The window is its own origin, so it is not mapped.
    if (w == window) return w->rect();
    return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
}

// The part of the control that its parents leave visible, in the window's
// coordinates; `scrolled` tells whether a scroll area's viewport cut it.
QRect visiblePart(const QWidget* control, bool* scrolled)
{
    QRect r = rectInWindow(control);
    *scrolled = false;
    // Each ancestor up to and including the window cuts the rectangle. A 100-pixel-high button at
    // y 250 in a viewport ending at 300 keeps rows 250 to 299, and scrolled becomes true.
    for (const QWidget* p = control->parentWidget(); p; p = p->parentWidget()) {
        const QRect clipped = r & rectInWindow(p);
        if (clipped != r && isScrollViewport(p)) *scrolled = true;
        r = clipped;
        if (p->isWindow()) break;
    }
    return r;
}

QString caption(const QWidget* w)
{
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
    return {};  // a list's or field's text changes with the picks: not part of its name
}

// Empty names and names starting with qt_ are left out of a path.
bool isOwnName(const QString& name) { return !name.isEmpty() && !name.startsWith(QLatin1String("qt_")); }

// The part of a control a click works on: an option or check box answers
// on its round or square mark and its caption only, which may be much less
// than the width its layout gives it.
QRect clickArea(const QWidget* c)
{
    QStyle::SubElement element;
    if (qobject_cast<const QRadioButton*>(c)) element = QStyle::SE_RadioButtonClickRect;
    else if (qobject_cast<const QCheckBox*>(c)) element = QStyle::SE_CheckBoxClickRect;
    else return rectInWindow(c);
    QStyleOptionButton option;
    option.initFrom(c);
    option.text = static_cast<const QAbstractButton*>(c)->text();
    option.icon = static_cast<const QAbstractButton*>(c)->icon();
    // The style's rectangle is clipped to the widget; if nothing remains, the whole widget is
    // used.
    const QRect local = c->style()->subElementRect(element, &option, c) & c->rect();
    return local.isEmpty() ? rectInWindow(c) : local.translated(rectInWindow(c).topLeft());
}

}  // namespace

QString describe(const QWidget* widget)
{
    if (!widget) return QStringLiteral("nothing");
    QStringList path;
    // The window's own name is never part of the path.
    for (const QWidget* p = widget->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (isOwnName(p->objectName())) path.prepend(p->objectName());
    path << (isOwnName(widget->objectName()) ? widget->objectName() : QStringLiteral("(unnamed)"));
    QString out = path.join(QLatin1Char('/')) + QStringLiteral(" (")
                  + QString::fromLatin1(widget->metaObject()->className());
    const QString text = caption(widget).simplified();
    // Whitespace is collapsed and the caption is cut to 40 characters.
    if (!text.isEmpty()) out += QStringLiteral(" \"") + text.left(40) + QLatin1Char('"');
    return out + QLatin1Char(')');
}

QPoint clickPoint(const QWidget* control)
{
    bool scrolled = false;
    const QRect part = visiblePart(control, &scrolled);
    // A fully hidden control still gets a point: the centre of its whole rectangle.
    if (part.isEmpty()) return rectInWindow(control).center();
    const QRect area = part & clickArea(control);
    // If the click rectangle lies outside the visible part, the visible centre is used instead.
    return area.isEmpty() ? part.center() : area.center();
}

namespace {

// Each control of the window a user could mean to click; `outOfSight` gets
// those whose visible part is empty though no scroll area hid them.
QList<Target> targets(QWidget* window, QStringList* outOfSight)
{
    QList<Target> out;
    const QList<QWidget*> all = window->findChildren<QWidget*>();
    for (QWidget* c : all) {
        // Children of other top-level widgets under this window are skipped, because their
        // window() differs.
        if (c->window() != window || !c->isVisible() || !c->isEnabled() || !isControl(c)) continue;
        if (c->width() <= 0 || c->height() <= 0) continue;
        bool scrolled = false;
        const QRect part = visiblePart(c, &scrolled);
        if (part.isEmpty()) {
            // A control that a scroll area alone hid is not reported and gets no target.
            if (!scrolled && outOfSight)
                *outOfSight << describe(c) + QStringLiteral(" lies outside what its window shows");
            continue;
        }
        // A control cut off by a parent that does not scroll is reported but stays a target.
        if (part != rectInWindow(c) && !scrolled && outOfSight)
            *outOfSight << describe(c) + QStringLiteral(" is cut off by what holds it");
        const QRect area = part & clickArea(c);
        out.append({c, area.isEmpty() ? part.center() : area.center()});
    }
    return out;
}

}  // namespace

QList<Target> clickTargets(QWidget* window) { return targets(window, nullptr); }

QStringList unreachableControls(QWidget* window)
{
    QStringList out;
    for (const Target& t : targets(window, &out)) {
        QWidget* hit = window->childAt(t.at);
        // A hit on a child of the control counts as reaching it.
        if (hit == t.control || (hit && t.control->isAncestorOf(hit))) continue;
        out << describe(t.control) + QStringLiteral(" is covered by ")
                   + (hit ? describe(hit) : QStringLiteral("the window itself"));
    }
    return out;
}

bool clickThroughAt(QWidget* control, QPoint local)
{
    QWidget* window = control->window();
    const QPoint at = control->mapTo(window, local);
    QWidget* hit = window->childAt(at);
    const bool reaches = hit == control || (hit && control->isAncestorOf(hit));
    // The click is sent even when it misses, so the test sees what a user would get.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    return reaches;
}

bool clickThrough(QWidget* control)
{
    QWidget* window = control->window();
    // clickPoint gives window coordinates; mapFrom turns them back into the control's own for
    // clickThroughAt.
    return clickThroughAt(control, control->mapFrom(window, clickPoint(control)));
}

bool doubleClickCell(QTableWidget* grid, int row, int column)
{
    // Scrolling first brings the cell into the viewport. Cells are not widgets, so the reach test
    // checks the viewport.
    grid->scrollToItem(grid->item(row, column));
    QWidget* viewport = grid->viewport();
    const QRect cell = grid->visualRect(grid->model()->index(row, column));
    QWidget* window = grid->window();
    const QPoint at = viewport->mapTo(window, cell.center());
    QWidget* hit = window->childAt(at);
    const bool reaches = hit == viewport || (hit && viewport->isAncestorOf(hit));
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    return reaches;
}

}  // namespace hitcheck
