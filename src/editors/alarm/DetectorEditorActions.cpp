#include "editors/alarm/DetectorEditor.h"

#include "editors/alarm/DetectorActionStore.h"
#include "editors/pickers/ActionPicker.h"
#include "link/image/ModuleStore.h"
#include "texts/Texts.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

// The action editor frame: the pickers of one of the chosen detector's two
// actions, "Geen actie", and the store.

using DetectorSettings::Action;

void DetectorEditor::EditDetectorAction(Action action)
{
    if (selectedDetector() < 0) return;
    const int l = lang();
    Frame14->show();
    Frame10->hide();
    editedAction_ = action;

    Pickers->hideTemperaturePickers(true);
    Pickers->audioFrame()->hide();
    if (Pickers->marendoFrame()) Pickers->marendoFrame()->hide();

    Frame14->setTitle(say(l, "Editeren:", "Editer:"));
    Command24->setText(say(l, "Bevestigen", "Confirmer"));
    Command3->setText(say(l, "Verlaten", "Quitter"));
    Check4->setText(say(l, "Geen actie", "Pas d'action"));
    Check4->setChecked(false);  // its handler gives the pickers back

    // A fresh choice: letter first, then the kind, then its pickers.
    Pickers->startChoice(QStringLiteral("Module             Type"));
}

void DetectorEditor::ToggleDetectorNoAction()
{
    // Ticked, no target can be picked; unticked, every picker is as it was.
    Pickers->setEnabled(!Check4->isChecked());
}

void DetectorEditor::StoreDetectorAction()
{
    // Without a chosen detector there is nothing to store into.
    const int d = selectedDetector();
    if (d < 0 || !editedAction_) return;
    const int first = DetectorSettings::actionCell(d, *editedAction_);
    QLabel* label = *editedAction_ == Action::Trigger ? Label1 : Label13;

    if (Check4->isChecked()) {
        ActionTriple::none().writeTo(store_.AlarmImage, first);
        label->setText(QStringLiteral("***"));
        Frame14->hide();
        return;
    }
    const auto action = DetectorActionStore::Encode(Pickers->picks(), Pickers->typeList().text(), lang());
    if (!action) return;  // incomplete picks: the frame stays open
    if (host_.enableSend) host_.enableSend();
    Frame14->hide();
    action->writeTo(store_.AlarmImage, first);
    label->setText(QString::fromStdString(MakeActionCodeText(*action)));
}

void DetectorEditor::LeaveDetectorActionEditor() { Frame14->hide(); }
