#include "editors/alarm/DetectorEditor.h"

#include "editors/alarm/DescriptionTimer.h"
#include "editors/alarm/DetectorDescription.h"
#include "editors/pickers/ActionPicker.h"
#include "link/image/ModuleStore.h"
#include "texts/Texts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

// The sentence of a clicked action, the kind chooser and the timer that
// empties the sentence.

using DetectorSettings::Action;

void DetectorEditor::restartTimer() { timer_->restart(DetectorDescription::ShownMs); }

void DetectorEditor::ShowActionDescription(Action action)
{
    // A click only describes: the action editor keeps the action it was
    // opened for.
    describedCode_ = (action == Action::Trigger ? Label1 : Label13)->text();
    const DetectorDescription::Outcome o = DetectorDescription::OfClickedCode(describedCode_, lang());
    if (o.update.effect == LabelUpdate::Effect::AskKind) {
        ChooseTargetModuleType();
        return;
    }
    Label16->setText(o.update.applyTo(Label16->text()));
    if (o.restartTimer) restartTimer();
}

void DetectorEditor::setChooserCaptions()
{
    const int l = lang();
    Frame10->setTitle(QStringLiteral("Type module?"));
    Option4->setText(say(l, "Relaismodule", "Module relais"));
    Option3->setText(say(l, "Dimmodule", "Module dim"));
    Option15->setText(say(l, "Temp. module", "Module temp"));
    Option16->setText(say(l, "Relaismodule DC", "Module relais DC"));
    Option18->setText(say(l, "Audio interface", "Interface audio"));
    Option7->setText(say(l, "Lumora module", "Module Lumora"));
    Command4->setText(say(l, "Verlaten", "Quitter"));
}

void DetectorEditor::reserveChooserRoom()
{
    // The trigger frame's empty last column is as wide as the chooser with
    // its captions, so the time frame's lists end before the chooser starts.
    setChooserCaptions();
    if (auto* grid = qobject_cast<QGridLayout*>(Frame3->layout()))
        grid->setColumnMinimumWidth(3, Frame10->sizeHint().width());
}

void DetectorEditor::ChooseTargetModuleType()
{
    setChooserCaptions();
    clearOptions({Option4, Option3, Option15, Option16, Option18, Option7});
    Label16->clear();
    Frame10->show();
    placeChooser();
    Frame10->raise();
}

void DetectorEditor::placeChooser()
{
    // Right-aligned over the two action frames, halfway down them.
    Frame10->adjustSize();
    const int top = Frame3->geometry().top();
    const int bottom = Frame4->geometry().bottom();
    const int x = Frame3->geometry().right() - Frame10->width();
    const int y = top + std::max(0, (bottom - top - Frame10->height()) / 2);
    Frame10->move(std::max(0, x), y);
}

void DetectorEditor::DescribeAsChosenType(DescribedKind kind)
{
    const DetectorDescription::Outcome o = DetectorDescription::AsChosenKind(kind, describedCode_, lang());
    Label16->setText(o.update.applyTo(Label16->text()));
    if (o.restartTimer) restartTimer();
    Frame10->hide();
}

void DetectorEditor::LeaveTypeChooser() { Frame10->hide(); }

void DetectorEditor::ClearDescription()
{
    timer_->stop();
    Label16->clear();
}
