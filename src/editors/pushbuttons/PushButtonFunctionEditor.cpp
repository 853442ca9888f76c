/*
 * Builds the modal Form8 window with two modes, each in its own group box: Frame4 edits the press
 * time of second functions, and Frame5 shows the push-button grid with its description line, clear
 * boxes, basic-function question, type chooser and the embedded pickers. The constructor builds
 * the widgets, wires their signals and sets the description caption. The caller then runs
 * prepareButtonMode or preparePressTimeMode before showing the window. Each edit writes the
 * function slots in store_ first, then redraws the affected cells and calls markImageChanged. The
 * pickers reach back into the window only through the hooks set up in buildWindow.
 */
#include "editors/pushbuttons/PushButtonFunctionEditor.h"

#include "actions/ActionDescription.h"
#include "actions/PushButtonGrid.h"
#include "editors/pushbuttons/ButtonEditorTexts.h"
#include "editors/pushbuttons/PushButtonPickers.h"
#include "link/image/ActionTriple.h"
#include "link/image/ModuleStore.h"
#include "link/image/ModuleType.h"
#include "platform/Named.h"
#include "texts/Texts.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Program rows are 1-based and row 0 stands for the header, so program row r is table row r - 1
// throughout.
constexpr int kRows = FunctionSlot::ButtonCount;  // push buttons; the headings are the header row
// Turns the fixed twip widths in fitGrid into pixels by integer division: 1200 twips give 80
// pixels and 800 give 53.
constexpr int kTwipsPerPixel = 15;

}  // namespace

// Order matters here. connectHandlers needs the widgets that buildWindow creates. Neither mode is
// prepared and nothing is shown here; the caller does that.
PushButtonFunctionEditor::PushButtonFunctionEditor(ModuleStore& store, ButtonEditorHost host, QWidget* parent)
    : QDialog(parent), store_(store), host_(std::move(host))
{
    setObjectName(QStringLiteral("Form8"));
    setModal(true);
    buildWindow();
    connectHandlers();
    LoadButtonEditor();
}

PushButtonFunctionEditor::~PushButtonFunctionEditor() = default;

int PushButtonFunctionEditor::lang() const { return store_.settings.LanguageCode; }

// Gives an empty text when the host supplies no addressText. Otherwise it asks the host for the
// address belonging to this module's kind.
QString PushButtonFunctionEditor::ownAddress() const
{
    if (!host_.addressText) return {};
    return host_.addressText(AddressSelectorOf(store_.ModuleTypeCode));
}

// For example, button 7 gives "Nummer: 7" or "Numéro: 7", depending on the language code.
QString PushButtonFunctionEditor::buttonLabel(int b) const
{
    return say(lang(), "Nummer: ", "Numéro: ") + QString::number(b);
}

// Puts both modes into one vertical layout. The caller's prepare call decides which of the two
// frames is visible.
void PushButtonFunctionEditor::buildWindow()
{
    auto* root = new QVBoxLayout(this);

    // Press-time mode.
    Frame4 = named(new QGroupBox(this), "Frame4");
    auto* f4 = new QVBoxLayout(Frame4);
    Label3 = named(new QLabel(Frame4), "Label3");
    Label3->setWordWrap(true);
    f4->addWidget(Label3);
    auto* timeLine = new QHBoxLayout;
    Combo14 = named(new QComboBox(Frame4), "Combo14");
    Combo14->setEditable(false);
    Label11 = named(new QLabel(Frame4), "Label11");
    timeLine->addWidget(Combo14);
    timeLine->addWidget(Label11);
    timeLine->addStretch();
    f4->addLayout(timeLine);
    f4->addStretch();
    root->addWidget(Frame4);

    // Push-button mode.
    Frame5 = named(new QGroupBox(this), "Frame5");
    auto* f5 = new QVBoxLayout(Frame5);
    Frame3 = named(new QGroupBox(Frame5), "Frame3");
    auto* f3 = new QVBoxLayout(Frame3);
    Label4 = named(new QLabel(Frame3), "Label4");
    // Keeps room for one line of text, so the layout does not jump when a description appears or
    // is cleared.
    Label4->setMinimumHeight(Label4->fontMetrics().height() + 4);
    f3->addWidget(Label4);
    f5->addWidget(Frame3);

    auto* body = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    // Column 0 holds the button label, column 1 the first function and column 2 the second
    // function. The cells are read-only, and one cell at a time is selectable.
    Grid1 = named(new QTableWidget(kRows, 3, Frame5), "Grid1");
    Grid1->verticalHeader()->hide();
    Grid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Grid1->horizontalHeader()->setSectionsClickable(true);
    Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid1->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid1->setSelectionBehavior(QAbstractItemView::SelectItems);
    Grid1->setTabKeyNavigation(false);
    Grid1->setWordWrap(false);
    Grid1->verticalHeader()->setDefaultSectionSize(Grid1->fontMetrics().height() + 6);
    Grid1->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // Header items must exist, because horizontalHeaderItem returns null otherwise.
    // prepareButtonMode, cellText and fitGrid dereference them without a check.
    for (int c = 0; c < 3; ++c) Grid1->setHorizontalHeaderItem(c, new QTableWidgetItem);
    // Every cell is created up front, so setCellText and cellText can dereference item() without a
    // null check. Leaving out ItemIsEditable keeps the cells read-only.
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < 3; ++c) {
            auto* item = new QTableWidgetItem;
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (c > 0) item->setTextAlignment(Qt::AlignCenter);
            Grid1->setItem(r, c, item);
        }
    left->addWidget(Grid1, 1);
    auto* clearLine = new QHBoxLayout;
    Label12 = named(new QLabel(Frame5), "Label12");
    Check2 = named(new QCheckBox(Frame5), "Check2");
    Check3 = named(new QCheckBox(Frame5), "Check3");
    Label47 = named(new QLabel(Frame5), "Label47");
    clearLine->addWidget(Label12);
    clearLine->addWidget(Check2);
    clearLine->addWidget(Check3);
    clearLine->addWidget(Label47);
    clearLine->addStretch();
    left->addLayout(clearLine);
    body->addLayout(left);

    PickerHost = named(new QWidget(Frame5), "PickerHost");
    auto* pickerLayout = new QVBoxLayout(PickerHost);
    pickerLayout->setContentsMargins(0, 0, 0, 0);
    // The pickers call back into this window through these lambdas. ownAddress is only given when
    // the host can supply addresses; otherwise the pickers get an empty hook.
    PushButtonPickerHooks hooks;
    hooks.clearDescription = [this] { clearDescription(); };
    hooks.markImageChanged = [this] { markImageChanged(); };
    hooks.resetClearBoxes = [this] { resetClearBoxes(); };
    hooks.showFunctionTable = [this] { ShowFunctionTable(); };
    if (host_.addressText) hooks.ownAddress = [this](int kind) { return host_.addressText(AddressSelectorOf(kind)); };
    Pickers = new PushButtonPickers(store_, std::move(hooks), PickerHost);
    pickerLayout->addWidget(Pickers);
    // By default these use the embedded pickers. If selectPushButton is emptied,
    // ClearClickedFunction falls back to a child combo box named "Combo3".
    preparePickers = [this] { Pickers->prepare(); };
    selectPushButton = [this](int button) { Pickers->chooseButtonByProgram(button); };
    body->addWidget(PickerHost, 1);

    auto* right = new QVBoxLayout;
    Command17 = named(new QPushButton(Frame5), "Command17");
    right->addWidget(Command17);
    Frame21 = named(new QGroupBox(Frame5), "Frame21");
    auto* f21 = new QVBoxLayout(Frame21);
    Label27 = named(new QLabel(Frame21), "Label27");
    Label27->setWordWrap(true);
    f21->addWidget(Label27);
    auto* yesNo = new QHBoxLayout;
    Command18 = named(new QPushButton(Frame21), "Command18");
    Command22 = named(new QPushButton(Frame21), "Command22");
    yesNo->addWidget(Command18);
    yesNo->addWidget(Command22);
    f21->addLayout(yesNo);
    // The question wraps within the column's width instead of widening it.
    Frame21->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    right->addWidget(Frame21);
    Frame8 = named(new QGroupBox(Frame5), "Frame8");
    auto* f8 = new QVBoxLayout(Frame8);
    Option13 = named(new QRadioButton(Frame8), "Option13");
    Option14 = named(new QRadioButton(Frame8), "Option14");
    Option15 = named(new QRadioButton(Frame8), "Option15");
    Option16 = named(new QRadioButton(Frame8), "Option16");
    Option17 = named(new QRadioButton(Frame8), "Option17");
    Option18 = named(new QRadioButton(Frame8), "Option18");
    Option19 = named(new QRadioButton(Frame8), "Option19");
    Option24 = named(new QRadioButton(Frame8), "Option24");
    // The order of options() is the order that connectHandlers pairs with the kinds array, so the
    // two must stay in step.
    for (auto* o : options()) f8->addWidget(o);
    Command2 = named(new QPushButton(Frame8), "Command2");
    f8->addWidget(Command2);
    right->addWidget(Frame8);
    right->addStretch();
    body->addLayout(right);
    f5->addLayout(body, 1);
    root->addWidget(Frame5, 1);

    Command1 = named(new QPushButton(this), "Command1");
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(Command1);
    root->addLayout(bottom);

    // The basic-function question (Frame21) and the type chooser (Frame8) start hidden.
    // AskBasicFunctions and ChooseTargetModuleType show them.
    Frame21->hide();
    Frame8->hide();
}

void PushButtonFunctionEditor::connectHandlers()
{
    // The grid's two selection events: a click on a cell and a change of the
    // current cell. The program's own moves go through setCurrentCell, which
    // blocks them.
    connect(Grid1, &QTableWidget::cellClicked, this, [this](int, int) { ShowActionDescription(); });
    // Qt reports row -1 when no cell is current; in that case there is nothing to describe.
    connect(Grid1, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
        if (row >= 0) ShowActionDescription();
    });
    // row + 1 converts the table row into the 1-based row that ClearClickedFunction reads through
    // currentRow.
    connect(Grid1, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
        setCurrentCell(row + 1, column);
        ClearClickedFunction();
    });
    // A double-click on the heading row only hides the chooser.
    connect(Grid1->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this, [this](int) { Frame8->hide(); });

    // Index i of this array belongs to options()[i]. For example, the fifth button (Option17)
    // describes the cell as DescribedKind::Alarm.
    const std::array<DescribedKind, 8> kinds{
        DescribedKind::Relay, DescribedKind::Dimmer, DescribedKind::Temperature, DescribedKind::DcRelay,
        DescribedKind::Alarm, DescribedKind::Audio,  DescribedKind::Simulation,  DescribedKind::Lumora};
    const auto opts = options();
    for (std::size_t i = 0; i < opts.size(); ++i) {
        const DescribedKind kind = kinds[i];
        connect(opts[i], &QRadioButton::clicked, this, [this, kind] { DescribeAsChosenType(kind); });
    }
    connect(Command2, &QPushButton::clicked, this, [this] { LeaveTypeChooser(); });

    // The boxes run their handler on every change of value, the program's too.
    connect(Check2, &QCheckBox::toggled, this, [this] { ClearFirstFunctions(); });
    // Unticking by the program (resetClearBoxes, prepareButtonMode) also runs these handlers.
    // clearColumn then returns at once, because the box is not ticked.
    connect(Check3, &QCheckBox::toggled, this, [this] { ClearSecondFunctions(); });
    connect(Command17, &QPushButton::clicked, this, [this] { AskBasicFunctions(); });
    connect(Command18, &QPushButton::clicked, this, [this] { AssignBasicFunctions(); });
    connect(Command22, &QPushButton::clicked, this, [this] { CancelBasicFunctions(); });

    // activated fires only on a choice by the user, so the setCurrentIndex in preparePressTimeMode
    // stores nothing.
    connect(Combo14, &QComboBox::activated, this, [this](int) { StoreSecondFunctionTime(); });
    connect(Command1, &QPushButton::clicked, this, [this] { CloseButtonEditor(); });
}

std::array<QRadioButton*, 8> PushButtonFunctionEditor::options() const
{
    return {Option13, Option14, Option15, Option16, Option17, Option18, Option19, Option24};
}

// A checked auto-exclusive radio button ignores setChecked(false). Exclusivity is therefore lifted
// around each uncheck, so the chooser can open with nothing ticked.
void PushButtonFunctionEditor::uncheckOptions()
{
    for (auto* o : options()) {
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
}

// Runs once, from the constructor. The description caption takes the language code that is current
// at construction.
void PushButtonFunctionEditor::LoadButtonEditor()
{
    Frame3->setTitle(say(lang(), "Omschrijving:", "Description:"));
    Label4->clear();
    Frame3->show();
}

// The steps run in this order: report the kind to the host, switch frames, reset the clear boxes,
// prepare the pickers, then set headings, widths, labels and functions. The window is not shown
// here.
void PushButtonFunctionEditor::prepareButtonMode()
{
    const int l = lang();
    const int kind = store_.ModuleTypeCode;
    if (host_.selectModuleKind) {
        if (const auto entry = ModuleKindEntryOf(kind)) host_.selectModuleKind(*entry);
    }
    if (host_.setStatusLine) host_.setStatusLine(QStringLiteral("Edit mode"));

    Frame5->show();
    Frame4->hide();
    // setChecked(false) emits toggled only if the box was ticked. Even then, clearColumn returns
    // early for an unticked box.
    for (QCheckBox* box : {Check2, Check3}) {
        box->setChecked(false);
        box->setEnabled(true);
    }
    if (preparePickers) preparePickers();

    Grid1->horizontalHeaderItem(0)->setText(say(l, "Drukknop", "Bouton poussoir"));
    Grid1->horizontalHeaderItem(1)->setText(say(l, "1ste functie", "1° fonction"));
    Grid1->horizontalHeaderItem(2)->setText(say(l, "2de functie", "2° fonction"));
    // This must come after the heading texts, because fitGrid measures them.
    fitGrid();
    Grid1->setToolTip(say(l, "Dubbelklik om de functie te wissen !", "Double-clicker pour effacer la fonction !"));

    Frame5->setTitle(say(l, "Drukknoppen:", "Boutons poussoirs:"));
    Label12->setText(say(l, "Wissen van alle", "Effacer tous les"));
    Check2->setText(say(l, "1ste", "1ère"));
    Check3->setText(say(l, "2de", "2ème"));
    Label47->setText(say(l, "functies!", "fonctions!"));

    for (int b = 1; b <= kRows; ++b) setCellText(b, 0, buttonLabel(b));
    // Ends with the last button's second-function cell as the current cell, set with signals
    // blocked, so no description runs.
    ShowFunctionTable();

    Frame21->hide();
    // The hidden chooser keeps room that fits its texts; a master describes
    // by its installation list and never asks, so it keeps none.
    setChooserCaptions();
    QSizePolicy chooserRoom = Frame8->sizePolicy();
    chooserRoom.setRetainSizeWhenHidden(kind != ModuleType::Master);
    Frame8->setSizePolicy(chooserRoom);
    // The basic-function button only appears for kinds that HasBasicFunctions accepts.
    Command17->setVisible(HasBasicFunctions(kind));
    Command17->setText(say(l, "Basisfuncties", "Fonctions de base"));
    Command1->setText(say(l, "Verlaten", "Quitter"));
    // For a kind without a title, the window keeps whatever title it already had.
    if (const auto title = ButtonEditorTitle(kind, l, ownAddress(), false)) setWindowTitle(*title);
}

// Unlike prepareButtonMode, this sets no status line, does not touch the grid or pickers, and does
// not show the window.
void PushButtonFunctionEditor::preparePressTimeMode()
{
    const int l = lang();
    const int kind = store_.ModuleTypeCode;
    if (host_.selectModuleKind) {
        if (const auto entry = ModuleKindEntryOf(kind)) host_.selectModuleKind(*entry);
    }
    Frame4->show();
    Frame5->hide();
    Frame4->setTitle(say(l, "Tijd 2de functie:", "Temps 2ème fonction:"));
    Label3->setText(
        say(l,
            "De 'tijd' dat een drukknop moet worden ingedrukt om de tweede functie te activeren (is alleen van "
            "belang als de drukknop is voorzien van deze tweede functie). Deze ingestelde tijd heeft betrekking op "
            "alle drukknoppen aangesloten op deze module.",
            "Durée de pression sur le bouton poussoir afin d'activer la 2ème fonction (si celle-ci est installée). "
            "Cette durée sera appliquée à tous les boutons poussoir connectés à ce module."));
    Label11->setText(say(l, "Seconden", "Secondes"));

    // Clearing first keeps the time list from being appended a second time if this runs again on
    // the same window.
    Combo14->clear();
    Combo14->addItems(SecondFunctionTime::Texts());
    // The stored time is shown, not stored again; a time outside the list
    // shows no entry and stays as it is until the user picks one.
    const Cell& stored = FunctionSlot::FunctionSlotTable(store_, kind).at(FunctionSlot::SecondFunctionTimeCell);
    const auto position = stored.isEmpty() || !stored.hasNumericValue()
                              ? std::nullopt
                              : SecondFunctionTime::PositionOf(stored.toInt());
    Combo14->setCurrentIndex(position ? *position : -1);

    Command1->setText(say(l, "Verlaten", "Quitter"));
    if (const auto title = ButtonEditorTitle(kind, l, ownAddress(), true)) setWindowTitle(*title);
}

// --- grid ---

void PushButtonFunctionEditor::fitGrid()
{
    // Column 0 1200 twips, columns 1 and 2 800 twips, each widened where
    // this screen's font needs more for its heading or "Nummer: 20".
    const QFontMetrics fm = Grid1->fontMetrics();
    // The padding is two space widths plus 8 pixels, so the text does not touch the cell borders.
    const int pad = 2 * fm.horizontalAdvance(QLatin1Char(' ')) + 8;
    // The last button's label is measured because it has the most digits. For example, if the
    // label is 70 pixels wide with 16 pixels of padding, column 0 becomes max(80, 86) = 86.
    const int widths[3] = {std::max(1200 / kTwipsPerPixel, fm.horizontalAdvance(buttonLabel(kRows)) + pad),
                           800 / kTwipsPerPixel, 800 / kTwipsPerPixel};
    int total = 0;
    for (int c = 0; c < 3; ++c) {
        // A heading wider than the column's minimum widens the column further.
        const int w = std::max(widths[c], fm.horizontalAdvance(Grid1->horizontalHeaderItem(c)->text()) + pad);
        Grid1->setColumnWidth(c, w);
        total += w;
    }
    const int frame = 2 * Grid1->frameWidth();
    // The width covers both frame edges and the scroll bar's hinted width, so the three columns
    // fit whether or not the scroll bar shows.
    Grid1->setFixedWidth(total + frame + Grid1->verticalScrollBar()->sizeHint().width());
    // Tall enough for the header plus every button row, so all buttons are visible without
    // scrolling.
    Grid1->setMinimumHeight(Grid1->horizontalHeader()->sizeHint().height()
                            + kRows * Grid1->verticalHeader()->defaultSectionSize() + frame);
}

// Rows and columns out of range are ignored without notice. The header row 0 cannot be written
// here, although cellText can read it.
void PushButtonFunctionEditor::setCellText(int row, int column, const QString& text)
{
    if (row < 1 || row > kRows || column < 0 || column > 2) return;
    Grid1->item(row - 1, column)->setText(text);
}

// Row 0 reads the heading text. Any other row or column out of range gives an empty text.
QString PushButtonFunctionEditor::cellText(int row, int column) const
{
    if (column < 0 || column > 2) return {};
    if (row == 0) return Grid1->horizontalHeaderItem(column)->text();
    if (row < 1 || row > kRows) return {};
    return Grid1->item(row - 1, column)->text();
}

// Qt's -1 for "no current cell" becomes 0, which callers treat as nothing selected.
int PushButtonFunctionEditor::currentRow() const { return Grid1->currentRow() + 1; }

// Clamped so that "no current column" (-1) reads as column 0.
int PushButtonFunctionEditor::currentColumn() const { return std::max(0, Grid1->currentColumn()); }

// The blocker suppresses cellClicked and currentCellChanged until it leaves scope, so moves made
// by the program never open a description or the type chooser.
void PushButtonFunctionEditor::setCurrentCell(int row, int column)
{
    if (row < 1 || row > kRows || column < 0 || column > 2) return;
    const QSignalBlocker block(Grid1);
    Grid1->setCurrentCell(row - 1, column);
}

// Slots 0 to kRows-1 go to column 1, and the rest go to column 2 in the same rows. With 20 rows,
// slot 25 lands in row 6, column 2.
void PushButtonFunctionEditor::writeFunctionColumns(const std::array<std::string, 40>& texts)
{
    for (int k = 0; k < FunctionSlot::SlotCount; ++k) {
        const int row = k % kRows + 1;
        const int column = k < kRows ? 1 : 2;
        setCellText(row, column, QString::fromStdString(texts[static_cast<std::size_t>(k)]));
    }
    setCurrentCell(kRows, 2);
}

// Reads the slot table for the current kind, so it reflects any edit already written to the store.
void PushButtonFunctionEditor::ShowFunctionTable()
{
    writeFunctionColumns(ShowFunctionSlots(FunctionSlot::FunctionSlotTable(store_, store_.ModuleTypeCode)));
}

// --- description and type chooser ---

void PushButtonFunctionEditor::ShowActionDescription()
{
    const int row = currentRow();
    if (row < 1) return;
    const int column = currentColumn();
    const LabelUpdate update = DescribePushButtonCell(column, cellText(row, column), store_.ModuleTypeCode,
                                                      ownAddress(), lang(), store_.ModuleImage);
    if (update.effect == LabelUpdate::Effect::AskKind) {
        ChooseTargetModuleType();
        return;
    }
    Label4->setText(update.applyTo(Label4->text()));
}

// All options are unticked and the description is cleared, so the description the user picks fills
// an empty line.
void PushButtonFunctionEditor::ChooseTargetModuleType()
{
    setChooserCaptions();
    uncheckOptions();
    Label4->clear();
    Frame8->show();
}

// Only language codes 1 and 2 set captions. Any other code leaves the texts as they were.
void PushButtonFunctionEditor::setChooserCaptions()
{
    const int l = lang();
    if (l == 1 || l == 2) {
        Frame8->setTitle(QStringLiteral("Type module?"));
        Command2->setText(say(l, "Verlaten", "Quitter"));
        Option13->setText(say(l, "Relaismodule", "Module relais"));
        Option14->setText(say(l, "Dimmodule", "Module dim"));
        Option15->setText(say(l, "Temp. module", "Module temp"));
        Option16->setText(say(l, "Relaismodule DC", "Module relais DC"));
        Option17->setText(say(l, "Alarmmodule", "Module alarme"));
        Option18->setText(say(l, "Audio interface", "Interface audio"));
        Option19->setText(say(l, "Simulatiemodule", "Module simulation"));
        Option24->setText(say(l, "Lumora module", "Module Lumora"));
    }
}

void PushButtonFunctionEditor::DescribeAsChosenType(DescribedKind kind)
{
    // A cell that holds no code text (a button label, "***", an empty cell)
    // gets no sentence; the chooser closes all the same.
    const int row = currentRow();
    // Row 0 means no current cell, so the description gets an empty text.
    const QString text = row >= 1 ? cellText(row, currentColumn()) : QString();
    if (const Sentence s = DescribeAction(kind, text, lang())) Label4->setText(*s);
    Frame8->hide();
}

void PushButtonFunctionEditor::LeaveTypeChooser()
{
    uncheckOptions();
    Frame8->hide();
    Label4->clear();
}

// --- grid operations ---

void PushButtonFunctionEditor::markImageChanged()
{
    store_.changed.ModuleImageChanged = 1;
    if (host_.enableSend) host_.enableSend();
}

// Leaves the boxes ticked-off and enabled. The toggled signal reaches clearColumn, which returns
// because the box is unticked.
void PushButtonFunctionEditor::resetClearBoxes()
{
    for (QCheckBox* box : {Check2, Check3}) {
        box->setChecked(false);
        box->setEnabled(true);
    }
}

void PushButtonFunctionEditor::clearDescription() { Label4->clear(); }

// function is 1 or 2 and also serves as the grid column. The column is emptied in the store, every
// row shows "***", the last row of that column becomes current, and the ticked box is disabled
// until resetClearBoxes or prepareButtonMode re-enables it.
void PushButtonFunctionEditor::clearColumn(QCheckBox* box, int function)
{
    if (!box->isChecked()) return;
    Label4->clear();
    ClearFunctionColumn(FunctionSlot::FunctionSlotTable(store_, store_.ModuleTypeCode), function);
    for (int b = 1; b <= kRows; ++b) setCellText(b, function, QStringLiteral("***"));
    setCurrentCell(kRows, function);
    markImageChanged();
    box->setEnabled(false);
}

void PushButtonFunctionEditor::ClearFirstFunctions() { clearColumn(Check2, 1); }

void PushButtonFunctionEditor::ClearSecondFunctions() { clearColumn(Check3, 2); }

// Only shows the question. Command18 (yes) leads to AssignBasicFunctions and Command22 (no) to
// CancelBasicFunctions.
void PushButtonFunctionEditor::AskBasicFunctions()
{
    const int l = lang();
    Label4->clear();
    Frame21->setTitle(say(l, "Basisfuncties:", "Fonctions de base:"));
    Label27->setText(say(l, "Basisfuncties aan drukknoppen toekennen?", "Fonctions de base aux boutons poussoirs?"));
    Command18->setText(say(l, "Ja", "Oui"));
    Command22->setText(say(l, "Nee", "Non"));
    Frame21->show();
}

// If the free function reports failure, nothing is redrawn and nothing is marked changed. On
// success, the labels and both function columns are redrawn from store_.ModuleImage.
void PushButtonFunctionEditor::AssignBasicFunctions()
{
    Frame21->hide();
    if (!::AssignBasicFunctions(store_.ModuleImage, store_.ModuleTypeCode)) return;
    for (int b = 1; b <= kRows; ++b) setCellText(b, 0, buttonLabel(b));
    writeFunctionColumns(ShowFunctionSlots(store_.ModuleImage));
    markImageChanged();
}

void PushButtonFunctionEditor::CancelBasicFunctions() { Frame21->hide(); }

// A double-click on column 0 does not clear anything; it picks that button in the button selector
// (row 5 picks index 4). On columns 1 and 2 it empties that slot in the store and shows "***".
void PushButtonFunctionEditor::ClearClickedFunction()
{
    Frame8->hide();
    const int row = currentRow();
    const int column = currentColumn();
    if (row < 1) return;
    Label4->clear();
    if (column == 0) {
        if (selectPushButton) {
            selectPushButton(row);
        } else if (auto* selector = findChild<QComboBox*>(QStringLiteral("Combo3"))) {
            selector->setCurrentIndex(row - 1);
        }
        return;
    }
    ClearButtonFunction(FunctionSlot::FunctionSlotTable(store_, store_.ModuleTypeCode), row, column);
    setCellText(row, column, QStringLiteral("***"));
    markImageChanged();
}

// --- press time ---

void PushButtonFunctionEditor::StoreSecondFunctionTime()
{
    const auto halfSeconds = SecondFunctionTime::HalfSecondsOf(Combo14->currentText());
    if (!halfSeconds) return;
    FunctionSlot::FunctionSlotTable(store_, store_.ModuleTypeCode)
        .set(FunctionSlot::SecondFunctionTimeCell, *halfSeconds);
    markImageChanged();
}

// Ends the modal loop with QDialog::Accepted. Edits are already in the store by then.
void PushButtonFunctionEditor::CloseButtonEditor() { accept(); }
