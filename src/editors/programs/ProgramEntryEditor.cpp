#include "editors/programs/ProgramEntryEditor.h"

#include "editors/pickers/ActionPicker.h"
#include "editors/programs/LightLevelFields.h"
#include "editors/programs/ProgramEncoding.h"
#include "editors/programs/TimeOfDayFields.h"
#include "link/image/ModuleStore.h"
#include "texts/Texts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace programs;

namespace {

// The picker family's member of each window, with the window's kinds and
// control names.
ActionPickerOptions pickerOptions(ProgramKind kind)
{
    ActionPickerOptions o = ActionPickerOptions::programEditors();
    ActionPickerNames& n = o.names;
    n.typeLabel.clear();
    n.simulationFrame.clear(), n.simulationOn.clear(), n.simulationOff.clear();
    n.marendoFrame = "Frame2", n.marendoLabel = "Label2", n.firstCodeList = "Combo3", n.secondCodeList = "Combo4";
    if (kind == ProgramKind::Time) {
        o.kinds = {TargetKind::Relay, TargetKind::Dimmer, TargetKind::Temperature, TargetKind::DcRelay,
                   TargetKind::Alarm, TargetKind::Audio,  TargetKind::Lumora};
        n.frame = "Frame14";
        n.letterLabel = "Label32", n.letterList = "Combo24", n.typeList = "Combo21";
        n.numberLabel = "Label48", n.numberList = "Combo25", n.actionLabel = "Label49", n.actionList = "Combo26";
        n.temperatureOptions = {"Option11", "Option12", "Option13", "Option14"};
        n.temperatureLists = {"Combo45", "Combo46", "Combo47", "Combo48"};
        // The audio frame keeps the family's names: Frame1, Option5, Option6, Label1, Combo1, Combo2, Combo15.
    } else {
        o.kinds = {TargetKind::Relay, TargetKind::Dimmer, TargetKind::DcRelay, TargetKind::Lumora};
        n.frame = "Frame15";
        n.letterLabel = "Label33", n.letterList = "Combo27", n.typeList = "Combo44";
        n.numberLabel = "Label19", n.numberList = "Combo28", n.actionLabel = "Label20", n.actionList = "Combo29";
        // This window offers no temperature or audio target; those names are the legend's and the direction's.
        n.temperatureOptions = {};
        n.temperatureLists = {};
        n.audioFrame.clear(), n.mainZoneOption.clear(), n.secondZoneOption.clear();
        n.audioLabel.clear(), n.zoneList.clear(), n.functionList.clear(), n.valueList.clear();
    }
    return o;
}

}  // namespace

ProgramEntryEditor::ProgramEntryEditor(ModuleStore& store, ProgramKind kind, QWidget* parent)
    : QWidget(parent), store_(store), kind_(kind)
{
    picker_ = new ActionPicker(store_, pickerOptions(kind), this);
    if (kind == ProgramKind::Time) fields_ = new TimeOfDayFields(lang(), picker_);
    else fields_ = new LightLevelFields(lang(), picker_);
    picker_->addFrameWidget(fields_, ActionPicker::FramePlace::BesideValuePickers);

    confirm_ = new QPushButton(picker_);
    cancel_ = new QPushButton(picker_);
    confirm_->setObjectName(kind == ProgramKind::Time ? "Command24" : "Command25");
    cancel_->setObjectName(kind == ProgramKind::Time ? "Command3" : "Command26");
    confirm_->setAutoDefault(false);
    cancel_->setAutoDefault(false);
    picker_->addFooterWidget(confirm_);
    picker_->addFooterWidget(cancel_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picker_);
    if (QWidget* below = fields_->belowFrame()) layout->addWidget(below, 0, Qt::AlignRight);

    if (kind == ProgramKind::Time) picker_->setLoadCaptions();
    picker_->fillMarendoCodes();

    picker_->afterTypePick = [this] { fields_->kindPicked(); };
    picker_->afterPickersHidden = [this] { fields_->pickersHidden(); };
    picker_->afterLetterPick = [this](ActionPicker::LetterOutcome o) { fields_->letterPicked(o); };
    fields_->setButtonsEnabled = [this](bool on) {
        confirm_->setEnabled(on);
        cancel_->setEnabled(on);
    };
    connect(confirm_, &QPushButton::clicked, this, [this] {
        if (onConfirm) onConfirm();
    });
    connect(cancel_, &QPushButton::clicked, this, [this] {
        if (onCancel) onCancel();
    });
    picker_->hide();
}

ProgramEntryEditor::~ProgramEntryEditor() = default;

int ProgramEntryEditor::lang() const { return store_.settings.LanguageCode; }

QWidget* ProgramEntryEditor::frame() const { return picker_; }
bool ProgramEntryEditor::isOpen() const { return !picker_->isHidden(); }
// The editor as a whole goes with its frame: closed, it lies hidden in its
// place and takes no click meant for what shares that place.
void ProgramEntryEditor::open()
{
    picker_->show();
    show();
}

void ProgramEntryEditor::close()
{
    fields_->pickersHidden();  // the calendar below the frame goes with it
    picker_->hide();
    hide();
}

void ProgramEntryEditor::prepare()
{
    const int l = lang();
    // A fresh entry: no value picker of an earlier pick stays in sight.
    picker_->hideTemperaturePickers(false);
    picker_->audioFrame()->hide();
    if (picker_->marendoFrame()) picker_->marendoFrame()->hide();

    picker_->setTitle(say(l, "Editeren:", "Editer:"));
    confirm_->setText(say(l, "Bevestigen", "Confirmer"));
    cancel_->setText(say(l, "Verlaten", "Quitter"));
    // The letter list is filled anew and so loses its letter: the type list
    // shows its prompt and waits, locked, for a letter.
    picker_->fillLetterAndTypeLists();
    fields_->prepare();
    QLabel* header = picker_->letterLabel();
    header->setText(kind_ == ProgramKind::Time ? QStringLiteral("Module             Type")
                                               : QStringLiteral("Module           Type"));
    header->show();
    picker_->letterList().setEnabled(true);
    picker_->letterList().show();

    picker_->numberList().setText(QString());
    picker_->actionList().setText(QString());
    picker_->hideNumberAndAction();
    picker_->numberList().setEnabled(false);
    picker_->actionList().setEnabled(false);
}

void ProgramEntryEditor::closeAfterStore()
{
    picker_->letterLabel()->hide();
    picker_->numberLabel()->hide();
    picker_->actionLabel()->hide();
    fields_->hideCaptions();
    close();
}

ProgramPicks ProgramEntryEditor::picks() const
{
    ProgramPicks p;
    p.action = picker_->picks();
    p.typeText = picker_->typeList().text();
    fields_->collect(p);
    return p;
}
