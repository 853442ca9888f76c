/*
 * Lays a child box over the first run of two or more blanks in a label's text. The words before
 * and after that run are painted on either side of the box, and the box sits at the width of the
 * leading words plus one gap. setCaption and every resize place the box again. sizeHint adds both
 * word widths, two gaps and the box's width, and uses the taller of the text and the box.
 */
#include "editors/simulation/WordsAroundBox.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>

namespace {

const QRegularExpression& blankRun()
{
    static const QRegularExpression run(QStringLiteral(" {2,}"));
    return run;
}

}  // namespace

WordsAroundBox::WordsAroundBox(QWidget* box, QWidget* parent) : QLabel(parent), box_(box) { box_->setParent(this); }

QString WordsAroundBox::before() const
{
    const QRegularExpressionMatch m = blankRun().match(text());
    // Without a run of blanks the whole text counts as before, and after is empty.
    return m.hasMatch() ? text().left(m.capturedStart()) : text();
}

QString WordsAroundBox::after() const
{
    const QRegularExpressionMatch m = blankRun().match(text());
    return m.hasMatch() ? text().mid(m.capturedEnd()) : QString();
}

// One blank's width plus 2 pixels separates each side of the box from its words.
int WordsAroundBox::gap() const { return fontMetrics().horizontalAdvance(QLatin1Char(' ')) + 2; }

void WordsAroundBox::setCaption(const QString& caption)
{
    setText(caption);
    updateGeometry();
    placeBox();
    update();
}

QSize WordsAroundBox::sizeHint() const
{
    const QFontMetrics m = fontMetrics();
    const QSize box = box_->sizeHint();
    const int width = m.horizontalAdvance(before()) + gap() + box.width() + gap() + m.horizontalAdvance(after());
    return {width, std::max(m.height(), box.height())};
}

void WordsAroundBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    const QRect r = rect();
    p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, before());
    // The trailing words start one gap past the box's actual right edge, so they follow the box
    // wherever placeBox put it.
    const int x = box_->geometry().right() + 1 + gap();
    p.drawText(QRect(x, r.top(), std::max(0, r.width() - x), r.height()), Qt::AlignLeft | Qt::AlignVCenter, after());
}

void WordsAroundBox::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    placeBox();
}

void WordsAroundBox::placeBox()
{
    const QSize box = box_->sizeHint();
    const int x = fontMetrics().horizontalAdvance(before()) + gap();
    box_->setGeometry(x, (height() - box.height()) / 2, box.width(), box.height());
}
