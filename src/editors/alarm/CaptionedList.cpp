/*
 * Sets an editable list into a caption's text, over the caption's first run of blanks.
 * CaptionAroundList puts the caption and the list's row in the same grid cell and raises the list
 * above the caption. FitListIntoCaption then sizes the list to the blanks and moves it there
 * through the row's left margin. FitListIntoCaption reads the layout of the caption's parent, so
 * it expects the holder that CaptionAroundList built. It reads the caption's current text, so it
 * has to run again after that text changes.
 */
#include "editors/alarm/CaptionedList.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

QWidget* CaptionAroundList(QLabel* caption, QComboBox* list, QWidget* parent)
{
    auto* holder = new QWidget(parent);
    auto* grid = new QGridLayout(holder);
    grid->setContentsMargins(0, 0, 0, 0);
    caption->setParent(holder);
    list->setParent(holder);
    caption->setTextFormat(Qt::PlainText);
    grid->addWidget(caption, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
    // The list's row lies on the caption in the same cell; its left margin
    // moves the list over the blanks (FitListIntoCaption).
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(list);
    row->addStretch();
    grid->addLayout(row, 0, 0);
    list->raise();
    return holder;
}

void FitListIntoCaption(QLabel* caption, QComboBox* list)
{
    const QString text = caption->text();
    const int firstBlank = text.indexOf(QLatin1Char(' '));
    // A caption without a blank leaves the list's width and margin as they were.
    if (firstBlank < 0) return;
    int blanks = 0;
    while (firstBlank + blanks < text.size() && text[firstBlank + blanks] == QLatin1Char(' ')) ++blanks;

    const QFontMetrics fm = caption->fontMetrics();
    const int space = fm.horizontalAdvance(QLatin1Char(' '));
    // The list needs room for two digits; it keeps a blank of air on each side.
    QStyleOptionComboBox opt;
    opt.initFrom(list);
    opt.editable = list->isEditable();
    const QSize digits(list->fontMetrics().horizontalAdvance(QStringLiteral("00")), list->fontMetrics().height());
    const int needed = list->style()->sizeFromContents(QStyle::CT_ComboBox, &opt, digits, list).width();
    // Takes the wider of a two-digit combo box and the run less two blanks. For example, 8 blanks
    // of 4 pixels give 24 pixels.
    list->setFixedWidth(std::max(needed, space * (blanks - 2)));
    caption->setMinimumHeight(list->sizeHint().height());

    // The margin is the width of the text before the run plus one blank. It is applied to every
    // sub-layout in the holder's grid.
    const int left = fm.horizontalAdvance(text.left(firstBlank)) + space;
    QLayout* grid = caption->parentWidget() ? caption->parentWidget()->layout() : nullptr;
    for (int i = 0; grid && i < grid->count(); ++i)
        if (QLayout* row = grid->itemAt(i)->layout()) row->setContentsMargins(left, 0, 0, 0);
}
