// The week program page of the temperature window: per room and weekday the
// six switching times, each moved by its two spinners within the limits its
// neighbours set, the six set temperatures, and the copy of a day's program
// onto other days.

#include "editors/temperature/TemperatureModuleWindow.h"

#include "editors/temperature/TemperatureModuleWindowControls.h"
#include "editors/temperature/TemperatureWindowTexts.h"
#include "link/image/ModuleStore.h"
#include "texts/Texts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace temperaturecontrols;
using namespace weekprogram;

namespace {

// The unit label of set temperature row p.
constexpr int kUnitLabels[SetpointsPerDay] = {9, 10, 13, 14, 15, 16};

}  // namespace

// Frame5 holds the room list and three frames: the days with their copy boxes (Frame6), the
// switching times (Frame7) and the set temperatures (Frame8). Command2 sits at the foot.
QGroupBox* TemperatureModuleWindow::buildWeekProgramPage()
{
    Frame5 = named(new QGroupBox(this), "Frame5");
    auto* page = new QVBoxLayout(Frame5);
    Combo3 = makeTypingList(QStringLiteral("Combo3"), Frame5);
    Combo3->setEnabled(false);
    Combo3->hide();
    Combo3->setMinimumContentsLength(10);
    auto* roomLine = new QHBoxLayout;
    roomLine->addWidget(Combo3);
    roomLine->addStretch();
    page->addLayout(roomLine);

    auto* frames = new QHBoxLayout;
    // Days, each with its copy box in front.
    Frame6 = named(new QGroupBox(Frame5), "Frame6");
    auto* days = new QGridLayout(Frame6);
    Picture1 = makeCopyIcon(Frame6);
    days->addWidget(Picture1, 0, 0, Qt::AlignCenter);
    days_ = new QButtonGroup(this);
    for (int k = 1; k <= Days; ++k) {
        auto* box = new QCheckBox(Frame6);
        box->setObjectName(QStringLiteral("Check%1").arg(k));
        auto* day = new QRadioButton(Frame6);
        day->setObjectName(QStringLiteral("Option%1").arg(k));
        box->setEnabled(false);
        day->setEnabled(false);
        // The group makes the day options exclusive; each button's id in the group is its day
        // number k.
        days_->addButton(day, k);
        Check[k - 1] = box;
        Option[k - 1] = day;
        days->addWidget(box, k, 0);
        days->addWidget(day, k, 1);
    }
    days->setRowStretch(Days + 1, 1);
    frames->addWidget(Frame6);

    // The six periods: from time and to time, each a label and a spinner.
    Frame7 = named(new QGroupBox(Frame5), "Frame7");
    auto* periods = new QGridLayout(Frame7);
    for (int p = 0; p < Boundaries; ++p) {
        QLabel* caption = makeLabel(labels_, 3 + p, Frame7);
        periods->addWidget(caption, p, 0);
        for (int side = 0; side < 2; ++side) {
            // Switching time p owns bars 1+2p and 2+2p and value labels 17+2p and 18+2p. Example:
            // p 2 uses VScroll5 and VScroll6 (indices 4 and 5) and labels 21 and 22, with caption
            // label 5.
            const int bar = 1 + 2 * p + side;
            periods->addWidget(makeValueLabel(labels_, 17 + 2 * p + side, Frame7), p, 1 + 2 * side);
            VScroll[bar - 1] = makeSpinner(QStringLiteral("VScroll%1").arg(bar), TimeBarMinimum, TimeBarMaximum,
                                           TimeBarStep, Frame7);
            periods->addWidget(VScroll[bar - 1], p, 2 + 2 * side);
        }
    }
    periods->setColumnMinimumWidth(3, 12);
    frames->addWidget(Frame7);

    // The six set temperatures.
    Frame8 = named(new QGroupBox(Frame5), "Frame8");
    auto* setpoints = new QGridLayout(Frame8);
    for (int p = 0; p < SetpointsPerDay; ++p) {
        // Set temperature p uses value label 29+p, spinner VScroll13+p at index 12+p, and the unit
        // label given by kUnitLabels.
        setpoints->addWidget(makeValueLabel(labels_, 29 + p, Frame8), p, 0);
        VScroll[12 + p] = makeSpinner(QStringLiteral("VScroll%1").arg(13 + p), SetpointBarMinimum, SetpointBarMaximum,
                                      1, Frame8);
        setpoints->addWidget(VScroll[12 + p], p, 1);
        QLabel* unit = makeLabel(labels_, kUnitLabels[p], Frame8);
        unit->setText(QStringLiteral("°C"));
        setpoints->addWidget(unit, p, 2);
    }
    frames->addWidget(Frame8);
    page->addLayout(frames);

    // Until a room is picked: captions, units, value labels, days, boxes and
    // spinners disabled; the frames themselves enabled.
    for (int n = 3; n <= 34; ++n)
        if (n != 11 && n != 12) label(n)->setEnabled(false);
    for (QScrollBar* bar : VScroll) bar->setEnabled(false);
    // A time spinner holds 5 and a set temperature spinner 10 until a day is shown.
    for (int bar = 0; bar < 12; ++bar) setMirroredValue(VScroll[bar], 5);
    for (int bar = 12; bar < 18; ++bar) setMirroredValue(VScroll[bar], 10);

    Command2 = addCloseButton(page, "Command2", Frame5);
    return Frame5;
}

void TemperatureModuleWindow::connectWeekProgramHandlers()
{
    connect(Combo3, &QComboBox::activated, this, [this] { SelectProgramRoom(); });
    connect(Combo3->lineEdit(), &QLineEdit::textEdited, this, &TemperatureModuleWindow::RestoreRoomPrompt);
    for (int k = 1; k <= Days; ++k) {
        // toggled(true) also fires when SelectProgramRoom checks Monday from code.
        connect(Option[k - 1], &QRadioButton::toggled, this, [this, k](bool on) {
            if (on) SelectDay(k);
        });
        // Only a user's tick copies; the boxes cleared by the program copy nothing.
        connect(Check[k - 1], &QCheckBox::clicked, this, [this, k](bool ticked) {
            if (ticked) CopyDayProgram(k);
        });
    }
    // valueChanged fires for changes made from code as well. ShowDayProgram keeps programShown_
    // false while it sets the bars, so those changes store nothing.
    for (int bar = 1; bar <= 12; ++bar)
        connect(VScroll[bar - 1], &QScrollBar::valueChanged, this, [this, bar] { EditBoundaryTime(bar); });
    for (int p = 0; p < SetpointsPerDay; ++p)
        connect(VScroll[12 + p], &QScrollBar::valueChanged, this, [this, p] { EditSetpoint(p); });
}

void TemperatureModuleWindow::prepareWeekProgramPage(int roomCount)
{
    const int l = lang();
    Frame5->setTitle(say(l, "Instellingen periodes en temperaturen:", "Paramétrage périodes et températures:"));
    // Day d's option gets day d's name, d 0 to Days-1.
    for (int d = 0; d < Days; ++d) Option[d]->setText(temperaturewindow::dayName(l, d));
    Frame6->setTitle(say(l, "Weekdag:", "Jour:"));
    Frame6->show();
    for (int p = 0; p < Boundaries; ++p) label(3 + p)->setText(temperaturewindow::periodCaption(l, p));
    Frame7->setTitle(say(l, "Periodes:", "Périodes:"));
    Frame8->setTitle(say(l, "Temperaturen:", "Températures:"));
    Frame7->show();
    Frame8->show();
    Combo3->clear();
    for (int r = 0; r < roomCount; ++r) Combo3->addItem(temperaturewindow::roomItem(l, r));
    // The room list starts on the prompt, with no current item.
    setListText(Combo3, temperaturewindow::roomPrompt(l));
    Combo3->show();
    Command2->setText(temperaturewindow::closeCaption(l));
    Picture1->setToolTip(say(l, "Kopieer de getoonde dag naar de aangevinkte dagen",
                             "Copier le jour affiché vers les jours cochés"));
}

// ---------------------------------------------------------------- day view

void TemperatureModuleWindow::setLabelColour(int number, LabelColour colour)
{
    if (QLabel* l = label(number)) applyTextColour(l, colour);
}

void TemperatureModuleWindow::setTimeLabels(int boundary, const QString& text, LabelColour colour)
{
    // Each label of the switching time gets the same text and colour.
    for (int n : labelsOfBoundary(boundary)) {
        label(n)->setText(text);
        setLabelColour(n, colour);
    }
}

void TemperatureModuleWindow::ShowDayProgram()
{
    // Cleared first, so the value changes made below fall into the edit handlers' early return. It
    // becomes true only if a room's day is actually shown.
    programShown_ = false;
    // Edited colours from the previous day or room are reset.
    for (int n = 17; n <= 34; ++n) setLabelColour(n, LabelColour::Normal);
    for (int n = 3; n <= 34; ++n)
        if (n != 11 && n != 12) label(n)->setEnabled(true);
    for (QRadioButton* day : Option) day->setEnabled(true);
    for (QScrollBar* bar : VScroll) bar->setEnabled(true);
    // With no day checked, shownDay_ keeps its previous value.
    for (int k = 1; k <= Days; ++k)
        if (Option[k - 1]->isChecked()) shownDay_ = k - 1;

    const int room = pickedRoom(Combo3);
    if (room < 0) return;  // no room: nothing to show, the spinners stay inert
    // A stored value beyond a spinner's range shows in its label, the
    // spinner at its end: the day stays editable and nothing is written.
    const DayView view = showDay(store_.TempWeekTimes, store_.TempWeekSetpoints, room, shownDay_);
    for (int b = 0; b < Boundaries; ++b) {
        setTimeLabels(b, view.timeTexts[b], LabelColour::Normal);
        // Both bars of a switching time take the same position.
        for (int bar : barsOfBoundary(b)) setMirroredValue(VScroll[bar - 1], view.timeBars[b]);
    }
    for (int p = 0; p < SetpointsPerDay; ++p) {
        label(29 + p)->setText(view.setpointTexts[p]);
        setMirroredValue(VScroll[12 + p], view.setpointBars[p]);
        setLabelColour(29 + p, view.setpointColours[p]);
    }
    programShown_ = true;
}

void TemperatureModuleWindow::RestoreRoomPrompt(const QString& text)
{
    const QString prompt = temperaturewindow::roomPrompt(lang());
    if (text == prompt) return;
    setListText(Combo3, prompt);
    // Without a picked room, the day, time and temperature frames are disabled as a whole.
    for (QGroupBox* f : {Frame6, Frame7, Frame8}) f->setEnabled(false);
}

void TemperatureModuleWindow::clearCopyBoxes()
{
    for (QCheckBox* box : Check) box->setChecked(false);
}

void TemperatureModuleWindow::enableCopyBoxesBut(int k)
{
    // The shown day's own box is disabled, since a day is not copied onto itself. Example: k 3
    // enables boxes 1, 2 and 4..7.
    for (int j = 1; j <= Days; ++j) Check[j - 1]->setEnabled(j != k);
}

void TemperatureModuleWindow::SelectProgramRoom()
{
    if (pickedRoom(Combo3) < 0) return;
    clearCopyBoxes();
    // If Monday was not checked, this runs SelectDay(1) through toggled. ShowDayProgram below then
    // runs again after the frames are enabled, so Monday shows in either case.
    Option[0]->setChecked(true);
    enableCopyBoxesBut(1);
    for (QGroupBox* f : {Frame6, Frame7, Frame8}) f->setEnabled(true);
    ShowDayProgram();
}

void TemperatureModuleWindow::SelectDay(int k)
{
    if (k < 1 || k > Days) return;
    // Ticks made for the previous day are cleared before the new day shows. Its box is disabled
    // after it is shown.
    clearCopyBoxes();
    ShowDayProgram();
    enableCopyBoxesBut(k);
}

// ---------------------------------------------------------------- edits

void TemperatureModuleWindow::EditBoundaryTime(int bar)
{
    if (!programShown_ || bar < 1 || bar > 12) return;
    const int room = pickedRoom(Combo3);
    if (room < 0) return;
    // The changed flag is set even when the move turns out not to be stored.
    markChanged(store_.changed.WeekProgramChanged);

    const int boundary = boundaryOfBar(bar);
    // moveBoundary takes the day's times and the bar's new shown value. It returns where both bars
    // must end, whether the move is stored, and the hours and minutes to store.
    const BoundaryMove move = moveBoundary(dayTimes(store_.TempWeekTimes, room, shownDay_), bar,
                                           mirroredValue(VScroll[bar - 1]));
    // Both bars of the switching time end where the move puts them; their
    // own change handling has nothing more to do.
    for (int b : barsOfBoundary(boundary)) {
        // The blocker stops these value changes from running EditBoundaryTime again for this bar
        // or its partner. It is released at the end of each pass of the loop.
        const QSignalBlocker quiet(VScroll[b - 1]);
        setMirroredValue(VScroll[b - 1], move.barValue);
    }
    // A move that is not stored only puts the bars back; the table and labels stay as they were.
    if (!move.stored) return;

    // Hours and minutes sit in consecutive cells. Example: switching time 2 writes cells base+4
    // and base+5.
    const int cell = timeBase(room, shownDay_) + 2 * boundary;
    store_.TempWeekTimes.set(cell, Cell(move.hours));
    store_.TempWeekTimes.set(cell + 1, Cell(move.minutes));
    // The label text is read back from the table, so it shows the values as stored.
    setTimeLabels(boundary, timeText(store_.TempWeekTimes.at(cell), store_.TempWeekTimes.at(cell + 1)),
                  LabelColour::Edited);
}

void TemperatureModuleWindow::EditSetpoint(int period)
{
    if (!programShown_ || period < 0 || period >= SetpointsPerDay) return;
    const int room = pickedRoom(Combo3);
    if (room < 0) return;
    markChanged(store_.changed.WeekProgramChanged);
    const int value = mirroredValue(VScroll[12 + period]);
    // The colour is chosen from the new value. The label text is read back from the table after
    // the write.
    setLabelColour(29 + period, setpointColour(value, true));
    const int cell = setpointBase(room, shownDay_) + period;
    store_.TempWeekSetpoints.set(cell, Cell(value));
    label(29 + period)->setText(QString::number(store_.TempWeekSetpoints.number(cell)));
}

void TemperatureModuleWindow::CopyDayProgram(int k)
{
    const int room = pickedRoom(Combo3);
    if (room < 0 || k < 1 || k > Days) return;
    markChanged(store_.changed.WeekProgramChanged);
    // The shown day's times and set temperatures are copied onto day k-1 for the picked room.
    copyDayProgram(store_.TempWeekTimes, store_.TempWeekSetpoints, room, shownDay_, k - 1);
    // The box stays ticked and disabled until the next day or room pick clears the boxes and
    // enables them again.
    Check[k - 1]->setEnabled(false);
}
