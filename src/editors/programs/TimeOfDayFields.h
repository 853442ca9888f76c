#pragma once

#include "editors/pickers/PickList.h"
#include "editors/programs/ProgramFields.h"

#include <memory>

class DateCalendar;
class QLabel;

// The time and the day of a time program: Combo22 (the 288 times of a day,
// under Label50) and Combo23 (the weekdays, "Op datum" and "Elke dag", under
// Label51), and the calendar Calendar1 that "Op datum" brings up. While the
// calendar waits for a date, the frame's buttons are disabled; a clicked
// date becomes the day list's text ("05-03-13"). Only list picks and real
// dates stay in the lists: typed text is cleared.
class TimeOfDayFields : public ProgramFields {
    Q_OBJECT
public:
    TimeOfDayFields(int languageCode, QWidget* parent = nullptr);
    ~TimeOfDayFields() override;

    void prepare() override;
    void kindPicked() override;
    void pickersHidden() override;
    void letterPicked(ActionPicker::LetterOutcome outcome) override;
    void hideCaptions() override;
    void collect(programs::ProgramPicks& picks) const override;
    QWidget* belowFrame() const override;

    // --- handlers ---
    void SelectProgramDay();                             // pick in the day list
    void PickProgramDate(int day, int month, int year);  // a date clicked in the calendar
    void RejectTypedTime();                              // text change of the time list
    void GuardProgramDayText();                          // text change of the day list

    PickList& timeList() { return *time_; }
    PickList& dayList() { return *day_; }
    DateCalendar* calendar() const { return calendar_; }

private:
    void bringUp();
    void takeDown();
    void closeCalendar();

    int lang_;
    QLabel* timeLabel_ = nullptr;           // Label50
    QLabel* dayLabel_ = nullptr;            // Label51
    std::unique_ptr<PickList> time_, day_;  // Combo22, Combo23
    DateCalendar* calendar_ = nullptr;      // Calendar1
};
