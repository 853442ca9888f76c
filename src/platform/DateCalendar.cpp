/*
 * Sets up the month calendar and turns a click or Enter on a valid date into datePicked(day,
 * month, year).
 */
#include "platform/DateCalendar.h"

DateCalendar::DateCalendar(QWidget* parent) : QCalendarWidget(parent)
{
    setGridVisible(true);
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    auto report = [this](QDate d) {
        if (d.isValid()) emit datePicked(d.day(), d.month(), d.year());
    };
    connect(this, &QCalendarWidget::clicked, this, report);
    connect(this, &QCalendarWidget::activated, this, report);
}

void DateCalendar::showOnToday()
{
    const QDate d = QDate::currentDate();
    // Setting the date in code emits neither clicked nor activated, so showing the calendar
    // reports no date.
    setSelectedDate(d);
    setCurrentPage(d.year(), d.month());
    show();
}

void DateCalendar::useLanguage(int languageCode)
{
    // Language code 2 gives French and any other code gives Dutch, both with Belgian conventions.
    setLocale(languageCode == 2 ? QLocale(QLocale::French, QLocale::Belgium)
                                : QLocale(QLocale::Dutch, QLocale::Belgium));
}
