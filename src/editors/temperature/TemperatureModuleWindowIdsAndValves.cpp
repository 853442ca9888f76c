// The identifier and valve page of the temperature window: per room the
// sensor and LED identifiers (eight bytes each, in hexadecimal), and the
// output that switches each room's valve and the pump.

#include "editors/temperature/TemperatureModuleWindow.h"

#include "editors/temperature/TemperatureModuleWindowControls.h"
#include "editors/temperature/IdsAndValves.h"
#include "editors/temperature/TemperatureWindowTexts.h"
#include "link/image/ModuleStore.h"
#include "texts/Texts.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace temperaturecontrols;
using weekprogram::LabelColour;

namespace {

// One list per identifier byte, in both the sensor row and the LED row.
constexpr int kByteLists = idsandvalves::IdBytes;

}  // namespace

// Frame1 holds the identifier frame (Frame3) and the valve frame (Frame4). Every list and option
// starts disabled, and a pick of a room or valve item enables them. Command1 sits at the foot,
// disabled.
QGroupBox* TemperatureModuleWindow::buildIdsAndValvesPage()
{
    Frame1 = named(new QGroupBox(this), "Frame1");
    auto* page = new QVBoxLayout(Frame1);

    // Identifiers: the room, then a row of eight byte lists for the sensor
    // and one for the LED.
    Frame3 = named(new QGroupBox(Frame1), "Frame3");
    auto* ids = new QGridLayout(Frame3);
    Combo1 = makeTypingList(QStringLiteral("Combo1"), Frame3);
    Combo1->setEnabled(false);
    Combo1->setMinimumContentsLength(10);
    ids->addWidget(Combo1, 0, 0, 1, 3);
    Label1 = makeLabel(labels_, 1, Frame3);
    Label2 = makeLabel(labels_, 2, Frame3);
    // The grid rows are: 0 the room list, 1 the sensor caption, 2 the sensor bytes, 3 the LED
    // caption, 4 the LED bytes. Each caption spans every byte column.
    ids->addWidget(Label1, 1, 0, 1, kByteLists);
    ids->addWidget(Label2, 3, 0, 1, kByteLists);
    for (int i = 0; i < kByteLists; ++i) {
        Combo4[i] = makeTypingList(QStringLiteral("Combo4_%1").arg(i), Frame3);
        Combo8[i] = makeTypingList(QStringLiteral("Combo8_%1").arg(i), Frame3);
        for (QComboBox* list : {Combo4[i], Combo8[i]}) {
            list->setEnabled(false);
            list->setMinimumContentsLength(3);
            list->setMaxVisibleItems(16);
        }
        ids->addWidget(Combo4[i], 2, i);
        ids->addWidget(Combo8[i], 4, i);
    }
    // Tab runs along the sensor row, then along the LED row.
    QWidget* previous = Combo1;
    for (const auto& row : {Combo4, Combo8})
        for (QComboBox* list : row) {
            setTabOrder(previous, list);
            previous = list;
        }
    for (QLabel* l : {Label1, Label2}) {
        // The captions stay hidden and disabled until prepareIdsAndValvesPage shows them;
        // SelectIdRoom enables them.
        l->hide();
        l->setEnabled(false);
    }
    page->addWidget(Frame3);

    // Valve outputs: the room or the pump, then a bus module's output or
    // the module's own connection.
    Frame4 = named(new QGroupBox(Frame1), "Frame4");
    auto* valves = new QGridLayout(Frame4);
    Combo2 = makeTypingList(QStringLiteral("Combo2"), Frame4);
    Combo2->setEnabled(false);
    Combo2->hide();
    Combo2->setMinimumContentsLength(10);
    valves->addWidget(Combo2, 0, 0, 1, 2, Qt::AlignLeft);

    // The group makes Option8 and Option9 exclusive, so checking one unchecks the other.
    // toggled(true) then fires for the newly checked one only, including when setChecked is called
    // from code.
    valveChoice_ = new QButtonGroup(this);
    Option8 = named(new QRadioButton(Frame4), "Option8");
    Option9 = named(new QRadioButton(Frame4), "Option9");
    for (QRadioButton* o : {Option8, Option9}) {
        o->setEnabled(false);
        valveChoice_->addButton(o);
    }

    Frame2 = named(new QGroupBox(Frame4), "Frame2");
    auto* bus = new QGridLayout(Frame2);
    Label11 = makeLabel(labels_, 11, Frame2);
    Label12 = makeLabel(labels_, 12, Frame2);
    Combo12 = makeTypingList(QStringLiteral("Combo12"), Frame2);
    Combo13 = makeTypingList(QStringLiteral("Combo13"), Frame2);
    for (QComboBox* list : {Combo12, Combo13}) {
        list->setEnabled(false);
        list->setMinimumContentsLength(3);
    }
    Combo12->setMaxVisibleItems(18);
    Combo13->setMaxVisibleItems(12);
    for (QLabel* l : {Label11, Label12}) l->setEnabled(false);
    bus->addWidget(Label11, 0, 0);
    bus->addWidget(Combo12, 0, 1);
    bus->addWidget(Label12, 1, 0);
    bus->addWidget(Combo13, 1, 1);
    bus->setColumnStretch(2, 1);

    Frame9 = named(new QGroupBox(Frame4), "Frame9");
    auto* own = new QVBoxLayout(Frame9);
    Label35 = makeLabel(labels_, 35, Frame9);
    // The connection text comes and goes with the picked valve; its room
    // stays, so the window does not change height with each pick.
    QSizePolicy keepRoom = Label35->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    Label35->setSizePolicy(keepRoom);
    Label35->hide();
    // The width is measured on a sample connection text, so the label does not widen the frame
    // when its text appears.
    Label35->setMinimumWidth(
        Label35->fontMetrics().horizontalAdvance(QStringLiteral("Aansluiting P op de temperatuurmodule")));
    own->addWidget(Label35);
    own->addStretch();

    // Each option stands in front of its frame's caption.
    valves->addWidget(Option8, 1, 0, Qt::AlignTop);
    valves->addWidget(Frame2, 1, 1);
    valves->addWidget(Option9, 2, 0, Qt::AlignTop);
    valves->addWidget(Frame9, 2, 1);
    valves->setColumnStretch(1, 1);
    page->addWidget(Frame4);

    Command1 = addCloseButton(page, "Command1", Frame1);
    return Frame1;
}

// activated fires only on a pick in the drop-down, not on setListText. textEdited fires only when
// the user types, not when setListText sets the text.
void TemperatureModuleWindow::connectIdsAndValvesHandlers()
{
    connect(Combo1, &QComboBox::activated, this, &TemperatureModuleWindow::SelectIdRoom);
    connect(Combo1->lineEdit(), &QLineEdit::textEdited, this, &TemperatureModuleWindow::ResetIdRoomPrompt);
    for (int i = 0; i < kByteLists; ++i) {
        // The captured index tells which byte the list holds; false selects the sensor table and
        // true the LED table.
        connect(Combo4[i], &QComboBox::activated, this, [this, i](int v) { StoreIdByte(false, i, v); });
        connect(Combo8[i], &QComboBox::activated, this, [this, i](int v) { StoreIdByte(true, i, v); });
        // Typing into a byte list changes only its text on screen.
    }
    connect(Combo2, &QComboBox::activated, this, [this] { SelectValveItem(); });
    connect(Combo2->lineEdit(), &QLineEdit::textEdited, this, &TemperatureModuleWindow::ResetValveItemPrompt);
    // A toggle caused by setChecked in SelectValveItem or StoreValveLetter runs these handlers as
    // well.
    connect(Option8, &QRadioButton::toggled, this, [this](bool on) {
        if (on) SelectBusConnection();
    });
    connect(Option9, &QRadioButton::toggled, this, [this](bool on) {
        if (on) SelectModuleConnection();
    });
    connect(Combo12, &QComboBox::activated, this, &TemperatureModuleWindow::StoreValveLetter);
    connect(Combo13, &QComboBox::activated, this, &TemperatureModuleWindow::StoreValveOutput);
    connect(Combo12->lineEdit(), &QLineEdit::textEdited, this, &TemperatureModuleWindow::RestoreValveLetter);
    connect(Combo13->lineEdit(), &QLineEdit::textEdited, this, &TemperatureModuleWindow::RestoreValveOutput);
}

void TemperatureModuleWindow::prepareIdsAndValvesPage(int roomCount)
{
    const int l = lang();
    Frame1->setTitle(say(l, "ID nummers en uitgangen kleppen:", "Numéros ID et sorties des vannes:"));
    Frame3->setTitle(say(l, "ID nummers:", "Numéros ID:"));
    Frame3->show();
    Frame4->setTitle(say(l, "Uitgangen kleppen:", "Sorties des vannes:"));
    Frame4->show();
    Frame2->setTitle(QStringLiteral("     Bus:"));
    Frame9->setTitle(QStringLiteral("     Module:"));
    Frame2->show();
    Frame9->show();

    Combo1->clear();
    for (int r = 0; r < roomCount; ++r) Combo1->addItem(temperaturewindow::roomItem(l, r));
    setListText(Combo1, temperaturewindow::roomPrompt(l));
    Combo1->show();
    Label1->setText(say(l, "Temp. sensor:", "Capt. de temp:"));
    Label2->setText(QStringLiteral("LED:"));
    Label1->show();
    Label2->show();
    Command1->setText(temperaturewindow::closeCaption(l));

    Combo2->clear();
    for (int r = 0; r < roomCount; ++r) Combo2->addItem(temperaturewindow::roomItem(l, r));
    // The pump item comes after the rooms, so its index equals roomCount.
    Combo2->addItem(temperaturewindow::pumpItem(l));
    // The prompt is shown with no current item, so pickedRoom returns -1 until a room is picked.
    setListText(Combo2, temperaturewindow::roomPrompt(l));
    Combo2->show();
    Label11->setText(say(l, "Adres module:", "Adresse module:"));
    Label12->setText(say(l, "Uitgang:", "Sortie:"));
    Label11->show();
    Label12->show();
}

// ---------------------------------------------------------------- identifiers

int TemperatureModuleWindow::pickedRoom(const QComboBox* list) const
{
    const int r = list->currentIndex();
    // Example with roomCount_ 4: indices 0..3 return the room. The prompt (-1) and Combo2's pump
    // item (4) both return -1.
    return r >= 0 && r < roomCount_ ? r : -1;
}

void TemperatureModuleWindow::SelectIdRoom(int position)
{
    if (position < 0 || position >= roomCount_) return;
    for (int i = 0; i < kByteLists; ++i) {
        // Edited colours from the previous room are cleared, so only this room's edits will show
        // as Edited.
        applyTextColour(Combo4[i], LabelColour::Normal);
        applyTextColour(Combo8[i], LabelColour::Normal);
    }
    Label1->setEnabled(true);
    Label2->setEnabled(true);
    // A cell that holds no number shows "00": every list shows this room's
    // byte, none keeps the previous room's.
    for (int i = 0; i < kByteLists; ++i) {
        const int cell = idsandvalves::idCell(position, i);
        setListText(Combo4[i], idsandvalves::byteText(store_.TempSensorIds.at(cell)));
        setListText(Combo8[i], idsandvalves::byteText(store_.TempLedIdsAndValves.at(cell)));
        Combo4[i]->setEnabled(true);
        Combo8[i]->setEnabled(true);
    }
}

// Any typing in the room field puts the prompt back and disables the byte lists. Text that already
// equals the prompt needs neither step.
void TemperatureModuleWindow::ResetIdRoomPrompt(const QString& text)
{
    const QString prompt = temperaturewindow::roomPrompt(lang());
    if (text == prompt) return;
    setListText(Combo1, prompt);
    for (int i = 0; i < kByteLists; ++i) {
        Combo4[i]->setEnabled(false);
        Combo8[i]->setEnabled(false);
    }
}

void TemperatureModuleWindow::StoreIdByte(bool led, int byte, int value)
{
    const int room = pickedRoom(Combo1);
    // The picked index is stored as the byte value itself; an index outside 0..255 writes nothing.
    if (room < 0 || byte < 0 || byte >= kByteLists || value < 0 || value > 255) return;
    // The changed flag is set before the write, and the list turns to the Edited colour.
    markChanged(store_.changed.IdsAndValvesChanged);
    applyTextColour(led ? Combo8[byte] : Combo4[byte], LabelColour::Edited);
    Table& table = led ? store_.TempLedIdsAndValves : store_.TempSensorIds;
    table.set(idsandvalves::idCell(room, byte), Cell(value));
}

// ---------------------------------------------------------------- valve outputs

void TemperatureModuleWindow::SelectValveItem()
{
    // No valve item is picked (for example while the prompt shows): nothing is enabled or shown.
    const auto item = idsandvalves::valveItem(Combo2->currentIndex(), roomCount_);
    if (!item) return;
    for (QWidget* w : std::initializer_list<QWidget*>{Label11, Label12, Combo12, Combo13}) w->setEnabled(true);
    applyTextColour(Combo12, LabelColour::Normal);
    applyTextColour(Combo13, LabelColour::Normal);
    for (QWidget* w : std::initializer_list<QWidget*>{Frame2, Frame9, Option8, Option9}) w->setEnabled(true);

    if (idsandvalves::isModuleConnection(store_, *item)) {
        // Selecting the option, when it was not selected, stores the
        // connection and marks the block changed.
        Option9->setChecked(true);
        for (QWidget* w : std::initializer_list<QWidget*>{Combo12, Combo13, Label11, Label12}) w->setEnabled(false);
        Label35->setText(idsandvalves::connectionText(lang(), *item));
        Label35->show();
        idsandvalves::storeModuleConnection(store_, *item);
        setListText(Combo12, QString());
        setListText(Combo13, QString());
    } else {
        // If Option9 was checked, this runs SelectBusConnection through toggled, which sets the
        // changed flag and resets the list colours. The lists then show the stored module letter
        // and output.
        Option8->setChecked(true);
        setListText(Combo12, idsandvalves::letterText(store_.TempLedIdsAndValves.at(item->moduleCell)));
        setListText(Combo13, idsandvalves::outputText(store_.TempLedIdsAndValves.at(item->outputCell)));
    }
    // Both branches can change the checked option, so the lists are enabled only when the final
    // choice is the bus.
    if (Option8->isChecked()) {
        Combo12->setEnabled(true);
        Combo13->setEnabled(true);
    }
}

void TemperatureModuleWindow::ResetValveItemPrompt(const QString& text)
{
    const QString prompt = temperaturewindow::roomPrompt(lang());
    if (text == prompt) return;
    setListText(Combo2, prompt);
    // With no item the choice and the lists have nothing to write to.
    for (QWidget* w : std::initializer_list<QWidget*>{Combo12, Combo13, Option8, Option9}) w->setEnabled(false);
}

// Runs whenever Option9 turns on, whether by the user or by SelectValveItem or StoreValveLetter.
// It empties both lists and shows the connection text for the picked item.
void TemperatureModuleWindow::SelectModuleConnection()
{
    const auto item = idsandvalves::valveItem(Combo2->currentIndex(), roomCount_);
    if (!item) return;
    markChanged(store_.changed.IdsAndValvesChanged);
    setListText(Combo12, QString());
    setListText(Combo13, QString());
    for (QWidget* w : std::initializer_list<QWidget*>{Combo12, Combo13, Label11, Label12}) w->setEnabled(false);
    Label35->setText(idsandvalves::connectionText(lang(), *item));
    Label35->show();
    idsandvalves::storeModuleConnection(store_, *item);
}

// Runs when Option8 turns on. It resets the list colours and hides the connection text; the text
// keeps its space because size is retained when hidden.
void TemperatureModuleWindow::SelectBusConnection()
{
    if (!idsandvalves::valveItem(Combo2->currentIndex(), roomCount_)) return;
    markChanged(store_.changed.IdsAndValvesChanged);
    applyTextColour(Combo12, LabelColour::Normal);
    applyTextColour(Combo13, LabelColour::Normal);
    Label35->setText(QString());
    Label35->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{Combo12, Combo13, Label11, Label12}) w->setEnabled(true);
}

void TemperatureModuleWindow::StoreValveLetter(int position)
{
    const auto item = idsandvalves::valveItem(Combo2->currentIndex(), roomCount_);
    if (!item || position < 0) return;
    markChanged(store_.changed.IdsAndValvesChanged);
    // The list index maps to a letter: index 0 gives 'A' (65) and index 2 gives 'C' (67).
    const int code = 'A' + position;
    if (code != idsandvalves::ownAddress(store_)) {
        applyTextColour(Combo12, LabelColour::Edited);
        store_.TempLedIdsAndValves.set(item->moduleCell, Cell(code));
        return;
    }
    // The module's own letter: its own connection.
    setListText(Combo12, QString());
    setListText(Combo13, QString());
    // If Option9 was not yet checked, checking it runs SelectModuleConnection through toggled.
    // That stores the module's own connection instead of the letter.
    Option9->setChecked(true);
}

void TemperatureModuleWindow::StoreValveOutput(int position)
{
    const auto item = idsandvalves::valveItem(Combo2->currentIndex(), roomCount_);
    if (!item || position < 0) return;
    markChanged(store_.changed.IdsAndValvesChanged);
    if (Combo12->currentText().isEmpty()) {
        // No module letter: no output either.
        setListText(Combo13, QString());
        return;
    }
    applyTextColour(Combo13, LabelColour::Edited);
    // The picked index itself is stored as the output value.
    store_.TempLedIdsAndValves.set(item->outputCell, Cell(position));
}

// Typing into the letter field puts the stored letter back. For the pump the output is restored as
// well. An emptied field is left empty.
void TemperatureModuleWindow::RestoreValveLetter(const QString& text)
{
    const auto item = idsandvalves::valveItem(Combo2->currentIndex(), roomCount_);
    if (!item || text.isEmpty()) return;
    setListText(Combo12, idsandvalves::letterText(store_.TempLedIdsAndValves.at(item->moduleCell)));
    if (item->pump) setListText(Combo13, idsandvalves::outputText(store_.TempLedIdsAndValves.at(item->outputCell)));
}

void TemperatureModuleWindow::RestoreValveOutput(const QString& text)
{
    const auto item = idsandvalves::valveItem(Combo2->currentIndex(), roomCount_);
    if (!item || text.isEmpty()) return;
    // Typing into the output field puts back the output stored for the picked item.
    setListText(Combo13, idsandvalves::outputText(store_.TempLedIdsAndValves.at(item->outputCell)));
}
