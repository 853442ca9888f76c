#include "editors/ir/RemoteKeyArea.h"

#include <QMouseEvent>

RemoteKeyArea::RemoteKeyArea(QWidget* parent) : QLabel(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setCursor(Qt::PointingHandCursor);
    setSelected(false);
}

void RemoteKeyArea::setSelected(bool selected)
{
    selected_ = selected;
    setStyleSheet(selected ? QStringLiteral("QLabel { border: 3px solid #1f6fd6; border-radius: 8px; background: transparent; }")
                           : QStringLiteral("QLabel { border: none; background: transparent; }"));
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
    QLabel::mouseReleaseEvent(event);
}
