#pragma once

#include "editors/temperature/WeekProgram.h"
#include "platform/Named.h"

#include <QString>
#include <array>

class QBoxLayout;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QWidget;

// Small helpers with which the temperature window builds and dresses its
// controls.
namespace temperaturecontrols {

// LabelN, kept in `labels` under its number.
QLabel* makeLabel(std::array<QLabel*, 45>& labels, int number, QWidget* parent);
// A value label: light yellow, sunken, its text centred.
QLabel* makeValueLabel(std::array<QLabel*, 45>& labels, int number, QWidget* parent);

// A drop-down list the user may type into. Its typing is never taken as a
// pick: neither Enter nor leaving the field chooses the item that the text
// names.
QComboBox* makeTypingList(const QString& name, QWidget* parent);

// A spinner: a small vertical scroll bar whose upper arrow raises the value,
// from `maximum` at the top to `minimum` at the bottom.
QScrollBar* makeSpinner(const QString& name, int minimum, int maximum, int step, QWidget* parent);
// The value a spinner shows, and setting it.
int mirroredValue(const QScrollBar* bar);
void setMirroredValue(QScrollBar* bar, int value);

// A list's text: the matching item becomes current (none for a text that is
// no item) and the text shows, without any pick.
void setListText(QComboBox* list, const QString& text);

// Text colours, written as the window writes them.
void applyTextColour(QWidget* control, weekprogram::LabelColour colour);
QString textColourOf(const QWidget* control);

// A page's close button ("Verlaten"), disabled, at the right of its own row
// at the foot of the page.
QPushButton* addCloseButton(QBoxLayout* page, const char* name, QWidget* parent);

// The copy icon of the copy boxes' column: two pages, one over the other.
QLabel* makeCopyIcon(QWidget* parent);

}  // namespace temperaturecontrols
