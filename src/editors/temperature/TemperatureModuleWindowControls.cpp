/*
 * Helpers that create the temperature window's controls and keep their look consistent. Labels are
 * recorded by number in a 45-slot array, so the window can reach any LabelN by its number. Typing
 * lists filter out Enter, so typed text never becomes a pick. Spinners keep the shown value
 * negated inside a vertical scroll bar, and every read or write of that value goes through
 * mirroredValue and setMirroredValue. applyTextColour writes a colour both into the palette and
 * into a widget property, and textColourOf reads that property back.
 */
#include "editors/temperature/TemperatureModuleWindowControls.h"

#include "editors/pickers/PickList.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QVariant>

namespace temperaturecontrols {

namespace {

// The property where applyTextColour records a colour's text form. textColourOf can then report
// the colour a control was given without working it out from the palette.
constexpr char kColourProperty[] = "textColour";

// Eats Enter in a list's text field, so that typed text is never taken for
// a pick of the item it names.
class EnterIsNoPick : public QObject {
public:
    using QObject::QObject;

protected:
    // Enter and Return key presses return true, so neither the list nor its line edit ever
    // receives them. Every other event goes through the default handling.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Returns the RGB colour each label colour draws with. A value that matches none of the four cases
// falls back to the Normal grey.
QColor colourOf(weekprogram::LabelColour colour)
{
    using weekprogram::LabelColour;
    switch (colour) {
    case LabelColour::Normal: return QColor(0x40, 0x40, 0x40);
    case LabelColour::Edited: return QColor(0xFF, 0x00, 0xFF);
    case LabelColour::Cold: return QColor(0x00, 0x00, 0xFF);
    case LabelColour::Warm: return QColor(0xFF, 0x00, 0x00);
    }
    return QColor(0x40, 0x40, 0x40);
}

}  // namespace

QLabel* makeLabel(std::array<QLabel*, 45>& labels, int number, QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QStringLiteral("Label%1").arg(number));
    // A number outside 0..44 still gets a named label, but it is not recorded in `labels`.
    if (number >= 0 && number < static_cast<int>(labels.size())) labels[static_cast<std::size_t>(number)] = l;
    return l;
}

QLabel* makeValueLabel(std::array<QLabel*, 45>& labels, int number, QWidget* parent)
{
    QLabel* l = makeLabel(labels, number, parent);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xC0));
    l->setPalette(p);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setAlignment(Qt::AlignCenter);
    // The width fits "00:00" plus 12 pixels, so a switching time in a sunken, framed value label
    // is not clipped.
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("00:00")) + 12);
    return l;
}

QComboBox* makeTypingList(const QString& name, QWidget* parent)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    // Neither leaving the field nor Enter (below) picks the item its text names.
    typingIsNoPick(list);
    // Sized by its minimum contents, not by measuring every item.
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // A single filter object serves both the list and its line edit. It is parented to the list,
    // so it is deleted with it. The line edit needs the filter because it receives the keys while
    // it has focus.
    auto* filter = new EnterIsNoPick(list);
    list->installEventFilter(filter);
    list->lineEdit()->installEventFilter(filter);
    return list;
}

QScrollBar* makeSpinner(const QString& name, int minimum, int maximum, int step, QWidget* parent)
{
    auto* bar = new QScrollBar(Qt::Vertical, parent);
    bar->setObjectName(name);
    // The bar holds the shown value negated: its top arrow (towards its
    // minimum) raises what it shows.
    bar->setRange(-maximum, -minimum);
    bar->setSingleStep(step);
    // A click in the trough moves the value exactly as far as an arrow click.
    bar->setPageStep(step);
    bar->setFixedSize(17, 34);
    return bar;
}

int mirroredValue(const QScrollBar* bar) { return -bar->value(); }

// QScrollBar::setValue clamps to the range and emits valueChanged only when the value actually
// changes. A value beyond the spinner's limits therefore ends at the nearest end.
void setMirroredValue(QScrollBar* bar, int value) { bar->setValue(-value); }

void setListText(QComboBox* list, const QString& text)
{
    // An empty text, or a text that findText does not match, leaves no current item.
    // setCurrentIndex does not emit activated, so handlers connected to activated do not run.
    list->setCurrentIndex(text.isEmpty() ? -1 : list->findText(text));
    if (list->isEditable()) list->setEditText(text);
}

void applyTextColour(QWidget* control, weekprogram::LabelColour colour)
{
    const QColor c = colourOf(colour);
    QPalette p = control->palette();
    // A disabled control keeps the look of a disabled one.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(g, QPalette::WindowText, c);
        p.setColor(g, QPalette::Text, c);
        p.setColor(g, QPalette::ButtonText, c);
    }
    control->setPalette(p);
    // An editable combo box draws its text in its line edit, which carries a palette of its own.
    if (auto* list = qobject_cast<QComboBox*>(control); list && list->lineEdit()) list->lineEdit()->setPalette(p);
    control->setProperty(kColourProperty, weekprogram::colourText(colour));
}

QString textColourOf(const QWidget* control)
{
    const QVariant v = control->property(kColourProperty);
    // A control that was never coloured reports the Normal colour's text.
    return v.isValid() ? v.toString() : weekprogram::colourText(weekprogram::LabelColour::Normal);
}

QPushButton* addCloseButton(QBoxLayout* page, const char* name, QWidget* parent)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    auto* button = named(new QPushButton(parent), name);
    button->setEnabled(false);
    // With autoDefault off, the button never becomes the dialog's default when it gets focus, so
    // Enter does not press it.
    button->setAutoDefault(false);
    row->addWidget(button);
    page->addLayout(row);
    return button;
}

QLabel* makeCopyIcon(QWidget* parent)
{
    // A 16×16 transparent pixmap showing two overlapping white rectangles outlined in dark grey,
    // with three lines on the front one.
    QPixmap icon(16, 16);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setPen(QColor(0x40, 0x40, 0x40));
    painter.setBrush(Qt::white);
    painter.drawRect(1, 1, 9, 11);
    painter.drawRect(5, 4, 9, 11);
    painter.drawLine(7, 7, 12, 7);
    painter.drawLine(7, 9, 12, 9);
    painter.drawLine(7, 11, 12, 11);
    painter.end();
    auto* l = new QLabel(parent);
    l->setObjectName(QStringLiteral("Picture1"));
    l->setPixmap(icon);
    return l;
}

}  // namespace temperaturecontrols
