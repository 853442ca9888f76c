// The diagnostics window's controls and its load step.

#include "diagnostics/DetectorSettings.h"
#include "diagnostics/DiagnosticsColours.h"
#include "diagnostics/DiagnosticsWindow.h"
#include "link/image/ModuleStore.h"
#include "platform/Named.h"
#include "texts/Texts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Sizes are kept in twips and divided by 15 to get pixels, using integer division. The menu's 2415
// gives 161 pixels, and a page's 5535 x 4575 gives 369 x 305 pixels.
constexpr int TwipsPerPixel = 15;
constexpr int MenuWidthTwips = 2415;
constexpr int PageWidthTwips = 5535;
constexpr int PageHeightTwips = 4575;

// The label is created empty; LoadDiagnosticsWindow sets its text. Top-left alignment with word
// wrap lets a long explanation fill the page from its top corner.
QLabel* explanation(QWidget* parent, const char* name)
{
    auto* l = named(new QLabel(parent), QString::fromLatin1(name));
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setMargin(4);
    colours::paint(l, colours::LightYellow, colours::DarkBlue);
    return l;
}

// A value display at 13.5 points, at least 90 pixels wide and centred. The clock page widens its
// value labels further.
QLabel* valueLabel(QWidget* parent, const char* name)
{
    auto* l = named(new QLabel(parent), QString::fromLatin1(name));
    QFont f = l->font();
    f.setPointSizeF(13.5);
    l->setFont(f);
    l->setMinimumWidth(90);
    l->setAlignment(Qt::AlignCenter);
    colours::paint(l, colours::LightYellow, colours::Blue);
    return l;
}

// With autoDefault off, receiving focus never makes the button the window's default button.
QPushButton* button(QWidget* parent, const QString& name)
{
    auto* b = named(new QPushButton(parent), name);
    b->setAutoDefault(false);
    return b;
}

// The page starts hidden at the page size (369 x 305 pixels at least). Which page is shown is left
// to the caller.
QGroupBox* pageFrame(QWidget* parent, const char* name)
{
    auto* f = named(new QGroupBox(parent), QString::fromLatin1(name));
    f->setMinimumSize(PageWidthTwips / TwipsPerPixel, PageHeightTwips / TwipsPerPixel);
    f->hide();
    return f;
}

// A row of a legend and its value label.
QHBoxLayout* legendRow(QLabel* legend, QLabel* value)
{
    // The trailing stretch keeps the legend and its value together at the left.
    auto* row = new QHBoxLayout;
    row->addWidget(legend);
    row->addWidget(value);
    row->addStretch();
    return row;
}

// A Slot is the address of a window member plus the object name to give it. A helper can then
// create the widget and store it in that member in one step.
template <typename T>
using Slot = std::pair<T**, const char*>;

// The page of a test that only reads: its explanation, "Start", and the
// value under its legend (line status, light sensor).
QGroupBox* readingPage(const char* name, Slot<QLabel> explained, Slot<QPushButton> start, Slot<QLabel> legend,
                       Slot<QLabel> value)
{
    // The page is built without a parent; buildWindow reparents every page into the page area
    // afterwards.
    QGroupBox* page = pageFrame(nullptr, name);
    auto* l = new QVBoxLayout(page);
    *explained.first = explanation(page, explained.second);
    // Stretch 1 gives the explanation the page's spare height, which pushes the button row to the
    // bottom.
    l->addWidget(*explained.first, 1);
    *start.first = button(page, QString::fromLatin1(start.second));
    *legend.first = named(new QLabel(page), QString::fromLatin1(legend.second));
    *value.first = valueLabel(page, value.second);
    auto* row = legendRow(*legend.first, *value.first);
    // Start is put in front of the legend, with 16 pixels of space after it at index 1. The row
    // becomes Start, gap, legend, value, stretch.
    row->insertWidget(0, *start.first);
    row->insertSpacing(1, 16);
    l->addLayout(row);
    return page;
}

// The top of the page of a test the user stops: its explanation, then
// "Start" and "Stop" side by side. The page's layout, for what follows.
QVBoxLayout* stoppablePage(QGroupBox* page, Slot<QLabel> explained, Slot<QPushButton> start, Slot<QPushButton> stop)
{
    // The layout is returned so that the caller can append its own rows below the Start/Stop row.
    auto* l = new QVBoxLayout(page);
    *explained.first = explanation(page, explained.second);
    l->addWidget(*explained.first, 1);
    auto* buttons = new QHBoxLayout;
    *start.first = button(page, QString::fromLatin1(start.second));
    *stop.first = button(page, QString::fromLatin1(stop.second));
    buttons->addWidget(*start.first);
    buttons->addWidget(*stop.first);
    buttons->addStretch();
    l->addLayout(buttons);
    return l;
}

}  // namespace

// Builds every widget and timer of the window: a frame holding the menu column and the stacked
// pages, then a status bar and three timers. LoadDiagnosticsWindow only sets texts, states and
// sizes on these widgets, so this has to run first.
void DiagnosticsWindow::buildWindow()
{
    auto* root = new QVBoxLayout(this);

    Frame1 = named(new QGroupBox(this), QStringLiteral("Frame1"));
    auto* body = new QHBoxLayout(Frame1);

    Frame2 = named(new QGroupBox(Frame1), QStringLiteral("Frame2"));
    // The menu column is held at the menu's 161 pixels and does not grow horizontally.
    Frame2->setMinimumWidth(MenuWidthTwips / TwipsPerPixel);
    Frame2->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto* menu = new QVBoxLayout(Frame2);
    Command2 = button(Frame2, QStringLiteral("Command2"));
    Command3 = button(Frame2, QStringLiteral("Command3"));
    Command4 = button(Frame2, QStringLiteral("Command4"));
    Command5 = button(Frame2, QStringLiteral("Command5"));
    Command1 = button(Frame2, QStringLiteral("Command1"));
    for (QPushButton* b : {Command2, Command3, Command4, Command5}) {
        b->setMinimumHeight(36);
        menu->addWidget(b);
    }
    // The stretch pushes Command1, which LoadDiagnosticsWindow captions as the leave button, to
    // the bottom of the menu. The four test buttons stay at the top.
    menu->addStretch();
    Command1->setMinimumHeight(36);
    menu->addWidget(Command1);
    body->addWidget(Frame2);

    // The pages share one place; the information label lies beneath them.
    auto* area = new QWidget(Frame1);
    // Label3 and every page share cell (0, 0) with no margins, so they overlap in one place.
    auto* stack = new QGridLayout(area);
    stack->setContentsMargins(0, 0, 0, 0);
    Label3 = named(new QLabel(area), QStringLiteral("Label3"));
    Label3->setWordWrap(true);
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);  // the pages size the area
    QFont big = Label3->font();
    big.setPointSize(24);
    Label3->setFont(big);
    colours::paint(Label3, colours::LightYellow, colours::DarkGrey);
    stack->addWidget(Label3, 0, 0);
    // The loop below reparents whatever pageFrames() returns, so the six Frame members have to be
    // set here first.
    Frame3 = buildLineStatusPage();
    Frame4 = buildButtonTestPage();
    Frame5 = buildLightSensorPage();
    Frame6 = buildClockPage();
    Frame9 = buildOutputTestPage();
    Frame10 = buildDetectorPage();
    // A widget that changes parent becomes invisible, so each page stays hidden after moving into
    // the area. Each page also gets the frame caption style.
    for (QGroupBox* page : pageFrames()) {
        page->setParent(area);
        page->setStyleSheet(colours::frameCaptionStyle());
        stack->addWidget(page, 0, 0);
    }
    body->addWidget(area, 1);
    Frame1->setStyleSheet(colours::frameCaptionStyle());
    root->addWidget(Frame1, 1);

    StatusBar1 = named(new QFrame(this), QStringLiteral("StatusBar1"));
    StatusBar1->setFrameShape(QFrame::StyledPanel);
    auto* status = new QHBoxLayout(StatusBar1);
    status->setContentsMargins(4, 2, 4, 2);
    // The "Status:" word belongs only to the status bar; no member keeps it.
    auto* statusWord = named(new QLabel(QStringLiteral("Status:"), StatusBar1), QStringLiteral("StatusBar1Text"));
    Text1 = named(new QLineEdit(StatusBar1), QStringLiteral("Text1"));
    // Read-only and unfocusable, so the status text is shown but never edited or tabbed into.
    Text1->setReadOnly(true);
    Text1->setFocusPolicy(Qt::NoFocus);
    ProgressBar1 = named(new QProgressBar(StatusBar1), QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setFixedWidth(160);
    // The progress bar starts hidden at a fixed 160 pixels and shows no percentage text.
    ProgressBar1->hide();
    status->addWidget(statusWord);
    status->addWidget(Text1, 1);
    status->addWidget(ProgressBar1);
    root->addWidget(StatusBar1);

    Timer1 = named(new QTimer(this), QStringLiteral("Timer1"));
    Timer1->setInterval(20);
    Timer1->setSingleShot(true);  // re-armed by its tick: the two frames 20 ms apart, however late a tick
    Timer2 = named(new QTimer(this), QStringLiteral("Timer2"));
    // Timer2 is left repeating, with a tick once a second.
    Timer2->setInterval(1000);
    Timer3 = named(new QTimer(this), QStringLiteral("Timer3"));
    Timer3->setInterval(100);
    Timer3->setSingleShot(true);  // each tick re-arms it when more detectors follow
    // Precise timers keep the 20 ms and 100 ms steps close to their intervals.
    for (QTimer* t : {Timer1, Timer2, Timer3}) t->setTimerType(Qt::PreciseTimer);
}

// Line status page: Label4 explains the test, Command6 starts it, and Label2 is the legend of the
// value in Label1.
QGroupBox* DiagnosticsWindow::buildLineStatusPage()
{
    return readingPage("Frame3", {&Label4, "Label4"}, {&Command6, "Command6"}, {&Label2, "Label2"},
                       {&Label1, "Label1"});
}

// Button test page: Start Command7 and Stop Command8, then the Label6/Label5 legend row, then
// Combo1 below them.
QGroupBox* DiagnosticsWindow::buildButtonTestPage()
{
    QGroupBox* page = pageFrame(this, "Frame4");
    QVBoxLayout* l = stoppablePage(page, {&Label7, "Label7"}, {&Command7, "Command7"}, {&Command8, "Command8"});
    Label6 = named(new QLabel(page), QStringLiteral("Label6"));
    Label5 = valueLabel(page, "Label5");
    l->addLayout(legendRow(Label6, Label5));
    Combo1 = named(new QComboBox(page), QStringLiteral("Combo1"));
    // Combo1 is editable, but with NoInsert typing never adds an entry. It shows up to 15 rows
    // when open.
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setMaxVisibleItems(15);
    colours::paint(Combo1, colours::LightYellow, colours::Blue);
    l->addWidget(Combo1);
    return page;
}

// Light sensor page: Label10 explains the test, Command9 starts it, and Label9 is the legend of
// the value in Label8.
QGroupBox* DiagnosticsWindow::buildLightSensorPage()
{
    return readingPage("Frame5", {&Label10, "Label10"}, {&Command9, "Command9"}, {&Label9, "Label9"},
                       {&Label8, "Label8"});
}

// Clock page: the Frame7 and Frame8 groups side by side, then a stretch, then Command13 and
// Command12 at the bottom right.
QGroupBox* DiagnosticsWindow::buildClockPage()
{
    QGroupBox* page = pageFrame(this, "Frame6");
    auto* l = new QVBoxLayout(page);
    auto* groups = new QHBoxLayout;

    // Builds one clock group. The ask button spans both columns of row 0, and three legend/value
    // rows follow beneath it.
    auto clockGroup = [&](const char* frame, QPushButton*& ask, const char* askName,
                          std::array<std::pair<QLabel**, const char*>, 6> labels) {
        auto* g = named(new QGroupBox(page), QString::fromLatin1(frame));
        auto* grid = new QGridLayout(g);
        ask = button(g, QString::fromLatin1(askName));
        grid->addWidget(ask, 0, 0, 1, 2);
        for (int row = 0; row < 3; ++row) {
            // The labels array alternates legend and value, so row r uses entries 2r and 2r+1. In
            // Frame7, row 1 is Label18 with Label12. Binding references to the member pointers
            // makes the assignments below set the window's members.
            QLabel*& legend = *labels[static_cast<std::size_t>(2 * row)].first;
            QLabel*& value = *labels[static_cast<std::size_t>(2 * row + 1)].first;
            legend = named(new QLabel(g), QString::fromLatin1(labels[static_cast<std::size_t>(2 * row)].second));
            value = valueLabel(g, labels[static_cast<std::size_t>(2 * row + 1)].second);
            // Each value is made wide enough for "00-00-0000" plus 16 pixels, the width of the
            // date text the page shows.
            value->setMinimumWidth(value->fontMetrics().horizontalAdvance(QStringLiteral("00-00-0000")) + 16);
            grid->addWidget(legend, row + 1, 0);
            grid->addWidget(value, row + 1, 1);
        }
        groups->addWidget(g);
        return g;
    };
    // LoadDiagnosticsWindow captions the legends Label17, Label18 and Label19 as hour, date and
    // weekday. Their values are Label11, Label12 and Label13.
    Frame7 = clockGroup("Frame7", Command10, "Command10",
                        {{{&Label17, "Label17"},
                          {&Label11, "Label11"},
                          {&Label18, "Label18"},
                          {&Label12, "Label12"},
                          {&Label19, "Label19"},
                          {&Label13, "Label13"}}});
    // Frame8 repeats the same layout with Label20 to Label22 as legends and Label14 to Label16 as
    // values.
    Frame8 = clockGroup("Frame8", Command11, "Command11",
                        {{{&Label20, "Label20"},
                          {&Label14, "Label14"},
                          {&Label21, "Label21"},
                          {&Label15, "Label15"},
                          {&Label22, "Label22"},
                          {&Label16, "Label16"}}});
    l->addLayout(groups);
    l->addStretch();
    auto* buttons = new QHBoxLayout;
    Command13 = button(page, QStringLiteral("Command13"));
    Command12 = button(page, QStringLiteral("Command12"));
    buttons->addStretch();
    buttons->addWidget(Command13);
    buttons->addWidget(Command12);
    l->addLayout(buttons);
    return page;
}

// Output test page: Start Command14 and Stop Command27, then twelve numbered output buttons in a
// grid.
QGroupBox* DiagnosticsWindow::buildOutputTestPage()
{
    QGroupBox* page = pageFrame(this, "Frame9");
    QVBoxLayout* l = stoppablePage(page, {&Label23, "Label23"}, {&Command14, "Command14"}, {&Command27, "Command27"});
    auto* grid = new QGridLayout;
    for (int k = 0; k < 12; ++k) {
        // Button k is named Command(15+k), shows k+1, and sits at row k/4, column k%4. For
        // example, k = 5 gives "Command20" with text "6" at row 1, column 1.
        QPushButton* b = button(page, QStringLiteral("Command%1").arg(15 + k));
        b->setText(QString::number(k + 1));
        b->setMinimumHeight(32);
        grid->addWidget(b, k / 4, k % 4);
        OutputButtons[static_cast<std::size_t>(k)] = b;
    }
    l->addLayout(grid);
    return page;
}

// Detector page. The top row holds Frame13 (Start, the "SCANNING" label, Stop) and Command30 at
// the right. Below it are two tables: Frame12 with the contact states and Frame11 with the
// settings.
QGroupBox* DiagnosticsWindow::buildDetectorPage()
{
    QGroupBox* page = pageFrame(this, "Frame10");
    auto* l = new QVBoxLayout(page);

    auto* top = new QHBoxLayout;
    Frame13 = named(new QFrame(page), QStringLiteral("Frame13"));
    auto* row = new QHBoxLayout(Frame13);
    row->setContentsMargins(0, 0, 0, 0);
    Command28 = button(Frame13, QStringLiteral("Command28"));
    Label65 = named(new QLabel(QStringLiteral("SCANNING"), Frame13), QStringLiteral("Label65"));
    Label65->setAlignment(Qt::AlignCenter);
    Label65->setMinimumWidth(90);
    colours::paint(Label65, colours::LightYellow, std::nullopt);
    Command29 = button(Frame13, QStringLiteral("Command29"));
    row->addWidget(Command28);
    row->addWidget(Label65);
    row->addWidget(Command29);
    Command30 = button(page, QStringLiteral("Command30"));
    top->addStretch(0);  // 1 centres the row when there is no settings part
    top->addWidget(Frame13);
    // With the first stretch at 0, Frame13 sits at the left and Command30 at the right.
    // LoadDiagnosticsWindow raises the first stretch to 1 when the settings are hidden.
    top->addStretch(1);
    top->addWidget(Command30);
    l->addLayout(top);

    auto* tables = new QHBoxLayout;
    Frame12 = named(new QFrame(page), QStringLiteral("Frame12"));
    auto* states = new QGridLayout(Frame12);
    states->setContentsMargins(0, 0, 0, 0);
    states->setVerticalSpacing(1);
    Label25 = named(new QLabel(Frame12), QStringLiteral("Label25"));
    Label26 = named(new QLabel(Frame12), QStringLiteral("Label26"));
    states->addWidget(Label25, 0, 0);
    states->addWidget(Label26, 0, 1);

    Frame11 = named(new QFrame(page), QStringLiteral("Frame11"));
    auto* settings = new QGridLayout(Frame11);
    settings->setContentsMargins(0, 0, 0, 0);
    settings->setVerticalSpacing(1);
    Label24 = named(new QLabel(Frame11), QStringLiteral("Label24"));
    Label63 = named(new QLabel(Frame11), QStringLiteral("Label63"));
    Label64 = named(new QLabel(Frame11), QStringLiteral("Label64"));
    settings->addWidget(Label24, 0, 0);
    settings->addWidget(Label63, 0, 1);
    settings->addWidget(Label64, 0, 2);

    // Row 0 of both tables holds the headers; detector d takes row d+1. Its widgets are named from
    // offsets, so d = 0 gives Label27, Label39, Label51, Combo2 and Combo14. The member arrays are
    // indexed by d.
    for (int d = 0; d < detectors::Count; ++d) {
        const std::size_t i = static_cast<std::size_t>(d);
        const int n = d + 1;
        QLabel* number = named(new QLabel(Frame12), QStringLiteral("Label%1").arg(26 + n));
        number->setAlignment(Qt::AlignCenter);
        number->setMinimumWidth(36);
        colours::paint(number, colours::LightYellow, std::nullopt);
        QLabel* state = named(new QLabel(Frame12), QStringLiteral("Label%1").arg(38 + n));
        state->setAlignment(Qt::AlignCenter);
        state->setMinimumWidth(80);
        colours::paint(state, colours::LightBlue, std::nullopt);
        states->addWidget(number, n, 0);
        states->addWidget(state, n, 1);
        NumberLabels[i] = number;
        StateLabels[i] = state;

        QLabel* measured = named(new QLabel(Frame11), QStringLiteral("Label%1").arg(50 + n));
        measured->setAlignment(Qt::AlignCenter);
        measured->setMinimumWidth(60);
        colours::paint(measured, colours::LightGrey, colours::DarkGrey);
        // The condition and level lists are editable without inserting, so typed text never adds
        // an entry. The level list opens with up to 20 rows.
        auto* condition = named(new QComboBox(Frame11), QStringLiteral("Combo%1").arg(n + 1));
        condition->setEditable(true);
        condition->setInsertPolicy(QComboBox::NoInsert);
        auto* level = named(new QComboBox(Frame11), QStringLiteral("Combo%1").arg(n + 13));
        level->setEditable(true);
        level->setInsertPolicy(QComboBox::NoInsert);
        level->setMaxVisibleItems(20);
        settings->addWidget(measured, n, 0);
        settings->addWidget(condition, n, 1);
        settings->addWidget(level, n, 2);
        MeasuredLabels[i] = measured;
        ConditionLists[i] = condition;
        LevelLists[i] = level;
    }
    tables->addStretch();
    tables->addWidget(Frame12);
    tables->addSpacing(16);
    tables->addWidget(Frame11);
    tables->addStretch();
    l->addLayout(tables);
    l->addStretch();
    return page;
}

// Gives every caption and text its value in the language from lang(), using a Dutch and a French
// text for each. It puts each test back in its starting state: only Start usable, readings
// cleared, detector lists refilled. It then shows or hides the detector settings according to the
// module's version cell, and sets the page area's minimum size.
void DiagnosticsWindow::LoadDiagnosticsWindow()
{
    const int lang = this->lang();
    setWindowTitle(say(lang, "Diagnose", "Diagnostics"));
    Frame1->setTitle(say(lang, "Diagnose:", "Diagnostics:"));
    Frame2->setTitle(say(lang, "Keuze:", "Choix:"));
    Command1->setText(say(lang, "Verlaten", "Quitter"));
    Label3->setText(say(lang, "Diagnose", "Diagnostics"));

    Frame3->setTitle(say(lang, "Lijnstatus:", "Status de la ligne:"));
    Label4->setText(
        say(lang,
            "Met deze test wordt de status van de ingangslijn ingelezen. Het resultaat is afhankelijk van de "
            "gebruikte kabel en de lengte ervan. Klik op 'Start' om de scanning te starten. De scanning wordt "
            "10 keer uitgevoerd. Deze test kan noodzakelijk zijn voor een diepgaande analyse van de ingangslijn.",
            "Ce test permet de lire le status de la ligne d'entrée. Le rèsultat dépend du câble utilisé et de "
            "sa longeur. Clicker sur 'Start' pour démarrer le scanning. Le scanning est exécuter 10 fois. Ce "
            "test peut être necessaire pour une analyse aprofondie de la ligne d'entrée."));
    Command6->setText(QStringLiteral("Start"));
    Label2->setText(say(lang, "Niveau van de lijn:", "Niveau de la ligne:"));
    Label1->clear();

    Frame4->setTitle(say(lang, "Drukknoppen:", "Boutons poussoirs:"));
    Label7->setText(
        say(lang,
            "Klik op 'Start'. Alle detectiemodules (drukknoppen) op de lijn die worden aangeboden, worden nu "
            "ingelezen. Onderstaande lijst houdt een historiek bij van ingedrukte knoppen, plus het tijdstip "
            "van indrukken. Om deze test af te sluiten klik op 'Stop'.",
            "Clicker sur 'Start'. Tous les modules de détection (boutons poussoirs) sur la ligne qui sont "
            "activer, seront identifiés. La liste ci-dessous reprend l'hystorique des boutons poussoirs "
            "activés, plus le moment de l'impulsion. Afin de terminer ce test clicker sur 'Stop'."));
    Command7->setText(QStringLiteral("Start"));
    Command8->setText(QStringLiteral("Stop"));
    // Each stoppable test starts with its Stop button disabled.
    Command8->setEnabled(false);
    Label6->setText(say(lang, "Drukknop nr.:", "Nr. bouton poussoir:"));
    Label5->clear();

    Frame5->setTitle(say(lang, "Lichtsensor:", "Capteur de luminosité:"));
    Label10->setText(say(lang, "Na het starten wordt de waarde van de lichtsensor 10 maal ingelezen.",
                         "Après le démarrage la valeur de la sonde crépusculaire est mesurée."));
    Command9->setText(QStringLiteral("Start"));
    Label9->setText(say(lang, "Lichtsensor:", "Capteur de luminosité:"));
    Label8->clear();

    Frame6->setTitle(say(lang, "Klok:", "Horloge:"));
    Frame7->setTitle(say(lang, "Klok master:", "Horloge master:"));
    Frame8->setTitle(say(lang, "Klok PC:", "Horloge PC:"));
    Command10->setText(say(lang, "Opvragen", "Demander"));
    Command11->setText(say(lang, "Opvragen", "Demander"));
    // On the clock page only the master's Command10 starts enabled. The PC ask button, synchronise
    // and leave are all disabled.
    Command11->setEnabled(false);
    for (QLabel* l : {Label17, Label20}) l->setText(say(lang, "Uur:", "Heure:"));
    for (QLabel* l : {Label18, Label21}) l->setText(say(lang, "Datum:", "Date:"));
    for (QLabel* l : {Label19, Label22}) l->setText(say(lang, "Weekdag:", "Jour:"));
    Command13->setText(say(lang, "Synchroniseren", "Synchroniser"));
    Command13->setEnabled(false);
    Command12->setText(say(lang, "Verlaten", "Quitter"));
    Command12->setEnabled(false);

    Frame9->setTitle(say(lang, "Uitgangen:", "Sorties:"));
    Label23->setText(
        say(lang,
            "Klik op 'Start' om in verbinding te komen met de module. Nadien kunnen de individuele uitgangen "
            "geschakeld worden. 'Stop' beëindigd deze test.",
            "Clicker sur 'Start' pour rentrer en communication avec le module. Ensuite les sorties "
            "individuelles peuvent être activer. 'Stop' termine ce test."));
    Command14->setText(QStringLiteral("Start"));
    Command27->setText(QStringLiteral("Stop"));
    Command27->setEnabled(false);
    // All twelve output buttons start disabled, and only outputs 1 to 4 (k < 4) are visible.
    for (std::size_t k = 0; k < OutputButtons.size(); ++k) {
        OutputButtons[k]->setEnabled(false);
        OutputButtons[k]->setVisible(k < 4);
    }

    Frame10->setTitle(say(lang, "Detectoren: Status GROEN = 'Rust' --> Status ROOD = ALARM/TRIGGER!", "Détecteurs:"));
    Command28->setText(QStringLiteral("Start"));
    Command29->setText(QStringLiteral("Stop"));
    Label25->setText(say(lang, "Det", "Dét"));
    Label26->setText(say(lang, "Contact", "Contacte"));
    Label24->setText(say(lang, "Gemeten", "Valeur"));
    Label63->setText(say(lang, "Logica", "Condition"));
    Label64->setText(say(lang, "Referentie", "Niveau"));
    Command30->setText(QStringLiteral("Update"));
    Command30->setEnabled(false);

    // The lists: the levels first, then the conditions, each list disabled
    // until the module has sent its detector's settings.
    const QStringList levels = detectors::levelItems();
    // Each list is cleared before it is refilled, so loading again does not duplicate entries.
    // Index -1 leaves no choice shown. The labels start at "-" and "---", and the number labels at
    // 1 to Count.
    for (std::size_t i = 0; i < LevelLists.size(); ++i) {
        LevelLists[i]->clear();
        LevelLists[i]->addItems(levels);
        LevelLists[i]->setCurrentIndex(-1);
        LevelLists[i]->setEnabled(false);
        ConditionLists[i]->clear();
        ConditionLists[i]->addItems({QStringLiteral("<"), QStringLiteral(">")});
        ConditionLists[i]->setCurrentIndex(-1);
        ConditionLists[i]->setEnabled(false);
        MeasuredLabels[i]->setText(QStringLiteral("-"));
        NumberLabels[i]->setText(QString::number(i + 1));
        StateLabels[i]->setText(QStringLiteral("---"));
    }

    // Modules before version 6.5 report only the contact states.
    const bool settings = detectors::hasSettings(store_.AlarmImage[detectors::VersionCell]);
    // When the module has no settings, the settings table and the Update button are both hidden.
    Frame11->setVisible(settings);
    Command30->setVisible(settings);
    // Item 0 of the page layout is the top row from buildDetectorPage. Setting its first stretch
    // to 1 gives equal stretches on both sides and centres Frame13. The qobject_cast skips this
    // step if the item is not a box layout.
    if (auto* top = qobject_cast<QBoxLayout*>(Frame10->layout()->itemAt(0)->layout()))
        top->setStretch(0, settings ? 0 : 1);

    // The page area holds the largest page with its caption, so that the
    // window keeps its size whichever page is shown.
    QSize area(PageWidthTwips / TwipsPerPixel, PageHeightTwips / TwipsPerPixel);
    // Every page is measured, including its caption width plus 40 pixels. For example, a page
    // hinting 380 x 290 with a 420-pixel title needs 460 x 290, and the area grows to 460 x 305.
    for (QGroupBox* page : pageFrames()) {
        const int caption = page->fontMetrics().horizontalAdvance(page->title()) + 40;
        area = area.expandedTo(QSize(std::max(page->sizeHint().width(), caption), page->sizeHint().height()));
    }
    // Label3's parent is the page area built in buildWindow, which holds all the pages.
    Label3->parentWidget()->setMinimumSize(area);
}
