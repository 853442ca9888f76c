/*
 * Modal base window whose only way out is leave(). reject swallows Esc, and close events are
 * ignored until leave sets leaving_ and accepts.
 */
#include "editors/display/BlockEditorDialog.h"

#include <QCloseEvent>

BlockEditorDialog::BlockEditorDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setModal(true);
}

void BlockEditorDialog::reject()
{
    // Esc (and the system's close) leave nothing: the window's button does.
}

void BlockEditorDialog::closeEvent(QCloseEvent* event)
{
    // A close arriving before leave() is refused, so the window stays open.
    if (leaving_) QDialog::closeEvent(event);
    else event->ignore();
}

void BlockEditorDialog::leave()
{
    leaving_ = true;
    accept();
}

void BlockEditorDialog::keepRoomWhenHidden(QWidget* widget)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}
