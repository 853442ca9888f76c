#pragma once

class QComboBox;
class QLabel;
class QWidget;

// A caption such as "Van               uur" whose run of blanks leaves room
// for a list between its two words: the caption is shown as it stands and
// the list is laid over the blanks. Returns the widget that holds both.
QWidget* CaptionAroundList(QLabel* caption, QComboBox* list, QWidget* parent);

// Places the list over the blanks of the caption's present text (after the
// caption is set or changed).
void FitListIntoCaption(QLabel* caption, QComboBox* list);
