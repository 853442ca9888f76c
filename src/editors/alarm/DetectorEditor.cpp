/*
 * Builds and runs the modal alarm detector editor. buildWindow lays out the detector list, the
 * trigger and end action frames with their condition lists, the floating kind chooser and the
 * hidden action editor. connectHandlers then ties each control to its handler. prepare must run
 * after construction to fill the lists and set the captions, and OpenAlarmDetectorEditor runs
 * construction, prepare and exec in that order. showDetector writes the chosen detector's settings
 * from the store's alarm image into the controls. Closing enables sending on the host once and
 * stops the description timer.
 */
#include "editors/alarm/DetectorEditor.h"

#include "editors/alarm/CaptionedList.h"
#include "editors/alarm/DescriptionTimer.h"
#include "editors/alarm/DetectorDescription.h"
#include "editors/pickers/ActionPicker.h"
#include "editors/pickers/CombinationFrame.h"
#include "editors/pickers/PickList.h"
#include "editors/pickers/PickerLists.h"
#include "link/image/ModuleKinds.h"
#include "link/image/ModuleStore.h"
#include "link/image/ModuleType.h"
#include "platform/Named.h"
#include "texts/Texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using DetectorSettings::Action;

namespace {

// A list with an edit field: picks come from `activated`, typing from the
// edit field's `textEdited`; the program's texts run neither, nor does
// leaving the edit field.
QComboBox* valueList(QWidget* parent, const char* name)
{
    auto* c = named(new QComboBox(parent), name);
    typingIsNoPick(c);
    return c;
}

// The code text of an action: a sunken field with room for any code, so
// that it reads as something to click on.
QLabel* codeLabel(QWidget* parent, const char* name)
{
    auto* l = named(new QLabel(parent), name);
    l->setTextFormat(Qt::PlainText);
    l->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    l->setAlignment(Qt::AlignCenter);
    // The width comes from the text "W00000" plus a 12-pixel margin, so the field keeps its width
    // whatever code it shows.
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("W00000")) + 12);
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

// The window's member of the picker family: the program editors' rules,
// with the six kinds a detector action can aim at and the alarm module's
// own letter getting no kind.
ActionPickerOptions detectorPickerOptions()
{
    // Starts from the program editors' options and overrides only the kinds, the lookup and the
    // object names below.
    ActionPickerOptions o = ActionPickerOptions::programEditors();
    o.kinds = {TargetKind::Relay,   TargetKind::Dimmer, TargetKind::Temperature,
               TargetKind::DcRelay, TargetKind::Audio,  TargetKind::Lumora};
    o.lookup = KindLookup::OwnAddressIsNoTarget;

    ActionPickerNames& n = o.names;
    n.frame.clear();  // the pickers lie in Frame14 with the window's own controls
    n.typeLabel.clear();
    n.simulationFrame.clear(), n.simulationOn.clear(), n.simulationOff.clear();
    // These object names are the window's own control names, so the pickers join the window's
    // named controls.
    n.letterLabel = "Label32", n.letterList = "Combo24", n.typeList = "Combo21";
    n.numberLabel = "Label48", n.numberList = "Combo25", n.actionLabel = "Label49", n.actionList = "Combo26";
    n.temperatureFrame = "Frame18";
    n.temperatureOptions = {"Option11", "Option12", "Option13", "Option14"};
    n.temperatureLists = {"Combo45", "Combo46", "Combo47", "Combo48"};
    n.audioFrame = "Frame2", n.mainZoneOption = "Option5", n.secondZoneOption = "Option6";
    n.audioLabel = "Label14", n.zoneList = "Combo9", n.functionList = "Combo8", n.valueList = "Combo15";
    n.marendoFrame = "Frame8", n.marendoLabel = "Label15", n.firstCodeList = "Combo10", n.secondCodeList = "Combo11";
    return o;
}

}  // namespace

void DetectorEditor::showText(QComboBox* list, const QString& text)
{
    // Signals are blocked so no handler runs. The index is set to -1 first, so the text shows
    // without any item being chosen; selectedDetector relies on this to see the placeholder.
    const QSignalBlocker block(list);
    list->setCurrentIndex(-1);
    list->setEditText(text);
}

DetectorEditor::DetectorEditor(ModuleStore& store, AlarmEditorHost host, std::unique_ptr<DescriptionTimer> timer,
                               QWidget* parent)
    : QDialog(parent), store_(store), host_(std::move(host)), timer_(timer ? std::move(timer) : MakeDescriptionTimer())
{
    setObjectName(QStringLiteral("Form13"));
    setModal(true);
    // At each tick the description line is emptied.
    timer_->onTick = [this] { ClearDescription(); };
    // The widgets must exist before connectHandlers ties their signals.
    buildWindow();
    connectHandlers();

    // The window's own load step: the captions of the action pickers and
    // of the description frame, and the two Marendo code lists ("Code"
    // heads them in both languages).
    const int l = lang();
    Pickers->setLoadCaptions();
    Pickers->fillMarendoCodes();
    Frame9->setTitle(say(l, "Omschrijving:", "Description:"));
    Frame9->show();
    Label16->clear();
}

DetectorEditor::~DetectorEditor() = default;

int DetectorEditor::lang() const { return store_.settings.LanguageCode; }

// --- building ---

void DetectorEditor::buildWindow()
{
    auto* root = new QVBoxLayout(this);
    Frame1 = named(new QGroupBox(this), "Frame1");
    auto* f1 = new QGridLayout(Frame1);

    auto* top = new QHBoxLayout;
    Combo1 = valueList(Frame1, "Combo1");
    // Room for 12 characters, so "Détecteur 8"-style texts fit without the list resizing.
    Combo1->setMinimumContentsLength(12);
    Combo1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Check6 = named(new QCheckBox(Frame1), "Check6");
    top->addWidget(Combo1);
    top->addSpacing(12);
    top->addWidget(Check6);
    top->addStretch();
    f1->addLayout(top, 0, 0);

    Frame20 = named(new QGroupBox(Frame1), "Frame20");
    auto* f20 = new QGridLayout(Frame20);
    Frame9 = named(new QGroupBox(Frame20), "Frame9");
    auto* f9 = new QVBoxLayout(Frame9);
    Label16 = named(new QLabel(Frame9), "Label16");
    Label16->setTextFormat(Qt::PlainText);
    // One text line plus 4 pixels, so the empty description line keeps its height.
    Label16->setMinimumHeight(Label16->fontMetrics().height() + 4);
    f9->addWidget(Label16);
    f20->addWidget(Frame9, 0, 0);
    f20->addWidget(buildConditionFrame(), 1, 0);
    f20->addWidget(buildEndFrame(), 2, 0);
    // The chooser lies in front of the two action frames, on their right,
    // leaving the code texts free to click. It stands outside the layout,
    // so showing it moves nothing; the trigger frame keeps an empty strip
    // on its right for it, so it covers none of the condition's lists.
    buildChooser();
    // Frame20's resizes reach eventFilter, which moves the floating chooser with the frame.
    Frame20->installEventFilter(this);
    f1->addWidget(Frame20, 1, 0);

    // The action editor keeps its room while hidden: opening it does not
    // widen the window.
    f1->addWidget(buildActionEditor(), 0, 1, 2, 1, Qt::AlignTop);
    QSizePolicy keep = Frame14->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    Frame14->setSizePolicy(keep);
    root->addWidget(Frame1, 1);

    Command1 = named(new QPushButton(this), "Command1");
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(Command1);
    root->addLayout(bottom);

    // The chooser and the action editor start hidden until a code text is clicked or
    // double-clicked.
    Frame10->hide();
    Frame14->hide();
}

QGroupBox* DetectorEditor::buildConditionFrame()
{
    Frame3 = named(new QGroupBox(Frame20), "Frame3");
    auto* f3 = new QGridLayout(Frame3);
    Label2 = named(new QLabel(Frame3), "Label2");
    Label1 = codeLabel(Frame3, "Label1");
    // Clicks on the trigger code text reach eventFilter.
    Label1->installEventFilter(this);
    auto* code = new QHBoxLayout;
    code->addWidget(Label2);
    code->addWidget(Label1);
    code->addStretch();
    // The code row spans the three columns of light, combination and time.
    f3->addLayout(code, 0, 0, 1, 3);
    Check1 = named(new QCheckBox(Frame3), "Check1");
    f3->addWidget(Check1, 1, 0, 1, 3);

    Frame5 = named(new QGroupBox(Frame3), "Frame5");
    auto* f5 = new QVBoxLayout(Frame5);
    Check2 = named(new QCheckBox(Frame5), "Check2");
    Label3 = named(new QLabel(Frame5), "Label3");
    Combo2 = valueList(Frame5, "Combo2");
    f5->addWidget(Check2);
    f5->addWidget(Label3);
    f5->addWidget(Combo2);
    f5->addStretch();
    f3->addWidget(Frame5, 2, 0);

    const CombinationFrame combination = makeCombinationFrame(Frame3);
    Frame7 = combination.frame;
    Option1 = combination.andOption;
    Option2 = combination.orOption;
    f3->addWidget(Frame7, 2, 1);

    Frame6 = named(new QGroupBox(Frame3), "Frame6");
    auto* f6 = new QGridLayout(Frame6);
    Check3 = named(new QCheckBox(Frame6), "Check3");
    Label8 = named(new QLabel(Frame6), "Label8");
    Label9 = named(new QLabel(Frame6), "Label9");
    Check7 = named(new QCheckBox(Frame6), "Check7");
    Label4 = named(new QLabel(Frame6), "Label4");
    Label5 = named(new QLabel(Frame6), "Label5");
    Label6 = named(new QLabel(Frame6), "Label6");
    Label7 = named(new QLabel(Frame6), "Label7");
    Combo3 = valueList(Frame6, "Combo3");
    Combo4 = valueList(Frame6, "Combo4");
    Combo5 = valueList(Frame6, "Combo5");
    Combo6 = valueList(Frame6, "Combo6");
    f6->addWidget(Check3, 0, 0);
    f6->addWidget(Label8, 1, 0);
    // Each hour list lies over the blanks of its caption. The captions are set and the lists
    // fitted later, in setCaptions.
    f6->addWidget(CaptionAroundList(Label4, Combo3, Frame6), 1, 2);
    f6->addWidget(CaptionAroundList(Label5, Combo4, Frame6), 1, 3);
    f6->addWidget(Label9, 2, 0);
    f6->addWidget(Check7, 2, 1);
    f6->addWidget(CaptionAroundList(Label6, Combo5, Frame6), 2, 2);
    f6->addWidget(CaptionAroundList(Label7, Combo6, Frame6), 2, 3);
    // Column 4 takes the spare width, so the period rows stay packed on the left.
    f6->setColumnStretch(4, 1);
    f3->addWidget(Frame6, 2, 2);
    f3->setColumnStretch(2, 1);
    // Column 3 stays empty: the kind chooser's room (reserveChooserRoom).
    return Frame3;
}

QGroupBox* DetectorEditor::buildEndFrame()
{
    Frame4 = named(new QGroupBox(Frame20), "Frame4");
    auto* f4 = new QGridLayout(Frame4);
    Label10 = named(new QLabel(Frame4), "Label10");
    Label13 = codeLabel(Frame4, "Label13");
    // Clicks on the end code text reach eventFilter.
    Label13->installEventFilter(this);
    auto* code = new QHBoxLayout;
    code->addWidget(Label10);
    code->addWidget(Label13);
    code->addStretch();
    f4->addLayout(code, 0, 0);
    Check5 = named(new QCheckBox(Frame4), "Check5");
    f4->addWidget(Check5, 1, 0);
    auto* delay = new QHBoxLayout;
    Label11 = named(new QLabel(Frame4), "Label11");
    Combo7 = valueList(Frame4, "Combo7");
    // Room for three characters: the delay in minutes.
    Combo7->setMinimumContentsLength(3);
    Combo7->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Label12 = named(new QLabel(Frame4), "Label12");
    delay->addWidget(Label11);
    delay->addWidget(Combo7);
    delay->addWidget(Label12);
    delay->addStretch();
    f4->addLayout(delay, 2, 0);
    return Frame4;
}

QGroupBox* DetectorEditor::buildChooser()
{
    Frame10 = named(new QGroupBox(Frame20), "Frame10");
    // The chooser lies over other widgets, so it fills its own background and hides what lies
    // behind it.
    Frame10->setAutoFillBackground(true);
    auto* f10 = new QVBoxLayout(Frame10);
    Option4 = named(new QRadioButton(Frame10), "Option4");
    Option3 = named(new QRadioButton(Frame10), "Option3");
    Option15 = named(new QRadioButton(Frame10), "Option15");
    Option16 = named(new QRadioButton(Frame10), "Option16");
    Option18 = named(new QRadioButton(Frame10), "Option18");
    Option7 = named(new QRadioButton(Frame10), "Option7");
    // The options are added in chooserOptions order, which is also the order of the kinds they
    // choose.
    for (QRadioButton* o : chooserOptions()) f10->addWidget(o);
    Command4 = named(new QPushButton(Frame10), "Command4");
    f10->addWidget(Command4);
    return Frame10;
}

QGroupBox* DetectorEditor::buildActionEditor()
{
    Frame14 = named(new QGroupBox(Frame1), "Frame14");
    auto* f14 = new QVBoxLayout(Frame14);
    Pickers = new ActionPicker(store_, detectorPickerOptions(), Frame14);
    Pickers->setFlat(true);
    // The address argument is ignored: the host gives the address, or an empty text when it offers
    // no call.
    Pickers->ownAddress = [this](int) { return host_.ownAddress ? host_.ownAddress() : QString(); };
    f14->addWidget(Pickers);
    Check4 = named(new QCheckBox(Frame14), "Check4");
    f14->addWidget(Check4);
    auto* buttons = new QHBoxLayout;
    Command24 = named(new QPushButton(Frame14), "Command24");
    Command3 = named(new QPushButton(Frame14), "Command3");
    buttons->addWidget(Command24);
    buttons->addWidget(Command3);
    buttons->addStretch();
    f14->addLayout(buttons);
    f14->addStretch();
    return Frame14;
}

std::array<QRadioButton*, 6> DetectorEditor::chooserOptions() const
{
    // This order must match DetectorDescription::ChooserKinds, because connectHandlers pairs the
    // option at index i with kind i: Option16, at index 3, chooses DcRelay.
    return {Option4, Option3, Option15, Option16, Option18, Option7};
}

void DetectorEditor::connectHandlers()
{
    // activated comes only from a user's pick, so the program's own showText calls never load a
    // detector.
    connect(Combo1, &QComboBox::activated, this, [this](int) { LoadDetector(); });
    // Typing in the detector list drops the choice (ResetDetectorChoice).
    connect(Combo1->lineEdit(), &QLineEdit::textEdited, this, [this] { ResetDetectorChoice(); });

    // The boxes run their handler on every change of state, the program's too.
    connect(Check1, &QCheckBox::toggled, this, [this] { ToggleDetectorNoCondition(); });
    connect(Check2, &QCheckBox::toggled, this, [this] { ToggleNoLightCondition(); });
    connect(Check3, &QCheckBox::toggled, this, [this] { ToggleNoPeriod(); });
    connect(Check7, &QCheckBox::toggled, this, [this] { ToggleNoSecondPeriod(); });
    connect(Check5, &QCheckBox::toggled, this, [this] { ToggleImmediateAction(); });
    connect(Check6, &QCheckBox::toggled, this, [this] { ToggleDetectorInService(); });
    // An option's handler runs when it becomes selected.
    connect(Option1, &QRadioButton::toggled, this, [this](bool on) {
        if (on) StoreConditionCombination(LightTimeCondition::And);
    });
    connect(Option2, &QRadioButton::toggled, this, [this](bool on) {
        if (on) StoreConditionCombination(LightTimeCondition::Or);
    });

    connect(Combo2, &QComboBox::activated, this, [this](int) { StoreLightThreshold(); });
    connect(Combo3, &QComboBox::activated, this, [this](int) { StorePeriodStart(0); });
    connect(Combo5, &QComboBox::activated, this, [this](int) { StorePeriodStart(1); });
    connect(Combo4, &QComboBox::activated, this, [this](int) { StorePeriodEnd(0); });
    connect(Combo6, &QComboBox::activated, this, [this](int) { StorePeriodEnd(1); });
    connect(Combo7, &QComboBox::activated, this, [this](int) { StoreEndDelay(); });
    // Typing in any condition list runs RestoreConditionField for that same list.
    for (QComboBox* list : {Combo2, Combo3, Combo4, Combo5, Combo6, Combo7})
        connect(list->lineEdit(), &QLineEdit::textEdited, this, [this, list] { RestoreConditionField(list); });

    connect(Check4, &QCheckBox::toggled, this, [this] { ToggleDetectorNoAction(); });
    connect(Command24, &QPushButton::clicked, this, [this] { StoreDetectorAction(); });
    connect(Command3, &QPushButton::clicked, this, [this] { LeaveDetectorActionEditor(); });

    const auto options = chooserOptions();
    // Each option is bound to the kind at its own index.
    for (std::size_t i = 0; i < options.size(); ++i) {
        const DescribedKind kind = DetectorDescription::ChooserKinds[i];
        connect(options[i], &QRadioButton::clicked, this, [this, kind] { DescribeAsChosenType(kind); });
    }
    // Command4 closes the chooser (LeaveTypeChooser).
    connect(Command4, &QPushButton::clicked, this, [this] { LeaveTypeChooser(); });

    connect(Command1, &QPushButton::clicked, this, [this] { CloseAlarmDetectorEditor(); });
}

bool DetectorEditor::eventFilter(QObject* watched, QEvent* event)
{
    // A double click comes as a click followed by the double click: the
    // description first, then the action editor.
    if (watched == Frame20 && event->type() == QEvent::Resize && Frame10->isVisible()) placeChooser();
    if (watched == Label1 || watched == Label13) {
        const Action action = watched == Label1 ? Action::Trigger : Action::End;
        // Events that are not mouse events give a null pointer and are passed on untouched.
        const auto* mouse = dynamic_cast<QMouseEvent*>(event);
        if (mouse && mouse->button() == Qt::LeftButton) {
            if (event->type() == QEvent::MouseButtonPress) ShowActionDescription(action);
            else if (event->type() == QEvent::MouseButtonDblClick) EditDetectorAction(action);
        }
    }
    // The event is never consumed here: the base class always decides.
    return QDialog::eventFilter(watched, event);
}

// --- opening ---

void DetectorEditor::prepare()
{
    const int l = lang();
    // Only for an alarm module does the host get asked to select that module kind, and only if it
    // offers the call.
    const bool alarm = store_.ModuleTypeCode == ModuleType::Alarm;
    if (alarm && host_.selectModuleKind) host_.selectModuleKind(QStringLiteral("KM2584"));

    {
        // The list is refilled with signals blocked, one item per detector from 1 to
        // DetectorCount.
        const QSignalBlocker block(Combo1);
        Combo1->clear();
        for (int d = 1; d <= DetectorSettings::DetectorCount; ++d)
            Combo1->addItem(say(l, "Detector ", "Détecteur ") + QString::number(d));
    }
    // The placeholder leaves no item chosen, so selectedDetector returns -1 until the user picks
    // one.
    showText(Combo1, say(l, "Detector ?", "Détecteur ?"));

    setCaptions();
    reserveChooserRoom();
    fillValueLists();
    Label1->clear();
    Label13->clear();
    // The window opens with every setting disabled and the action editor hidden, until a detector
    // is picked.
    showNoDetector();

    if (alarm) {
        // The title changes only when moduleWindowTitle returns one; otherwise the window keeps
        // its title.
        if (const auto title = moduleWindowTitle(ModuleType::Alarm, l,
                                                 host_.ownAddress ? host_.ownAddress() : QString()))
            setWindowTitle(*title);
    }
}

void DetectorEditor::setCaptions()
{
    const int l = lang();
    Frame1->setTitle(say(l, "Detectoren:", "Détecteurs:"));
    Frame20->setTitle(say(l, "Instellingen:", "Modifications:"));
    // The in-service box starts without text; setServiceCaption gives it one when a detector is
    // shown.
    Check6->setText(QString());
    Frame3->setTitle(say(l, "Actie bij 'TRIGGER' de input.Status ROOD in diagnose! ROOD=Alarm/Trigger!",
                         "Action contact ouvert:"));
    Label2->setText(say(l, "Actie", "Action"));
    const QString editTip = say(l, "Dubbelklik om te editeren !", "Double-clicker pour éditer !");
    Label1->setToolTip(editTip);
    Label13->setToolTip(editTip);
    Check1->setText(say(l, "Geen conditie", "Sans condition"));
    Frame5->setTitle(say(l, "Licht:", "Lumière:"));
    Check2->setText(say(l, "Geen", "Pas"));
    Label3->setText(say(l, "Donkerder dan:", "Luminosité"));
    Frame6->setTitle(say(l, "Tijd:", "Temps:"));
    Check3->setText(say(l, "Geen", "Pas"));
    Check7->setText(say(l, "Geen", "Pas"));
    Label8->setText(say(l, "Periode 1", "Période 1"));
    Label9->setText(say(l, "Periode 2", "Période 2"));
    // The blank runs leave room for the hour lists that are laid over them.
    const QString from = say(l, "Van               uur", "De                Hre");
    const QString to = say(l, "Tot                uur", "A                  Hre");
    Label4->setText(from);
    Label5->setText(to);
    Label6->setText(from);
    Label7->setText(to);
    // The lists are fitted again after every caption change, because the blanks move with the
    // text.
    FitListIntoCaption(Label4, Combo3);
    FitListIntoCaption(Label5, Combo4);
    FitListIntoCaption(Label6, Combo5);
    FitListIntoCaption(Label7, Combo6);
    Option1->setText(say(l, "EN", "ET"));
    Option2->setText(say(l, "OF", "OU"));
    Frame4->setTitle(say(l, "Actie bij 'EINDE TRIGGER'. Status GROEN in diagnose. GROEN=Rust!",
                         "Action contact fermé:"));
    Label10->setText(say(l, "Actie", "Action"));
    Check5->setText(say(l, "Onmiddellijke actie", "Action directe"));
    Label11->setText(say(l, "Na een vertraging van", "Après un delai de"));
    Label12->setText(say(l, "minuten", "minutes"));
    Command1->setText(say(l, "Verlaten", "Quitter"));
}

void DetectorEditor::fillValueLists()
{
    // Each value list with the first and last number it offers; both period lists share the same
    // hour ranges.
    const struct {
        QComboBox* list;
        int from, to;
    } lists[] = {{Combo2, LightTimeCondition::FirstLightLevel, LightTimeCondition::LastLightLevel},
                 {Combo3, LightTimeCondition::FirstFromHour, LightTimeCondition::LastFromHour},
                 {Combo4, LightTimeCondition::FirstToHour, LightTimeCondition::LastToHour},
                 {Combo5, LightTimeCondition::FirstFromHour, LightTimeCondition::LastFromHour},
                 {Combo6, LightTimeCondition::FirstToHour, LightTimeCondition::LastToHour},
                 {Combo7, DetectorSettings::FirstDelay, DetectorSettings::LastDelay}};
    for (const auto& l : lists) {
        const QSignalBlocker block(l.list);
        l.list->clear();
        l.list->addItems(PickerLists::numbers(l.from, l.to));
        // Each list starts with an empty edit text and no item chosen.
        showText(l.list, QString());
    }
}

// --- detector selection ---

int DetectorEditor::selectedDetector() const
{
    const QString text = Combo1->currentText();
    // The placeholder is recognised in both languages, whatever the present language, and an empty
    // text counts as no choice too.
    if (text.isEmpty() || text == QLatin1String("Detector ?") || text == QStringLiteral("Détecteur ?")) return -1;
    const int d = Combo1->currentIndex();
    // Otherwise the list's index is the detector, but only when isDetector accepts it.
    return DetectorSettings::isDetector(d) ? d : -1;
}

void DetectorEditor::LoadDetector()
{
    // The description line is emptied on every load, whether or not a detector is chosen.
    Label16->clear();
    const int d = selectedDetector();
    if (d < 0) {
        showNoDetector();
        return;
    }
    showDetector(d);
}

void DetectorEditor::showDetector(int d)
{
    // The flag stays set while the controls are written. The setChecked calls below still emit
    // toggled, so the checkbox handlers run during the load.
    loadingDetector_ = true;
    for (QWidget* w :
         std::initializer_list<QWidget*>{Frame3, Frame4, Frame20, Label1, Label2, Label10, Label13, Check1, Check5})
        w->setEnabled(true);
    Check6->show();

    const DetectorSettings::View v = DetectorSettings::ViewOf(store_.AlarmImage, d);
    // The in-service box and its caption are set only when the view has a value for them.
    if (v.inService) {
        Check6->setChecked(*v.inService);
        setServiceCaption();
    }
    Label1->setText(v.triggerCode);

    Check1->setChecked(v.noCondition);
    // With no condition, every "none" box is cleared, neither option stays selected and the
    // condition lists are emptied.
    if (v.noCondition) {
        Check2->setChecked(false);
        Check3->setChecked(false);
        Check7->setChecked(false);
        clearOptions({Option1, Option2});
        emptyConditionLists();
    } else {
        // With no combination in the view, the options keep their present state.
        if (v.combination) (*v.combination == LightTimeCondition::And ? Option1 : Option2)->setChecked(true);
        Check2->setChecked(v.noLight);
        showText(Combo2, v.light);
        Check3->setChecked(v.noTime);
        Check7->setChecked(v.noSecondPeriod);
        showText(Combo3, v.from1);
        showText(Combo4, v.to1);
        showText(Combo5, v.from2);
        showText(Combo6, v.to2);
    }
    // Runs after all condition boxes are set, so the enabling follows the loaded state.
    applyConditionEnabling();

    Label13->setText(v.endCode);
    Check5->setChecked(v.immediate);
    showText(Combo7, v.delay);
    // The delay and its captions can be edited only when the end action is not immediate.
    for (QWidget* w : std::initializer_list<QWidget*>{Combo7, Label11, Label12}) w->setEnabled(!v.immediate);
    loadingDetector_ = false;
}

void DetectorEditor::showNoDetector()
{
    for (QWidget* w : std::initializer_list<QWidget*>{
             Frame3, Frame4, Frame20, Label1,  Check1, Combo2, Check2,  Option1, Option2, Combo3, Combo4,
             Combo5, Combo6, Check3,  Check7,  Label2, Label3, Label4,  Label5,  Label6,  Label7, Label8,
             Label9, Frame5, Frame6,  Label13, Check5, Combo7, Label11, Label12, Label10})
        w->setEnabled(false);
    {
        // No detector: the box's handler has nothing to write.
        const QSignalBlocker block(Check6);
        Check6->setChecked(false);
    }
    // With no detector, the in-service box has neither text nor place in the window.
    Check6->setText(QString());
    Check6->hide();
    // Nothing can be stored without a detector: the action editor goes too.
    Frame14->hide();
}

void DetectorEditor::ResetDetectorChoice()
{
    // Putting the placeholder back makes LoadDetector see -1 and show no detector.
    showText(Combo1, say(lang(), "Detector ?", "Détecteur ?"));
    LoadDetector();
}

// accept goes through done, below.
void DetectorEditor::CloseAlarmDetectorEditor() { accept(); }

void DetectorEditor::done(int result)
{
    // The flag keeps the host's enableSend to one call, even if done runs more than once.
    if (!sendEnabledOnClose_) {
        sendEnabledOnClose_ = true;
        if (host_.enableSend) host_.enableSend();
    }
    // The timer is stopped so no tick reaches a window that is closing.
    timer_->stop();
    QDialog::done(result);
}

void OpenAlarmDetectorEditor(ModuleStore& store, const AlarmEditorHost& host, QWidget* parent)
{
    // A null timer makes the editor use the real one. prepare must come before exec, which returns
    // only when the window closes.
    DetectorEditor editor(store, host, nullptr, parent);
    editor.prepare();
    editor.exec();
}
