/*
 * Direction and level fields of a light program entry: two radio options and a level pick list,
 * laid out two by two beside the action pickers. The entry editor drives them through the
 * ProgramFields hooks: prepare() on a fresh entry, kindPicked() and letterPicked() as picks are
 * made, pickersHidden() when the value pickers go, and collect() when the store reads them. Every
 * widget starts hidden and keeps its room, so the window does not resize as they come and go.
 */
#include "editors/programs/LightLevelFields.h"

#include "editors/programs/ProgramEncoding.h"
#include "editors/programs/ProgramTexts.h"
#include "texts/Texts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>

using namespace programs;

LightLevelFields::LightLevelFields(int languageCode, QWidget* parent) : ProgramFields(parent), lang_(languageCode)
{
    lightToDark_ = new QRadioButton(this);
    lightToDark_->setObjectName(QStringLiteral("Option5"));
    darkToLight_ = new QRadioButton(this);
    darkToLight_->setObjectName(QStringLiteral("Option6"));
    levelLabel_ = new QLabel(this);
    levelLabel_->setObjectName(QStringLiteral("Label21"));
    level_ = std::make_unique<PickList>(this, QStringLiteral("Combo30"));
    level_->box()->setMaxVisibleItems(12);
    const QString tip = say(lang_, "01 = Donker : 50 = Licht", "01 = Sombre : 50 = Clair");
    level_->box()->setToolTip(tip);
    levelLabel_->setToolTip(tip);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(lightToDark_, 0, 0);
    grid->addWidget(darkToLight_, 1, 0);
    grid->addWidget(levelLabel_, 0, 1);
    grid->addWidget(level_->box(), 1, 1);

    level_->onTextChange = [this] { ActionPicker::rejectTypedText(*level_); };
    // Captioned from the start, so that their room is right before they show.
    lightToDark_->setText(directionText(0, lang_));
    darkToLight_->setText(directionText(1, lang_));
    levelLabel_->setText(say(lang_, "Lichtsterkte", "Luminosité"));
    keepRoom({lightToDark_, darkToLight_, levelLabel_, level_->box()});

    lightToDark_->hide();
    darkToLight_->hide();
    levelLabel_->hide();
    level_->hide();
}

LightLevelFields::~LightLevelFields() = default;

void LightLevelFields::prepare()
{
    lightToDark_->setText(directionText(0, lang_));
    darkToLight_->setText(directionText(1, lang_));
    // Refilling the list and emptying its text drops any level of an earlier entry; the list stays
    // disabled until bringUp enables it.
    level_->fill(lightLevels());
    level_->setText(QString());
    level_->setEnabled(false);
    level_->hide();
    levelLabel_->hide();
    clearOptions({lightToDark_, darkToLight_});
    lightToDark_->hide();
    darkToLight_->hide();
}

void LightLevelFields::bringUp(bool emptyLevel)
{
    levelLabel_->setText(say(lang_, "Lichtsterkte", "Luminosité"));
    levelLabel_->show();
    level_->setEnabled(true);
    level_->show();
    // The options are cleared each time the fields come up, so a direction from an earlier pick
    // never carries over; collect() then reports no direction until one is chosen.
    clearOptions({lightToDark_, darkToLight_});
    lightToDark_->show();
    darkToLight_->show();
    if (emptyLevel) level_->setText(QString());
}

void LightLevelFields::takeDown()
{
    level_->setEnabled(false);
    level_->hide();
    levelLabel_->hide();
    lightToDark_->hide();
    darkToLight_->hide();
}

void LightLevelFields::kindPicked() { bringUp(true); }

void LightLevelFields::pickersHidden()
{
    levelLabel_->hide();
    level_->hide();
    lightToDark_->hide();
    darkToLight_->hide();
}

void LightLevelFields::letterPicked(ActionPicker::LetterOutcome outcome)
{
    using O = ActionPicker::LetterOutcome;
    switch (outcome) {
    case O::Kind: break;  // the type pick brought them up
    case O::Mood: bringUp(true); break;
    case O::Marendo: bringUp(false); break;  // the level keeps its text
    // With no usable kind, the fields go away together with the value pickers.
    case O::NoKindHere:
    case O::KindOpen: takeDown(); break;
    }
}

void LightLevelFields::hideCaptions() { levelLabel_->hide(); }

void LightLevelFields::collect(ProgramPicks& picks) const
{
    // With neither option checked, the direction is left as the caller set it; from a fresh
    // ProgramPicks that is empty, and EncodeLightProgram then makes no entry.
    if (lightToDark_->isChecked()) picks.direction = 0;
    else if (darkToLight_->isChecked()) picks.direction = 1;
    picks.levelText = level_->text();
}
