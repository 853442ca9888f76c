/*
 * Builds the modal Form9 window with both views: the output function view (Frame8, Grid2, Combo15
 * to Combo18) and the start level view (Frame10, Grid3, Combo19, Combo20). It also routes every
 * control to its handler. Before the window is shown, one Prepare method must run: it hides the
 * other view, sets every text in the store's language, fills the lists, sizes the grid and shows
 * the image's rows. Confirm handlers pass the picked texts to the outputs functions, which check
 * them and write ModuleImage. On success the store is marked changed, the send callback runs, and
 * the rows are redrawn with the Confirmation wording. Grid rows are addressed from 1, with row 0
 * as the heading.
 */
#include "editors/outputs/OutputFunctionEditor.h"

#include "editors/pickers/PickList.h"
#include "link/image/ModuleStore.h"
#include "link/image/ModuleType.h"
#include "platform/Named.h"
#include "texts/Texts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The fixed ratio used to turn fitGrid's widths, given in twips, into pixels. For example, 1400
// twips gives 93 pixels.
constexpr int kTwipsPerPixel = 15;

// A display-only grid: its heading row is the header, its rows take no
// clicks and no keys.
QTableWidget* makeGrid(QWidget* parent, const char* name, int rows, int columns)
{
    auto* grid = named(new QTableWidget(rows, columns, parent), name);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->horizontalHeader()->setSectionsClickable(false);
    grid->horizontalHeader()->setHighlightSections(false);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setFocusPolicy(Qt::NoFocus);
    grid->setWordWrap(false);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Row height is the font's line height plus 6 pixels. fitGrid reads this value back to fix the
    // grid's total height.
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    // Every heading and cell gets its item up front, so setGridText and gridText can use item()
    // directly without getting a null item.
    for (int c = 0; c < columns; ++c) grid->setHorizontalHeaderItem(c, new QTableWidgetItem);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            auto* item = new QTableWidgetItem;
            // Enabled only, neither selectable nor editable: the text looks normal and clicks do
            // nothing.
            item->setFlags(Qt::ItemIsEnabled);
            grid->setItem(r, c, item);
        }
    return grid;
}

std::unique_ptr<PickList> makeList(QWidget* parent, const char* name)
{
    auto list = std::make_unique<PickList>(parent, QString::fromLatin1(name));
    // The box takes the width of its widest item, so it fits whatever a Prepare method fills it
    // with.
    list->box()->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return list;
}

}  // namespace

OutputFunctionEditor::OutputFunctionEditor(ModuleStore& store, std::function<void()> enableSend, QWidget* parent)
    : QDialog(parent), store_(store), enableSend_(std::move(enableSend))
{
    setObjectName(QStringLiteral("Form9"));
    setModal(true);
    // Both views are built once and later only shown or hidden, so every control exists before any
    // Prepare call touches it.
    buildWindow();
    // Handlers are connected last, after every list and button they refer to has been made.
    connectHandlers();
}

OutputFunctionEditor::~OutputFunctionEditor() = default;

int OutputFunctionEditor::lang() const { return store_.settings.LanguageCode; }

void OutputFunctionEditor::buildWindow()
{
    auto* root = new QVBoxLayout(this);
    root->addWidget(buildOutputView());
    root->addWidget(buildStartLevelView());
    Command1 = named(new QPushButton(this), "Command1");
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(Command1);
    root->addLayout(bottom);
    // The window is held at the size of its visible content, so it shrinks to whichever view
    // Prepare left shown.
    root->setSizeConstraint(QLayout::SetFixedSize);
}

QGroupBox* OutputFunctionEditor::buildOutputView()
{
    Frame8 = named(new QGroupBox(this), "Frame8");
    auto* view = new QHBoxLayout(Frame8);
    Grid2 = makeGrid(Frame8, "Grid2", outputs::OutputCount, 3);
    for (int r = 0; r < outputs::OutputCount; ++r) Grid2->item(r, 0)->setTextAlignment(Qt::AlignCenter);
    view->addWidget(Grid2, 0, Qt::AlignTop);

    Frame24 = named(new QGroupBox(Frame8), "Frame24");
    auto* edit = new QGridLayout(Frame24);
    Label13 = named(new QLabel(Frame24), "Label13");
    Label14 = named(new QLabel(Frame24), "Label14");
    Label15 = named(new QLabel(Frame24), "Label15");
    Label16 = named(new QLabel(Frame24), "Label16");
    Combo15 = makeList(Frame24, "Combo15");
    Combo16 = makeList(Frame24, "Combo16");
    Combo17 = makeList(Frame24, "Combo17");
    Combo18 = makeList(Frame24, "Combo18");
    Command14 = named(new QPushButton(Frame24), "Command14");
    edit->addWidget(Label13, 0, 0);
    edit->addWidget(Combo15->box(), 0, 1, Qt::AlignLeft);
    edit->addWidget(Label14, 1, 0);
    edit->addWidget(Combo16->box(), 1, 1);
    edit->addWidget(Label15, 2, 0);
    edit->addWidget(Combo17->box(), 2, 1, Qt::AlignLeft);
    // The time list sits to the left of its unit label; SelectFunctionKind sets that label to
    // "Sec." or "Min.".
    edit->addWidget(Combo18->box(), 3, 0, Qt::AlignRight);
    edit->addWidget(Label16, 3, 1);
    edit->addWidget(Command14, 4, 1, Qt::AlignRight);
    // An empty stretching row below the controls keeps them at the top of the frame.
    edit->setRowStretch(5, 1);
    // The linked output and time lines keep their room while hidden.
    for (QWidget* w : std::initializer_list<QWidget*>{Label15, Combo17->box(), Combo18->box(), Label16}) {
        QSizePolicy p = w->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        w->setSizePolicy(p);
    }
    view->addWidget(Frame24, 0, Qt::AlignTop);
    return Frame8;
}

QGroupBox* OutputFunctionEditor::buildStartLevelView()
{
    Frame10 = named(new QGroupBox(this), "Frame10");
    auto* view = new QHBoxLayout(Frame10);
    auto* left = new QVBoxLayout;
    Grid3 = makeGrid(Frame10, "Grid3", outputs::ChannelCount, 2);
    for (int r = 0; r < outputs::ChannelCount; ++r) {
        // The first column is fixed, as the heading row is.
        QTableWidgetItem* fixed = Grid3->item(r, 0);
        // The cell takes the button colour so that the number column looks like the heading row.
        fixed->setBackground(Grid3->palette().button());
        fixed->setTextAlignment(Qt::AlignCenter);
        Grid3->item(r, 1)->setTextAlignment(Qt::AlignCenter);
    }
    left->addWidget(Grid3);

    auto* lumora = new QGridLayout;
    Label5 = named(new QLabel(Frame10), "Label5");
    Label6 = named(new QLabel(Frame10), "Label6");
    lumora->addWidget(Label5, 0, 0);
    lumora->addWidget(Label6, 0, 1);
    // Pointers to the members let a single loop create the four number labels and the four
    // function labels and place them row by row.
    QLabel** numbers[] = {&Label1, &Label2, &Label3, &Label4};
    QLabel** functions[] = {&Label7, &Label8, &Label9, &Label10};
    const char* numberNames[] = {"Label1", "Label2", "Label3", "Label4"};
    const char* functionNames[] = {"Label7", "Label8", "Label9", "Label10"};
    for (int i = 0; i < 4; ++i) {
        *numbers[i] = named(new QLabel(Frame10), numberNames[i]);
        *functions[i] = named(new QLabel(Frame10), functionNames[i]);
        (*numbers[i])->setAlignment(Qt::AlignCenter);
        lumora->addWidget(*numbers[i], i + 1, 0);
        lumora->addWidget(*functions[i], i + 1, 1);
    }
    left->addLayout(lumora);
    left->addStretch();
    view->addLayout(left);

    Frame26 = named(new QGroupBox(Frame10), "Frame26");
    auto* edit = new QGridLayout(Frame26);
    Label25 = named(new QLabel(Frame26), "Label25");
    Label24 = named(new QLabel(Frame26), "Label24");
    Combo19 = makeList(Frame26, "Combo19");
    Combo20 = makeList(Frame26, "Combo20");
    Command19 = named(new QPushButton(Frame26), "Command19");
    edit->addWidget(Label25, 0, 0);
    edit->addWidget(Combo19->box(), 0, 1, Qt::AlignLeft);
    edit->addWidget(Label24, 1, 0);
    edit->addWidget(Combo20->box(), 1, 1, Qt::AlignLeft);
    edit->addWidget(Command19, 2, 1, Qt::AlignRight);
    edit->setRowStretch(3, 1);
    view->addWidget(Frame26, 0, Qt::AlignTop);
    return Frame10;
}

void OutputFunctionEditor::connectHandlers()
{
    for (PickList* list : {Combo15.get(), Combo16.get(), Combo17.get(), Combo18.get(), Combo19.get(), Combo20.get()})
        list->onTextChange = [list] { list->setText(QString()); };
    // Both output lists run the same check, so whichever of the two is picked second, the linked
    // output never equals the output being edited.
    Combo15->onPick = [this] { ClearSameLinkedOutput(); };
    Combo17->onPick = [this] { ClearSameLinkedOutput(); };
    Combo16->onPick = [this] { SelectFunctionKind(); };
    Combo20->onPick = [this] { RequireDimmerChannel(); };
    connect(Command14, &QPushButton::clicked, this, [this] { ConfirmOutputFunction(); });
    connect(Command19, &QPushButton::clicked, this, [this] { ConfirmDimmerStartLevel(); });
    connect(Command1, &QPushButton::clicked, this, [this] { CloseOutputFunctionEditor(); });
}

void OutputFunctionEditor::enableSend()
{
    // As every editor of the module image: the send button follows.
    store_.changed.ModuleImageChanged = 1;
    // The callback is optional, and an empty one is skipped.
    if (enableSend_) enableSend_();
}

// ---------------------------------------------------------------- grids

void OutputFunctionEditor::fitGrid(QTableWidget* grid, const std::vector<int>& twips,
                                   const std::vector<QStringList>& texts)
{
    // The given widths in twips, each widened where this screen's font needs
    // more for the column's heading or for the widest text it can show.
    const QFontMetrics fm = grid->fontMetrics();
    // The heading font can differ from the cell font, so heading texts are measured with their own
    // metrics.
    const QFontMetrics header = grid->horizontalHeader()->fontMetrics();
    // Padding is two spaces plus 8 pixels, which leaves room at the cell edges.
    const int pad = 2 * fm.horizontalAdvance(QLatin1Char(' ')) + 8;
    int total = 0;
    for (int c = 0; c < grid->columnCount(); ++c) {
        // The 800-twip first column gives 53 pixels. If the heading "Uitgang nr:" plus padding is
        // wider, that width wins, and so does the widest text passed for the column.
        int w = std::max(twips[static_cast<std::size_t>(c)] / kTwipsPerPixel,
                         header.horizontalAdvance(grid->horizontalHeaderItem(c)->text()) + pad);
        for (const QString& t : texts[static_cast<std::size_t>(c)]) w = std::max(w, fm.horizontalAdvance(t) + pad);
        grid->setColumnWidth(c, w);
        total += w;
    }
    const int frame = 2 * grid->frameWidth();
    // The width is the sum of the columns and the height is the heading plus every row, each with
    // both frame edges added. The scroll bars are off, so the grid must show everything at this
    // size.
    grid->setFixedSize(total + frame, grid->horizontalHeader()->sizeHint().height()
                                          + grid->rowCount() * grid->verticalHeader()->defaultSectionSize() + frame);
}

void OutputFunctionEditor::setGridText(QTableWidget* grid, int row, int column, const QString& text)
{
    // Row 0 means the heading item. Rows 1..rowCount map to cell rows 0..rowCount-1, and any
    // position outside these is ignored.
    if (row == 0) {
        grid->horizontalHeaderItem(column)->setText(text);
        return;
    }
    // A rejected position is simply skipped, so callers can pass an output or channel number
    // without checking it first.
    if (row < 1 || row > grid->rowCount() || column < 0 || column >= grid->columnCount()) return;
    grid->item(row - 1, column)->setText(text);
}

QString OutputFunctionEditor::gridText(QTableWidget* grid, int row, int column) const
{
    if (column < 0 || column >= grid->columnCount()) return {};
    if (row == 0) return grid->horizontalHeaderItem(column)->text();
    // Any position outside the heading or the cells reads as an empty text.
    if (row < 1 || row > grid->rowCount()) return {};
    return grid->item(row - 1, column)->text();
}

// ---------------------------------------------------------------- output functions

void OutputFunctionEditor::PrepareOutputFunctionView()
{
    const int l = lang();
    Frame8->show();
    // Only this view stays visible, and the fixed size constraint then fits the window to it.
    Frame10->hide();
    Frame8->setTitle(say(l, "Functie van de uitgangen:", "Fonction des sorties:"));
    Frame24->setTitle(say(l, "Functie van uitgang wijzigen:", "Editer la fonction de la sortie:"));
    Label13->setText(say(l, "Uitgang:", "Sortie:"));
    Label14->setText(say(l, "Functie:", "Fonction:"));
    Label15->setText(say(l, "Uitgang:", "Sortie:"));
    Command14->setText(say(l, "Bevestigen", "Confirmer"));

    // The linked output and time lines start hidden; SelectFunctionKind shows them for the kind
    // picked.
    Combo17->hide();
    Combo18->hide();
    Label15->hide();
    Label16->hide();

    Combo15->fill(outputs::numberItems(outputs::OutputCount));
    Combo16->fill(outputs::kindTexts(l));
    Combo17->fill(outputs::numberItems(outputs::OutputCount));
    // The time list offers 1 to 15.
    Combo18->fill(outputs::numberItems(15));

    setGridText(Grid2, 0, 0, say(l, "Uitgang nr:", "Sortie nr:"));
    setGridText(Grid2, 0, 1, say(l, "Functie", "Fonction"));
    setGridText(Grid2, 0, 2, say(l, "Actieve tijd", "Temps actif"));
    // Room for the widest texts the rows can show: a linked output 12 and
    // 15 minutes.
    Table widest(store_.ModuleImage.size());
    std::vector<QStringList> texts{{QStringLiteral("12")}, {}, {}};
    for (int k = 0; k < outputs::KindCount; ++k) {
        widest.set(outputs::KindCell + k, Cell(k));
        widest.set(outputs::TimeCell + k, Cell(15));
        widest.set(outputs::LinkedOutputCell + k, Cell(12));
        // The two moments word kind 1 differently, so both wordings are measured.
        for (auto moment : {outputs::RowMoment::Opening, outputs::RowMoment::Confirmation}) {
            const auto row = outputs::outputRow(widest, k, l, moment);
            texts[1] << row.function.value_or(QString());
            texts[2] << row.time.value_or(QString());
        }
    }
    // Widths start at 800, 3000 and 1400 twips and grow to fit the headings set above and the
    // texts gathered here. The headings must therefore be set before this call.
    fitGrid(Grid2, {800, 3000, 1400}, texts);
    ShowOutputFunctionRows(outputs::RowMoment::Opening);
}

void OutputFunctionEditor::ShowOutputFunctionRows(outputs::RowMoment moment)
{
    for (int o = 0; o < outputs::OutputCount; ++o) {
        const auto row = outputs::outputRow(store_.ModuleImage, o, lang(), moment);
        setGridText(Grid2, o + 1, 0, row.number);
        // A row with no function or time leaves its cells' earlier text in place.
        if (row.function) setGridText(Grid2, o + 1, 1, *row.function);
        if (row.time) setGridText(Grid2, o + 1, 2, *row.time);
    }
}

void OutputFunctionEditor::ClearSameLinkedOutput()
{
    // An output cannot be linked to itself: when the two lists agree, the linked choice is
    // dropped.
    if (Combo17->text() == Combo15->text()) Combo17->setText(QString());
}

void OutputFunctionEditor::SelectFunctionKind()
{
    const int k = Combo16->position();
    // Any kind pick clears the earlier linked output and time, so no value meant for another kind
    // stays behind.
    Combo17->setText(QString());
    Combo18->setText(QString());
    // A kind cannot be picked before an output; without an output the kind pick is undone and the
    // extra lines keep their visibility.
    if (Combo15->text().isEmpty()) {
        Combo16->setText(QString());
        return;
    }
    const bool linked = outputs::kindNeedsLinkedOutput(k);
    const bool time = outputs::kindNeedsTime(k);
    Label15->setVisible(linked);
    Combo17->setVisible(linked);
    Label16->setVisible(time);
    Combo18->setVisible(time);
    // The unit follows the kind: "Sec." for the pulse kind 3, "Min." for the others that take a
    // time.
    if (time) Label16->setText(outputs::timeUnit(k));
}

void OutputFunctionEditor::ConfirmOutputFunction()
{
    outputs::OutputFunctionPick pick;
    pick.output = Combo15->text();
    pick.kind = Combo16->position();
    pick.kindText = Combo16->text();
    pick.time = Combo18->text();
    pick.linkedOutput = Combo17->text();
    // Nothing is written when a check fails, and the send button and grid stay as they were.
    if (!outputs::confirmOutputFunction(store_.ModuleImage, pick)) return;
    enableSend();
    // The grid is redrawn with the Confirmation wording so that the written function shows at
    // once.
    ShowOutputFunctionRows(outputs::RowMoment::Confirmation);
}

// ---------------------------------------------------------------- start levels

void OutputFunctionEditor::PrepareStartLevelView()
{
    const int l = lang();
    Frame8->hide();
    Frame10->show();
    Frame10->setTitle(say(l, "Beginwaarde dimmer:", "Valeur début dimmer"));
    Frame26->setTitle(say(l, "Beginwaarde:", "Valeur début:"));
    Label25->setText(say(l, "Uitgang:", "Sortie:"));
    Label24->setText(say(l, "Beginwaarde:", "Valeur début:"));
    Command19->setText(say(l, "Bevestigen", "Confirmer"));

    Combo19->fill(outputs::numberItems(outputs::ChannelCount));
    Combo20->fill(outputs::startLevelItems());

    // The rows and the heading are written first, because fitGrid measures the heading's current
    // text.
    ShowDimmerStartLevels(outputs::RowMoment::Opening);
    // Room for either French heading and for the widest level a cell can show.
    fitGrid(Grid3, {1200, 800},
            {{QStringLiteral("Canal dim N°:"), QStringLiteral("Canal dim Nr:")}, {QStringLiteral("420 %")}});

    // All the fixed lines start hidden, and only a Lumora module shows them.
    for (QLabel* label : {Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label10})
        label->hide();
    if (store_.ModuleTypeCode == ModuleType::Lumora) {
        Label5->setText(say(l, "Uitgang", "Sortie"));
        Label6->setText(say(l, "Functie", "Fonction"));
        QLabel* numbers[] = {Label1, Label2, Label3, Label4};
        QLabel* functions[] = {Label7, Label8, Label9, Label10};
        for (int i = 0; i < 4; ++i) {
            // The fixed lines name outputs 5 to 8, each as on/off.
            numbers[i]->setText(QString::number(5 + i));
            functions[i]->setText(say(l, "AAN/UIT", "ON/OFF"));
        }
        for (QLabel* label : {Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label10})
            label->show();
    }
}

void OutputFunctionEditor::ShowDimmerStartLevels(outputs::RowMoment moment)
{
    const int l = lang();
    setGridText(Grid3, 0, 0,
                say(l, QStringLiteral("Dim kanaal Nr:"),
                    moment == outputs::RowMoment::Opening ? QStringLiteral("Canal dim Nr:")
                                                          : QStringLiteral("Canal dim N°:")));
    setGridText(Grid3, 0, 1, say(l, "Waarde", "Valeur"));
    for (int c = 0; c < outputs::ChannelCount; ++c) {
        setGridText(Grid3, c + 1, 0, QString::number(c + 1));
        // A start level cell that holds no number leaves the cell's earlier text in place.
        if (const auto text = outputs::startLevelText(store_.ModuleImage.at(outputs::StartLevelCell + c)))
            setGridText(Grid3, c + 1, 1, *text);
    }
}

void OutputFunctionEditor::RequireDimmerChannel()
{
    // A level cannot be picked before a channel, so a level picked without one is cleared.
    if (Combo19->text().isEmpty()) Combo20->setText(QString());
}

void OutputFunctionEditor::ConfirmDimmerStartLevel()
{
    if (Combo19->text().isEmpty() || Combo20->text().isEmpty()) return;
    // The level's list position, 0 for 10 % up to 8 for 90 %, is what gets stored.
    if (!outputs::confirmStartLevel(store_.ModuleImage, Combo19->text(), Combo20->position())) return;
    enableSend();
    ShowDimmerStartLevels(outputs::RowMoment::Confirmation);
}

// Every confirmation has already written ModuleImage, so closing only ends the modal run.
void OutputFunctionEditor::CloseOutputFunctionEditor() { accept(); }
