/*
 * The modal mood editor. The constructor builds the window, connects the grid and button handlers
 * and runs LoadMoodEditor. The caller then runs prepareOpening, showFreeCount and readyForEditing
 * before exec. Choosing a mood lists its MoodTable row into the grid. A double-click opens either
 * the delete frame (Frame19), for a filled cell, or the action picker (Frame17), for an empty one.
 * Deleting or storing changes the row, marks moods as changed, relists the grid and repacks the
 * table through PackMoods. The free cell count that PackMoods returns is kept in freeCells_, which
 * limits later stores.
 */
#include "editors/moods/MoodEditor.h"

#include "actions/ActionDescription.h"
#include "editors/moods/MoodActionStore.h"
#include "editors/moods/MoodPickerOptions.h"
#include "editors/moods/MoodRows.h"
#include "editors/pickers/ActionPicker.h"
#include "editors/pickers/PickList.h"
#include "link/dispatch/MoodUnpacking.h"
#include "link/image/ModuleStore.h"
#include "platform/MessageBox.h"
#include "platform/Named.h"
#include "platform/PressNoButtonOnEnter.h"
#include "texts/Texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// 1000 twips at 15 twips a pixel give 66 pixels, the smallest column width.
constexpr int kTwipsPerPixel = 15;
constexpr int kColumnTwips = 1000;

}  // namespace

MoodEditor::MoodEditor(ModuleStore& store, std::function<void()> enableSend, QWidget* parent)
    : QDialog(parent), store_(store), enableSend_(std::move(enableSend))
{
    // The window keeps this object name.
    setObjectName(QStringLiteral("Form10"));
    setModal(true);
    buildWindow();
    pressNoButtonOnEnter(this);
    connectHandlers();
    // LoadMoodEditor runs only once, at construction, and is not repeated by prepareOpening.
    LoadMoodEditor();
}

MoodEditor::~MoodEditor() = default;

int MoodEditor::lang() const { return store_.settings.LanguageCode; }

void MoodEditor::buildWindow()
{
    auto* root = new QVBoxLayout(this);
    Frame16 = named(new QGroupBox(this), "Frame16");
    auto* body = new QGridLayout(Frame16);

    // Left: the mood list, the grid, the free count.
    Combo31 = std::make_unique<PickList>(Frame16, QStringLiteral("Combo31"));
    Combo31->box()->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    body->addWidget(Combo31->box(), 0, 0, Qt::AlignLeft);

    Grid7 = named(new QTableWidget(moods::GridRows, moods::GridColumns, Frame16), "Grid7");
    Grid7->horizontalHeader()->hide();
    Grid7->verticalHeader()->hide();
    Grid7->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // In-place editing is off because a double-click opens the delete frame or the picker instead.
    Grid7->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid7->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid7->setSelectionBehavior(QAbstractItemView::SelectItems);
    Grid7->setTabKeyNavigation(false);
    Grid7->setWordWrap(false);
    Grid7->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Grid7->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // This row height is also what prepareOpening uses to fix the grid's height.
    Grid7->verticalHeader()->setDefaultSectionSize(Grid7->fontMetrics().height() + 6);
    // Every cell gets an item here, so item(r, c) is never null for the in-range cells that
    // cellText, emptyGrid and listChosenMood read.
    for (int r = 0; r < moods::GridRows; ++r)
        for (int c = 0; c < moods::GridColumns; ++c) {
            auto* item = new QTableWidgetItem;
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            item->setTextAlignment(Qt::AlignCenter);
            Grid7->setItem(r, c, item);
        }
    body->addWidget(Grid7, 1, 0, 2, 1, Qt::AlignTop);

    auto* freeLine = new QHBoxLayout;
    Label40 = named(new QLabel(Frame16), "Label40");
    Label41 = named(new QLabel(Frame16), "Label41");
    Label41->setAutoFillBackground(true);
    QPalette blueOnWhite = Label41->palette();
    blueOnWhite.setColor(QPalette::Window, Qt::white);
    blueOnWhite.setColor(QPalette::WindowText, Qt::blue);
    Label41->setPalette(blueOnWhite);
    Label41->setAlignment(Qt::AlignCenter);
    // The width of "-0000" leaves room for a negative count of up to four digits.
    Label41->setMinimumWidth(Label41->fontMetrics().horizontalAdvance(QStringLiteral("-0000")));
    Label41->setFrameShape(QFrame::Box);
    freeLine->addWidget(Label40);
    freeLine->addWidget(Label41);
    freeLine->addStretch();
    body->addLayout(freeLine, 3, 0);

    // Right: the description, then the delete frame and the picker in one place.
    Frame3 = named(new QGroupBox(Frame16), "Frame3");
    auto* f3 = new QVBoxLayout(Frame3);
    Label3 = named(new QLabel(Frame3), "Label3");
    Label3->setMinimumHeight(Label3->fontMetrics().height() + 4);
    f3->addWidget(Label3);
    body->addWidget(Frame3, 0, 1, 2, 1, Qt::AlignTop);

    Frame19 = named(new QGroupBox(Frame16), "Frame19");
    auto* f19 = new QGridLayout(Frame19);
    Option1 = named(new QRadioButton(Frame19), "Option1");
    Option2 = named(new QRadioButton(Frame19), "Option2");
    Command29 = named(new QPushButton(Frame19), "Command29");
    Command16 = named(new QPushButton(Frame19), "Command16");
    f19->addWidget(Option1, 0, 0, 1, 3);
    f19->addWidget(Option2, 1, 0, 1, 3);
    f19->addWidget(Command29, 2, 0);
    f19->addWidget(Command16, 2, 1);
    f19->setColumnStretch(2, 1);
    // Frame19 and Frame17 share cell (2, 1). EditMoodCell never shows one of them while the other
    // is showing.
    body->addWidget(Frame19, 2, 1, Qt::AlignTop);

    Frame17 = named(new QGroupBox(Frame16), "Frame17");
    auto* f17 = new QVBoxLayout(Frame17);
    Label35 = named(new QLabel(Frame17), "Label35");
    f17->addWidget(Label35);
    Picker = new ActionPicker(store_, moodPickerOptions(), Frame17);
    Picker->setFlat(true);
    Picker->setStyleSheet(QStringLiteral("QGroupBox#MoodActionPicker { border: 0; margin: 0; padding: 0; }"));
    Picker->layout()->setContentsMargins(0, 0, 0, 0);
    Picker->letterLabel()->hide();
    Picker->typeLabel()->hide();
    // "Type" of the heading stands over the type list.
    QComboBox* letters = Picker->letterList().box();
    // Label35 reads "Module             Type". Making the letter list as wide as the text before
    // "Type", less the layout spacing, places the type list under "Type".
    const int typeAt = Label35->fontMetrics().horizontalAdvance(QStringLiteral("Module             "));
    // horizontalSpacing can return -1 when the layout has no spacing of its own, so it is clamped
    // to 0.
    const int spacing = std::max(0, static_cast<QGridLayout*>(Picker->layout())->horizontalSpacing());
    letters->setFixedWidth(std::max(letters->minimumSizeHint().width(), typeAt - spacing));
    f17->addWidget(Picker);
    auto* buttons = new QHBoxLayout;
    Command30 = named(new QPushButton(Frame17), "Command30");
    Command28 = named(new QPushButton(Frame17), "Command28");
    buttons->addStretch();
    buttons->addWidget(Command30);
    buttons->addWidget(Command28);
    f17->addLayout(buttons);
    f17->addStretch();
    body->addWidget(Frame17, 2, 1, Qt::AlignTop);
    // The picker keeps its room while hidden: opening it does not resize the window.
    QSizePolicy keep = Frame17->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    Frame17->setSizePolicy(keep);
    body->setRowStretch(2, 1);
    body->setColumnStretch(1, 1);
    root->addWidget(Frame16, 1);

    Command1 = named(new QPushButton(this), "Command1");
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(Command1);
    root->addLayout(bottom);

    // Design state.
    Frame3->hide();
    Frame19->hide();
    Frame17->hide();
    // The mood list stays disabled until readyForEditing.
    Combo31->setEnabled(false);
}

void MoodEditor::connectHandlers()
{
    // Text changes and picks arrive through PickList's callbacks, not through Qt signals.
    Combo31->onTextChange = [this] { ResetMoodPrompt(); };
    Combo31->onPick = [this] { ListMoodActions(); };
    // The grid's two selection events: a click on a cell and a change of the
    // current cell. The program's own moves go through setCurrentCell.
    connect(Grid7, &QTableWidget::cellClicked, this, [this](int, int) { SelectMoodCell(); });
    // currentCellChanged reports row -1 when the grid loses its current cell, and no description
    // is made then.
    connect(Grid7, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
        if (row >= 0) SelectMoodCell();
    });
    connect(Grid7, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
        // The current cell is moved with signals blocked, so EditMoodCell works on the cell that
        // was double-clicked without a second SelectMoodCell.
        setCurrentCell(row, column);
        EditMoodCell();
    });
    connect(Command29, &QPushButton::clicked, this, [this] { DeleteMoodActions(); });
    connect(Command16, &QPushButton::clicked, this, [this] { CancelMoodDelete(); });
    connect(Command28, &QPushButton::clicked, this, [this] { LeaveMoodActionPicker(); });
    connect(Command30, &QPushButton::clicked, this, [this] { StoreMoodAction(); });
    connect(Command1, &QPushButton::clicked, this, [this] { CloseMoodEditor(); });
}

// ---------------------------------------------------------------- opening

void MoodEditor::LoadMoodEditor()
{
    const int l = lang();
    Picker->setLoadCaptions();
    // The Marendo codes are filled once per window, because every opening builds a new window.
    Picker->fillMarendoCodes();
    Frame3->setTitle(say(l, "Omschrijving:", "Description:"));
    Frame3->show();
    Label3->clear();
}

void MoodEditor::prepareOpening()
{
    const int l = lang();
    emptyGrid();
    // setCurrentCell blocks signals, so this move writes no description.
    setCurrentCell(0, 0);
    Frame16->setTitle(say(l, "Sferen:", "Contextes:"));
    Grid7->setToolTip(say(l, "Dubbelklik om te editeren !", "Double-clicker pour éditer !"));
    Label40->setText(say(l, "Vrij geheugen", "Mémoire libre"));
    Frame17->hide();
    Frame19->hide();
    QStringList items;
    // The items are moods 1..Moods; chosenMood reads the 0-based position.
    for (int n = 1; n <= moods::Moods; ++n) items << moods::moodItem(l, n);
    Combo31->fill(items);
    // The prompt is set after the fill, so the list starts with no mood chosen.
    Combo31->setText(moods::moodPrompt(l));
    Picker->numberLabel()->hide();
    Picker->actionLabel()->hide();

    // Five columns of 1000 twips, widened where this screen's font needs it.
    const QFontMetrics fm = Grid7->fontMetrics();
    // For example, a font whose "W0000" measures 50 pixels gives max(66, 62) = 66. A width of 60
    // gives 72.
    const int width = std::max(kColumnTwips / kTwipsPerPixel, fm.horizontalAdvance(QStringLiteral("W0000")) + 12);
    for (int c = 0; c < moods::GridColumns; ++c) Grid7->setColumnWidth(c, width);
    // The frame width counts twice, once for each side, so the fixed size shows every column and
    // row without scroll bars.
    const int frame = 2 * Grid7->frameWidth();
    Grid7->setFixedSize(moods::GridColumns * width + frame,
                        moods::GridRows * Grid7->verticalHeader()->defaultSectionSize() + frame);
}

void MoodEditor::showFreeCount(int freeCells)
{
    // freeCells_ is read later by EditMoodCell and StoreMoodAction through MoodFreeActions, so it
    // must be set before editing starts.
    freeCells_ = freeCells;
    Label41->setText(QString::number(MoodFreeActions(freeCells)));
}

void MoodEditor::readyForEditing(const QString& closeCaption, const QString& title)
{
    Combo31->setEnabled(true);
    Command1->setText(closeCaption);
    setWindowTitle(title);
}

// ---------------------------------------------------------------- grid

int MoodEditor::chosenMood() const
{
    const int m = Combo31->position();
    // Any position outside 0..Moods-1 gives -1, and every caller then leaves the table alone.
    return m >= 0 && m < moods::Moods ? m : -1;
}

QString MoodEditor::cellText(int row, int column) const
{
    // An out-of-range cell reads as empty.
    if (row < 0 || row >= moods::GridRows || column < 0 || column >= moods::GridColumns) return {};
    return Grid7->item(row, column)->text();
}

// With no current cell, Qt gives -1; it is read as row or column 0.
int MoodEditor::currentRow() const { return std::max(0, Grid7->currentRow()); }
int MoodEditor::currentColumn() const { return std::max(0, Grid7->currentColumn()); }

void MoodEditor::setCurrentCell(int row, int column)
{
    if (row < 0 || row >= moods::GridRows || column < 0 || column >= moods::GridColumns) return;
    // The blocker keeps currentCellChanged from running SelectMoodCell for moves the program makes
    // itself.
    const QSignalBlocker block(Grid7);
    Grid7->setCurrentCell(row, column);
}

void MoodEditor::emptyGrid()
{
    // The last grid row is neither cleared here nor searched for an empty cell by EditMoodCell.
    for (int r = 0; r < moods::GridRows - 1; ++r)
        for (int c = 0; c < moods::GridColumns; ++c) Grid7->item(r, c)->setText(QString());
}

void MoodEditor::listChosenMood()
{
    const int m = chosenMood();
    if (m < 0) return;
    Table& row = store_.MoodTable[static_cast<std::size_t>(m)];
    const QStringList texts = moods::listActions(row);
    // Action a goes to the cell that gridRowOf and gridColumnOf give, so the grid order follows
    // the row's action order.
    for (int a = 0; a < texts.size(); ++a) Grid7->item(moods::gridRowOf(a), moods::gridColumnOf(a))->setText(texts[a]);
    const int end = static_cast<int>(texts.size());
    // The current cell stands on the position after the last action. setCurrentCell ignores the
    // move if that position lies outside the grid.
    setCurrentCell(moods::gridRowOf(end), moods::gridColumnOf(end));
    // Each action takes three cells, so the row is ended at cell 3 * end, right after the listed
    // actions.
    moods::endRowAt(row, 3 * end);
}

void MoodEditor::ResetMoodPrompt()
{
    const QString text = Combo31->text();
    // Only a text that is neither empty nor the prompt is replaced by the prompt.
    if (text.isEmpty() || moods::isMoodPrompt(text)) return;
    Combo31->setText(moods::moodPrompt(lang()));
}

void MoodEditor::ListMoodActions()
{
    Label3->clear();
    emptyGrid();
    listChosenMood();
}

void MoodEditor::SelectMoodCell()
{
    // DescribeCellByList gives a LabelUpdate, and that update is applied to the label's current
    // text rather than replacing it blindly.
    const LabelUpdate update = DescribeCellByList(cellText(currentRow(), currentColumn()), lang(), store_.ModuleImage,
                                                  ListDescription::moods());
    Label3->setText(update.applyTo(Label3->text()));
}

// ---------------------------------------------------------------- editing

void MoodEditor::markMoodsChanged()
{
    // The flag is set before the send callback, which may be empty.
    store_.changed.MoodsChanged = 1;
    if (enableSend_) enableSend_();
}

void MoodEditor::EditMoodCell()
{
    const int l = lang();
    const QString mood = Combo31->text();
    // Without a chosen mood, a double-click does nothing.
    if (mood.isEmpty() || moods::isMoodPrompt(mood)) return;
    // While the picker is open, a double-click only clears the description.
    if (!Frame17->isHidden()) {
        Label3->clear();
        return;
    }
    Picker->hideTemperaturePickers(false);
    Picker->audioFrame()->hide();
    Picker->marendoFrame()->hide();
    Command29->setText(say(l, "Bevestigen", "Confirmer"));
    Command16->setText(say(l, "Annuleren", "Annuler"));
    Option1->setText(say(l, "Actie wissen", "Effacer l'action"));
    Option2->setText(say(l, "Alles wissen !!", "Effacer tout !!"));
    Frame19->setTitle(say(l, "Wissen:", "Effacer:"));
    // Each opening of the delete frame starts on deleting one action.
    Option1->setChecked(true);

    // A filled cell opens the delete frame and never the picker.
    if (!cellText(currentRow(), currentColumn()).isEmpty()) {
        Frame19->show();
        return;
    }
    // An empty cell does nothing while the delete frame is open.
    if (!Frame19->isHidden()) return;

    // The picker opens on the first empty cell.
    bool found = false;
    // The search goes row by row, left to right, and moves the current cell to the first empty
    // cell it finds. StoreMoodAction later reads that cell as its target.
    for (int r = 0; r < moods::GridRows - 1 && !found; ++r)
        for (int c = 0; c < moods::GridColumns && !found; ++c)
            if (cellText(r, c).isEmpty()) {
                setCurrentCell(r, c);
                found = true;
            }
    if (!found) return;

    const int m = chosenMood();
    // The message gives the mood's 1-based number.
    if (m >= 0 && moods::moodIsFull(store_.MoodTable[static_cast<std::size_t>(m)])) {
        showMessage(this, moods::fullMoodMessage(l, m + 1));
        return;
    }
    // A block that holds more than fits counts as full too.
    if (MoodFreeActions(freeCells_) <= 0) {
        showMessage(this, moods::fullMemoryMessage(l));
        return;
    }
    // The picker opens only after both the mood and the block are found to have room.
    openPicker();
}

void MoodEditor::openPicker()
{
    const int l = lang();
    Frame17->setTitle(say(l, "Editeren:", "Editer:"));
    Command30->setText(say(l, "Bevestigen", "Confirmer"));
    Command28->setText(say(l, "Verlaten", "Quitter"));
    Picker->fillLetterAndTypeLists();
    Label35->setText(QStringLiteral("Module             Type"));
    Label35->show();
    // The number and action lists start empty, disabled and hidden, so no value from an earlier
    // pick is offered.
    Picker->numberList().setText(QString());
    Picker->actionList().setText(QString());
    Picker->letterList().setEnabled(true);
    Picker->letterList().show();
    for (PickList* list : {&Picker->numberList(), &Picker->actionList()}) {
        list->setEnabled(false);
        list->hide();
    }
    // Headings over no field would be left from an earlier pick.
    Picker->numberLabel()->hide();
    Picker->actionLabel()->hide();
    Frame17->show();
    Label3->clear();
    QCheckBox* all = Picker->allOutputsBox();
    all->hide();
    // "All outputs" starts unticked and hidden each time the picker opens.
    all->setChecked(false);
    Picker->simulationOnOption()->setText(say(l, "Simulatie aan", "Simulation ON"));
    Picker->simulationOffOption()->setText(say(l, "Simulatie uit", "Simulation OFF"));
    clearOptions({Picker->simulationOnOption(), Picker->simulationOffOption()});
    Picker->simulationFrame()->hide();
}

void MoodEditor::DeleteMoodActions()
{
    // Moods are marked as changed before the chosen mood is checked, so even a delete with no mood
    // chosen enables sending.
    markMoodsChanged();
    const int m = chosenMood();
    if (m >= 0) {
        Table& row = store_.MoodTable[static_cast<std::size_t>(m)];
        // "Delete all" empties the whole row; otherwise only the action under the current cell is
        // removed.
        if (Option2->isChecked()) moods::deleteAllActions(row);
        else moods::deleteAction(row, moods::actionOf(currentRow(), currentColumn()));
        emptyGrid();
        listChosenMood();
    }
    // The repack's result replaces the free count, which can grow after a delete.
    showFreeCount(PackMoods(store_, true));
    Frame19->hide();
}

void MoodEditor::CancelMoodDelete() { Frame19->hide(); }

void MoodEditor::LeaveMoodActionPicker() { Frame17->hide(); }

void MoodEditor::StoreMoodAction()
{
    const int l = lang();
    // The target action is read from the current cell before the picks are encoded.
    const int action = moods::actionOf(currentRow(), currentColumn());
    moods::MoodPicks picks;
    picks.picks = Picker->picks();
    picks.marendo = Picker->typeList().text() == QLatin1String("Marendo");
    picks.allOutputs = Picker->allOutputsTicked();
    const moods::EncodedMoodActions encoded = moods::encodeMoodActions(picks);
    using Outcome = moods::EncodedMoodActions::Outcome;
    // A missing pick returns silently and leaves the picker open with its picks.
    if (encoded.outcome == Outcome::Missing) return;
    // A collision shows the message, leaves the picker open and changes nothing.
    if (encoded.outcome == Outcome::CollidesWithEndMark) {
        showMessage(this, moods::endMarkMessage(l));
        return;
    }

    // Moods are marked as changed only once the action will really be stored.
    markMoodsChanged();
    Frame17->hide();
    Label35->hide();
    Picker->numberLabel()->hide();
    Picker->actionLabel()->hide();

    const int m = chosenMood();
    if (m >= 0) {
        Table& row = store_.MoodTable[static_cast<std::size_t>(m)];
        // The limit comes from the free count before this store. With "all outputs", the triples
        // that do not fit are dropped rather than refused.
        moods::writeMoodActions(row, moods::storePosition(row, action), encoded.actions, MoodFreeActions(freeCells_));
        emptyGrid();
        listChosenMood();
        // The description is made for the current cell, which listChosenMood left on the first
        // empty cell.
        SelectMoodCell();
    }
    // The repack's result becomes the free count for the next store.
    showFreeCount(PackMoods(store_, false));
}

// accept ends the exec loop that the launch functions started.
void MoodEditor::CloseMoodEditor() { accept(); }
