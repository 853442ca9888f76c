/*
 * Builds and runs the modal simulation window (Form15), which edits store_.SimulationImage
 * directly: a status box, a light and time condition, a sensitivity slider and a 5 by 5 grid of
 * participating actions with an add frame (Frame6). The constructor creates the widgets, connects
 * the handlers and then loads the texts and the stored settings. Because the handlers are
 * connected before loading, ticks made while loading run their handlers and write to the image as
 * a user's ticks would. Each handler writes its change to the image at once. The quiet_ flag keeps
 * the list text checks from reacting to texts set by the program. Every way of closing passes
 * through CloseSimulationEditor.
 */
#include "editors/simulation/SimulationEditor.h"

#include "actions/LightTimeCondition.h"
#include "editors/pickers/ActionPicker.h"
#include "editors/pickers/CombinationFrame.h"
#include "editors/pickers/PickList.h"
#include "editors/pickers/PickerLists.h"
#include "editors/simulation/ParticipatingActions.h"
#include "editors/simulation/SimulationSettings.h"
#include "editors/simulation/WordsAroundBox.h"
#include "link/image/ModuleStore.h"
#include "platform/Named.h"
#include "platform/PressNoButtonOnEnter.h"
#include "texts/Texts.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTableWidget>
#include <QVBoxLayout>

namespace LTC = LightTimeCondition;
namespace PA = ParticipatingActions;
namespace SS = SimulationSettings;

namespace {

// The edit frame's pickers: a target letter ("A".."R", "S"), the kind of a
// module target ("Relaismodule", "Dimmodule", "Relaismodule DC", "Lumora
// module") with a box per output, or the mood number "01".."50".
ActionPickerOptions participatingPickerOptions()
{
    // Starts from the participating-actions preset and renames its pickers to this window's widget
    // names.
    ActionPickerOptions o = ActionPickerOptions::participatingActions();
    ActionPickerNames& n = o.names;
    n.frame = QStringLiteral("Frame6");
    n.letterLabel = QStringLiteral("Label10");
    n.letterList = QStringLiteral("Combo7");
    n.typeList = QStringLiteral("Combo8");
    n.numberLabel = QStringLiteral("Label11");
    n.numberList = QStringLiteral("Combo1");
    n.outputCaption = QStringLiteral("Label12");
    n.outputBox = QStringLiteral("Check%1");
    // Output boxes are named from the "Check%1" pattern counting from 5. This keeps them clear of
    // the window's own Check1..Check4.
    n.firstOutputBox = 5;
    // Pickers this frame never shows keep names of their own.
    const QString unused = QStringLiteral("Frame6_");
    // The prefix keeps the hidden pickers from sharing object names with this window's own Label,
    // Combo and Frame widgets.
    for (QString* s : {&n.typeLabel, &n.actionLabel, &n.actionList, &n.secondCodeList, &n.audioFrame, &n.mainZoneOption,
                       &n.secondZoneOption, &n.audioLabel, &n.zoneList, &n.functionList, &n.valueList,
                       &n.simulationFrame, &n.simulationOn, &n.simulationOff})
        *s = unused + *s;
    for (QString& s : n.temperatureOptions) s = unused + s;
    for (QString& s : n.temperatureLists) s = unused + s;
    return o;
}

}  // namespace

SimulationEditor::SimulationEditor(ModuleStore& store, QWidget* parent) : QDialog(parent), store_(store)
{
    setObjectName(QStringLiteral("Form15"));
    setModal(true);
    // The widgets must exist before handlers are connected, and the handlers before
    // LoadSimulationEditor, whose ticks rely on them.
    buildWindow();
    connectHandlers();
    LoadSimulationEditor();
    // Comes after loading, so the size is measured with the real captions and list contents.
    reserveRoom();
}

void SimulationEditor::reserveRoom()
{
    // The window opens at the size it has with the edit frame showing all
    // twelve outputs, so opening the frame does not make it grow.
    Frame6->setTitle(say(lang(), "Editeren", "Editer"));
    Frame6->outputCaption()->setText(say(lang(), "Uitgangen", "Sorties"));
    Frame6->show();
    Frame6->setOutputView(12);
    const QSize room = sizeHint();
    Frame6->setOutputView(0);
    Frame6->hide();
    // Frame6 keeps its size while hidden (see buildEditFrame), so the layout holds this room with
    // the frame closed.
    resize(room);
}

SimulationEditor::~SimulationEditor() = default;

int SimulationEditor::lang() const { return store_.settings.LanguageCode; }

// ---------------------------------------------------------------- window

void SimulationEditor::buildWindow()
{
    auto* root = new QVBoxLayout(this);
    Frame1 = named(new QGroupBox(this), "Frame1");
    root->addWidget(Frame1);
    auto* f1 = new QVBoxLayout(Frame1);

    Frame2 = named(new QGroupBox(Frame1), "Frame2");
    auto* f2 = new QHBoxLayout(Frame2);
    Check17 = named(new QCheckBox(Frame2), "Check17");
    f2->addWidget(Check17);
    f2->addStretch();
    f1->addWidget(Frame2);

    f1->addWidget(buildConditionFrame());

    auto* sensitivity = new QHBoxLayout;
    Label1 = named(new QLabel(Frame1), "Label1");
    Slider1 = named(new QSlider(Qt::Horizontal, Frame1), "Slider1");
    // The slider's range runs over the same span that ShowSimulationSettings clamps the stored
    // sensitivity to.
    Slider1->setRange(SS::MostSensitive, SS::LeastSensitive);
    Slider1->setPageStep(1);
    Slider1->setTickPosition(QSlider::TicksBelow);
    Slider1->setTickInterval(1);
    Slider1->setMinimumWidth(160);
    Label2 = named(new QLabel(Frame1), "Label2");
    // Reserves room for that caption plus a margin, so a change of the sensitivity text does not
    // move the slider.
    Label2->setMinimumWidth(Label2->fontMetrics().horizontalAdvance(QStringLiteral("Très haute")) + 8);
    sensitivity->addWidget(Label1);
    sensitivity->addWidget(Slider1);
    sensitivity->addWidget(Label2);
    sensitivity->addStretch();
    f1->addLayout(sensitivity);

    Label13 = named(new QLabel(Frame1), "Label13");
    f1->addWidget(Label13);
    auto* actions = new QHBoxLayout;
    // 25 entries in 5 columns give 5 rows.
    Grid1 = named(new QTableWidget(PA::EntryCount / PA::Columns, PA::Columns, Frame1), "Grid1");
    Grid1->horizontalHeader()->hide();
    Grid1->verticalHeader()->hide();
    Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid1->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Grid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Columns of 1000 and rows of 250 twips: 67 by 17 pixels at 15 twips a
    // pixel, rows a little higher for today's fonts.
    const int rowHeight = std::max(17, Grid1->fontMetrics().height() + 6);
    for (int c = 0; c < PA::Columns; ++c) Grid1->setColumnWidth(c, 67);
    for (int r = 0; r < PA::EntryCount / PA::Columns; ++r) Grid1->setRowHeight(r, rowHeight);
    for (int r = 0; r < PA::EntryCount / PA::Columns; ++r)
        for (int c = 0; c < PA::Columns; ++c) {
            auto* item = new QTableWidgetItem;
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            item->setTextAlignment(Qt::AlignCenter);
            Grid1->setItem(r, c, item);
        }
    // The grid's size is fixed to exactly its cells plus its frame. For example, rowHeight 19
    // gives 5 × 67 = 335 by 5 × 19 = 95 pixels, plus twice the frame width each way.
    Grid1->setFixedSize(67 * PA::Columns + 2 * Grid1->frameWidth(),
                        rowHeight * (PA::EntryCount / PA::Columns) + 2 * Grid1->frameWidth());
    actions->addWidget(Grid1, 0, Qt::AlignTop);
    buildEditFrame();
    // The room the edit frame does not take (a mood shows fewer pickers than
    // twelve outputs) stays below it: the frames above keep their height.
    actions->addWidget(Frame6, 1, Qt::AlignTop);
    // Stretch 1 gives the extra height to the actions row, not to the condition frames.
    f1->addLayout(actions, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    Command1 = named(new QPushButton(this), "Command1");
    bottom->addWidget(Command1);
    root->addLayout(bottom);

    // Enter belongs to the list being picked from: no button takes it for
    // itself, so Enter in a condition or target list neither adds the
    // actions picked in the edit frame nor closes the frame or the window.
    pressNoButtonOnEnter(this);
}

QWidget* SimulationEditor::buildConditionFrame()
{
    Frame3 = named(new QGroupBox(Frame1), "Frame3");
    auto* f3 = new QHBoxLayout(Frame3);
    Check1 = named(new QCheckBox(Frame3), "Check1");
    f3->addWidget(Check1, 0, Qt::AlignTop);

    Frame4 = named(new QGroupBox(Frame3), "Frame4");
    auto* f4 = new QVBoxLayout(Frame4);
    Label3 = named(new QLabel(Frame4), "Label3");
    Combo2 = std::make_unique<PickList>(Frame4, QStringLiteral("Combo2"));
    Check2 = named(new QCheckBox(Frame4), "Check2");
    f4->addWidget(Label3);
    f4->addWidget(Combo2->box());
    f4->addWidget(Check2);
    f4->addStretch();
    f3->addWidget(Frame4);

    // The combination of light and time, between their frames.
    const CombinationFrame combination = makeCombinationFrame(Frame3);
    Frame7 = combination.frame;
    // The and/or frame shows only its options, without a box around them.
    Frame7->setStyleSheet(QStringLiteral("QGroupBox#Frame7 { border: none; }"));
    Option1 = combination.andOption;
    Option2 = combination.orOption;
    f3->addWidget(Frame7);

    Frame5 = named(new QGroupBox(Frame3), "Frame5");
    auto* f5 = new QGridLayout(Frame5);
    Label8 = named(new QLabel(Frame5), "Label8");
    Label9 = named(new QLabel(Frame5), "Label9");
    Combo3 = std::make_unique<PickList>(Frame5, QStringLiteral("Combo3"));
    Combo4 = std::make_unique<PickList>(Frame5, QStringLiteral("Combo4"));
    Combo5 = std::make_unique<PickList>(Frame5, QStringLiteral("Combo5"));
    Combo6 = std::make_unique<PickList>(Frame5, QStringLiteral("Combo6"));
    for (PickList* box : {Combo2.get(), Combo3.get(), Combo4.get(), Combo5.get(), Combo6.get()}) {
        box->box()->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        // Each list is wide enough for at least two characters, enough for a two-digit hour or
        // light level.
        box->box()->setMinimumContentsLength(2);
    }
    // Each hour list sits inside a caption widget. Label4..Label7 are these wrappers, which
    // LoadSimulationEditor relies on when it casts them back.
    auto* from1 = new WordsAroundBox(Combo3->box(), Frame5);
    auto* to1 = new WordsAroundBox(Combo4->box(), Frame5);
    auto* from2 = new WordsAroundBox(Combo5->box(), Frame5);
    auto* to2 = new WordsAroundBox(Combo6->box(), Frame5);
    Label4 = named(from1, "Label4");
    Label5 = named(to1, "Label5");
    Label6 = named(from2, "Label6");
    Label7 = named(to2, "Label7");
    Check3 = named(new QCheckBox(Frame5), "Check3");
    Check4 = named(new QCheckBox(Frame5), "Check4");
    f5->addWidget(Label8, 0, 0);
    f5->addWidget(Label9, 0, 1);
    f5->addWidget(Label4, 1, 0);
    f5->addWidget(Label6, 1, 1);
    f5->addWidget(Label5, 2, 0);
    f5->addWidget(Label7, 2, 1);
    f5->addWidget(Check3, 3, 0);
    f5->addWidget(Check4, 3, 1);
    f3->addWidget(Frame5);
    f3->addStretch();
    return Frame3;
}

void SimulationEditor::buildEditFrame()
{
    Frame6 = new ActionPicker(store_, participatingPickerOptions(), Frame1);
    QSizePolicy p = Frame6->sizePolicy();
    // Frame6 keeps its place in the layout while hidden, so opening or closing it does not shift
    // the grid.
    p.setRetainSizeWhenHidden(true);
    Frame6->setSizePolicy(p);
    Command2 = named(new QPushButton(Frame6), "Command2");
    Command3 = named(new QPushButton(Frame6), "Command3");
    Frame6->addFooterWidget(Command2);
    Frame6->addFooterWidget(Command3);
    Frame6->typeLabel()->hide();
    Frame6->hide();
}

void SimulationEditor::connectHandlers()
{
    // PickList calls onTextChange for any text change, including ones made by the program, which
    // the text checks screen out with quiet_. It calls onPick for a pick from the list.
    Combo2->onTextChange = [this] { CheckLightText(); };
    Combo2->onPick = [this] { PickLightLevel(); };
    // Period 0 uses Combo3 and Combo4, and period 1 uses Combo5 and Combo6 (see fromBox and
    // toBox).
    for (int p = 0; p < LTC::PeriodCount; ++p) {
        fromBox(p).onTextChange = [this, p] { CheckFromHourText(p); };
        fromBox(p).onPick = [this, p] { PickFromHour(p); };
        toBox(p).onTextChange = [this, p] { CheckToHourText(p); };
        toBox(p).onPick = [this, p] { PickToHour(p); };
    }
    // A check box's handler runs whenever its state changes, by the user or
    // by the program; an option's when it becomes selected.
    connect(Check17, &QCheckBox::toggled, this, [this] { ToggleSimulationStatus(); });
    connect(Check1, &QCheckBox::toggled, this, [this] { ToggleNoCondition(); });
    connect(Check2, &QCheckBox::toggled, this, [this] { ToggleNoLight(); });
    connect(Check3, &QCheckBox::toggled, this, [this] { ToggleNoPeriod1(); });
    connect(Check4, &QCheckBox::toggled, this, [this] { ToggleNoPeriod2(); });
    // A combination or sensitivity shown at the nearer end of its values is
    // stored as soon as the user takes it, also without changing it.
    for (QRadioButton* option : {Option1, Option2}) {
        // toggled stores only when an option becomes selected. The clicked connection below also
        // stores when the option was already selected.
        connect(option, &QRadioButton::toggled, this, [this, option](bool on) {
            if (on) storeCombination(option);
        });
        connect(option, &QRadioButton::clicked, this, [this, option] { storeCombination(option); });
    }
    connect(Slider1, &QSlider::valueChanged, this, [this] { StoreSensitivity(); });
    // valueChanged stores every new value. sliderReleased also stores when the drag ends at the
    // value already shown.
    connect(Slider1, &QSlider::sliderReleased, this, [this] { StoreSensitivity(); });
    connect(Grid1, &QTableWidget::cellDoubleClicked, this, [this](int r, int c) { EditParticipatingAction(r, c); });
    connect(Command1, &QPushButton::clicked, this, [this] { CloseSimulationEditor(); });
    connect(Command2, &QPushButton::clicked, this, [this] { AddParticipatingAction(); });
    connect(Command3, &QPushButton::clicked, this, [this] { HideActionFrame(); });
    // The module's own address is refused without a message: the target is
    // emptied, which empties and closes the kind list.
    Frame6->refuseLetterPick = [this] {
        const QString own = ownAddress ? ownAddress() : QString();
        if (own.isEmpty() || Frame6->letterList().text() != own) return false;
        Frame6->letterList().setText(QString());
        return true;
    };
}

// Any period other than 0 is taken as period 2.
PickList& SimulationEditor::fromBox(int period) const { return period == 0 ? *Combo3 : *Combo5; }
PickList& SimulationEditor::toBox(int period) const { return period == 0 ? *Combo4 : *Combo6; }
QCheckBox* SimulationEditor::noPeriodBox(int period) const { return period == 0 ? Check3 : Check4; }

void SimulationEditor::setQuietly(PickList& box, const QString& text)
{
    // The previous flag is restored rather than cleared, so a nested call keeps an outer quiet_ in
    // force.
    const bool was = quiet_;
    quiet_ = true;
    box.setText(text);
    quiet_ = was;
}

void SimulationEditor::storeCombination(QRadioButton* option)
{
    // Option1 writes And and any other option writes Or.
    LTC::Condition(store_.SimulationImage, LTC::Cells::simulation())
        .setCombination(option == Option1 ? LTC::And : LTC::Or);
}

void SimulationEditor::selectOption(QRadioButton* option)
{
    // An option that is shown selected already (a combination out of range
    // shows at the nearer one) stores its value all the same.
    if (option->isChecked()) storeCombination(option);
    else option->setChecked(true);
}

// ---------------------------------------------------------------- opening

void SimulationEditor::LoadSimulationEditor()
{
    const int l = lang();
    // say picks between the two texts by the language code.
    Frame1->setTitle(say(l, "Simulatie instellingen:", "Confuguration simulation:"));
    Frame3->setTitle(say(l, "Condities:", "Conditions:"));
    Check1->setText(say(l, "Geen conditie", "Sans condition"));
    Frame4->setTitle(say(l, "Licht:", "Lumière:"));
    Check2->setText(say(l, "Geen", "Pas"));
    Label3->setText(say(l, "Lichtsterkte", "Luminosité"));
    Frame5->setTitle(say(l, "Tijd:", "Temps:"));
    Check3->setText(say(l, "Geen", "Pas"));
    Check4->setText(say(l, "Geen", "Pas"));
    Label8->setText(say(l, "Periode 1", "Période 1"));
    Label9->setText(say(l, "Periode 2", "Période 2"));
    const QString from = say(l, "Van               uur", "De                Hre");
    const QString to = say(l, "Tot                uur", "A                  Hre");
    for (QLabel* label : {Label4, Label6}) static_cast<WordsAroundBox*>(label)->setCaption(from);
    for (QLabel* label : {Label5, Label7}) static_cast<WordsAroundBox*>(label)->setCaption(to);
    Option1->setText(say(l, "EN", "ET"));
    Option2->setText(say(l, "OF", "OU"));

    // The lists are filled before ShowSimulationSettings sets their texts from the image.
    Combo2->fill(PickerLists::numbers(LTC::FirstLightLevel, LTC::LastLightLevel));
    Combo3->fill(PickerLists::numbers(LTC::FirstFromHour, LTC::LastFromHour));
    Combo4->fill(PickerLists::numbers(LTC::FirstToHour, LTC::LastToHour));
    Combo5->fill(PickerLists::numbers(LTC::FirstFromHour, LTC::LastFromHour));
    Combo6->fill(PickerLists::numbers(LTC::FirstToHour, LTC::LastToHour));

    Label1->setText(say(l, "Gevoeligheid:", "Sensibilité:"));
    Label13->setText(say(l, "Deelnemende acties", "Les actions"));
    Frame2->setTitle(QStringLiteral("Status:"));
    Grid1->setToolTip(say(l, "Dubbelklik om te editeren !", "Double-clicker pour éditer !"));
    Command1->setText(say(l, "Verlaten", "Quitter"));
    // The kind list stays off until a target letter is picked in the edit frame.
    Frame6->typeList().setEnabled(false);

    ShowSimulationSettings();
}

void SimulationEditor::ShowSimulationSettings()
{
    Table& sim = store_.SimulationImage;
    const LTC::ConditionView condition(sim, LTC::Cells::simulation());

    if (condition.isNoCondition()) {
        // This tick runs ToggleNoCondition, which writes the no-condition cells again and clears
        // the lists and the other boxes.
        Check1->setChecked(true);
    } else {
        // Light.
        if (condition.lightAbsent()) {
            // Ticking Check2 runs ToggleNoLight, which clears the light cells and selects And.
            Check2->setChecked(true);
            selectOption(Option1);
        } else {
            // This text change is not quiet. If the stored level is out of range, CheckLightText
            // empties the list and ticks Check2.
            Combo2->setText(QString::fromStdString(condition.light().toText()));
            Check2->setChecked(false);
        }
        // Time; a period that its text check clears stays out of use.
        if (condition.periodToUnused(0)) {
            // Ticking Check3 runs ToggleNoPeriod1, which ticks Check4 as well, so the next line
            // changes nothing.
            Check3->setChecked(true);
            Check4->setChecked(true);
            selectOption(Option1);
        } else {
            Combo3->setText(QString::fromStdString(condition.from(0).toText()));
            // Setting Combo3's text may have run CheckFromHourText, and through ClearPeriod ticked
            // Check3. In that case period 1 is left unused and the rest is skipped.
            if (!Check3->isChecked()) {
                Combo4->setText(QString::fromStdString(condition.to(0).toText()));
                if (condition.periodToUnused(1)) {
                    Check4->setChecked(true);
                } else {
                    Combo5->setText(QString::fromStdString(condition.from(1).toText()));
                    // The same holds for period 2: a from text that was cleared leaves Check4
                    // ticked, and the to text is not shown.
                    if (!Check4->isChecked()) Combo6->setText(QString::fromStdString(condition.to(1).toText()));
                }
            }
        }
        // Combination: a value outside 0 and 1 is shown at the nearer one
        // and not written back.
        const SS::Shown andOr = SS::clamped(sim, LTC::Cells::simulation().combination, LTC::Or, LTC::And);
        // With no value there, neither option is selected. stored is true when the cell held the
        // shown value itself. Only then is the option selected through selectOption, which writes
        // the value.
        if (andOr.value) {
            QRadioButton* shown = *andOr.value == LTC::And ? Option1 : Option2;
            if (andOr.stored) {
                selectOption(shown);
            } else {
                // With signals blocked, the clamped option is shown without being written to the
                // image.
                const QSignalBlocker block(shown);
                shown->setChecked(true);
            }
        }
    }
    applyEnabling();

    // Sensitivity: shown at the nearer end when outside 0..4, not rewritten.
    {
        const SS::Shown sensitivity = SS::clamped(sim, SS::SensitivityCell, SS::MostSensitive, SS::LeastSensitive);
        // The slider is set with signals blocked, so opening does not write the sensitivity. An
        // absent value shows as MostSensitive.
        const QSignalBlocker block(Slider1);
        Slider1->setValue(sensitivity.value.value_or(SS::MostSensitive));
        Label2->setText(SS::sensitivityText(Slider1->value(), lang()));
    }

    // Only entries up to the first empty one are shown at opening.
    showGrid(PA::textsAtOpening(sim));

    // Status: a value other than 0 and 1 is shown at the nearer one and not
    // written back.
    const SS::Shown status = SS::clamped(sim, SS::StatusCell, 0, 1);
    const bool on = status.value.value_or(0) == 1;
    {
        const QSignalBlocker block(Check17);
        Check17->setChecked(on);
    }
    Check17->setText(SS::statusCaption(on, lang()));
    // Runs the handler that a tick would have run, writing 1 back to the status cell. A clamped 1
    // is only shown.
    if (status.stored && on) ToggleSimulationStatus();
}

// ---------------------------------------------------------------- status and sensitivity

void SimulationEditor::ToggleSimulationStatus()
{
    const bool on = Check17->isChecked();
    // The status cell holds 1 for on and 0 for off.
    store_.SimulationImage.set(SS::StatusCell, Cell(on ? 1 : 0));
    Check17->setText(SS::statusCaption(on, lang()));
}

void SimulationEditor::StoreSensitivity()
{
    store_.SimulationImage.set(SS::SensitivityCell, Cell(Slider1->value()));
    Label2->setText(SS::sensitivityText(Slider1->value(), lang()));
}

// ---------------------------------------------------------------- condition

void SimulationEditor::applyEnabling()
{
    // The enabling of every condition widget follows from the four boxes alone, so each handler
    // calls this after changing ticks.
    const LTC::Enabling e = LTC::EnablingFor({Check1->isChecked(), Check2->isChecked(), Check3->isChecked(),
                                              Check4->isChecked()});
    for (QWidget* w : std::initializer_list<QWidget*>{Frame4, Frame5, Check2, Check3, Check4})
        w->setEnabled(e.lightAndTimeFrames);
    for (QWidget* w : std::initializer_list<QWidget*>{Combo2->box(), Label3}) w->setEnabled(e.lightList);
    for (QWidget* w : std::initializer_list<QWidget*>{Combo3->box(), Combo4->box(), Label4, Label5, Label8})
        w->setEnabled(e.firstPeriod);
    for (QWidget* w : std::initializer_list<QWidget*>{Combo5->box(), Combo6->box(), Label6, Label7, Label9})
        w->setEnabled(e.secondPeriod);
    for (QWidget* w : std::initializer_list<QWidget*>{Option1, Option2}) w->setEnabled(e.combination);
}

void SimulationEditor::ToggleNoCondition()
{
    // Runs on both ticking and unticking, so either way the condition cells are reset to no
    // condition.
    LTC::Condition(store_.SimulationImage, LTC::Cells::simulation()).writeNoCondition();
    for (PickList* box : {Combo2.get(), Combo3.get(), Combo4.get(), Combo5.get(), Combo6.get()})
        setQuietly(*box, QString());
    // Unticking these runs their handlers, which clear the light and the periods once more.
    for (QCheckBox* box : {Check2, Check3, Check4}) box->setChecked(false);
    clearOptions({Option1, Option2});
    applyEnabling();
}

void SimulationEditor::ToggleNoLight()
{
    // The light cells are cleared on both tick and untick. Unticking leaves the level to be picked
    // again.
    LTC::Condition(store_.SimulationImage, LTC::Cells::simulation()).clearLight();
    if (Check2->isChecked()) {
        selectOption(Option1);
        clearOptions({Option2});
    }
    applyEnabling();
}

void SimulationEditor::CheckLightText()
{
    // Skipped while the program is setting the text.
    if (quiet_) return;
    const int v = SS::leadingNumber(Combo2->text());
    // An in-range number is accepted without storing. Only a pick from the list stores a level.
    if (v >= LTC::FirstLightLevel && v <= LTC::LastLightLevel) return;
    setQuietly(*Combo2, QString());
    LTC::Condition(store_.SimulationImage, LTC::Cells::simulation()).clearLight();
    // Ticking Check2 runs ToggleNoLight, which selects And.
    Check2->setChecked(true);
    applyEnabling();
}

void SimulationEditor::PickLightLevel()
{
    // A negative position means the text is not an entry of the list, so nothing is stored.
    if (Combo2->position() < 0) return;
    LTC::Condition(store_.SimulationImage, LTC::Cells::simulation()).setLight(Cell(Combo2->text().toStdString()));
}

void SimulationEditor::ToggleNoPeriod1()
{
    // Both periods are cleared whether the box is ticked or unticked.
    LTC::Condition(store_.SimulationImage, LTC::Cells::simulation()).clearPeriods();
    if (Check3->isChecked()) {
        // Without period 1 there is no period 2, so Check4 is ticked too, and its handler then
        // clears period 2.
        Check4->setChecked(true);
        selectOption(Option1);
        clearOptions({Option2});
    } else {
        setQuietly(*Combo3, QString());
        setQuietly(*Combo4, QString());
        // Period 2's lists are emptied only when period 2 is in use; its texts were already
        // cleared when it was ticked off.
        if (!Check4->isChecked()) {
            setQuietly(*Combo5, QString());
            setQuietly(*Combo6, QString());
        }
    }
    applyEnabling();
}

void SimulationEditor::ToggleNoPeriod2()
{
    // Period 2 is only in use with period 1.
    if (Check3->isChecked() && !Check4->isChecked()) {
        // Re-ticking runs this handler again. With both boxes ticked, the guard then passes and
        // period 2 is cleared.
        Check4->setChecked(true);
        return;
    }
    LTC::Condition(store_.SimulationImage, LTC::Cells::simulation()).clearPeriod(1);
    if (!Check4->isChecked()) {
        setQuietly(*Combo5, QString());
        setQuietly(*Combo6, QString());
    }
    applyEnabling();
}

void SimulationEditor::ClearPeriod(int period)
{
    setQuietly(fromBox(period), QString());
    setQuietly(toBox(period), QString());
    LTC::Condition condition(store_.SimulationImage, LTC::Cells::simulation());
    condition.clearPeriod(period);
    // With a period gone, the combination is set back to And.
    condition.setCombination(LTC::And);
    selectOption(Option1);
    // For period 0, ticking Check3 runs ToggleNoPeriod1, which also ticks Check4 and clears both
    // periods.
    noPeriodBox(period)->setChecked(true);
    applyEnabling();
}

void SimulationEditor::CheckFromHourText(int period)
{
    if (quiet_) return;
    const QString t = fromBox(period).text();
    // An empty text and "0" are let through without clearing the period.
    if (t.isEmpty() || t == QLatin1String("0")) return;
    const int v = SS::leadingNumber(t);
    // A leading number outside 1..LastFromHour clears the whole period, including its to hour.
    if (v < 1 || v > LTC::LastFromHour) ClearPeriod(period);
}

void SimulationEditor::PickFromHour(int period)
{
    PickList& from = fromBox(period);
    if (from.position() < 0) return;
    // The hour is the list position offset by the first hour, so position 0 is LTC::FirstFromHour.
    const int hour = from.position() + LTC::FirstFromHour;
    LTC::Condition condition(store_.SimulationImage, LTC::Cells::simulation());
    // FromHourPicked weighs the picked hour against the to field's current hour and decides
    // whether to clear, store the from hour only, or also set the to hour to the day end.
    switch (LTC::FromHourPicked(hour, LTC::ToFieldHour(toBox(period).text()))) {
    case LTC::FromPick::ClearPeriod: ClearPeriod(period); break;
    case LTC::FromPick::StoreFrom: condition.setFrom(period, Cell(from.text().toStdString())); break;
    case LTC::FromPick::StoreFromAndDayEnd:
        condition.setFrom(period, Cell(from.text().toStdString()));
        condition.setTo(period, Cell(LTC::DayEnd));
        break;
    }
}

void SimulationEditor::CheckToHourText(int period)
{
    if (quiet_) return;
    const int v = SS::leadingNumber(toBox(period).text());
    if (v >= LTC::FirstToHour && v <= LTC::LastToHour) return;
    // An out-of-range to text is emptied quietly and stored as the day end.
    setQuietly(toBox(period), QString());
    LTC::Condition(store_.SimulationImage, LTC::Cells::simulation()).setTo(period, Cell(LTC::DayEnd));
}

void SimulationEditor::PickToHour(int period)
{
    PickList& to = toBox(period);
    if (to.position() < 0) return;
    const int hour = to.position() + LTC::FirstToHour;
    LTC::Condition condition(store_.SimulationImage, LTC::Cells::simulation());
    switch (LTC::ToHourPicked(LTC::FromFieldHour(fromBox(period).text()), hour)) {
    case LTC::ToPick::Drop:
    case LTC::ToPick::StoreDayEnd:
        // Drop and StoreDayEnd both empty the to list and store the day end.
        setQuietly(to, QString());
        condition.setTo(period, Cell(LTC::DayEnd));
        break;
    case LTC::ToPick::StoreTo: condition.setTo(period, Cell(to.text().toStdString())); break;
    }
}

// ---------------------------------------------------------------- participating actions

QString SimulationEditor::gridText(int row, int column) const
{
    const QTableWidgetItem* item = Grid1->item(row, column);
    // A missing item reads as an empty text.
    return item ? item->text() : QString();
}

void SimulationEditor::showGrid(const std::array<std::string, PA::EntryCount>& texts)
{
    // Entry s goes to row s / 5, column s % 5. For example, entry 7 goes to row 1, column 2.
    for (int s = 0; s < PA::EntryCount; ++s)
        Grid1->item(s / PA::Columns, s % PA::Columns)
            ->setText(QString::fromStdString(texts[static_cast<std::size_t>(s)]));
}

void SimulationEditor::EditParticipatingAction(int row, int column)
{
    // Ignores any cell outside the 5 by 5 grid.
    if (row < 0 || column < 0 || row >= PA::EntryCount / PA::Columns || column >= PA::Columns) return;
    Grid1->setCurrentCell(row, column);
    // A filled cell, including "***", is deleted at once without the frame. Entry 5 × row + column
    // is removed and the later entries move up, so the grid is redrawn in place.
    if (!gridText(row, column).isEmpty()) {
        PA::remove(store_.SimulationImage, PA::Columns * row + column);
        showGrid(PA::textsInPlace(store_.SimulationImage));
        return;
    }
    OpenActionFrame();
}

void SimulationEditor::OpenActionFrame()
{
    const int l = lang();
    Frame6->letterLabel()->setText(QStringLiteral("Module"));
    // The letter and kind lists are refilled on each opening.
    Frame6->fillLetterAndTypeLists();
    Command2->setText(say(l, "Bevestigen", "Confirmer"));
    Command3->setText(say(l, "Verlaten", "Quitter"));
    Frame6->outputCaption()->setText(say(l, "Uitgangen", "Sorties"));
    Frame6->setTitle(say(l, "Editeren", "Editer"));
    // Starts with no output boxes shown and no number or action pickers; picking a kind brings up
    // the pickers it needs.
    Frame6->setOutputView(0);
    Frame6->hideNumberAndAction();
    Frame6->typeList().setText(QString());
    Frame6->show();
}

void SimulationEditor::HideActionFrame() { Frame6->hide(); }

void SimulationEditor::AddParticipatingAction()
{
    const QString letter = Frame6->letterList().text();
    const QString kindText = Frame6->typeList().text();
    // The first free place is found from the grid texts, not from the image. After an opening with
    // a gap, held entries past the gap show as empty, and write then passes over them.
    int firstEmpty = -1;
    for (int s = 0; s < PA::EntryCount && firstEmpty < 0; ++s)
        if (gridText(s / PA::Columns, s % PA::Columns).isEmpty()) firstEmpty = s;
    if (!letter.isEmpty() && !kindText.isEmpty() && firstEmpty >= 0) {
        PA::Addition a;
        a.letter = letter.toStdString();
        const int position = Frame6->typeList().position();
        // Kind position 0 keeps the Outputs kind with 12 outputs.
        if (position == 1) {
            a.outputCount = 4;  // a dimmer module
        } else if (position != 0 && (kindText == PickerLists::moodWord(1) || kindText == PickerLists::moodWord(2))) {
            a.kind = PA::Addition::Kind::Mood;
        } else if (position != 0 && kindText == PickerLists::marendoWord()) {
            a.kind = PA::Addition::Kind::Marendo;
        }
        a.number = Frame6->numberList().text().toStdString();
        a.outputs = Frame6->outputTicks();
        const std::vector<PA::Entry> entries = PA::entriesOf(a);
        const std::vector<int> places = PA::write(store_.SimulationImage, firstEmpty, entries);
        // `places` is shorter than `entries` when the list fills up. Only outputs that were
        // written are unticked, so those that found no place stay ticked.
        for (std::size_t i = 0; i < places.size(); ++i)
            if (entries[i].output > 0) Frame6->outputBox(entries[i].output)->setChecked(false);
        showGrid(PA::textsInPlace(store_.SimulationImage));
    }
    // The frame closes after Confirm whether or not anything was added.
    Frame6->hide();
}

void SimulationEditor::CloseSimulationEditor()
{
    // The enableSend hook is optional; without it the window only closes.
    if (enableSend) enableSend();
    accept();
}

// Escape and other rejects also close through CloseSimulationEditor, so the dialog always ends
// accepted.
void SimulationEditor::reject() { CloseSimulationEditor(); }

void SimulationEditor::closeEvent(QCloseEvent* event)
{
    // The close event is refused so the window closes through accept() in CloseSimulationEditor
    // instead.
    event->ignore();
    CloseSimulationEditor();
}
