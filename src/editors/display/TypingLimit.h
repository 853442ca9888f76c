#pragma once

class QLineEdit;
class QString;

// Lets the user type at most `characters` characters into the box.
void limitTyping(QLineEdit* box, int characters);

// Sets the box's text from the program. A text longer than the typing limit
// stays whole (QLineEdit would cut it); typing cannot lengthen it, and once
// the user has shortened it the limit holds again.
void setLimitedText(QLineEdit* box, const QString& text);
