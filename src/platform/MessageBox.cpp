/*
 * Shows a modal OK box, or records the text in the innermost live MessageCapture instead.
 */
#include "platform/MessageBox.h"

#include <QMessageBox>

namespace {
MessageCapture* g_capture = nullptr;
}

void showMessage(QWidget* parent, const QString& text)
{
    if (g_capture) {
        g_capture->texts.append(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("TQtool"), text, QMessageBox::Ok, parent);
    box.exec();
}

// Captures form a stack through previous_, so they have to be destroyed in the reverse order of
// their creation.
MessageCapture::MessageCapture() : previous_(g_capture) { g_capture = this; }

MessageCapture::~MessageCapture() { g_capture = previous_; }

MessageCapture* MessageCapture::active() { return g_capture; }
