#include "editors/display/TypingLimit.h"

#include <QLineEdit>
#include <QVariant>

#include <algorithm>

namespace {
const char* const kLimit = "typingLimit";
}

void limitTyping(QLineEdit* box, int characters)
{
    box->setProperty(kLimit, characters);
    box->setMaxLength(characters);
    // A longer text of the program widens the box's length only as long as it lasts.
    QObject::connect(box, &QLineEdit::textChanged, box, [box, characters](const QString& text) {
        const int length = std::max(characters, static_cast<int>(text.size()));
        if (box->maxLength() != length) box->setMaxLength(length);
    });
}

void setLimitedText(QLineEdit* box, const QString& text)
{
    if (text.size() > box->maxLength()) box->setMaxLength(static_cast<int>(text.size()));
    box->setText(text);
}
