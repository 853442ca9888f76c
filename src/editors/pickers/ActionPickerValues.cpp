/*
 * Handles picks in the output, audio and temperature pickers and in the all-outputs box. Every
 * value pick first calls enableApplyIfAny. For a Lumora target the action list follows the picked
 * output, and the temperature mode decides which of the four lists are enabled.
 */
#include "editors/pickers/ActionPicker.h"

#include "editors/pickers/PickerLists.h"
#include "link/image/ModuleStore.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

// The output, audio and temperature handlers.

void ActionPicker::resetOutputPick()
{
    number_->setText(QString());
    const int lumora = positionOf(TargetKind::Lumora);
    // Emptying the Lumora actions makes the next output pick refill them for that output.
    if (lumora >= 0 && type_->position() == lumora) action_->clearItems();
}

void ActionPicker::fillOutputActions()
{
    enableApplyIfAny();
    const int output = Cell(number_->text().toStdString()).toInt();
    const int lumora = positionOf(TargetKind::Lumora);
    if (lumora < 0 || type_->position() != lumora) return;
    // Outputs 1..4 get the level actions and 5..8 only OFF/ON/Toggle: a pick of "3" gives 12
    // actions, "6" gives 3.
    action_->fill(PickerLists::switchActions(lang(), output < 5));
}

void ActionPicker::fillAudioZoneFunctions(AudioZone zone)
{
    const int l = lang();
    // The zones are filled only while no zone is shown, so switching between main and second zone
    // keeps a zone already picked.
    if (zone_->text().isEmpty()) {
        zone_->fill(PickerLists::numbers(1, 16));
        zone_->setText(QString());
    }
    function_->fill(zone == AudioZone::Main ? PickerLists::mainZoneFunctions(l) : PickerLists::secondZoneFunctions(l));
    function_->setText(QString());
    value_->fill(PickerLists::numbers(1, 16));
    value_->setText(QString());
    value_->hide();
    zone_->setEnabled(true);
    function_->setEnabled(true);
}

void ActionPicker::pickAudioFunction()
{
    enableApplyIfAny();
    const int f = function_->position();
    const bool main = mainZone_->isChecked();
    const bool second = secondZone_->isChecked();
    // Functions up to these positions take no value, so the value list stays hidden.
    if (main && f <= PickerLists::LastPlainMainZoneFunction) {
        value_->hide();
        return;
    }
    if (second && f <= PickerLists::LastPlainSecondZoneFunction) {
        value_->hide();
        return;
    }
    value_->show();
    // The main zone's source function takes 1..4; every other function that takes a value takes
    // 1..16.
    value_->fill(main && f == PickerLists::MainZoneSourceFunction ? PickerLists::numbers(1, 4)
                                                                  : PickerLists::numbers(1, 16));
    value_->setText(QString());
}

void ActionPicker::pickTemperatureMode(int mode)
{
    enableApplyIfAny();
    if (!options_.temperatureModeEnablesLists) return;
    // Mode 0 enables lists 0 and 1, mode 1 list 2, mode 2 list 3, and mode 3 none: mode 1 gives
    // {false, false, true, false}.
    const std::array<bool, 4> enabled{mode == 0, mode == 0, mode == 1, mode == 2};
    for (int i = 0; i < 4; ++i)
        temperatureLists_[static_cast<std::size_t>(i)]->setEnabled(enabled[static_cast<std::size_t>(i)]);
}

void ActionPicker::allOutputsSwitch()
{
    if (!allOutputs_) return;
    const bool ticked = allOutputs_->isChecked();
    number_->setEnabled(!ticked);
    // Every output of a Lumora module at once: outputs 5 to 8 have no level.
    const int lumora = positionOf(TargetKind::Lumora);
    // Unticking refills nothing: the Lumora action list stays as it was until the next output
    // pick.
    if (ticked && lumora >= 0 && type_->position() == lumora) action_->fill(PickerLists::switchActions(lang(), false));
}
