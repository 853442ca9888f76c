#include "editors/pickers/CaptionOption.h"

#include <QStyle>
#include <QStyleOptionButton>

void CaptionOption::initStyleOption(QStyleOptionButton* option) const
{
    QRadioButton::initStyleOption(option);
    option->text = option->text.trimmed();
}

QSize CaptionOption::sizeHint() const
{
    // As the option measures itself, with the caption as it is drawn.
    ensurePolished();
    QStyleOptionButton option;
    initStyleOption(&option);
    const QSize text = style()->itemTextRect(fontMetrics(), QRect(), Qt::TextShowMnemonic, false, option.text).size();
    return style()->sizeFromContents(QStyle::CT_RadioButton, &option, text, this);
}
