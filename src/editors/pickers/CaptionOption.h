#pragma once

#include <QRadioButton>

// An option whose caption is shown without its leading and trailing blanks.
// Its text stays the program's own, blanks included (what the program sets
// and compares); only what is drawn and measured leaves them out, so the
// round button and the caption's first word stand together.
class CaptionOption : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

    QSize sizeHint() const override;

protected:
    void initStyleOption(QStyleOptionButton* option) const override;
};
