/*
 * Builds and drives the master's configuration group box: a three-column grid of installed
 * modules, a scan button, add and delete frames opened by a double-click, and two clock-correction
 * lists. Every edit goes into store_.ModuleImage through InstallationList or ClockCorrection. The
 * grid or the lists are then rewritten from the image, and markChanged flags the image and calls
 * enableSendButton. The window's part comes through the std::function members, and each is tested
 * before it is called, so an unset one is skipped. showMasterConfig fills the lists and the grid,
 * and scanModules and scanFinished bracket a scan.
 */
#include "app/master/MasterConfigFrame.h"

#include "app/master/ClockCorrection.h"
#include "app/master/InstallationList.h"
#include "app/panels/ModulePanels.h"
#include "texts/Texts.h"
#include "link/decoders/InstallationGridText.h"
#include "link/image/ModuleStore.h"
#include "platform/MessageBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Counts the header as row 0, so the table gets 18 data rows, numbered 1..18 by writeRow and
// emptyRows.
constexpr int GridRows = 19;
// Column widths are given in twips and divided by this for pixels: 1000 becomes 66 pixels by
// integer division.
constexpr int TwipsPerPixel = 15;

// A grid cell: the number and the letter centred, the type name to the left.
QTableWidgetItem* textItem(const QString& text, int column)
{
    auto* item = new QTableWidgetItem(text);
    // ItemIsEditable is left out, so a cell can be selected but not edited in place.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(column < 2 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    return item;
}

// A list of fixed choices: typed text is cleared at once.
void acceptPicksOnly(QComboBox* combo)
{
    combo->setEditable(true);
    ModulePanels::acceptPicksOnly(combo);
}

// The list grid: about ten entries in sight when there is room, no fewer
// than five when the add or delete frame takes some of it.
class InstallationGridView : public QTableWidget {
public:
    using QTableWidget::QTableWidget;
    QSize sizeHint() const override { return {QTableWidget::sizeHint().width(), heightFor(10)}; }
    QSize minimumSizeHint() const override { return {QTableWidget::minimumSizeHint().width(), heightFor(5)}; }

private:
    int heightFor(int rows) const
    {
        // With 20-pixel rows, a 24-pixel header and a 1-pixel frame, 10 rows give 200 + 24 + 2 =
        // 226 pixels.
        return rows * verticalHeader()->defaultSectionSize() + horizontalHeader()->sizeHint().height()
               + 2 * frameWidth();
    }
};

}  // namespace

MasterConfigFrame::MasterConfigFrame(ModuleStore& store, QWidget* parent) : QGroupBox(parent), store_(store)
{
    setObjectName("Frame11");
    setMinimumWidth(320);
    build();
    // Stays hidden until showMasterConfig shows it.
    hide();
}

// Every caption and type name in the frame is fetched with this code.
int MasterConfigFrame::language() const { return store_.settings.LanguageCode; }

void MasterConfigFrame::build()
{
    auto* layout = new QVBoxLayout(this);

    Label26 = new QLabel(this);
    Label26->setObjectName("Label26");
    layout->addWidget(Label26);

    // GridRows - 1 table rows, one for each of the 18 entries, with the column names in the
    // horizontal header.
    Grid4 = new InstallationGridView(GridRows - 1, 3, this);
    Grid4->setObjectName("Grid4");
    Grid4->verticalHeader()->hide();
    Grid4->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid4->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid4->setAlternatingRowColors(true);
    // Compact rows, the Type column taking the rest of the width.
    Grid4->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    Grid4->horizontalHeader()->setStretchLastSection(true);
    Grid4->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(Grid4, 1);
    connect(Grid4, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
        editModuleEntry(row + 1, column);  // table rows are below the header row
    });

    Command21 = new QPushButton(this);
    Command21->setObjectName("Command21");
    layout->addWidget(Command21);
    connect(Command21, &QPushButton::clicked, this, &MasterConfigFrame::scanModules);

    // The add and delete frames, hidden until a double-click opens them.
    Frame23 = new QGroupBox(this);
    Frame23->setObjectName("Frame23");
    auto* add = new QGridLayout(Frame23);
    Label42 = new QLabel(Frame23);
    Label42->setObjectName("Label42");
    Combo54 = new QComboBox(Frame23);
    Combo54->setObjectName("Combo54");
    Combo55 = new QComboBox(Frame23);
    Combo55->setObjectName("Combo55");
    acceptPicksOnly(Combo54);
    acceptPicksOnly(Combo55);
    Command33 = new QPushButton(Frame23);
    Command33->setObjectName("Command33");
    Command34 = new QPushButton(Frame23);
    Command34->setObjectName("Command34");
    add->addWidget(Label42, 0, 0, 1, 2);
    add->addWidget(Combo54, 1, 0);
    add->addWidget(Combo55, 1, 1);
    add->addWidget(Command33, 2, 0);
    add->addWidget(Command34, 2, 1);
    Frame23->hide();
    layout->addWidget(Frame23);
    connect(Command33, &QPushButton::clicked, this, &MasterConfigFrame::addModuleEntry);
    // Leaves without writing anything to the image.
    connect(Command34, &QPushButton::clicked, Frame23, &QWidget::hide);

    Frame25 = new QGroupBox(this);
    Frame25->setObjectName("Frame25");
    auto* del = new QHBoxLayout(Frame25);
    Label52 = new QLabel(Frame25);
    Label52->setObjectName("Label52");
    Command36 = new QPushButton(Frame25);
    Command36->setObjectName("Command36");
    Command37 = new QPushButton(Frame25);
    Command37->setObjectName("Command37");
    del->addWidget(Label52);
    del->addWidget(Command36);
    del->addWidget(Command37);
    Frame25->hide();
    layout->addWidget(Frame25);
    connect(Command36, &QPushButton::clicked, this, &MasterConfigFrame::deleteModuleEntry);
    connect(Command37, &QPushButton::clicked, Frame25, &QWidget::hide);

    Frame6 = new QGroupBox(this);
    Frame6->setObjectName("Frame6");
    auto* clock = new QGridLayout(Frame6);
    Label10 = new QLabel(Frame6);
    Label10->setObjectName("Label10");
    Label10->setWordWrap(true);
    clock->addWidget(Label10, 0, 0, 1, 2);
    for (int i = 0; i < 2; ++i) {
        Combo6[i] = new QComboBox(Frame6);
        Combo6[i]->setObjectName(QStringLiteral("Combo6_%1").arg(i));
        Label11[i] = new QLabel(Frame6);
        Label11[i]->setObjectName(QStringLiteral("Label11_%1").arg(i));
        Combo6[i]->setMaximumWidth(70);
        clock->addWidget(Combo6[i], i + 1, 0);
        clock->addWidget(Label11[i], i + 1, 1);
        acceptPicksOnly(Combo6[i]);
        // activated is emitted only for a user's pick, not for setCurrentIndex, so the
        // preselection made in showMasterConfig marks nothing changed.
        connect(Combo6[i], &QComboBox::activated, this, [this, i](int item) {
            pickClockCorrection(i, item);
            markChanged();  // a user's pick is a change to be sent
        });
    }
    clock->setColumnStretch(1, 1);
    layout->addWidget(Frame6);
}

void MasterConfigFrame::retranslate()
{
    const int lang = language();
    setTitle(say(lang, "Configuratie:", "Configuration:"));
    Label26->setText(say(lang, "Aanwezige modules:", "Modules présents:"));
    Command21->setText(say(lang, "Automatische scanning", "Scanning automatique"));
    Frame6->setTitle(say(lang, "Maandelijkse klokaanpassing:", "Horloge:"));
    Label10->setText(say(lang, "Elke 15° van de maand wordt klok aangepast met",
                         "Tous les mois, le 15° l'horloge est corrigée avec:"));
    Label11[0]->setText(say(lang, "minuten aftellen", "minutes en moins"));
    Label11[1]->setText(say(lang, "minuten bijtellen", "minutes en plus"));
    Grid4->setToolTip(say(lang, "Dubbelklik om te editeren !", "Double-clicker pour éditer !"));
}

void MasterConfigFrame::setHeaders()
{
    const int widths[3] = {1000, 1000, 2000};
    // Widths 1000, 1000 and 2000 twips become 66, 66 and 133 pixels.
    for (int c = 0; c < 3; ++c) Grid4->setColumnWidth(c, widths[c] / TwipsPerPixel);
    Grid4->setHorizontalHeaderLabels({QStringLiteral("Module"), say(language(), "Adres", "Adresse"),
                                      QStringLiteral("Type")});
}

void MasterConfigFrame::showMasterConfig()
{
    // Done only when a master module is held and the window has set showKindMaster.
    if (store_.ModuleTypeCode == ModuleType::Master && showKindMaster) showKindMaster();
    // The kind frame goes first, so that the window never has to hold both.
    if (hideKindFrame) hideKindFrame();
    show();
    Grid4->show();
    retranslate();

    // The lists' preselection is handled like a pick, but it is the
    // program's own: it marks nothing changed.
    ClockCorrection::normalise(store_.ModuleImage);
    for (int i = 0; i < 2; ++i) {
        // Refilled on each opening with the 16 items "0".."15", so an item's index equals its
        // minutes.
        Combo6[i]->clear();
        for (int n = 0; n <= ClockCorrection::MaxMinutes; ++n) Combo6[i]->addItem(QString::number(n));
        // shownItem gives -1 for a cell with no item, and setCurrentIndex(-1) then leaves the list
        // with no selection.
        Combo6[i]->setCurrentIndex(ClockCorrection::shownItem(store_.ModuleImage, i));
    }

    // Set after retranslate, with the same language, so the Address header matches the other
    // captions.
    setHeaders();
    fillInstallationGrid();
}

void MasterConfigFrame::fillInstallationGrid()
{
    fillInstallationGrid(installation::grid(store_.ModuleImage, language()));
}

void MasterConfigFrame::fillInstallationGrid(const InstallationGrid& grid)
{
    // Element i goes to row i + 1, and rows past the grid's size are not touched here.
    for (std::size_t i = 0; i < grid.size(); ++i) writeRow(static_cast<int>(i) + 1, grid[i]);
}

// Row `row` (1..18) of the grid: emptied, or the entry's number, letter and
// type name; a type without a name leaves the Type cell as it was.
void MasterConfigFrame::writeRow(int row, const InstallationGridRow& r)
{
    if (r.cleared) {
        // Fresh empty items replace the old ones in all three columns.
        for (int c = 0; c < 3; ++c) Grid4->setItem(row - 1, c, textItem(QString(), c));
        return;
    }
    Grid4->setItem(row - 1, 0, textItem(r.number, 0));
    Grid4->setItem(row - 1, 1, textItem(r.letter, 1));
    if (r.typeName) Grid4->setItem(row - 1, 2, textItem(*r.typeName, 2));
}

void MasterConfigFrame::emptyRows(int from)
{
    InstallationGridRow empty;
    empty.cleared = true;
    // from is a 1-based row, and the loop stops at row 18, the last data row.
    for (int row = from; row < GridRows; ++row) writeRow(row, empty);
}

void MasterConfigFrame::pickClockCorrection(int which, int item)
{
    ClockCorrection::store(store_.ModuleImage, which, item);
    // Both lists are read again because a non-zero pick clears the other cell. A pick that store
    // refuses leaves the lists showing the image as it is.
    for (int i = 0; i < 2; ++i) Combo6[i]->setCurrentIndex(ClockCorrection::shownItem(store_.ModuleImage, i));
}

void MasterConfigFrame::markChanged()
{
    store_.changed.ModuleImageChanged = 1;
    if (enableSendButton) enableSendButton();
}

void MasterConfigFrame::editModuleEntry(int row, int column)
{
    const int lang = language();
    // While the add frame is open, any double-click only refills it. Otherwise a filled cell opens
    // the delete frame. The delete frame's captions are set before that test.
    if (!Frame23->isVisible()) {
        Command36->setText(say(lang, "Ja", "Oui"));
        Command37->setText(say(lang, "Nee", "Non"));
        Label52->setText(say(lang, "Module wissen?", "Effacer le module?"));
        Frame25->setTitle(say(lang, "Wissen:", "Effacer:"));
        const QTableWidgetItem* item = Grid4->item(row - 1, column);
        // An empty cell, such as one in a row after the last entry, falls through to the add
        // frame.
        if (row >= 1 && item && !item->text().isEmpty()) {
            deleteRow_ = row;
            Frame25->show();
            return;
        }
    }
    Frame23->setTitle(say(lang, "Toevoegen:", "Ajouter:"));
    Command33->setText(say(lang, "Bevestigen", "Confirmer"));
    Command34->setText(say(lang, "Verlaten", "Quitter"));
    Label42->setText(QStringLiteral("Module             Type"));
    Combo54->clear();
    // Only unused letters are offered, and both lists start with no pick, so Command33 does
    // nothing until both are chosen.
    Combo54->addItems(InstallationList::freeLetters(store_.ModuleImage));
    Combo54->setCurrentIndex(-1);
    Combo55->clear();
    Combo55->addItems(InstallationList::addListItems(lang));
    Combo55->setCurrentIndex(-1);
    Frame23->show();
}

void MasterConfigFrame::addModuleEntry()
{
    const QString letter = Combo54->currentText();
    // If either list has no pick, nothing happens and the add frame stays open.
    if (letter.isEmpty() || Combo55->currentText().isEmpty()) return;
    // Either failure of addEntry, a full list or an index with no type code, shows the full-list
    // message and keeps the add frame open.
    if (!InstallationList::addEntry(store_.ModuleImage, letter, Combo55->currentIndex())) {
        const int lang = language();
        showMessage(this, say(lang, "De lijst is vol: wis eerst een module.",
                              "La liste est pleine: effacez d'abord un module."));
        return;
    }
    // An add never shortens the list, so writing the entries' rows is enough and no row needs
    // emptying.
    relist();
    markChanged();
    Frame23->hide();
}

void MasterConfigFrame::deleteModuleEntry()
{
    // deleteRow_ is the row the delete frame was opened on. A refusal only closes the frame.
    if (!InstallationList::deleteEntry(store_.ModuleImage, deleteRow_)) {
        Frame25->hide();
        return;
    }
    // The list is now one entry shorter, so all rows are emptied first. Otherwise the old last row
    // would stay on screen after relist.
    emptyRows(1);
    relist();
    markChanged();
    Frame25->hide();
}

void MasterConfigFrame::relist()
{
    const auto rows = InstallationList::relistRows(store_.ModuleImage, language());
    for (std::size_t i = 0; i < rows.size(); ++i) writeRow(static_cast<int>(i) + 1, rows[i]);
}

void MasterConfigFrame::scanModules()
{
    // The link is busy with another transfer: the list stays as it is.
    if (transferRunning && transferRunning()) return;
    if (setScanBusy) setScanBusy(true);
    // Enabled again only in scanFinished.
    Command21->setEnabled(false);
    // The row a delete frame was opened on will hold another entry.
    Frame25->hide();
    // The image's list and the grid are both emptied before startScan is called.
    InstallationList::clear(store_.ModuleImage);
    emptyRows(1);
    if (startScan) startScan();
}

void MasterConfigFrame::scanFinished()
{
    Command21->setEnabled(true);
    if (setScanBusy) setScanBusy(false);
    // The grid is rebuilt from the image, not from the scan's answer lines.
    fillInstallationGrid();
}
