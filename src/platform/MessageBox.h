#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The program's message boxes: a text and a single OK button, waiting until
// closed. Tests put a MessageCapture in place so that nothing waits.
void showMessage(QWidget* parent, const QString& text);

// While alive, showMessage records its texts here instead of showing a box.
// Captures nest; the innermost one records. Meant for tests.
class MessageCapture {
public:
    MessageCapture();
    ~MessageCapture();
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    QStringList texts;

    static MessageCapture* active();

private:
    MessageCapture* previous_;
};
