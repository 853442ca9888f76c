#pragma once

#include <QCalendarWidget>
#include <QDate>

// The calendar control: a month calendar that is set to today's date when
// it is shown, and reports the day, month and year of the date the user
// clicks (or picks with Enter).
class DateCalendar : public QCalendarWidget {
    Q_OBJECT
public:
    explicit DateCalendar(QWidget* parent = nullptr);

    // Sets the date to today and shows the calendar.
    void showOnToday();
    // Month and day names in the program's language (1 Dutch, 2 French).
    void useLanguage(int languageCode);

signals:
    void datePicked(int day, int month, int year);
};
