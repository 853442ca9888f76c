/*
 * Provides the function pickers inside the push-button editor: a push-button list (Combo3), the
 * Apply button (Command13), two ActionPickers for the first and second function, and the Check1
 * box in the second picker's frame. prepare disables and empties everything. Picking a button
 * enables the letter lists. Any change reported by a picker enables Apply. Apply encodes the picks
 * into the store and then calls the hooks back into the editor. Each hook is checked before it is
 * called, so a missing one is skipped.
 */
#include "editors/pushbuttons/PushButtonPickers.h"

#include "texts/Texts.h"
#include "editors/pickers/PickerLists.h"
#include "link/image/ModuleStore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

// Check1 is parented to the second picker and placed in its frame, so it sits with the second
// function it switches off.
PushButtonPickers::PushButtonPickers(ModuleStore& store, PushButtonPickerHooks hooks, QWidget* parent)
    : QWidget(parent), store_(store), hooks_(std::move(hooks))
{
    setObjectName(QStringLiteral("ButtonFunctionPickers"));
    label10_ = new QLabel(this);
    label10_->setObjectName(QStringLiteral("Label10"));
    buttons_ = std::make_unique<PickList>(this, QStringLiteral("Combo3"));
    apply_ = new QPushButton(this);
    apply_->setObjectName(QStringLiteral("Command13"));

    first_ = new ActionPicker(store_, ActionPickerOptions::form8First(), this);
    second_ = new ActionPicker(store_, ActionPickerOptions::form8Second(), this);
    check1_ = new QCheckBox(second_);
    check1_->setObjectName(QStringLiteral("Check1"));
    second_->addFrameWidget(check1_);

    // Both pickers report changes through the same enableApply. The address hook is only passed on
    // when the editor supplied one.
    for (ActionPicker* p : {first_, second_}) {
        p->enableApply = [this] { enableApply(); };
        if (hooks_.ownAddress) p->ownAddress = hooks_.ownAddress;
    }

    auto* layout = new QGridLayout(this);
    layout->addWidget(label10_, 0, 0);
    layout->addWidget(buttons_->box(), 0, 1);
    layout->addWidget(apply_, 1, 0, 1, 2);
    layout->addWidget(first_, 2, 0, 1, 2);
    layout->addWidget(second_, 3, 0, 1, 2);

    buttons_->onPick = [this] { SelectPushButton(); };
    // Typed text is wiped, so the button number can only come from a pick in the list or from
    // chooseButtonByProgram.
    buttons_->onTextChange = [this] { rejectTypedButton(); };
    connect(apply_, &QPushButton::clicked, this, [this] { ApplyButtonFunction(); });
    // The box's handler runs whenever its state changes, by the user or by
    // the program.
    connect(check1_, &QCheckBox::toggled, this, [this](bool) { SecondFunctionSwitch(); });

    // Apply starts disabled and is only enabled after a change by a picker or by Check1.
    apply_->setEnabled(false);
}

PushButtonPickers::~PushButtonPickers() = default;

int PushButtonPickers::lang() const { return store_.settings.LanguageCode; }

void PushButtonPickers::enableApply() { apply_->setEnabled(true); }

// Resets everything to the state of a fresh opening. Both pickers are disabled and blank, the
// lists are refilled, and Apply is disabled until a button is picked and something changes.
void PushButtonPickers::prepare()
{
    const int l = lang();
    first_->setLoadCaptions();
    second_->setLoadCaptions();

    first_->setEnabled(false);
    second_->setEnabled(false);
    first_->letterList().setText(QString());
    first_->typeList().setText(QString());
    second_->letterList().setText(QString());
    second_->typeList().setText(QString());
    for (ActionPicker* p : {first_, second_}) {
        p->letterLabel()->setEnabled(false);
        p->typeLabel()->setEnabled(false);
    }
    for (ActionPicker* p : {first_, second_}) {
        p->letterList().setEnabled(false);
        p->typeList().setEnabled(false);
    }
    first_->hideNumberAndAction();
    second_->hideNumberAndAction();
    check1_->setEnabled(false);
    first_->hideTemperaturePickers(true);
    second_->hideTemperaturePickers(true);
    first_->secondCodeList().hide();
    second_->secondCodeList().hide();

    label10_->setText(say(l, "Drukknop Nr:", "Nr. bouton:"));
    check1_->setText(say(l, "Geen", "Pas"));
    first_->setTitle(say(l, "1ste functie:", "1ère fonction:"));
    second_->setTitle(say(l, "2de functie:", "2ème fonction:"));
    apply_->setText(say(l, "<--Invoegen", "<--Insérer"));

    buttons_->fill(PickerLists::numbers(1, 20));
    first_->fillLetterAndTypeLists();
    second_->fillLetterAndTypeLists();
    apply_->setEnabled(false);
}

// Runs on a pick in the button list. Both letter lists are enabled, while the type lists, numbers
// and actions stay disabled or hidden.
void PushButtonPickers::SelectPushButton()
{
    if (hooks_.clearDescription) hooks_.clearDescription();
    apply_->setEnabled(false);
    first_->setEnabled(true);
    second_->setEnabled(true);
    first_->letterList().setText(QString());
    first_->typeList().setText(QString());
    second_->letterList().setText(QString());
    second_->typeList().setText(QString());
    first_->letterLabel()->setEnabled(true);
    second_->letterLabel()->setEnabled(true);
    first_->typeLabel()->setEnabled(false);
    second_->typeLabel()->setEnabled(false);
    first_->letterList().setEnabled(true);
    second_->letterList().setEnabled(true);
    first_->typeList().setEnabled(false);
    second_->typeList().setEnabled(false);
    for (ActionPicker* p : {first_, second_}) {
        p->numberLabel()->hide();
        p->actionLabel()->hide();
    }
    for (ActionPicker* p : {first_, second_}) {
        p->numberList().hide();
        p->actionList().hide();
    }
    // toggled fires only on a change of state, so SecondFunctionSwitch runs only if the box was
    // ticked before.
    check1_->setChecked(false);  // unticking runs SecondFunctionSwitch
    check1_->setEnabled(true);
    first_->hideTemperaturePickers(true);
    second_->hideTemperaturePickers(true);
}

void PushButtonPickers::rejectTypedButton() { buttons_->setText(QString()); }

// number is 1-based, and the list position is number - 1. For example, button 3 selects position
// 2.
void PushButtonPickers::chooseButtonByProgram(int number)
{
    buttons_->setText(QString::number(number));
    buttons_->select(number - 1);
}

// Any toggle enables Apply. Ticking marks "no second function" by emptying and disabling the
// second picker; unticking re-enables only its letter list.
void PushButtonPickers::SecondFunctionSwitch()
{
    enableApply();
    ActionPicker& p = *second_;
    if (!check1_->isChecked()) {
        p.letterLabel()->setEnabled(true);
        p.letterList().setEnabled(true);
        return;
    }
    p.numberLabel()->hide();
    p.actionLabel()->hide();
    p.numberList().hide();
    p.actionList().hide();
    p.letterLabel()->setEnabled(false);
    p.typeLabel()->setEnabled(false);
    p.letterList().setEnabled(false);
    p.typeList().setEnabled(false);
    p.letterList().setText(QString());
    p.typeList().setText(QString());
    p.hideTemperaturePickers(true);
}

// Without a chosen button nothing happens. ModuleImageChanged is also set directly, so it holds
// even without the hook. The table is redrawn last so that it reads the slots the encoder has just
// written.
void PushButtonPickers::ApplyButtonFunction()
{
    if (buttons_->text().isEmpty()) return;
    const int position = buttons_->position();

    if (hooks_.clearDescription) hooks_.clearDescription();
    if (hooks_.markImageChanged) hooks_.markImageChanged();
    store_.changed.ModuleImageChanged = 1;
    apply_->setEnabled(false);
    if (hooks_.resetClearBoxes) hooks_.resetClearBoxes();

    lastApply_ = ButtonFunctionEncoder::ApplyButtonFunction(store_, position, first_->picks(), second_->picks(),
                                                            check1_->isChecked());

    if (hooks_.showFunctionTable) hooks_.showFunctionTable();
}
