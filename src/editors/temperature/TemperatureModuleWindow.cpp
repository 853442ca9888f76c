/*
 * Builds and runs the temperature module's modal window. Its three pages (identifiers and valves,
 * week program, live temperatures) share one grid cell above a status line with a progress bar.
 * preparePage picks the visible page and title. During a read, beginRead, stepProgress,
 * setStatusText and setRoomReading report progress, and showHeldBlock or readStopped end it by
 * enabling the page's controls or its close button. Leaving always goes through
 * CloseTemperatureWindow, which tells the host and accepts. markChanged flags edits and enables
 * sending.
 */
#include "editors/temperature/TemperatureModuleWindow.h"

#include "editors/temperature/TemperatureModuleWindowControls.h"
#include "editors/temperature/IdsAndValves.h"
#include "editors/temperature/TemperatureWindowTexts.h"
#include "link/decoders/TemperatureTexts.h"
#include "link/image/ModuleStore.h"
#include "texts/Texts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

using namespace temperaturecontrols;

TemperatureModuleWindow::TemperatureModuleWindow(ModuleStore& store, TemperatureWindowHost host, QWidget* parent)
    : QDialog(parent), store_(store), host_(std::move(host))
{
    setObjectName(QStringLiteral("Form4"));
    setModal(true);
    // A fixed tool window without a control box: only the page's own close
    // button leads out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    // The controls must exist before connectHandlers connects them, and LoadTemperatureWindow
    // fills lists that buildWindow created.
    buildWindow();
    connectHandlers();
    LoadTemperatureWindow();
}

TemperatureModuleWindow::~TemperatureModuleWindow() = default;

int TemperatureModuleWindow::lang() const { return store_.settings.LanguageCode; }

QLabel* TemperatureModuleWindow::label(int number) const
{
    // A label's number is its index in labels_. A number outside gives null, which setRoomReading
    // tests before writing.
    if (number < 0 || number >= static_cast<int>(labels_.size())) return nullptr;
    return labels_[static_cast<std::size_t>(number)];
}

// ---------------------------------------------------------------- building

void TemperatureModuleWindow::buildWindow()
{
    auto* root = new QVBoxLayout(this);
    // The dialog takes its layout's size hint and cannot be resized.
    root->setSizeConstraint(QLayout::SetFixedSize);

    // The three pages lie on top of one another; one is shown.
    auto* pages = new QGridLayout;
    pages->addWidget(buildIdsAndValvesPage(), 0, 0);
    pages->addWidget(buildWeekProgramPage(), 0, 0);
    pages->addWidget(buildLiveTemperaturePage(), 0, 0);
    root->addLayout(pages);
    // Frame10 stays shown after building; preparePage later sets the visibility of all three
    // pages.
    Frame1->hide();
    Frame5->hide();

    // Status line along the bottom edge.
    auto* status = new QHBoxLayout;
    auto* caption = named(new QLabel(QStringLiteral("Status:"), this), "StatusCaption");
    Text11 = named(new QLineEdit(this), "Text11");
    Text11->setReadOnly(true);
    Text11->setFocusPolicy(Qt::NoFocus);
    ProgressBar1 = named(new QProgressBar(this), "ProgressBar1");
    ProgressBar1->setTextVisible(false);
    // Capped at the status text's height so that showing the bar does not make the status row
    // taller.
    ProgressBar1->setMaximumHeight(Text11->sizeHint().height());
    ProgressBar1->hide();
    status->addWidget(caption);
    status->addWidget(Text11, 2);
    status->addWidget(ProgressBar1, 1);
    root->addLayout(status);
}

QGroupBox* TemperatureModuleWindow::buildLiveTemperaturePage()
{
    Frame10 = named(new QGroupBox(this), "Frame10");
    auto* l = new QVBoxLayout(Frame10);
    // The wait notice lies over the readings until the first one comes, and
    // the readings are as wide as the longest text a room can show: the
    // window keeps its size while the readings arrive.
    auto* readings = new QGridLayout;
    auto* rooms = new QVBoxLayout;
    for (int n = 36; n <= 43; ++n) {
        auto* room = makeLabel(labels_, n, Frame10);
        // Each room label's minimum width is the larger of 40 'M' widths and the widest text
        // liveReadingText gives for the sample values 96..99. Labels 36..43 are rooms 1..8 (n −
        // 35).
        int widest = room->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 40;
        for (int value : {96, 97, 98, 99}) {
            room->setText(temperature::liveReadingText(lang(), n - 35, value, 8));
            widest = std::max(widest, room->sizeHint().width());
        }
        room->clear();
        room->setMinimumWidth(widest);
        rooms->addWidget(room);
    }
    readings->addLayout(rooms, 0, 0);
    Frame11 = named(new QGroupBox(Frame10), "Frame11");
    auto* wait = new QVBoxLayout(Frame11);
    Label44 = makeLabel(labels_, 44, Frame11);
    Label44->setAlignment(Qt::AlignCenter);
    wait->addWidget(Label44);
    // Frame11 shares cell 0,0 with the room labels, so the wait notice covers them until
    // hideWaitNotice or readStopped hides it.
    readings->addWidget(Frame11, 0, 0, Qt::AlignVCenter);
    l->addLayout(readings);
    Command3 = addCloseButton(l, "Command3", Frame10);
    return Frame10;
}

void TemperatureModuleWindow::connectHandlers()
{
    for (QPushButton* close : {Command1, Command2, Command3})
        connect(close, &QPushButton::clicked, this, &TemperatureModuleWindow::CloseTemperatureWindow);
    connectIdsAndValvesHandlers();
    connectWeekProgramHandlers();
}

// ---------------------------------------------------------------- lifecycle

void TemperatureModuleWindow::LoadTemperatureWindow()
{
    // The fixed lists of the identifier page; an item's position is its value.
    const QStringList bytes = idsandvalves::byteItems();
    for (QComboBox* list : Combo4) {
        list->clear();
        list->addItems(bytes);
        // Index −1 leaves each list with no choice until a block's values are shown.
        list->setCurrentIndex(-1);
    }
    for (QComboBox* list : Combo8) {
        list->clear();
        list->addItems(bytes);
        list->setCurrentIndex(-1);
    }
    Combo12->clear();
    Combo12->addItems(idsandvalves::letterItems());
    Combo12->setCurrentIndex(-1);
    Combo13->clear();
    Combo13->addItems(idsandvalves::outputItems());
    Combo13->setCurrentIndex(-1);
}

void TemperatureModuleWindow::preparePage(TemperaturePage page, const QString& address, int roomCount)
{
    page_ = page;
    // Pages are prepared for 0..8 rooms, whatever the caller passes.
    roomCount_ = std::clamp(roomCount, 0, idsandvalves::MaxRooms);
    setWindowTitle(temperaturewindow::title(lang(), address));
    Frame1->setVisible(page == TemperaturePage::IdsAndValves);
    Frame5->setVisible(page == TemperaturePage::WeekProgram);
    Frame10->setVisible(page == TemperaturePage::LiveTemperatures);
    switch (page) {
    case TemperaturePage::IdsAndValves: prepareIdsAndValvesPage(roomCount_); break;
    case TemperaturePage::WeekProgram: prepareWeekProgramPage(roomCount_); break;
    case TemperaturePage::LiveTemperatures: prepareLiveTemperaturePage(); break;
    }
}

void TemperatureModuleWindow::prepareLiveTemperaturePage()
{
    Frame10->setTitle(say(lang(), "Actuele temperaturen:", "Températures actuelles:"));
    Command3->setText(temperaturewindow::closeCaption(lang()));
    Frame11->show();
    Label44->setText(say(lang(), "Even geduld a.u.b. ...", "Un moment s.v.p. ..."));
}

void TemperatureModuleWindow::showHeldBlock()
{
    ProgressBar1->hide();
    Text11->setText(QStringLiteral("Edit mode"));
    // The live page has no controls to enable here.
    if (page_ == TemperaturePage::IdsAndValves) enableIdsAndValvesPage();
    else if (page_ == TemperaturePage::WeekProgram) enableWeekProgramPage();
}

void TemperatureModuleWindow::beginRead(int maximum, const QString& status)
{
    ProgressBar1->setValue(0);
    // The maximum is kept at 1 or more so that a read of zero steps still gives the bar a range.
    ProgressBar1->setMaximum(std::max(1, maximum));
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    Text11->setText(status);
}

void TemperatureModuleWindow::readStopped()
{
    ProgressBar1->hide();
    Frame11->hide();
    Text11->setText(temperaturewindow::readStoppedStatus(lang()));
    // Enabling the page's close button also makes pageReady true, so Esc and the window's close
    // box work again.
    closeButtonOfPage()->setEnabled(true);
}

QPushButton* TemperatureModuleWindow::closeButtonOfPage() const
{
    switch (page_) {
    case TemperaturePage::IdsAndValves: return Command1;
    case TemperaturePage::WeekProgram: return Command2;
    case TemperaturePage::LiveTemperatures: return Command3;
    }
    // Reached only for a value outside the three pages.
    return Command3;
}

// A page counts as ready when its close button is enabled. reject and closeEvent leave only then.
bool TemperatureModuleWindow::pageReady() const { return closeButtonOfPage()->isEnabled(); }

void TemperatureModuleWindow::CloseTemperatureWindow()
{
    if (host_.closed) host_.closed();
    done(QDialog::Accepted);
}

void TemperatureModuleWindow::reject()
{
    // Escape acts as the visible page's close button, when it may be used.
    if (pageReady()) CloseTemperatureWindow();
}

void TemperatureModuleWindow::closeEvent(QCloseEvent* event)
{
    // The window manager's close, too, only where the page's button may be used.
    event->ignore();
    // The event itself is always ignored; when the page is ready, done() closes the dialog
    // instead.
    if (pageReady()) CloseTemperatureWindow();
}

void TemperatureModuleWindow::markChanged(int& flag)
{
    // flag is the caller's change marker for the edited block. Each edit sets it to 1 and, if the
    // host gave a callback, enables its send button.
    flag = 1;
    if (host_.enableSend) host_.enableSend();
}

// ---------------------------------------------------------------- decoder's view

void TemperatureModuleWindow::stepProgress()
{
    // Steps stop at the maximum, so steps beyond the announced count leave the bar full.
    if (ProgressBar1->value() < ProgressBar1->maximum()) ProgressBar1->setValue(ProgressBar1->value() + 1);
}

void TemperatureModuleWindow::hideProgress() { ProgressBar1->hide(); }

void TemperatureModuleWindow::setStatusText(const QString& text) { Text11->setText(text); }

void TemperatureModuleWindow::hideWaitNotice() { Frame11->hide(); }

void TemperatureModuleWindow::setRoomReading(int room, const QString& text)
{
    // Rooms 1..8 map to labels 36..43, the labels built for the live page. Other room numbers are
    // ignored.
    if (QLabel* l = label(35 + room); l && room >= 1 && room <= 8) l->setText(text);
}

void TemperatureModuleWindow::enableIdsAndValvesPage()
{
    Combo1->setEnabled(true);
    Command1->setEnabled(true);
    Combo2->setEnabled(true);
}

void TemperatureModuleWindow::enableWeekProgramPage()
{
    Combo3->setEnabled(true);
    Command2->setEnabled(true);
}

void TemperatureModuleWindow::enableLiveTemperatureClose() { Command3->setEnabled(true); }

// ---------------------------------------------------------------- spinners and colours

int TemperatureModuleWindow::spinnerValue(const QScrollBar* bar) { return mirroredValue(bar); }

void TemperatureModuleWindow::setSpinnerValue(QScrollBar* bar, int value) { setMirroredValue(bar, value); }

QString TemperatureModuleWindow::colourTextOf(const QWidget* control) { return textColourOf(control); }
