/*
 * Handles picks in the target letter list and the type list. A letter pick looks up the kind as
 * options_.lookup says; a found kind is written into the type list, selected (which runs the type
 * pick) and locked. Otherwise the pickers are hidden and mood, Marendo or an open type list
 * follow. A type pick shows and fills the pickers of the picked kind. The optional callbacks
 * refuseLetterPick, afterLetterPick, afterTypePick and afterPickersHidden let the window veto a
 * letter pick or follow each step; resetTypePrompt, clearLetterPicks and rejectTypedText answer
 * typed text.
 */
#include "editors/pickers/ActionPicker.h"

#include "texts/Texts.h"
#include "editors/pickers/PickerLists.h"
#include "actions/TargetKindLookup.h"
#include "link/image/ModuleStore.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

// The target letter and kind handlers.

void ActionPicker::pickTargetLetter()
{
    // The window can veto the pick before anything changes.
    if (refuseLetterPick && refuseLetterPick()) return;
    // With letterPickOpensTypeListOnly, a module letter only enables the type list and leaves the
    // previous kind and its pickers untouched; only an offered "S" or "Z" goes on to the steps
    // below.
    if (options_.letterPickOpensTypeListOnly) {
        const QString t = letter_->text();
        const bool moodOrCode = (t == QLatin1String("S") && options_.offerMood)
                                || (t == QLatin1String("Z") && options_.offerMarendo);
        if (!moodOrCode) {
            type_->setEnabled(true);
            return;
        }
    }
    // The all-outputs box belongs to a kind and stays hidden until a kind is picked again.
    if (allOutputs_) allOutputs_->hide();
    const int l = lang();
    // The second function keeps its action text across a letter pick.
    if (!options_.secondFunction) action_->setText(QString());
    // Through PickList::setText this runs the type list's text-change handler whenever the text
    // really changes.
    type_->setText(typePrompt());
    type_->setEnabled(true);

    const QString letterText = letter_->text();
    const std::string letter = letterText.toStdString();
    TargetKindLookup::Found found;
    // None does no lookup at all, so the kind is left to the user.
    switch (options_.lookup) {
    case KindLookup::None: break;
    case KindLookup::InstallationList:
        found = TargetKindLookup::inInstallationList(store_.ModuleImage, letter, options_.kinds);
        break;
    case KindLookup::InstallationListOrOwnAddress:
        // In a master the installation list decides; in any other module only the module's own
        // address letter gets the kind ownAddressKind gives, and other letters find nothing.
        if (store_.ModuleTypeCode == ModuleType::Master) {
            found = TargetKindLookup::inInstallationList(store_.ModuleImage, letter, options_.kinds);
        } else if (const auto own = TargetKindLookup::ownAddressKind(store_.ModuleTypeCode)) {
            // The emptiness check keeps an empty letter from matching.
            if (!letterText.isEmpty() && letterText == ownAddressText()) {
                found.what = TargetKindLookup::Found::What::Kind;
                found.kind = *own;
            }
        }
        break;
    case KindLookup::OwnAddressIsNoTarget:
        if (!letterText.isEmpty() && letterText == ownAddressText())
            found.what = TargetKindLookup::Found::What::Display;
        break;
    }

    // A found kind that the type list does not hold (position below 0) is treated as not found and
    // ends in noKindFound(true).
    const int position = found.what == TargetKindLookup::Found::What::Kind ? positionOf(found.kind) : -1;
    if (position >= 0) {
        // The entry's text runs the typed-text guard, which hides the value
        // pickers; selecting the entry then sets up the kind's pickers.
        type_->setText(PickerLists::kindText(found.kind, l, options_.lumoraAsModule));
        // select() runs the type list's pick handler, which sets up the kind's pickers.
        type_->select(position);
        // Disabled so the user cannot override the kind the lookup chose.
        type_->setEnabled(false);
        letterPicked(LetterOutcome::Kind);
        return;
    }
    // The "---" mark: the pickers are hidden and neither mood nor Marendo is offered, so the
    // outcome is NoKindHere.
    if (found.what == TargetKindLookup::Found::What::Display) {
        type_->setText(PickerLists::displayMark());
        type_->setEnabled(false);
        letterPicked(noKindFound(false));
        return;
    }
    // Nothing found: mood, Marendo or an open type list, depending on the letter.
    letterPicked(noKindFound(true));
}

void ActionPicker::letterPicked(LetterOutcome outcome)
{
    if (afterLetterPick) afterLetterPick(outcome);
}

// Hides every kind's pickers first, so each outcome starts from an empty view; the outcome tells
// the window what was set up.
ActionPicker::LetterOutcome ActionPicker::noKindFound(bool offerMoodAndCode)
{
    const int l = lang();
    typeLabel_->setEnabled(true);
    hideNumberAndAction();
    setOutputView(0);
    // The argument follows temperatureListsKeepState: with it set, the lists keep the enabled
    // state the last temperature mode gave them.
    hideTemperaturePickers(!options_.temperatureListsKeepState);
    audioFrame_->hide();
    simulationFrame_->hide();
    hideCodePickers();
    // Called for the display mark, where the type list keeps the text the caller wrote.
    if (!offerMoodAndCode) return LetterOutcome::NoKindHere;

    const QString letter = letter_->text();
    // Moods 1..50 become "01".."50" with twoDigitNumbers, or "1".."50" without; they go into the
    // action list with a bare caption, or into the number list with a colon after the caption.
    if (letter == QLatin1String("S") && options_.offerMood) {
        const QString word = PickerLists::moodWord(l);
        type_->setText(word);
        const QStringList moods = PickerLists::numbers(1, 50, options_.twoDigitNumbers);
        if (options_.moodsInActionList) {
            actionLabel_->setText(word);
            actionLabel_->show();
            action_->fill(moods);
            action_->show();
            action_->setEnabled(true);
        } else {
            numberLabel_->setText(word + QLatin1Char(':'));
            numberLabel_->show();
            number_->fill(moods);
            number_->show();
            number_->setEnabled(true);
        }
        type_->setEnabled(false);
        return LetterOutcome::Mood;
    }
    // With a Marendo group, the two code lists keep their entries and only their texts are emptied
    // at each "Z".
    if (letter == QLatin1String("Z") && options_.offerMarendo && marendoFrame_) {
        type_->setText(PickerLists::marendoWord());
        type_->setEnabled(false);
        marendoFrame_->show();
        marendoFrame_->raise();
        firstCode_->setText(QString());
        secondCode_->setText(QString());
        return LetterOutcome::Marendo;
    }
    // Without the group, the number list and the second code list both get the codes "01".."99".
    if (letter == QLatin1String("Z") && options_.offerMarendo) {
        type_->setText(PickerLists::marendoWord());
        numberLabel_->setText(QStringLiteral("Code:"));
        numberLabel_->show();
        number_->fill(PickerLists::numbers(1, 99, true));
        secondCode_->fill(PickerLists::numbers(1, 99, true));
        number_->show();
        number_->setEnabled(true);
        secondCode_->show();
        secondCode_->setEnabled(true);
        type_->setEnabled(false);
        return LetterOutcome::Marendo;
    }
    // Any other letter leaves the type list enabled with its prompt for the user to pick a kind.
    return LetterOutcome::KindOpen;
}

// Temperature lists are reset when hidden, except in the second function or with
// temperatureListsKeepState.
void ActionPicker::hideStandardSet()
{
    audioFrame_->hide();
    simulationFrame_->hide();
    hideCodePickers();
    hideTemperaturePickers(!options_.secondFunction && !options_.temperatureListsKeepState);
}

// Alarm targets are captioned as detectors; plainCaptions drops the colons.
void ActionPicker::setOutputCaptions(bool detector)
{
    const int l = lang();
    if (options_.plainCaptions) {
        numberLabel_->setText(detector ? say(l, "Detector", "Détecteur") : say(l, "Uitgang", "Sortie"));
        actionLabel_->setText(say(l, "Functie", "Fonction"));
    } else {
        numberLabel_->setText(detector ? say(l, "Detector:", "Détecteur:") : say(l, "Uitgang:", "Sortie:"));
        actionLabel_->setText(say(l, "Actie:", "Action:"));
    }
}

// With outputBoxes the tick boxes replace the number and action lists entirely.
void ActionPicker::pickTargetType()
{
    const int l = lang();
    if (allOutputs_) allOutputs_->hide();
    if (marendoFrame_) marendoFrame_->hide();
    if (options_.outputBoxes) {
        pickOutputBoxes();
        return;
    }
    numberLabel_->show();
    actionLabel_->show();
    number_->setEnabled(true);
    number_->show();
    action_->setEnabled(true);
    action_->show();

    const int position = type_->position();
    // A position outside the kinds (such as -1 after typed text) returns here: the lists just
    // shown stay unfilled and afterTypePick is not called.
    if (position < 0 || position >= static_cast<int>(options_.kinds.size())) return;
    const bool two = options_.twoDigitNumbers;
    switch (options_.kinds[static_cast<std::size_t>(position)]) {
    case TargetKind::Relay:
    case TargetKind::DcRelay:
        hideStandardSet();
        setOutputCaptions(false);
        number_->fill(PickerLists::numbers(1, 12, two));
        action_->fill(PickerLists::switchActions(l, false));
        break;
    // Dimmer outputs 1..4 are never padded; their actions add the levels "10%".."90%".
    case TargetKind::Dimmer:
        hideStandardSet();
        setOutputCaptions(false);
        number_->fill(PickerLists::numbers(1, 4));
        action_->fill(PickerLists::switchActions(l, true));
        break;
    case TargetKind::Temperature: {
        audioFrame_->hide();
        simulationFrame_->hide();
        hideCodePickers();
        clearOptions({temperatureOptions_[0], temperatureOptions_[1], temperatureOptions_[2], temperatureOptions_[3]});
        hideNumberAndAction();
        // Lists 0 and 3 hold temperatures 0..40, lists 1 and 2 rooms 1..8, in the order the names
        // struct gives.
        temperatureLists_[0]->fill(PickerLists::numbers(0, 40));
        temperatureLists_[1]->fill(PickerLists::numbers(1, 8));
        temperatureLists_[2]->fill(PickerLists::numbers(1, 8));
        temperatureLists_[3]->fill(PickerLists::numbers(0, 40));
        const QStringList captions = PickerLists::temperatureCaptions(l);
        for (int i = 0; i < 4; ++i) temperatureOptions_[static_cast<std::size_t>(i)]->setText(captions[i]);
        for (QRadioButton* o : temperatureOptions_) o->show();
        for (auto& list : temperatureLists_) list->show();
        // Otherwise the lists stay as they are until pickTemperatureMode enables those of the
        // chosen mode.
        if (!options_.temperatureModeEnablesLists)
            for (auto& list : temperatureLists_) list->setEnabled(true);
        break;
    }
    case TargetKind::Alarm:
        hideStandardSet();
        setOutputCaptions(true);
        number_->fill(PickerLists::numbers(1, 12, two));
        action_->fill(PickerLists::alarmActions(l));
        break;
    case TargetKind::Audio:
        audioFrame_->show();
        audioFrame_->raise();
        simulationFrame_->hide();
        hideCodePickers();
        clearOptions({mainZone_, secondZone_});
        zone_->setText(QString());
        function_->setText(QString());
        value_->setText(QString());
        value_->hide();
        // Zone and function stay disabled until a zone option is picked (fillAudioZoneFunctions).
        zone_->setEnabled(false);
        function_->setEnabled(false);
        break;
    case TargetKind::Simulation:
        simulationFrame_->show();
        simulationFrame_->raise();
        audioFrame_->hide();
        clearOptions({simulationOn_, simulationOff_});
        break;
    case TargetKind::Lumora:
        hideStandardSet();
        setOutputCaptions(false);
        number_->fill(PickerLists::numbers(1, 8));
        // Outside the second function the Lumora action list is filled only by an output pick
        // (fillOutputActions).
        if (options_.secondFunction) action_->fill(PickerLists::switchActions(l, false));
        break;
    }
    // Only the five output kinds get the box; alarm targets word it as detectors.
    if (allOutputs_) {
        const TargetKind kind = options_.kinds[static_cast<std::size_t>(position)];
        if (kind == TargetKind::Relay || kind == TargetKind::DcRelay || kind == TargetKind::Dimmer
            || kind == TargetKind::Lumora || kind == TargetKind::Alarm) {
            allOutputs_->setText(kind == TargetKind::Alarm ? say(l, "Alle detectoren", "Tout les détecteurs")
                                                           : say(l, "Alle uitgangen", "Tout les sorties"));
            allOutputs_->show();
            allOutputs_->setChecked(false);  // runs the box's handler when it was ticked
        }
    }
    if (afterTypePick) afterTypePick();
}

// Any kind other than dimmer or Lumora, and a position outside the kinds, gets 12 boxes.
void ActionPicker::pickOutputBoxes()
{
    hideNumberAndAction();
    hideStandardSet();
    const int position = type_->position();
    int outputs = 12;
    if (position >= 0 && position < static_cast<int>(options_.kinds.size())) {
        const TargetKind kind = options_.kinds[static_cast<std::size_t>(position)];
        if (kind == TargetKind::Dimmer) outputs = 4;
        else if (kind == TargetKind::Lumora) outputs = 8;
    }
    setOutputView(outputs);
    if (afterTypePick) afterTypePick();
}

void ActionPicker::resetTypePrompt()
{
    const QString text = type_->text();
    // With emptyTypePrompt only the mood word in languages 1 and 2 and the Marendo word count as
    // the list's own texts; otherwise the fixed texts of isTypeListOwnText do.
    const bool own = options_.emptyTypePrompt ? text == PickerLists::moodWord(1) || text == PickerLists::moodWord(2)
                                                    || text == PickerLists::marendoWord()
                                              : PickerLists::isTypeListOwnText(text, options_.offerMood);
    // An own text is left alone so the pickers it set up stay.
    if (own) return;
    type_->setText(typePrompt());
    hideNumberAndAction();
    setOutputView(0);
    hideTemperaturePickers(false);
    audioFrame_->hide();
    simulationFrame_->hide();
    if (allOutputs_) allOutputs_->hide();
    if (marendoFrame_) marendoFrame_->hide();
    if (afterPickersHidden) afterPickersHidden();
}

// Typed text in the letter list: either the kind is emptied and locked, or only the action text is
// emptied.
void ActionPicker::clearLetterPicks()
{
    letter_->setText(QString());
    if (options_.letterTypingClearsType) {
        type_->setText(QString());
        type_->setEnabled(false);
        return;
    }
    action_->setText(QString());
}

// If this runs as the list's own text-change handler, the second pass finds the text empty, so
// setText returns at once and does not loop.
void ActionPicker::rejectTypedText(PickList& list) { list.setText(QString()); }
