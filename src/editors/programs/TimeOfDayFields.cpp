/*
 * Provides the time and day pickers of a time program together with the date calendar that "Op
 * datum" opens. The owner drives the fields through the ProgramFields overrides: prepare fills the
 * lists, a kind or letter pick brings the fields up or takes them down, and collect copies both
 * texts into the picks. The calendar's visibility is the one shared state: while it shows, the
 * frame's buttons stay disabled, and closeCalendar is the single place that hides it and gives
 * them back.
 */
#include "editors/programs/TimeOfDayFields.h"

#include "editors/programs/ProgramEncoding.h"
#include "editors/programs/ProgramTexts.h"
#include "platform/DateCalendar.h"
#include "texts/Texts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

using namespace programs;

TimeOfDayFields::TimeOfDayFields(int languageCode, QWidget* parent) : ProgramFields(parent), lang_(languageCode)
{
    timeLabel_ = new QLabel(this);
    timeLabel_->setObjectName(QStringLiteral("Label50"));
    dayLabel_ = new QLabel(this);
    dayLabel_->setObjectName(QStringLiteral("Label51"));
    time_ = std::make_unique<PickList>(this, QStringLiteral("Combo22"));
    day_ = std::make_unique<PickList>(this, QStringLiteral("Combo23"));
    // The day list shows "A la date du" and picked dates in full.
    day_->box()->setMinimumContentsLength(12);
    day_->box()->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    time_->box()->setMaxVisibleItems(12);
    // The calendar is not placed in the grid; belowFrame hands it out instead.
    calendar_ = new DateCalendar(this);
    calendar_->setObjectName(QStringLiteral("Calendar1"));
    calendar_->useLanguage(lang_);
    // Captioned from the start, so that their room is right before they show.
    timeLabel_->setText(say(lang_, "Tijd", "Temps"));
    dayLabel_->setText(say(lang_, "Weekdag", "Jour"));
    // The captions are set before keepRoom so the room is measured with their text.
    keepRoom({timeLabel_, dayLabel_, time_->box(), day_->box(), calendar_});

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(timeLabel_, 0, 0);
    grid->addWidget(dayLabel_, 0, 1);
    grid->addWidget(time_->box(), 1, 0);
    grid->addWidget(day_->box(), 1, 1);

    // Only the day list reacts to picks; the time list guards only against typed text.
    time_->onTextChange = [this] { RejectTypedTime(); };
    day_->onPick = [this] { SelectProgramDay(); };
    day_->onTextChange = [this] { GuardProgramDayText(); };
    connect(calendar_, &DateCalendar::datePicked, this, &TimeOfDayFields::PickProgramDate);

    // The fields start hidden and disabled until a kind or letter pick brings them up.
    timeLabel_->hide();
    dayLabel_->hide();
    time_->hide();
    day_->hide();
    time_->setEnabled(false);
    day_->setEnabled(false);
    calendar_->hide();
}

TimeOfDayFields::~TimeOfDayFields() = default;

void TimeOfDayFields::prepare()
{
    // The calendar is closed before the lists are refilled so that any pending date pick gives the
    // buttons back.
    closeCalendar();
    time_->fill(timesOfDay());
    day_->fill(dayNames(lang_));
    time_->setText(QString());
    takeDown();
}

void TimeOfDayFields::bringUp()
{
    timeLabel_->setText(say(lang_, "Tijd", "Temps"));
    dayLabel_->setText(say(lang_, "Weekdag", "Jour"));
    timeLabel_->show();
    dayLabel_->show();
    time_->setEnabled(true);
    day_->setEnabled(true);
    time_->show();
    day_->show();
    // Clearing both texts passes the two text guards unchanged, since each acts only on non-empty
    // text.
    time_->setText(QString());
    day_->setText(QString());
    closeCalendar();
}

void TimeOfDayFields::takeDown()
{
    timeLabel_->hide();
    dayLabel_->hide();
    time_->setEnabled(false);
    day_->setEnabled(false);
    time_->hide();
    day_->hide();
    closeCalendar();
}

// The calendar belongs to a pending "Op datum": it goes whenever the day
// list is emptied or hidden, and gives the buttons back.
void TimeOfDayFields::closeCalendar()
{
    // The early return means the buttons are only re-enabled when a calendar was actually open.
    if (calendar_->isHidden()) return;
    calendar_->hide();
    if (setButtonsEnabled) setButtonsEnabled(true);
}

void TimeOfDayFields::kindPicked() { bringUp(); }

void TimeOfDayFields::pickersHidden()
{
    timeLabel_->hide();
    dayLabel_->hide();
    time_->hide();
    day_->hide();
    closeCalendar();
}

void TimeOfDayFields::letterPicked(ActionPicker::LetterOutcome outcome)
{
    using O = ActionPicker::LetterOutcome;
    switch (outcome) {
    case O::Kind: break;  // the type pick brought them up
    case O::Mood:
    case O::Marendo: bringUp(); break;
    case O::NoKindHere:
    case O::KindOpen: takeDown(); break;
    }
}

void TimeOfDayFields::hideCaptions()
{
    timeLabel_->hide();
    dayLabel_->hide();
}

void TimeOfDayFields::collect(ProgramPicks& picks) const
{
    picks.timeText = time_->text();
    picks.dayText = day_->text();
}

QWidget* TimeOfDayFields::belowFrame() const { return calendar_; }

void TimeOfDayFields::SelectProgramDay()
{
    const int position = day_->position();
    // A weekday at 0..6 or "Elke dag" at 8 needs no date, so any open calendar goes.
    if (position == EveryDayPosition || (position >= 0 && position < OnDatePosition)) {
        closeCalendar();
        return;
    }
    // Position 7 and an unset position fall through to here; only the "Op datum" text of the
    // current language opens the calendar.
    if (day_->text() == say(lang_, "Op datum", "A la date du")) {
        calendar_->showOnToday();
        if (setButtonsEnabled) setButtonsEnabled(false);
    }
}

void TimeOfDayFields::PickProgramDate(int day, int month, int year)
{
    // A click on 5 March 2013 sets "05-03-13", a text that parseDateText accepts. closeCalendar
    // then re-enables the buttons.
    day_->setText(dateText(day, month, year));
    closeCalendar();
}

void TimeOfDayFields::RejectTypedTime()
{
    // An empty text is left as it is.
    if (!time_->text().isEmpty()) time_->setText(QString());
}

void TimeOfDayFields::GuardProgramDayText()
{
    // Only a picked day or a real date "dd-mm-yy" stays; typed text goes at
    // the first keystroke.
    const QString text = day_->text();
    // For example, "05-03-1" is seven characters and is cleared, while "29-02-24" stays.
    if (!text.isEmpty() && !parseDateText(text)) day_->setText(QString());
}
