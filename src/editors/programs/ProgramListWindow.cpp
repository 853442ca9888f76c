/*
 * A modal dialog listing the entries of one program table, time or light, in a four-column grid,
 * with a description line above and a free-memory count below. The constructor builds the widgets,
 * wires the handlers, then writes the fixed texts and the per-showing texts; OpenProgramWindow
 * fills the rows and runs the dialog. A double-click on a row either raises the delete question
 * for an entry in use or opens the entry editor, which shares one place with that question.
 * Confirming encodes the picks, stores them in the first free entry of the table, marks the table
 * changed and refills the grid.
 */
#include "editors/programs/ProgramListWindow.h"

#include "actions/ActionDescription.h"
#include "editors/pickers/ActionPicker.h"
#include "editors/programs/ProgramEncoding.h"
#include "editors/programs/ProgramEntryEditor.h"
#include "editors/programs/ProgramTexts.h"
#include "link/image/ModuleStore.h"
#include "link/image/ModuleType.h"
#include "platform/MessageBox.h"
#include "platform/Named.h"
#include "texts/Texts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace programs;

namespace {

// Fifteen twips to a pixel, used to turn the column widths given in twips into minimum widths in
// pixels.
constexpr int kTwipsPerPixel = 15;
constexpr int kColumns = 4;

bool isTime(ProgramKind k) { return k == ProgramKind::Time; }

}  // namespace

ProgramListWindow::ProgramListWindow(ModuleStore& store, ProgramKind kind, ProgramWindowHost host, QWidget* parent)
    : QDialog(parent), store_(store), kind_(kind), host_(std::move(host))
{
    setObjectName(isTime(kind) ? "Form11" : "Form12");
    setModal(true);
    buildWindow();
    connectHandlers();
    loadTexts();
    prepareList();
}

ProgramListWindow::~ProgramListWindow() = default;

int ProgramListWindow::lang() const { return store_.settings.LanguageCode; }
const ProgramLayout& ProgramListWindow::layout() const { return ProgramLayout::of(kind_); }
Table& ProgramListWindow::table() const { return isTime(kind_) ? store_.TimeProgramTable : store_.LightProgramTable; }

int& ProgramListWindow::changedFlag() const
{
    // Returns a reference, so callers set the changed flag of the right table directly in the
    // module store.
    return isTime(kind_) ? store_.changed.TimeProgramsChanged : store_.changed.LightProgramsChanged;
}

void ProgramListWindow::buildWindow()
{
    const bool time = isTime(kind_);
    auto* root = new QVBoxLayout(this);

    Frame3 = named(new QGroupBox(this), "Frame3");
    auto* f3 = new QVBoxLayout(Frame3);
    Label3 = named(new QLabel(Frame3), "Label3");
    // Four pixels more than one line of text, so the description frame keeps its height while
    // Label3 is empty.
    Label3->setMinimumHeight(Label3->fontMetrics().height() + 4);
    f3->addWidget(Label3);
    root->addWidget(Frame3);

    auto* body = new QHBoxLayout;
    ListFrame = named(new QGroupBox(this), time ? "Frame12" : "Frame13");
    auto* list = new QVBoxLayout(ListFrame);
    // One grid row per listed entry of the layout; grid rows are zero-based here, while the
    // window's row functions count from 1 and use 0 for the heading.
    Grid = named(new QTableWidget(layout().listedEntries, kColumns, ListFrame), time ? "Grid5" : "Grid6");
    Grid->verticalHeader()->hide();
    Grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Grid->horizontalHeader()->setHighlightSections(false);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    Grid->setTabKeyNavigation(false);
    Grid->setWordWrap(false);
    Grid->verticalHeader()->setDefaultSectionSize(Grid->fontMetrics().height() + 6);
    Grid->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    for (int c = 0; c < kColumns; ++c) Grid->setHorizontalHeaderItem(c, new QTableWidgetItem);
    // Column 0 is the fixed column of the entry numbers: drawn as a heading.
    const QBrush fixed = palette().button();
    // Every cell gets an item up front, so writeRows and cellText can set and read text without
    // checking for missing items.
    for (int r = 0; r < Grid->rowCount(); ++r)
        for (int c = 0; c < kColumns; ++c) {
            auto* item = new QTableWidgetItem;
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            item->setTextAlignment(Qt::AlignCenter);
            if (c == 0) item->setBackground(fixed);
            Grid->setItem(r, c, item);
        }
    list->addWidget(Grid, 1);
    auto* free = new QHBoxLayout;
    FreeCaption = named(new QLabel(ListFrame), time ? "Label28" : "Label30");
    FreeCount = named(new QLabel(ListFrame), time ? "Label29" : "Label31");
    // Wide enough for four digits, so the label keeps its width as the count changes.
    FreeCount->setMinimumWidth(FreeCount->fontMetrics().horizontalAdvance(QStringLiteral("0000")));
    free->addWidget(FreeCaption);
    free->addWidget(FreeCount);
    free->addStretch();
    list->addLayout(free);
    body->addWidget(ListFrame);

    auto* right = new QVBoxLayout;
    // Only the light window has the legend of the level scale; loadTexts writes it only when it
    // exists.
    if (!time) {
        Legend = named(new QGroupBox(this), "Frame1");
        auto* legend = new QHBoxLayout(Legend);
        legend->addWidget(named(new QLabel(Legend), "Label1"));
        legend->addStretch();
        legend->addWidget(named(new QLabel(Legend), "Label4"));
        right->addWidget(Legend);
    }
    DeleteFrame = named(new QGroupBox(this), time ? "Frame27" : "Frame9");
    auto* question = new QVBoxLayout(DeleteFrame);
    DeleteQuestion = named(new QLabel(DeleteFrame), time ? "Label17" : "Label18");
    question->addWidget(DeleteQuestion);
    auto* yesNo = new QHBoxLayout;
    DeleteYes = named(new QPushButton(DeleteFrame), time ? "Command23" : "Command27");
    DeleteNo = named(new QPushButton(DeleteFrame), time ? "Command4" : "Command15");
    DeleteYes->setAutoDefault(false);
    DeleteNo->setAutoDefault(false);
    yesNo->addWidget(DeleteYes);
    yesNo->addWidget(DeleteNo);
    yesNo->addStretch();
    question->addLayout(yesNo);
    Entry = new ProgramEntryEditor(store_, kind_, this);
    // The question and the entry frame share one place (one of them at a
    // time); the entry frame's room is kept while it is closed, so that
    // opening it does not resize the window. Closed, the entry editor is
    // hidden as a whole, so that the question's buttons take their clicks.
    for (QWidget* w : {static_cast<QWidget*>(Entry), Entry->frame()}) {
        QSizePolicy keepRoom = w->sizePolicy();
        keepRoom.setRetainSizeWhenHidden(true);
        w->setSizePolicy(keepRoom);
    }
    auto* lower = new QGridLayout;
    lower->addWidget(DeleteFrame, 0, 0, Qt::AlignTop);
    lower->addWidget(Entry, 0, 0, Qt::AlignTop);
    right->addLayout(lower);
    right->addStretch();
    body->addLayout(right, 1);
    root->addLayout(body, 1);

    Command1 = named(new QPushButton(this), "Command1");
    Command1->setAutoDefault(false);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(Command1);
    root->addLayout(bottom);
}

void ProgramListWindow::connectHandlers()
{
    // The grid's two selection events: a click on a cell and a change of the
    // current cell. The program's own moves go through setCurrentCell.
    connect(Grid, &QTableWidget::cellClicked, this, [this](int, int) { DescribeProgramAction(); });
    // A cleared current cell reports row -1; only a real row is described.
    connect(Grid, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
        if (row >= 0) DescribeProgramAction();
    });
    connect(Grid, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
        // The number column stands for its row's entry.
        setCurrentCell(row + 1, column == 0 ? 1 : column);
        EditProgramRow();
    });
    connect(DeleteYes, &QPushButton::clicked, this, [this] { DeleteProgram(); });
    connect(DeleteNo, &QPushButton::clicked, this, [this] { CancelProgramDelete(); });
    Entry->onConfirm = [this] { StoreProgram(); };
    Entry->onCancel = [this] { CancelProgramEdit(); };
    connect(Command1, &QPushButton::clicked, this, [this] { CloseProgramEditor(); });
}

// What the window's load writes.
void ProgramListWindow::loadTexts()
{
    const int l = lang();
    Frame3->setTitle(say(l, "Omschrijving:", "Description:"));
    Frame3->show();
    Label3->clear();
    if (Legend) {
        Legend->setTitle(say(l, "Lichtsterkte", "Intensité lumineuse"));
        Legend->findChild<QLabel*>("Label1")->setText(say(l, "Donker = 0", "Sombre = 0"));
        Legend->findChild<QLabel*>("Label4")->setText(say(l, "Licht = 50", "Clair = 50"));
    }
}

// What every showing of the list writes before the rows.
void ProgramListWindow::prepareList()
{
    const int l = lang();
    const bool time = isTime(kind_);
    ListFrame->setTitle(time ? say(l, "Tijdprogrammaties:", "Programmations temps:")
                             : say(l, "Lichtprogrammaties:", "Programmations selon luminosité:"));
    Grid->setToolTip(say(l, "Dubbelklik om te editeren !", "Double-clicker pour éditer !"));
    FreeCaption->setText(say(l, "Vrij geheugen", "Mémoire libre"));
    // The list always shows with neither the entry frame nor the delete question open, whatever
    // state an earlier edit left.
    Entry->close();
    DeleteFrame->hide();
    Entry->confirmButton()->setEnabled(true);
    Entry->cancelButton()->setEnabled(true);
    const QStringList headers = time ? QStringList{QStringLiteral("Nr"), say(l, "Actie", "Action"),
                                                   say(l, "Uur", "Heure"), say(l, "Dag", "Jour")}
                                     : QStringList{QStringLiteral("Nr"), say(l, "Actie", "Action"),
                                                   say(l, "Licht - Donker", "Clair - Sombre"),
                                                   say(l, "Waarde", "Valeur")};
    for (int c = 0; c < kColumns; ++c) Grid->horizontalHeaderItem(c)->setText(headers[c]);
    // The widths depend on the heading texts just set, so fitting has to come after them.
    fitGrid();
}

void ProgramListWindow::fitGrid()
{
    // 500, 1500, 1500 and 1600 twips, each widened where this screen's font
    // needs more for its heading or its widest text.
    const QFontMetrics fm = Grid->fontMetrics();
    // Two blanks' width plus 10 pixels of margin, added to each measured text.
    const int pad = 2 * fm.horizontalAdvance(QLatin1Char(' ')) + 10;
    const int l = lang();
    const QString widest[kColumns] = {QStringLiteral("000"), QStringLiteral("W0000"),
                                      isTime(kind_) ? QStringLiteral("00:00") : directionText(1, l),
                                      isTime(kind_) ? say(l, "Donderdag", "A la date du") : QStringLiteral("00")};
    // For example, column 1 is at least 1500 / 15 = 100 pixels, and wider when "W0000" or its
    // heading, with the padding, measures more.
    const int twips[kColumns] = {500, 1500, 1500, 1600};
    int total = 0;
    for (int c = 0; c < kColumns; ++c) {
        const int w = std::max({twips[c] / kTwipsPerPixel, fm.horizontalAdvance(widest[c]) + pad,
                                fm.horizontalAdvance(Grid->horizontalHeaderItem(c)->text()) + pad});
        Grid->setColumnWidth(c, w);
        total += w;
    }
    const int frame = 2 * Grid->frameWidth();
    // The fixed width adds the grid frame on both sides and room for the vertical scroll bar
    // beside the columns.
    Grid->setFixedWidth(total + frame + Grid->verticalScrollBar()->sizeHint().width());
    // The minimum height fits the heading and twenty rows, whatever the number of listed entries.
    Grid->setMinimumHeight(Grid->horizontalHeader()->sizeHint().height()
                           + 20 * Grid->verticalHeader()->defaultSectionSize() + frame);
}

void ProgramListWindow::writeRows(const ProgramEditorFill& fill)
{
    // Fill rows beyond the grid are dropped, and grid rows beyond the fill keep their earlier
    // text.
    const int rows = std::min<int>(Grid->rowCount(), static_cast<int>(fill.rows.size()));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < kColumns; ++c)
            Grid->item(r, c)->setText(fill.rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
}

void ProgramListWindow::refill()
{
    const ProgramEditorFill fill = listedRows(table(), kind_, lang());
    writeRows(fill);
    FreeCount->setText(fill.freeText);
}

void ProgramListWindow::finishShow(const QString& freeText, const QString& closeCaption, const QString& title)
{
    FreeCount->setText(freeText);
    Command1->setText(closeCaption);
    // The title changes only when the module type is Master; otherwise the window keeps its
    // present title.
    if (store_.ModuleTypeCode == ModuleType::Master) setWindowTitle(title);
}

void ProgramListWindow::showFill(const ProgramEditorFill& fill)
{
    writeRows(fill);
    finishShow(fill.freeText, fill.closeCaption, fill.title);
}

void ProgramListWindow::showTable()
{
    const ProgramEditorFill fill = listedRows(table(), kind_, lang());
    showFill(fill);
}

// --- grid ---

QString ProgramListWindow::cellText(int row, int column) const
{
    // Row 0 reads the heading, and rows 1 to rowCount read the grid row one lower; anything else
    // gives an empty text.
    if (column < 0 || column >= kColumns) return {};
    if (row == 0) return Grid->horizontalHeaderItem(column)->text();
    if (row < 1 || row > Grid->rowCount()) return {};
    return Grid->item(row - 1, column)->text();
}

int ProgramListWindow::rowCount() const { return Grid->rowCount(); }
int ProgramListWindow::currentRow() const { return Grid->currentRow() + 1; }
// With no current cell the grid reports -1; it is clamped to column 0, so callers never see a
// negative column.
int ProgramListWindow::currentColumn() const { return std::max(0, Grid->currentColumn()); }

void ProgramListWindow::setCurrentCell(int row, int column)
{
    if (row < 1 || row > Grid->rowCount() || column < 0 || column >= kColumns) return;
    // Blocking signals keeps currentCellChanged from running DescribeProgramAction on the
    // program's own moves.
    const QSignalBlocker block(Grid);
    Grid->setCurrentCell(row - 1, column);
}

// --- handlers ---

void ProgramListWindow::DescribeProgramAction()
{
    const int row = currentRow();
    // Only the action column is described; any other column, or no current row, empties the
    // description line.
    if (row < 1 || currentColumn() != 1) {
        Label3->clear();
        return;
    }
    const ListDescription member = isTime(kind_) ? ListDescription::timePrograms() : ListDescription::lightPrograms();
    const LabelUpdate update = DescribeCellByList(cellText(row, 1), lang(), store_.ModuleImage, member);
    // The update is applied to the label's present text rather than replacing it outright.
    Label3->setText(update.applyTo(Label3->text()));
}

void ProgramListWindow::EditProgramRow()
{
    const int l = lang();
    Label3->clear();
    // With the entry frame closed, a row with text in its current cell raises the delete question
    // instead of the editor, and an empty cell opens the editor only while the question is hidden.
    // With the frame already open, a double-click starts a fresh entry.
    if (!Entry->isOpen()) {
        DeleteFrame->setTitle(say(l, "Wissen:", "Effacer:"));
        DeleteQuestion->setText(say(l, "Programmatie wissen?", "Effacer la programmation?"));
        DeleteYes->setText(say(l, "Ja", "Oui"));
        DeleteNo->setText(say(l, "Nee", "Non"));
        const int row = currentRow();
        if (row >= 1 && !cellText(row, currentColumn()).isEmpty()) {
            DeleteFrame->show();
            return;
        }
        if (!DeleteFrame->isHidden()) return;
    }
    Entry->prepare();
    Entry->open();
}

void ProgramListWindow::CancelProgramDelete() { DeleteFrame->hide(); }

void ProgramListWindow::DeleteProgram()
{
    // Only an entry in use is deleted; the current row may have moved to an
    // empty one since the question came up.
    const int row = currentRow();
    // DeleteEntry takes the zero-based index; when it refuses, nothing is sent, flagged or
    // refilled, and the question stays up.
    if (!DeleteEntry(table(), layout(), row - 1)) return;
    if (host_.enableSend) host_.enableSend();
    changedFlag() = 1;
    refill();
    DeleteFrame->hide();
}

void ProgramListWindow::CancelProgramEdit() { Entry->close(); }

void ProgramListWindow::StoreProgram()
{
    const ProgramPicks picks = Entry->picks();
    const auto entry = isTime(kind_) ? EncodeTimeProgram(picks, lang()) : EncodeLightProgram(picks, lang());
    if (!entry) return;  // a needed pick is missing: nothing happens
    // The encoded entry is checked first, then free room; a full table shows a message and leaves
    // the entry frame open with its picks.
    if (!FirstFreeEntry(table(), layout())) {
        showMessage(this, say(lang(), "Geen vrij geheugen meer: wis eerst een programmatie.",
                              "Plus de mémoire libre: effacez d'abord une programmation."));
        return;
    }
    if (host_.enableSend) host_.enableSend();
    changedFlag() = 1;
    Entry->closeAfterStore();
    const auto e = StoreEntry(table(), layout(), *entry);
    refill();
    // StoreEntry's result is taken as the zero-based index of the stored entry; its row is
    // selected at the action column with signals blocked, so the description is not updated.
    if (e) setCurrentCell(*e + 1, 1);
}

void ProgramListWindow::CloseProgramEditor() { accept(); }

void OpenProgramWindow(ModuleStore& store, ProgramKind kind, const ProgramWindowHost& host, QWidget* parent,
                       const ProgramEditorFill* fill)
{
    ProgramListWindow window(store, kind, host, parent);
    // A given fill is shown as it is; otherwise the rows come from the store's table. exec()
    // blocks until Command1 accepts or the dialog is closed.
    if (fill) window.showFill(*fill);
    else window.showTable();
    window.exec();
}
