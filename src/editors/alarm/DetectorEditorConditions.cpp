/*
 * Handles the chosen detector's light and time condition, end delay and service state, writing
 * each change into AlarmImage as soon as it is made. Condition handlers go through a
 * LightTimeCondition::Condition over that detector's condition cells; the delay and service
 * handlers set single cells. Every public handler first asks handlersAsleep, so showing a detector
 * or having none chosen writes nothing. After a "Geen" box changes, applyConditionEnabling works
 * out again which frames, lists and options can be used. Several handlers tick or untick other
 * boxes and so run those boxes' handlers nested; the order of those steps matters.
 */
#include "editors/alarm/DetectorEditor.h"

#include "editors/pickers/ActionPicker.h"
#include "link/image/ModuleStore.h"
#include "texts/Texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

// The conditions, the delay and the service state of the chosen detector:
// every handler writes its cells at once.

namespace {

using LightTimeCondition::Condition;

// The cell is built from the list's text exactly as shown, so the image gets what the list
// displays.
Cell picked(const QComboBox* list) { return Cell(list->currentText().toStdString()); }

}  // namespace

// True while a detector is being loaded into the controls or none is chosen. The early returns
// keep loading from writing back the values it shows, and keep -1 from reaching the cell
// functions.
bool DetectorEditor::handlersAsleep() const { return loadingDetector_ || selectedDetector() < 0; }

void DetectorEditor::applyConditionEnabling()
{
    // The four boxes, in this order (no condition, no light, no period, no second period), decide
    // one enabling flag per group of controls below.
    const LightTimeCondition::Enabling e = LightTimeCondition::EnablingFor({Check1->isChecked(), Check2->isChecked(),
                                                                            Check3->isChecked(), Check7->isChecked()});
    // The two frames and their own "Geen" boxes share one flag, so with "Geen conditie" ticked
    // they are switched off together.
    for (QWidget* w : std::initializer_list<QWidget*>{Frame5, Frame6, Check2, Check3, Check7})
        w->setEnabled(e.lightAndTimeFrames);
    for (QWidget* w : std::initializer_list<QWidget*>{Combo2, Label3}) w->setEnabled(e.lightList);
    for (QWidget* w : std::initializer_list<QWidget*>{Combo3, Combo4, Label4, Label5, Label8})
        w->setEnabled(e.firstPeriod);
    for (QWidget* w : std::initializer_list<QWidget*>{Combo5, Combo6, Label6, Label7, Label9})
        w->setEnabled(e.secondPeriod);
    for (QWidget* w : std::initializer_list<QWidget*>{Option1, Option2}) w->setEnabled(e.combination);
}

void DetectorEditor::emptyConditionLists()
{
    // showText chooses no entry and runs no handler, so emptying the lists stores nothing.
    for (QComboBox* list : {Combo2, Combo3, Combo4, Combo5, Combo6}) showText(list, QString());
}

void DetectorEditor::selectCombination(int andOr)
{
    // Selecting runs the option's handler, which stores the choice; it is
    // written here as well, for an option that was already selected.
    Condition(store_.AlarmImage, DetectorSettings::conditionCells(selectedDetector())).setCombination(andOr);
    (andOr == LightTimeCondition::And ? Option1 : Option2)->setChecked(true);
}

void DetectorEditor::ToggleDetectorNoCondition()
{
    if (handlersAsleep()) return;
    // The no-condition values go into the image first; the steps below only bring the controls in
    // line with them.
    Condition(store_.AlarmImage, DetectorSettings::conditionCells(selectedDetector())).writeNoCondition();
    emptyConditionLists();
    // Unticking these runs their handlers nested, but unticked they only empty lists and change
    // enabling, so the values just written stay.
    Check2->setChecked(false);
    Check3->setChecked(false);
    Check7->setChecked(false);
    // Neither AND nor OR is shown as selected.
    clearOptions({Option1, Option2});
    applyConditionEnabling();
}

void DetectorEditor::ToggleNoLightCondition()
{
    if (handlersAsleep()) return;
    if (Check2->isChecked()) {
        // Ticked: the combination is set to AND (written even if Option1 was already selected),
        // then the light value is cleared.
        selectCombination(LightTimeCondition::And);
        Condition(store_.AlarmImage, DetectorSettings::conditionCells(selectedDetector())).clearLight();
    }
    // Unticked: nothing is written; the threshold stays 60 until a level is picked.
    applyConditionEnabling();
}

void DetectorEditor::ToggleNoPeriod()
{
    if (handlersAsleep()) return;
    if (Check3->isChecked()) {
        // No first period means no second one: if Check7 was unticked, ticking it runs
        // ToggleNoSecondPeriod nested, which clears period 2. clearPeriods then clears both
        // anyway.
        Check7->setChecked(true);
        selectCombination(LightTimeCondition::And);
        Condition(store_.AlarmImage, DetectorSettings::conditionCells(selectedDetector())).clearPeriods();
    } else {
        // Nothing is written: both periods stay absent until hours are picked.
        showText(Combo3, QString());
        showText(Combo4, QString());
        // Period 2's lists are emptied only when its own "Geen" box is unticked as well.
        if (!Check7->isChecked()) {
            showText(Combo5, QString());
            showText(Combo6, QString());
        }
    }
    applyConditionEnabling();
}

void DetectorEditor::ToggleNoSecondPeriod()
{
    if (handlersAsleep()) return;
    // Unticking Check7 while Check3 is ticked is undone. The re-tick runs this handler nested and
    // takes the Check7 branch, which clears period 2 and updates enabling, so this outer call just
    // returns.
    if (Check3->isChecked() && !Check7->isChecked()) {
        // No second period without a first one.
        Check7->setChecked(true);
        return;
    }
    if (Check7->isChecked()) {
        // Only the second period is cleared; period 1 stays as it is.
        Condition(store_.AlarmImage, DetectorSettings::conditionCells(selectedDetector())).clearPeriod(1);
    } else {
        showText(Combo5, QString());
        showText(Combo6, QString());
    }
    applyConditionEnabling();
}

void DetectorEditor::ToggleImmediateAction()
{
    if (handlersAsleep()) return;
    const bool immediate = Check5->isChecked();
    // While "Onmiddellijke actie" is ticked, the delay list and its labels cannot be used.
    for (QWidget* w : std::initializer_list<QWidget*>{Label11, Label12, Combo7}) w->setEnabled(!immediate);
    // Unticked: the delay stays 0 until minutes are picked.
    if (immediate)
        store_.AlarmImage.set(DetectorSettings::endDelayCell(selectedDetector()), DetectorSettings::ImmediateAction);
}

void DetectorEditor::setServiceCaption()
{
    // The caption follows the box state; it is set before the service cell is written.
    Check6->setText(Check6->isChecked() ? say(lang(), "Detector ACTIEF!", "en service")
                                        : say(lang(), "BUITEN DIENST!", "hors service"));
}

void DetectorEditor::ToggleDetectorInService()
{
    if (handlersAsleep()) return;
    setServiceCaption();
    // Only 1 (in service) or 0 (out of service) is ever written here.
    store_.AlarmImage.set(DetectorSettings::inServiceCell(selectedDetector()),
                          Check6->isChecked() ? DetectorSettings::InService : DetectorSettings::OutOfService);
}

void DetectorEditor::StoreLightThreshold()
{
    if (handlersAsleep()) return;
    Condition(store_.AlarmImage, DetectorSettings::conditionCells(selectedDetector())).setLight(picked(Combo2));
}

void DetectorEditor::StorePeriodStart(int period)
{
    if (handlersAsleep()) return;
    QComboBox* from = period == 0 ? Combo3 : Combo5;
    QComboBox* to = period == 0 ? Combo4 : Combo6;
    // FromFieldHour gives no hour for text that holds none; then nothing is written and the lists
    // stay as they are.
    const auto hour = LightTimeCondition::FromFieldHour(from->currentText());
    if (!hour) return;
    Condition c(store_.AlarmImage, DetectorSettings::conditionCells(selectedDetector()));
    // The hour just picked and the To list's hour, which may be absent, together choose one of
    // three outcomes.
    switch (LightTimeCondition::FromHourPicked(*hour, LightTimeCondition::ToFieldHour(to->currentText()))) {
    case LightTimeCondition::FromPick::ClearPeriod:
        // The period is taken away and its "Geen" box ticked (for period 1
        // that takes period 2 with it).
        showText(from, QString());
        showText(to, QString());
        c.clearPeriod(period);
        selectCombination(LightTimeCondition::And);
        (period == 0 ? Check3 : Check7)->setChecked(true);
        break;
    case LightTimeCondition::FromPick::StoreFromAndDayEnd:
        c.setFrom(period, picked(from));
        // The end of the period is stored as DayEnd, not as an hour from the To list.
        c.setTo(period, LightTimeCondition::DayEnd);
        showText(to, QString());  // a To text that held no hour goes too
        break;
    case LightTimeCondition::FromPick::StoreFrom: c.setFrom(period, picked(from)); break;
    }
}

void DetectorEditor::StorePeriodEnd(int period)
{
    if (handlersAsleep()) return;
    QComboBox* from = period == 0 ? Combo3 : Combo5;
    QComboBox* to = period == 0 ? Combo4 : Combo6;
    const auto hour = LightTimeCondition::ToFieldHour(to->currentText());
    if (!hour) return;
    Condition c(store_.AlarmImage, DetectorSettings::conditionCells(selectedDetector()));
    // Drop keeps the picked To hour out of the image and empties the list. StoreDayEnd empties it
    // too but stores DayEnd. StoreTo stores the hour as shown.
    switch (LightTimeCondition::ToHourPicked(LightTimeCondition::FromFieldHour(from->currentText()), *hour)) {
    case LightTimeCondition::ToPick::Drop: showText(to, QString()); break;
    case LightTimeCondition::ToPick::StoreDayEnd:
        showText(to, QString());
        c.setTo(period, LightTimeCondition::DayEnd);
        break;
    case LightTimeCondition::ToPick::StoreTo: c.setTo(period, picked(to)); break;
    }
}

void DetectorEditor::StoreEndDelay()
{
    if (handlersAsleep()) return;
    // The picked minutes are written as the list shows them, e.g. "15" becomes 15.
    store_.AlarmImage.set(DetectorSettings::endDelayCell(selectedDetector()), picked(Combo7));
}

void DetectorEditor::StoreConditionCombination(int andOr)
{
    if (handlersAsleep()) return;
    Condition(store_.AlarmImage, DetectorSettings::conditionCells(selectedDetector())).setCombination(andOr);
}

// Puts a list's text back to the value stored in its cell, e.g. after typed text. A stored light
// of 60 shows "60". Lists not named here are left alone.
void DetectorEditor::RestoreConditionField(QComboBox* list)
{
    if (handlersAsleep()) return;
    const int d = selectedDetector();
    const LightTimeCondition::ConditionView c(store_.AlarmImage, DetectorSettings::conditionCells(d));
    const Cell* stored = nullptr;
    if (list == Combo2) stored = &c.light();
    else if (list == Combo3) stored = &c.from(0);
    else if (list == Combo4) stored = &c.to(0);
    else if (list == Combo5) stored = &c.from(1);
    else if (list == Combo6) stored = &c.to(1);
    else if (list == Combo7) stored = &store_.AlarmImage.at(DetectorSettings::endDelayCell(d));
    if (stored) showText(list, QString::number(stored->toInt()));
}
