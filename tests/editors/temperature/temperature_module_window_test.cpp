// The temperature module window driven as the user drives it, offscreen,
// over a store it edits.

#include "editors/temperature/TemperatureModuleWindow.h"
#include "link/decoders/TemperatureTexts.h"
#include "link/image/ModuleStore.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

class TemperatureModuleWindowTest : public ::testing::Test {
protected:
    ModuleStore store;
    bool sendEnabled = false;
    int closes = 0;

    void SetUp() override
    {
        store.ModuleTypeCode = 2;
        store.TempHeader.set(0, Cell(68));  // own address "D"
        store.TempHeader.set(1, Cell(3));   // three rooms
    }

    std::unique_ptr<TemperatureModuleWindow> open(TemperaturePage page, int lang = 1)
    {
        store.settings.LanguageCode = lang;
        TemperatureWindowHost host;
        host.enableSend = [this] { sendEnabled = true; };
        host.closed = [this] { ++closes; };
        auto w = std::make_unique<TemperatureModuleWindow>(store, host);
        w->preparePage(page, QStringLiteral("D"), store.TempHeader.number(1));
        w->showHeldBlock();
        return w;
    }

    // A user's pick of item `index` in a list.
    static void pick(QComboBox* list, int index)
    {
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
    static void pick(QComboBox* list, const QString& text) { pick(list, list->findText(text)); }

    static QString bytesShown(const std::array<QComboBox*, 8>& lists)
    {
        QStringList texts;
        for (QComboBox* l : lists) texts << l->currentText();
        return texts.join(' ');
    }

    // One click on a spinner's upper (raise) or lower arrow.
    static void raise(QScrollBar* bar) { bar->triggerAction(QAbstractSlider::SliderSingleStepSub); }
    static void lower(QScrollBar* bar) { bar->triggerAction(QAbstractSlider::SliderSingleStepAdd); }

    void setTimes(int room, int day, std::initializer_list<int> hoursAndMinutes)
    {
        int i = 84 * room + 12 * day;
        for (int v : hoursAndMinutes) store.TempWeekTimes.set(i++, Cell(v));
    }
};

}  // namespace

TEST_F(TemperatureModuleWindowTest, EveryOpeningFillsItsListsOnce)
{
    for (int opening = 0; opening < 2; ++opening) {
        auto w = open(TemperaturePage::IdsAndValves);
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(w->Combo4[i]->count(), 256);
            EXPECT_EQ(w->Combo8[i]->count(), 256);
        }
        EXPECT_EQ(w->Combo4[0]->itemText(10), "0A");
        EXPECT_EQ(w->Combo8[7]->itemText(255), "FF");
        EXPECT_EQ(w->Combo12->count(), 18);
        EXPECT_EQ(w->Combo13->count(), 12);
        EXPECT_EQ(w->Combo1->count(), 3);
        EXPECT_EQ(w->Combo2->count(), 4);
        EXPECT_EQ(w->Combo2->itemText(3), "Pomp");
        EXPECT_EQ(w->Combo1->currentText(), "Ruimte ?");
        EXPECT_EQ(w->windowTitle(), "Temperatuurmodule KM2564 <adres = D>");
        EXPECT_TRUE(w->Frame1->isVisibleTo(w.get()));
        EXPECT_FALSE(w->Frame5->isVisibleTo(w.get()));
        EXPECT_FALSE(w->Frame10->isVisibleTo(w.get()));
        EXPECT_EQ(w->Text11->text(), "Edit mode");
        EXPECT_TRUE(w->Combo1->isEnabled());
        EXPECT_TRUE(w->Command1->isEnabled());
        EXPECT_FALSE(w->Combo4[0]->isEnabled());
    }
    // No rooms: the valve list holds only the pump, in French "Circul.".
    store.TempHeader.set(1, Cell());
    auto w = open(TemperaturePage::IdsAndValves, 2);
    EXPECT_EQ(w->Combo1->count(), 0);
    ASSERT_EQ(w->Combo2->count(), 1);
    EXPECT_EQ(w->Combo2->itemText(0), "Circul.");
    EXPECT_EQ(w->Combo2->currentText(), u("Pièce ?"));
}

TEST_F(TemperatureModuleWindowTest, IdentifierBytesShowAndStoreInHexadecimal)
{
    const int sensor[] = {40, 5, 255, 0, 16, 15, 171, 9};
    for (int i = 0; i < 8; ++i) store.TempSensorIds.set(8 + i, Cell(sensor[i]));
    for (int i = 0; i < 8; ++i) store.TempLedIdsAndValves.set(16 + i, Cell(i));
    auto w = open(TemperaturePage::IdsAndValves);

    pick(w->Combo1, 1);  // room 2
    EXPECT_EQ(bytesShown(w->Combo4), "28 05 FF 00 10 0F AB 09");
    EXPECT_TRUE(w->Combo4[0]->isEnabled());
    EXPECT_TRUE(w->Label1->isEnabled());
    EXPECT_FALSE(sendEnabled);

    pick(w->Combo1, 2);  // room 3
    EXPECT_EQ(bytesShown(w->Combo8), "00 01 02 03 04 05 06 07");
    pick(w->Combo8[2], "A7");
    EXPECT_EQ(store.TempLedIdsAndValves.at(18), 167);
    EXPECT_EQ(store.changed.IdsAndValvesChanged, 1);
    EXPECT_TRUE(sendEnabled);
    EXPECT_EQ(TemperatureModuleWindow::colourTextOf(w->Combo8[2]), "&H00FF00FF");
    EXPECT_EQ(TemperatureModuleWindow::colourTextOf(w->Combo8[1]), "&H00404040");
    pick(w->Combo4[7], "0C");
    EXPECT_EQ(store.TempSensorIds.at(23), 12);

    // Another room: dark grey again.
    pick(w->Combo1, 1);
    EXPECT_EQ(TemperatureModuleWindow::colourTextOf(w->Combo8[2]), "&H00404040");

    // Typing into a byte list stores nothing, Enter included.
    QTest::keyClicks(w->Combo4[0]->lineEdit(), "7");
    QTest::keyClick(w->Combo4[0]->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(store.TempSensorIds.at(8), 40);

    // Typing into the room list: the prompt, no room, byte lists disabled.
    QTest::keyClicks(w->Combo1->lineEdit(), "x");
    EXPECT_EQ(w->Combo1->currentText(), "Ruimte ?");
    EXPECT_EQ(w->Combo1->currentIndex(), -1);
    EXPECT_FALSE(w->Combo4[0]->isEnabled());
    EXPECT_FALSE(w->Combo8[7]->isEnabled());
}

TEST_F(TemperatureModuleWindowTest, ACellThatIsNoNumberShowsZeroAndTheRestOfTheRoomStillShows)
{
    for (int i = 0; i < 8; ++i) store.TempSensorIds.set(i, Cell(0x11 * (i + 1)));
    store.TempSensorIds.set(8 + 3, Cell("*"));
    auto w = open(TemperaturePage::IdsAndValves);
    pick(w->Combo1, 0);
    pick(w->Combo1, 1);
    // Bytes 4..7 show room 2's (empty) cells, not room 1's.
    EXPECT_EQ(bytesShown(w->Combo4), "00 00 00 00 00 00 00 00");
}

TEST_F(TemperatureModuleWindowTest, ValveOnTheModulesOwnConnection)
{
    store.TempLedIdsAndValves.set(66, Cell(68));
    store.TempLedIdsAndValves.set(67, Cell(5));
    auto w = open(TemperaturePage::IdsAndValves);
    EXPECT_FALSE(w->Option8->isEnabled());
    pick(w->Combo2, 1);  // room 2
    EXPECT_TRUE(w->Option9->isChecked());
    EXPECT_FALSE(w->Combo12->isEnabled());
    EXPECT_EQ(w->Combo12->currentText(), "");
    EXPECT_TRUE(w->Label35->isVisibleTo(w.get()));
    EXPECT_EQ(w->Label35->text(), "Aansluiting 2 op de temperatuurmodule");
    EXPECT_EQ(store.TempLedIdsAndValves.at(67), 1);
    // The first pick selects an option: the block is changed.
    EXPECT_EQ(store.changed.IdsAndValvesChanged, 1);
    EXPECT_TRUE(sendEnabled);

    // The bus option stores nothing until a letter and an output are picked.
    w->Option8->click();
    EXPECT_TRUE(w->Combo12->isEnabled());
    EXPECT_FALSE(w->Label35->isVisibleTo(w.get()));
    EXPECT_EQ(store.TempLedIdsAndValves.at(66), 68);
    pick(w->Combo12, "C");
    EXPECT_EQ(store.TempLedIdsAndValves.at(66), 67);
    EXPECT_EQ(TemperatureModuleWindow::colourTextOf(w->Combo12), "&H00FF00FF");
    // Shown again: the output cell still holds the room index, shown as 02.
    pick(w->Combo2, 1);
    EXPECT_TRUE(w->Option8->isChecked());
    EXPECT_EQ(w->Combo12->currentText(), "C");
    EXPECT_EQ(w->Combo13->currentText(), "02");

    // Picking the module's own letter goes back to its own connection.
    pick(w->Combo12, "D");
    EXPECT_TRUE(w->Option9->isChecked());
    EXPECT_EQ(store.TempLedIdsAndValves.at(66), 68);
    EXPECT_EQ(store.TempLedIdsAndValves.at(67), 1);
    EXPECT_EQ(w->Combo13->currentText(), "");
}

// The connection text comes and goes with the valve picked: the window
// keeps its height meanwhile.
TEST_F(TemperatureModuleWindowTest, TheValvePageKeepsItsHeightAsTheConnectionTextComesAndGoes)
{
    store.TempLedIdsAndValves.set(66, Cell(68));
    store.TempLedIdsAndValves.set(67, Cell(5));
    auto w = open(TemperaturePage::IdsAndValves);
    w->show();
    QApplication::processEvents();
    const QSize opened = w->size();
    pick(w->Combo2, 1);  // room 2, on the module's own connection
    ASSERT_TRUE(w->Label35->isVisible());
    EXPECT_FALSE(QTest::qWaitFor([&] { return w->size() != opened; }, 300)) << "grew with the text";
    pick(w->Combo2, 0);  // room 1, on a bus module
    ASSERT_FALSE(w->Label35->isVisible());
    EXPECT_FALSE(QTest::qWaitFor([&] { return w->size() != opened; }, 300)) << "shrank without it";
}

TEST_F(TemperatureModuleWindowTest, ThePumpWritesItsOwnCellsOnly)
{
    store.TempLedIdsAndValves.set(70, Cell(66));
    store.TempLedIdsAndValves.set(71, Cell(3));
    store.TempLedIdsAndValves.set(80, Cell(67));
    store.TempLedIdsAndValves.set(81, Cell(4));
    auto w = open(TemperaturePage::IdsAndValves);
    pick(w->Combo2, 3);  // the pump, after three rooms
    EXPECT_TRUE(w->Option8->isChecked());
    EXPECT_EQ(w->Combo12->currentText(), "C");
    EXPECT_EQ(w->Combo13->currentText(), "05");
    pick(w->Combo12, "E");
    pick(w->Combo13, "11");
    EXPECT_EQ(store.TempLedIdsAndValves.at(80), 69);
    EXPECT_EQ(store.TempLedIdsAndValves.at(81), 10);
    EXPECT_EQ(store.TempLedIdsAndValves.at(70), 66);
    EXPECT_EQ(store.TempLedIdsAndValves.at(71), 3);

    // Typing a letter puts the stored letter back, and for the pump the output too.
    QTest::keyClicks(w->Combo12->lineEdit(), "Q");
    EXPECT_EQ(w->Combo12->currentText(), "E");
    w->Combo13->setEditText("x");
    QTest::keyClicks(w->Combo12->lineEdit(), "Q");
    EXPECT_EQ(w->Combo13->currentText(), "11");
    QTest::keyClicks(w->Combo13->lineEdit(), "7");
    EXPECT_EQ(w->Combo13->currentText(), "11");

    // An output picked while no letter shows is refused.
    w->Combo12->setEditText(QString());
    store.changed.IdsAndValvesChanged = 0;
    pick(w->Combo13, "03");
    EXPECT_EQ(w->Combo13->currentText(), "");
    EXPECT_EQ(store.TempLedIdsAndValves.at(81), 10);
    EXPECT_EQ(store.changed.IdsAndValvesChanged, 1);
}

TEST_F(TemperatureModuleWindowTest, WithNoValveItemNothingCanBeWritten)
{
    auto w = open(TemperaturePage::IdsAndValves);
    pick(w->Combo2, 0);
    const Table before = store.TempLedIdsAndValves;
    QTest::keyClicks(w->Combo2->lineEdit(), "R");
    EXPECT_EQ(w->Combo2->currentText(), "Ruimte ?");
    EXPECT_EQ(w->Combo2->currentIndex(), -1);
    for (QWidget* c : std::initializer_list<QWidget*>{w->Combo12, w->Combo13, w->Option8, w->Option9})
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    // Even driven from code, the handlers find no item and write nothing.
    w->SelectModuleConnection();
    w->SelectBusConnection();
    w->StoreValveLetter(2);
    w->StoreValveOutput(3);
    for (int i = 0; i < 82; ++i) EXPECT_TRUE(store.TempLedIdsAndValves.at(i).sameStoredForm(before.at(i))) << i;
}

TEST_F(TemperatureModuleWindowTest, WeekProgramRoomAndDayView)
{
    setTimes(1, 0, {6, 0, 8, 0, 12, 0, 14, 0, 18, 0, 22, 0});
    setTimes(1, 2, {7, 5, 9, 0, 12, 0, 14, 0, 18, 0, 22, 0});
    const int temps[] = {10, 11, 29, 30, 40, 0};
    for (int p = 0; p < 6; ++p) store.TempWeekSetpoints.set(42 + p, Cell(temps[p]));
    auto w = open(TemperaturePage::WeekProgram);
    EXPECT_TRUE(w->Frame5->isVisibleTo(w.get()));
    EXPECT_EQ(w->Option[0]->text(), "Maandag");
    EXPECT_EQ(w->label(8)->text(), "nacht:");
    EXPECT_FALSE(w->VScroll[0]->isEnabled());
    EXPECT_FALSE(w->Check[1]->isEnabled());

    pick(w->Combo3, 1);  // room 2, Monday
    EXPECT_TRUE(w->programShown());
    EXPECT_TRUE(w->Option[0]->isChecked());
    EXPECT_FALSE(w->Check[0]->isEnabled());
    for (int k = 1; k < 7; ++k) EXPECT_TRUE(w->Check[k]->isEnabled());
    EXPECT_EQ(w->label(17)->text(), "06:00");
    EXPECT_EQ(w->label(28)->text(), "06:00");
    EXPECT_EQ(w->label(18)->text(), "08:00");
    EXPECT_EQ(w->label(19)->text(), "08:00");
    EXPECT_EQ(TemperatureModuleWindow::spinnerValue(w->VScroll[0]), 360);
    EXPECT_EQ(TemperatureModuleWindow::spinnerValue(w->VScroll[11]), 360);
    const char* colours[] = {"&H00FF0000", "&H00404040", "&H00404040", "&H000000FF", "&H000000FF", "&H00FF0000"};
    for (int p = 0; p < 6; ++p) {
        EXPECT_EQ(w->label(29 + p)->text(), QString::number(temps[p]));
        EXPECT_EQ(TemperatureModuleWindow::spinnerValue(w->VScroll[12 + p]), temps[p]);
        EXPECT_EQ(TemperatureModuleWindow::colourTextOf(w->label(29 + p)), colours[p]) << p;
    }
    // Showing a day changes nothing.
    EXPECT_EQ(store.changed.WeekProgramChanged, 0);
    EXPECT_FALSE(sendEnabled);

    // Wednesday.
    w->Option[2]->click();
    EXPECT_EQ(w->label(17)->text(), "07:05");
    EXPECT_EQ(TemperatureModuleWindow::spinnerValue(w->VScroll[0]), 425);
    EXPECT_FALSE(w->Check[2]->isEnabled());
    EXPECT_TRUE(w->Check[0]->isEnabled());
    EXPECT_EQ(store.changed.WeekProgramChanged, 0);

    // Typing into the room list: the prompt back, the frames disabled.
    QTest::keyClicks(w->Combo3->lineEdit(), "a");
    EXPECT_EQ(w->Combo3->currentText(), "Ruimte ?");
    EXPECT_FALSE(w->Frame6->isEnabled());
    EXPECT_FALSE(w->Frame7->isEnabled());
    EXPECT_FALSE(w->Frame8->isEnabled());
    pick(w->Combo3, 1);
    EXPECT_TRUE(w->Frame7->isEnabled());
    EXPECT_TRUE(w->Option[0]->isChecked());
}

TEST_F(TemperatureModuleWindowTest, SpinnersMoveSwitchingTimesAndSetTemperatures)
{
    setTimes(0, 0, {0, 0, 6, 0, 12, 0, 14, 0, 18, 0, 22, 0});
    store.TempWeekSetpoints.set(0, Cell(10));
    store.TempWeekSetpoints.set(1, Cell(29));
    auto w = open(TemperaturePage::WeekProgram);
    pick(w->Combo3, 0);

    // T0 one step down: the evening before.
    lower(w->VScroll[0]);
    EXPECT_EQ(store.TempWeekTimes.at(0), 23);
    EXPECT_EQ(store.TempWeekTimes.at(1), 55);
    EXPECT_EQ(w->label(17)->text(), "23:55");
    EXPECT_EQ(w->label(28)->text(), "23:55");
    EXPECT_EQ(TemperatureModuleWindow::spinnerValue(w->VScroll[11]), -5);
    EXPECT_EQ(TemperatureModuleWindow::colourTextOf(w->label(28)), "&H00FF00FF");
    EXPECT_EQ(TemperatureModuleWindow::colourTextOf(w->label(18)), "&H00404040");
    EXPECT_EQ(store.changed.WeekProgramChanged, 1);
    EXPECT_TRUE(sendEnabled);
    raise(w->VScroll[11]);
    EXPECT_EQ(store.TempWeekTimes.at(0), 0);
    EXPECT_EQ(store.TempWeekTimes.at(1), 0);

    // T1 up to T2 and beyond: it stops at T2.
    TemperatureModuleWindow::setSpinnerValue(w->VScroll[2], 725);
    EXPECT_EQ(TemperatureModuleWindow::spinnerValue(w->VScroll[2]), 720);
    EXPECT_EQ(TemperatureModuleWindow::spinnerValue(w->VScroll[1]), 720);
    EXPECT_EQ(w->label(19)->text(), "12:00");

    // Set temperatures: 10 up to 11, 29 up to 30.
    raise(w->VScroll[12]);
    EXPECT_EQ(store.TempWeekSetpoints.at(0), 11);
    EXPECT_EQ(w->label(29)->text(), "11");
    EXPECT_EQ(TemperatureModuleWindow::colourTextOf(w->label(29)), "&H00FF00FF");
    lower(w->VScroll[12]);
    EXPECT_EQ(TemperatureModuleWindow::colourTextOf(w->label(29)), "&H00FF0000");
    raise(w->VScroll[13]);
    EXPECT_EQ(store.TempWeekSetpoints.at(1), 30);
    EXPECT_EQ(TemperatureModuleWindow::colourTextOf(w->label(30)), "&H000000FF");

    // A magenta label is dark grey again after the next day choice.
    w->Option[1]->click();
    w->Option[0]->click();
    EXPECT_EQ(TemperatureModuleWindow::colourTextOf(w->label(17)), "&H00404040");
    EXPECT_EQ(TemperatureModuleWindow::colourTextOf(w->label(30)), "&H000000FF");
}

TEST_F(TemperatureModuleWindowTest, StoredValuesBeyondTheSpinnersKeepTheDayEditable)
{
    setTimes(0, 0, {6, 0, 8, 0, 55, 0, 14, 0, 18, 0, 22, 0});  // T2 at 55:00, out of order
    store.TempWeekSetpoints.set(2, Cell(50));
    auto w = open(TemperaturePage::WeekProgram);
    pick(w->Combo3, 0);
    EXPECT_TRUE(w->programShown());
    EXPECT_EQ(w->label(20)->text(), "55:00");
    EXPECT_EQ(TemperatureModuleWindow::spinnerValue(w->VScroll[3]), 3000);
    EXPECT_EQ(w->label(31)->text(), "50");
    EXPECT_EQ(TemperatureModuleWindow::spinnerValue(w->VScroll[14]), 40);
    for (int p = 3; p < 6; ++p) EXPECT_EQ(w->label(29 + p)->text(), "0");
    const Table times = store.TempWeekTimes;
    EXPECT_EQ(store.changed.WeekProgramChanged, 0);

    // Crossed stored times: T3 lies between T2 (55:00) and T4 (18:00), which
    // admits no time. A move of T3 ends, stores nothing, and the bars show
    // the stored time again.
    lower(w->VScroll[5]);
    EXPECT_EQ(TemperatureModuleWindow::spinnerValue(w->VScroll[5]), 840);
    EXPECT_EQ(TemperatureModuleWindow::spinnerValue(w->VScroll[6]), 840);
    for (int i = 0; i < 12; ++i) EXPECT_TRUE(store.TempWeekTimes.at(i).sameStoredForm(times.at(i))) << i;
    EXPECT_EQ(w->label(22)->text(), "14:00");
    EXPECT_EQ(TemperatureModuleWindow::colourTextOf(w->label(22)), "&H00404040");

    // T2 itself walks back from the spinner's end into its limits.
    lower(w->VScroll[3]);
    EXPECT_EQ(store.TempWeekTimes.at(4), 14);
    EXPECT_EQ(store.TempWeekTimes.at(5), 0);
    EXPECT_EQ(w->label(21)->text(), "14:00");

    // The set temperature above 40 is editable from the spinner's end.
    lower(w->VScroll[14]);
    EXPECT_EQ(store.TempWeekSetpoints.at(2), 39);
}

TEST_F(TemperatureModuleWindowTest, TheEqualHoursGuardPutsTheBarBack)
{
    setTimes(0, 0, {5, 0, 6, 0, 6, 10, 6, 20, 6, 30, 6, 40});
    auto w = open(TemperaturePage::WeekProgram);
    pick(w->Combo3, 0);
    raise(w->VScroll[0]);
    EXPECT_EQ(TemperatureModuleWindow::spinnerValue(w->VScroll[0]), 300);
    EXPECT_EQ(TemperatureModuleWindow::spinnerValue(w->VScroll[11]), 300);
    EXPECT_EQ(store.TempWeekTimes.at(1), 0);
    EXPECT_EQ(TemperatureModuleWindow::colourTextOf(w->label(17)), "&H00404040");
    // The block is marked changed all the same.
    EXPECT_EQ(store.changed.WeekProgramChanged, 1);
}

TEST_F(TemperatureModuleWindowTest, CopyBoxesCopyTheDayOnScreen)
{
    // Room 3, Wednesday on screen.
    for (int i = 0; i < 12; ++i) store.TempWeekTimes.set(168 + 24 + i, Cell(i + 1));
    for (int p = 0; p < 6; ++p) store.TempWeekSetpoints.set(84 + 12 + p, Cell(20 + p));
    auto w = open(TemperaturePage::WeekProgram);
    pick(w->Combo3, 2);
    w->Option[2]->click();
    const Table times = store.TempWeekTimes, setpoints = store.TempWeekSetpoints;

    w->Check[0]->click();  // onto Monday
    EXPECT_TRUE(w->Check[0]->isChecked());
    EXPECT_FALSE(w->Check[0]->isEnabled());
    EXPECT_EQ(store.changed.WeekProgramChanged, 1);
    EXPECT_TRUE(sendEnabled);
    for (int i = 0; i < 672; ++i) {
        const Cell expected = i >= 168 && i <= 179 ? times.at(i + 24) : times.at(i);
        EXPECT_TRUE(store.TempWeekTimes.at(i).sameStoredForm(expected)) << i;
    }
    for (int i = 0; i < 336; ++i) {
        const Cell expected = i >= 84 && i <= 89 ? setpoints.at(i + 12) : setpoints.at(i);
        EXPECT_TRUE(store.TempWeekSetpoints.at(i).sameStoredForm(expected)) << i;
    }

    // Another day clears the boxes and copies nothing.
    const Table copied = store.TempWeekTimes;
    w->Option[4]->click();
    for (QCheckBox* box : w->Check) EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(w->Check[4]->isEnabled());
    for (int i = 0; i < 672; ++i) EXPECT_TRUE(store.TempWeekTimes.at(i).sameStoredForm(copied.at(i))) << i;
}

// The wait notice gives way to the readings and the longest reading fits:
// the window keeps the size it opened with, in both languages.
TEST_F(TemperatureModuleWindowTest, TheLivePageKeepsItsSizeWhileTheReadingsCome)
{
    for (int language : {1, 2}) {
        store.settings.LanguageCode = language;
        TemperatureModuleWindow w(store, TemperatureWindowHost{});
        w.preparePage(TemperaturePage::LiveTemperatures, "D", 8);
        w.beginRead(8, "...");
        w.show();
        QApplication::processEvents();
        const QSize opened = w.size();
        w.hideWaitNotice();
        for (int room = 1; room <= 8; ++room)
            w.setRoomReading(room, temperature::liveReadingText(language, room, 96, 8));
        w.hideProgress();
        w.enableLiveTemperatureClose();
        EXPECT_FALSE(QTest::qWaitFor([&] { return w.size() != opened; }, 300))
            << "from " << opened.width() << "x" << opened.height() << " to " << w.width() << "x" << w.height();
    }
}

TEST_F(TemperatureModuleWindowTest, LiveReadingsAndClosing)
{
    store.settings.LanguageCode = 1;
    TemperatureWindowHost host;
    host.closed = [this] { ++closes; };
    TemperatureModuleWindow w(store, host);
    w.preparePage(TemperaturePage::LiveTemperatures, "D", 3);
    w.beginRead(8, "Opvragen temperaturen...");
    w.show();
    EXPECT_TRUE(w.Frame11->isVisible());
    EXPECT_EQ(w.Label44->text(), "Even geduld a.u.b. ...");
    EXPECT_TRUE(w.ProgressBar1->isVisible());
    for (int n = 36; n <= 43; ++n) EXPECT_EQ(w.label(n)->text(), "");

    // No close box: Escape and the window's close do nothing until the page is ready.
    QTest::keyClick(&w, Qt::Key_Escape);
    w.close();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(closes, 0);

    w.stepProgress();
    w.hideWaitNotice();
    w.setRoomReading(1, "Ruimte 1 = 21°C");
    w.setRoomReading(8, "---");
    EXPECT_FALSE(w.Frame11->isVisible());
    EXPECT_EQ(w.label(36)->text(), "Ruimte 1 = 21°C");
    EXPECT_EQ(w.label(43)->text(), "---");
    EXPECT_EQ(w.ProgressBar1->value(), 1);

    // A read that stops before room 8 lets the window be closed.
    w.readStopped();
    EXPECT_TRUE(w.Command3->isEnabled());
    EXPECT_FALSE(w.ProgressBar1->isVisible());
    EXPECT_EQ(w.Text11->text(), "Niet alle gegevens ontvangen");
    QTest::mouseClick(w.Command3, Qt::LeftButton);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(w.isVisible());
}

// Typing into a byte list changes only its text, also when the user then
// leaves the field for the next one: the text that names an item is no pick.
TEST_F(TemperatureModuleWindowTest, LeavingATypedByteListStoresNothing)
{
    store.TempSensorIds.set(8, Cell(40));
    auto w = open(TemperaturePage::IdsAndValves);
    w->show();
    QApplication::setActiveWindow(w.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    pick(w->Combo1, 1);  // room 2: its first sensor byte shows 28
    w->Combo4[0]->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Combo4[0]->lineEdit()->hasFocus(); }, 5000));
    w->Combo4[0]->lineEdit()->selectAll();
    QTest::keyClicks(w->Combo4[0]->lineEdit(), "AB");
    QTest::keyClick(w->Combo4[0]->lineEdit(), Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->Combo4[0]->lineEdit()->hasFocus(); }, 5000));
    QApplication::processEvents();
    EXPECT_EQ(w->Combo4[0]->currentText(), "AB");
    EXPECT_EQ(store.TempSensorIds.at(8), 40);
    EXPECT_EQ(store.changed.IdsAndValvesChanged, 0);
    EXPECT_FALSE(sendEnabled);
    EXPECT_EQ(TemperatureModuleWindow::colourTextOf(w->Combo4[0]), "&H00404040");
    // The room picked again shows the stored byte.
    pick(w->Combo1, 1);
    EXPECT_EQ(w->Combo4[0]->currentText(), "28");
}

// Tab walks the identifier page as it reads: the room, the sensor row left
// to right, the LED row left to right, then the valves.
TEST_F(TemperatureModuleWindowTest, TabRunsAlongEachIdentifierRow)
{
    auto w = open(TemperaturePage::IdsAndValves);
    w->show();
    QApplication::setActiveWindow(w.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    pick(w->Combo1, 0);
    w->Combo1->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Combo1->hasFocus(); }, 5000));
    QStringList expected, walked;
    for (int i = 0; i < 8; ++i) expected << QStringLiteral("Combo4_%1").arg(i);
    for (int i = 0; i < 8; ++i) expected << QStringLiteral("Combo8_%1").arg(i);
    expected << QStringLiteral("Combo2");
    for (int step = 0; step < expected.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* f = QApplication::focusWidget();
        // An editable list's text field has the focus on the list's behalf.
        while (f && f->objectName().isEmpty()) f = f->parentWidget();
        walked << (f ? f->objectName() : QStringLiteral("-"));
    }
    EXPECT_EQ(walked, expected);
}
