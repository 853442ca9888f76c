/*
 * Draws nothing but a frame on the selected area, and turns a completed left click into a call of
 * onClick. setSelected repaints only when the state really changes. mousePressEvent accepts left
 * presses so that mouseReleaseEvent gets the matching release, and calls onClick only when the
 * pointer is still inside the area and onClick is set.
 */
#include "editors/ir/RemoteKeyArea.h"

#include <QMouseEvent>
#include <QPainter>

RemoteKeyArea::RemoteKeyArea(QWidget* parent) : QLabel(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setCursor(Qt::PointingHandCursor);
}

void RemoteKeyArea::setSelected(bool selected)
{
    if (selected_ == selected) return;
    selected_ = selected;
    update();
}

void RemoteKeyArea::paintEvent(QPaintEvent*)
{
    // The area itself is transparent; the selected key gets a frame.
    if (!selected_) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x1f, 0x6f, 0xd6), 3));
    painter.setBrush(Qt::NoBrush);
    // The rectangle is inset by 1.5 pixels, half of the 3-pixel pen, so the whole stroke stays
    // inside the widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 8, 8);
}

void RemoteKeyArea::mousePressEvent(QMouseEvent* event)
{
    // Taking the press makes the release come here as well.
    if (event->button() == Qt::LeftButton) event->accept();
    else QLabel::mousePressEvent(event);
}

void RemoteKeyArea::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onClick) onClick();
    // The base class gets every release, including the left releases that have already run
    // onClick.
    QLabel::mouseReleaseEvent(event);
}
