/*
 * Exercises PushButtonFunctionEditor as the main window uses it: the grid of 20 buttons by two
 * functions, cell descriptions and the type chooser, basic functions, double-click clearing, clear
 * boxes, press time and modal openings. MainWindowStub plays the host, answering address queries
 * from four stored strings and recording the send, kind and status calls. Each test calls load to
 * set the kind and language and to fill the five images with 42, then open to build the editor,
 * prepare button mode and show it. click and doubleClick take a button row and hit the centre of
 * that grid item.
 */
#include "link/image/ActionTriple.h"
#include "editors/pushbuttons/ButtonEditorLaunch.h"
#include "editors/pushbuttons/PushButtonFunctionEditor.h"
#include "editors/pushbuttons/PushButtonPickers.h"
#include "link/image/ModuleStore.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// A main window stand-in: the address lists, the send button, the kind list
// and the status line that the editor reaches through its host.
struct MainWindowStub {
    QString combo2, combo3, combo5, combo35;
    bool sendEnabled = false;
    QString kindEntry;
    QString status = QStringLiteral("Ready");

    ButtonEditorHost host()
    {
        ButtonEditorHost h;
        // Each selector returns its own stored string; None, and any value outside the switch,
        // falls through to an empty string.
        h.addressText = [this](AddressSelector s) {
            switch (s) {
            case AddressSelector::Combo2: return combo2;
            case AddressSelector::Combo3: return combo3;
            case AddressSelector::Combo5: return combo5;
            case AddressSelector::Combo35: return combo35;
            case AddressSelector::None: break;
            }
            return QString();
        };
        h.enableSend = [this] { sendEnabled = true; };
        h.selectModuleKind = [this](const QString& e) { kindEntry = e; };
        h.setStatusLine = [this](const QString& s) { status = s; };
        return h;
    }
};

class ButtonEditorTest : public ::testing::Test {
protected:
    ModuleStore store;
    MainWindowStub main;

    void load(int kind, int lang = 1)
    {
        store.ModuleTypeCode = kind;
        store.settings.LanguageCode = lang;
        // Cells 0..119 of all five tables get 42, so every slot starts switched off and shows
        // "***".
        for (Table* t :
             {&store.ModuleImage, &store.AlarmImage, &store.AudioImage, &store.SimulationImage, &store.IrImage})
            t->fill(0, 119, 42);
    }

    std::unique_ptr<PushButtonFunctionEditor> open()
    {
        auto e = std::make_unique<PushButtonFunctionEditor>(store, main.host());
        e->prepareButtonMode();
        // A fixed size before showing keeps the grid's layout the same in every test.
        e->resize(900, 800);
        e->show();
        return e;
    }

    static void click(PushButtonFunctionEditor& e, int row, int column)
    {
        QTableWidget* g = e.Grid1;
        // Grid items are 0-based while the rows used here start at button 1, so button n is item
        // row n-1; scrolling first keeps the item's rectangle inside the viewport, so the click
        // lands on it.
        g->scrollToItem(g->item(row - 1, column));
        const QRect r = g->visualItemRect(g->item(row - 1, column));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
    }
    static void doubleClick(PushButtonFunctionEditor& e, int row, int column)
    {
        QTableWidget* g = e.Grid1;
        g->scrollToItem(g->item(row - 1, column));
        const QRect r = g->visualItemRect(g->item(row - 1, column));
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, r.center());
    }
};

TEST_F(ButtonEditorTest, RelayAtCShowsItsFunctionsAndTitle)
{
    load(ModuleType::Relay);
    main.combo2 = "C";
    // Cell 121 holds the module's own letter as a number (67 is C).
    store.ModuleImage.set(121, 67);
    ActionTriple{65, 3, 1}.writeTo(store.ModuleImage, 0);
    ActionTriple{90, 11, 22}.writeTo(store.ModuleImage, 60);
    ActionTriple{83, 4, "02"}.writeTo(store.ModuleImage, 3);
    // Text "*" cells are shown as "***" and replaced on display by the number 42.
    ActionTriple{"*", "*", "*"}.writeTo(store.ModuleImage, 63);  // a switched-off second function
    // A letter value of 200 is not shown as a code: this slot is displayed as "***" and reset to
    // 42.
    ActionTriple{200, 1, 1}.writeTo(store.ModuleImage, 6);
    store.changed.ModuleImageChanged = 0;

    auto e = open();
    EXPECT_EQ(e->objectName(), "Form8");
    EXPECT_EQ(e->windowTitle(), "Relaismodule KM2697 <adres = C>");
    EXPECT_EQ(main.kindEntry, "KM2697/KM3697");
    EXPECT_EQ(main.status, "Edit mode");
    EXPECT_EQ(e->cellText(0, 0), "Drukknop");
    EXPECT_EQ(e->cellText(0, 1), "1ste functie");
    EXPECT_EQ(e->cellText(7, 0), "Nummer: 7");
    EXPECT_EQ(e->cellText(1, 1), "A0401");
    // Number 11 is shown one higher as 12 and value 22 one higher as 23.
    EXPECT_EQ(e->cellText(1, 2), "Z1223");
    EXPECT_EQ(e->cellText(2, 1), "S0502");
    EXPECT_EQ(e->cellText(2, 2), "***");
    EXPECT_EQ(e->cellText(3, 1), "***");
    EXPECT_EQ(store.ModuleImage.at(63), 42);
    EXPECT_TRUE(store.ModuleImage.at(63).isNumber());
    EXPECT_EQ(store.ModuleImage.at(6), 42);
    // After display the current cell is button 20's second function.
    EXPECT_EQ(e->currentRow(), 20);
    EXPECT_EQ(e->currentColumn(), 2);
    // Emptying invalid slotTable on display marks nothing.
    EXPECT_EQ(store.changed.ModuleImageChanged, 0);
    EXPECT_FALSE(main.sendEnabled);
    EXPECT_TRUE(e->Command17->isVisibleTo(e.get()));
    EXPECT_FALSE(e->Frame8->isVisibleTo(e.get()));
    EXPECT_FALSE(e->Frame21->isVisibleTo(e.get()));
    EXPECT_TRUE(e->Label4->text().isEmpty());
    EXPECT_FALSE(e->Frame4->isVisibleTo(e.get()));
    EXPECT_EQ(e->Grid1->toolTip(), "Dubbelklik om de functie te wissen !");
}

TEST_F(ButtonEditorTest, TitlesAndDefaultButtonByKind)
{
    struct Case {
        int kind;
        int lang;
        const char* address;
        const char* title;
        // basics says whether Command17, which offers the basic functions, is shown for that kind.
        bool basics;
    } cases[] = {
        {ModuleType::Master, 1, "", "Mastermodule KM2514", false},
        {ModuleType::Master, 2, "", "Module master KM2514", false},
        {ModuleType::Ir, 1, "B", "I.R. module  KM2504 <adres = B>", false},
        {ModuleType::Lumora, 2, "D", "Module Lumora KM2687 <adresse = D>", true},
        {ModuleType::Alarm, 1, "E", "Alarmmodule KM2584 <adres = E>", false},
        {ModuleType::Dimmer, 1, "A", "Dimmodule KM27XX <adres = A>", true},
        {ModuleType::DcRelay, 2, "", "Module relais DC KM2695 <adresse = >", true},
    };
    for (const auto& c : cases) {
        load(c.kind, c.lang);
        main.combo2 = main.combo3 = main.combo5 = u(c.address);
        auto e = open();
        EXPECT_EQ(e->windowTitle(), u(c.title));
        EXPECT_EQ(e->Command17->isVisibleTo(e.get()), c.basics) << c.title;
    }
    // The French relay grid headers and quit button.
    load(ModuleType::Relay, 2);
    auto e = open();
    EXPECT_EQ(e->cellText(0, 0), u("Bouton poussoir"));
    EXPECT_EQ(e->cellText(0, 2), u("2° fonction"));
    EXPECT_EQ(e->cellText(20, 0), u("Numéro: 20"));
    EXPECT_EQ(e->Command1->text(), "Quitter");
}

TEST_F(ButtonEditorTest, CellClickDescribesAndChooserAsksForTheKind)
{
    load(ModuleType::Relay);
    main.combo2 = "C";
    ActionTriple{67, 0, 1}.writeTo(store.ModuleImage, 0);     // C0101, button 1
    ActionTriple{68, 0, 1}.writeTo(store.ModuleImage, 3);     // D0101, button 2
    ActionTriple{83, 4, "02"}.writeTo(store.ModuleImage, 6);  // S0502, button 3
    auto e = open();

    // A C0101 cell matches the relay's own letter, so it is described directly and no chooser is
    // shown.
    click(*e, 1, 1);
    EXPECT_EQ(e->Label4->text(), "Relaismodule 'C':  Uitgang 01 aan");
    EXPECT_FALSE(e->Frame8->isVisibleTo(e.get()));

    // D0101 is another letter: the description stays empty and the chooser asks for its type.
    click(*e, 2, 1);
    EXPECT_TRUE(e->Frame8->isVisibleTo(e.get()));
    EXPECT_EQ(e->Frame8->title(), "Type module?");
    EXPECT_TRUE(e->Label4->text().isEmpty());
    // Option14 describes the cell as a dimmer and hides the chooser.
    QTest::mouseClick(e->Option14, Qt::LeftButton);
    EXPECT_EQ(e->Label4->text(), "Dimmodule 'D':  Uitgang 01 aan");
    EXPECT_FALSE(e->Frame8->isVisibleTo(e.get()));

    // A new chooser starts with no option checked, and Command2 closes it without describing.
    click(*e, 2, 1);
    EXPECT_FALSE(e->Option14->isChecked());
    QTest::mouseClick(e->Command2, Qt::LeftButton);
    EXPECT_TRUE(e->Label4->text().isEmpty());
    EXPECT_FALSE(e->Frame8->isVisibleTo(e.get()));

    // With the chooser shown, an S cell is described and the chooser stays;
    // an option then describes that S cell as the chosen kind.
    click(*e, 2, 1);
    click(*e, 3, 1);
    EXPECT_EQ(e->Label4->text(), "Sfeer 05");
    EXPECT_TRUE(e->Frame8->isVisibleTo(e.get()));
    QTest::mouseClick(e->Option13, Qt::LeftButton);
    EXPECT_EQ(e->Label4->text(), "Relaismodule 'S':  Uitgang 05 toggle");

    // Column 0 and "***" empty the line but leave a shown chooser alone.
    click(*e, 2, 1);
    // Button 5 holds only 42, so its cell shows "***".
    e->Label4->setText("x");
    click(*e, 5, 1);
    EXPECT_TRUE(e->Label4->text().isEmpty());
    EXPECT_TRUE(e->Frame8->isVisibleTo(e.get()));
    e->Label4->setText("x");
    click(*e, 5, 0);
    EXPECT_TRUE(e->Label4->text().isEmpty());
}

// The offscreen screen is smaller than the window: the window's own size
// hints tell whether showing a frame would make it grow.
TEST_F(ButtonEditorTest, TypeChooserTakesNoRoomFromTheWindowOrThePickers)
{
    for (int lang : {1, 2}) {
        load(ModuleType::Relay, lang);
        main.combo2 = "C";
        ActionTriple{68, 0, 1}.writeTo(store.ModuleImage, 0);  // D0101
        PushButtonFunctionEditor e(store, main.host());
        e.prepareButtonMode();
        e.show();
        QApplication::processEvents();
        // Hints taken before the chooser is shown, to prove that showing it changes none of them.
        const QSize hint = e.sizeHint();
        const QSize least = e.minimumSizeHint();
        const QSize pickers = e.PickerHost->sizeHint();
        click(e, 1, 1);
        ASSERT_TRUE(e.Frame8->isVisibleTo(&e));
        QApplication::processEvents();
        EXPECT_EQ(e.sizeHint(), hint) << lang;
        EXPECT_EQ(e.minimumSizeHint(), least) << lang;
        EXPECT_EQ(e.PickerHost->sizeHint(), pickers) << lang;
        // The chooser still gets at least the width it asks for, so its captions are not cut.
        EXPECT_GE(e.Frame8->width(), e.Frame8->sizeHint().width()) << lang;
        QTest::mouseClick(e.Option14, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(e.sizeHint(), hint) << lang;
    }
}

TEST_F(ButtonEditorTest, BasicFunctionsQuestionWrapsInsteadOfWideningTheWindow)
{
    for (int lang : {1, 2}) {
        load(ModuleType::Relay, lang);
        PushButtonFunctionEditor e(store, main.host());
        e.prepareButtonMode();
        e.show();
        QApplication::processEvents();
        const QSize hint = e.sizeHint();
        const QSize least = e.minimumSizeHint();
        // Command17 shows the basic-functions question in Frame21.
        QTest::mouseClick(e.Command17, Qt::LeftButton);
        ASSERT_TRUE(e.Frame21->isVisibleTo(&e));
        QApplication::processEvents();
        EXPECT_EQ(e.sizeHint().width(), hint.width()) << lang;
        EXPECT_EQ(e.minimumSizeHint().width(), least.width()) << lang;
        // The question's right edge stays within Command17's, so it wraps inside the existing
        // width.
        EXPECT_LE(e.Frame21->geometry().right(), e.Command17->geometry().right()) << lang;
    }
}

TEST_F(ButtonEditorTest, ChooserOptionOnACellWithoutCodeTextWritesNothing)
{
    load(ModuleType::Relay);
    main.combo2 = "C";
    ActionTriple{68, 0, 1}.writeTo(store.ModuleImage, 0);  // D0101
    auto e = open();
    click(*e, 1, 1);
    ASSERT_TRUE(e->Frame8->isVisibleTo(e.get()));
    // With the chooser up, clicking a "***" cell leaves it shown; an option then has no code to
    // describe and keeps the old line.
    click(*e, 4, 1);  // "***": the chooser stays up
    e->Label4->setText("before");
    QTest::mouseClick(e->Option13, Qt::LeftButton);
    EXPECT_EQ(e->Label4->text(), "before");
    EXPECT_FALSE(e->Frame8->isVisibleTo(e.get()));
    click(*e, 1, 1);
    // A button label has no code text either, so the option below empties the line and hides the
    // chooser.
    click(*e, 6, 0);  // a button label
    QTest::mouseClick(e->Option14, Qt::LeftButton);
    EXPECT_TRUE(e->Label4->text().isEmpty());
    EXPECT_FALSE(e->Frame8->isVisibleTo(e.get()));
}

TEST_F(ButtonEditorTest, SelectionMovedByKeyboardDescribesToo)
{
    load(ModuleType::Lumora);
    main.combo2 = "E";
    // E0250 comes from 69 (E), number 1 shown one higher as 02, and value 50.
    ActionTriple{69, 1, 50}.writeTo(store.ModuleImage, 0);  // E0250 on button 1
    auto e = open();
    e->Grid1->setFocus();
    e->Grid1->setCurrentCell(1, 1);  // row 2
    // Moving up by key from row 2 describes button 1 just as a click would.
    QTest::keyClick(e->Grid1, Qt::Key_Up);
    EXPECT_EQ(e->currentRow(), 1);
    EXPECT_EQ(e->Label4->text(), "Lumora module 'E':  Uitgang 02 op 50%");
}

// One kind for the basic functions: its type, the own-letter code stored at cell 121, how many
// buttons get a first and a second function, and the letter that code stands for.
struct BasicCase {
    int kind;
    int address;
    int firsts;
    int seconds;
    char letter;
};

TEST_F(ButtonEditorTest, DefaultFunctionsOfRelayDimmerAndLumora)
{
    // Relay and DC relay fill 12 first functions and no second ones, the dimmer 4 and 4, and
    // Lumora 8 and 4.
    const BasicCase cases[] = {{ModuleType::Relay, 67, 12, 0, 'C'},
                               {ModuleType::DcRelay, 70, 12, 0, 'F'},
                               {ModuleType::Dimmer, 65, 4, 4, 'A'},
                               {ModuleType::Lumora, 66, 8, 4, 'B'}};
    for (const auto& c : cases) {
        load(c.kind);
        // No address list is set here, so the basic functions take their letter from cell 121.
        store.ModuleImage.set(121, c.address);
        ActionTriple{82, 0, 1}.writeTo(store.ModuleImage, 114);  // button 19, 2nd: replaced
        store.changed.ModuleImageChanged = 0;
        main.sendEnabled = false;
        auto e = open();
        QTest::mouseClick(e->Command17, Qt::LeftButton);
        ASSERT_TRUE(e->Frame21->isVisibleTo(e.get()));
        EXPECT_EQ(e->Label27->text(), "Basisfuncties aan drukknoppen toekennen?");
        EXPECT_EQ(e->Command18->text(), "Ja");
        QTest::mouseClick(e->Command18, Qt::LeftButton);
        EXPECT_FALSE(e->Frame21->isVisibleTo(e.get()));
        for (int b = 1; b <= 20; ++b) {
            // Button b gets the own letter, b in two digits and "02", e.g. C, button 3 → "C0302".
            const QString own = QString("%1%2").arg(QChar(c.letter)).arg(b, 2, 10, QChar('0')) + "02";
            EXPECT_EQ(e->cellText(b, 1), b <= c.firsts ? own : QString("***")) << c.kind << " b" << b;
            EXPECT_EQ(e->cellText(b, 2), b <= c.seconds ? own : QString("***")) << c.kind << " b" << b;
        }
        // Button 2's first slot at 3..5: the letter code, 1 (button 2 one lower) and 2.
        EXPECT_EQ(store.ModuleImage.at(3), c.address);
        EXPECT_EQ(store.ModuleImage.at(4), 1);
        EXPECT_EQ(store.ModuleImage.at(5), 2);
        // Button 19's second slot at 114 lies beyond every case's second functions, so the old
        // R0101 is replaced by 42.
        EXPECT_EQ(store.ModuleImage.at(114), 42);
        EXPECT_EQ(store.changed.ModuleImageChanged, 1);
        EXPECT_TRUE(main.sendEnabled);
    }
}

TEST_F(ButtonEditorTest, DefaultFunctionsAnsweredNoChangeNothing)
{
    load(ModuleType::Relay);
    store.ModuleImage.set(121, 67);
    ActionTriple{65, 3, 1}.writeTo(store.ModuleImage, 0);
    auto e = open();
    QTest::mouseClick(e->Command17, Qt::LeftButton);
    // Command22 answers No: the question closes, the grid and image stay as they were, and nothing
    // is marked or sent.
    QTest::mouseClick(e->Command22, Qt::LeftButton);
    EXPECT_FALSE(e->Frame21->isVisibleTo(e.get()));
    EXPECT_EQ(e->cellText(1, 1), "A0401");
    EXPECT_EQ(store.ModuleImage.at(0), 65);
    EXPECT_EQ(store.changed.ModuleImageChanged, 0);
    EXPECT_FALSE(main.sendEnabled);
}

TEST_F(ButtonEditorTest, DoubleClickClearsOneFunctionInTheKindsTable)
{
    for (int kind : {ModuleType::Relay, ModuleType::Ir}) {
        load(kind);
        main.combo2 = main.combo3 = "B";
        // I.R. keeps its functions in IrImage and the relay in ModuleImage; other is the table
        // that must stay untouched.
        Table& slotTable = kind == ModuleType::Ir ? store.IrImage : store.ModuleImage;
        Table& other = kind == ModuleType::Ir ? store.ModuleImage : store.IrImage;
        // Button 5's second slot starts at 60 + 3*4 = 72.
        ActionTriple{66, 4, 1}.writeTo(slotTable, 72);  // button 5, 2nd
        ActionTriple{66, 4, 1}.writeTo(other, 72);
        store.changed.ModuleImageChanged = 0;
        main.sendEnabled = false;
        auto e = open();
        ASSERT_EQ(e->cellText(5, 2), "B0501");
        // A single click first selects the cell, as a user's double-click would.
        click(*e, 5, 2);
        doubleClick(*e, 5, 2);
        EXPECT_EQ(e->cellText(5, 2), "***");
        // Only the kind's own table is cleared, to 42 in all three cells.
        for (int i = 72; i <= 74; ++i) EXPECT_EQ(slotTable.at(i), 42) << kind;
        EXPECT_EQ(other.at(72), 66) << kind;
        EXPECT_EQ(store.changed.ModuleImageChanged, 1);
        EXPECT_TRUE(main.sendEnabled);
        EXPECT_FALSE(e->Frame8->isVisibleTo(e.get()));
        EXPECT_TRUE(e->Label4->text().isEmpty());
    }
}

TEST_F(ButtonEditorTest, DoubleClickOnAButtonLabelSelectsThatButton)
{
    load(ModuleType::Relay);
    auto e = open();
    int selected = 0;
    // The test's callback replaces the editor's, to see which button the double-click selects.
    e->selectPushButton = [&](int b) { selected = b; };
    e->Label4->setText("x");
    click(*e, 7, 0);
    doubleClick(*e, 7, 0);
    EXPECT_EQ(selected, 7);
    // Choosing a button only empties the description; nothing is written or sent.
    EXPECT_TRUE(e->Label4->text().isEmpty());
    EXPECT_EQ(store.changed.ModuleImageChanged, 0);
    EXPECT_FALSE(main.sendEnabled);
}

TEST_F(ButtonEditorTest, ClearBoxesEmptyAColumnOfTheKindsTable)
{
    load(ModuleType::Alarm);
    main.combo5 = "A";
    // Fills all 40 slots, 0..119, with A and number k % 12, so each slot's display can be
    // predicted.
    for (int k = 0; k < 40; ++k) ActionTriple{65, k % 12, 1}.writeTo(store.AlarmImage, 3 * k);
    ActionTriple{65, 0, 1}.writeTo(store.ModuleImage, 0);
    auto e = open();
    e->Check2->setChecked(true);
    // Ticking Check2 clears only the first functions, cells 0..59, of the alarm table; the module
    // image keeps 65.
    for (int i = 0; i <= 59; ++i) EXPECT_EQ(store.AlarmImage.at(i), 42) << i;
    EXPECT_EQ(store.AlarmImage.at(60), 65);
    EXPECT_EQ(store.ModuleImage.at(0), 65);
    for (int b = 1; b <= 20; ++b) EXPECT_EQ(e->cellText(b, 1), "***");
    // Button 1's second slot is k = 20: 20 % 12 = 8, shown one higher as "A0901".
    EXPECT_EQ(e->cellText(1, 2), "A0901");
    EXPECT_TRUE(e->Check2->isChecked());
    // The box stays ticked and disabled, so it cannot clear twice in a row.
    EXPECT_FALSE(e->Check2->isEnabled());
    EXPECT_EQ(store.changed.ModuleImageChanged, 1);
    EXPECT_TRUE(main.sendEnabled);

    // Unticking by the program (as Apply does) clears nothing; a new tick clears again.
    ActionTriple{65, 0, 1}.writeTo(store.AlarmImage, 0);
    e->resetClearBoxes();
    EXPECT_FALSE(e->Check2->isChecked());
    EXPECT_TRUE(e->Check2->isEnabled());
    EXPECT_EQ(store.AlarmImage.at(0), 65);
    QTest::mouseClick(e->Check2, Qt::LeftButton);
    EXPECT_EQ(store.AlarmImage.at(0), 42);

    load(ModuleType::Ir);
    ActionTriple{65, 0, 1}.writeTo(store.IrImage, 60);
    ActionTriple{65, 0, 1}.writeTo(store.IrImage, 117);
    auto ir = open();
    // For the I.R. kind, Check3 clears the second functions, cells 60..119 of IrImage, up to
    // button 20's slot at 117.
    ir->Check3->setChecked(true);
    EXPECT_EQ(store.IrImage.at(60), 42);
    EXPECT_EQ(store.IrImage.at(117), 42);
    for (int b = 1; b <= 20; ++b) EXPECT_EQ(ir->cellText(b, 2), "***");
}

TEST_F(ButtonEditorTest, PressTimeShowsTheStoredTimeAndStoresAPick)
{
    load(ModuleType::Relay);
    main.combo2 = "C";
    // Cell 122 holds the press time in half seconds: 3 shows "1,5", the third of the eight entries
    // "0,5".."4".
    store.ModuleImage.set(122, 3);
    PushButtonFunctionEditor e(store, main.host());
    e.preparePressTimeMode();
    e.show();
    EXPECT_TRUE(e.Frame4->isVisibleTo(&e));
    EXPECT_FALSE(e.Frame5->isVisibleTo(&e));
    EXPECT_EQ(e.Frame4->title(), u("Tijd 2de functie:"));
    EXPECT_EQ(e.Label11->text(), "Seconden");
    ASSERT_EQ(e.Combo14->count(), 8);
    EXPECT_EQ(e.Combo14->itemText(0), "0,5");
    EXPECT_EQ(e.Combo14->itemText(7), "4");
    EXPECT_EQ(e.Combo14->currentText(), "1,5");
    // Press-time mode leaves the status line alone and marks nothing on opening.
    EXPECT_EQ(main.status, "Ready");
    EXPECT_EQ(store.changed.ModuleImageChanged, 0);

    // Pick "2,5" as the user does.
    e.Combo14->setFocus();
    // Index 4 is "2,5", stored as index + 1 = 5, as a number.
    e.Combo14->setCurrentIndex(4);
    emit e.Combo14->activated(4);
    EXPECT_EQ(store.ModuleImage.at(122), 5);
    EXPECT_TRUE(store.ModuleImage.at(122).isNumber());
    EXPECT_EQ(store.changed.ModuleImageChanged, 1);
    EXPECT_TRUE(main.sendEnabled);
}

TEST_F(ButtonEditorTest, PressTimeOutsideTheListOpensWithNothingSelected)
{
    // Stored values outside 1..8, an empty cell and text all open with nothing selected and are
    // left unchanged.
    for (const Cell& stored : {Cell(0), Cell(9), Cell(), Cell("*")}) {
        load(ModuleType::Alarm, 2);
        store.AlarmImage.set(122, stored);
        // The module image's press time must not be used for the alarm kind.
        store.ModuleImage.set(122, 4);
        PushButtonFunctionEditor e(store, main.host());
        e.preparePressTimeMode();
        EXPECT_EQ(e.Combo14->currentIndex(), -1) << stored.toText();
        EXPECT_TRUE(store.AlarmImage.at(122).sameStoredForm(stored));
        EXPECT_EQ(store.changed.ModuleImageChanged, 0);
    }
}

TEST_F(ButtonEditorTest, PressTimeReadsTheKindsTable)
{
    struct Case {
        int kind;
        Table ModuleStore::*table;
    } cases[] = {{ModuleType::Alarm, &ModuleStore::AlarmImage},
                 {ModuleType::Audio, &ModuleStore::AudioImage},
                 {ModuleType::Simulation, &ModuleStore::SimulationImage},
                 {ModuleType::Ir, &ModuleStore::IrImage},
                 {ModuleType::Master, &ModuleStore::ModuleImage}};
    for (const auto& c : cases) {
        load(c.kind);
        // The module image holds 8 while the kind's table holds 1, so "0,5" shows that the kind's
        // own table is read.
        store.ModuleImage.set(122, 8);
        (store.*c.table).set(122, 1);
        PushButtonFunctionEditor e(store, main.host());
        e.preparePressTimeMode();
        EXPECT_EQ(e.Combo14->currentText(), "0,5") << c.kind;
    }
    load(ModuleType::Ir);
    main.combo3 = "B";
    PushButtonFunctionEditor e(store, main.host());
    e.preparePressTimeMode();
    // In press-time mode the I.R. title takes its address from combo3.
    EXPECT_EQ(e.windowTitle(), "I.R. module KM2504 <adres = B>");
}

TEST_F(ButtonEditorTest, OpeningsAreModalAndStartAfresh)
{
    load(ModuleType::Relay);
    main.combo2 = "C";
    int opened = 0;
    // Each zero-delay shot runs once the next modal loop is running; it checks the editor's state,
    // ticks Check2 in button mode, and closes with Command1.
    auto closeWhenShown = [&] {
        QTimer::singleShot(0, [&] {
            auto* w = qobject_cast<PushButtonFunctionEditor*>(QApplication::activeModalWidget());
            // A failed ASSERT returns from this lambda only.
            ASSERT_NE(w, nullptr);
            ++opened;
            if (w->Frame4->isVisibleTo(w)) {
                EXPECT_EQ(w->Combo14->count(), 8);
            } else {
                // Each button-mode opening starts with Check2 unticked and enabled, even after the
                // previous one ticked it.
                EXPECT_FALSE(w->Check2->isChecked());
                EXPECT_TRUE(w->Check2->isEnabled());
                w->Check2->setChecked(true);
            }
            QTest::mouseClick(w->Command1, Qt::LeftButton);
        });
    };
    closeWhenShown();
    // Each call returns only after the editor has been closed.
    OpenButtonEditor(store, main.host());
    closeWhenShown();
    OpenButtonEditor(store, main.host());
    closeWhenShown();
    OpenSecondFunctionTime(store, main.host());
    closeWhenShown();
    OpenSecondFunctionTime(store, main.host());
    // All four openings, two of each mode, were modal and were closed.
    EXPECT_EQ(opened, 4);
    EXPECT_EQ(store.ModuleImage.at(0), 42);
}

}  // namespace

namespace {

// The embedded pickers: a double-click on a button label chooses that button
// in them, and their Apply redraws the grid through the editor, switching a
// second function off as "***" with 42 in its three cells.
TEST_F(ButtonEditorTest, PickersChooseTheButtonAndApplyRedrawsTheGrid)
{
    load(ModuleType::Relay);
    main.combo2 = "C";
    ActionTriple{67, 2, 1}.writeTo(store.ModuleImage, 66);  // button 3, 2nd: C0301
    auto e = open();
    ASSERT_NE(e->Pickers, nullptr);
    EXPECT_EQ(e->Pickers->buttonList().count(), 20);
    // Apply stays disabled until a choice makes a write possible.
    EXPECT_FALSE(e->Pickers->applyButton()->isEnabled());
    ASSERT_EQ(e->cellText(3, 2), "C0301");

    e->Check2->setChecked(true);  // clears the first functions, box left ticked
    ASSERT_FALSE(e->Check2->isEnabled());
    click(*e, 3, 0);
    doubleClick(*e, 3, 0);
    // Double-clicking button 3's label chooses it in the pickers (position 2).
    EXPECT_EQ(e->Pickers->buttonList().position(), 2);

    e->Pickers->noSecondFunctionBox()->click();
    ASSERT_TRUE(e->Pickers->noSecondFunctionBox()->isChecked());
    ASSERT_TRUE(e->Pickers->applyButton()->isEnabled());
    e->Label4->setText("x");
    QTest::mouseClick(e->Pickers->applyButton(), Qt::LeftButton);

    EXPECT_EQ(e->cellText(3, 2), "***");
    for (int i = 66; i <= 68; ++i) {
        EXPECT_EQ(store.ModuleImage.at(i), 42);
        EXPECT_TRUE(store.ModuleImage.at(i).isNumber());
    }
    EXPECT_TRUE(e->Label4->text().isEmpty());
    // Apply untucks and re-enables Check2 through the editor, without clearing again.
    EXPECT_FALSE(e->Check2->isChecked());
    EXPECT_TRUE(e->Check2->isEnabled());
    EXPECT_EQ(store.changed.ModuleImageChanged, 1);
    EXPECT_TRUE(main.sendEnabled);
}

}  // namespace

namespace {

// Every kind that has push buttons shows its functions from its own table,
// and each opening starts with full, unpicked lists.
TEST_F(ButtonEditorTest, EveryKindWithPushButtonsShowsItsOwnTable)
{
    struct Case {
        int kind;
        Table ModuleStore::*table;
    } cases[] = {
        {ModuleType::Relay, &ModuleStore::ModuleImage},   {ModuleType::Dimmer, &ModuleStore::ModuleImage},
        {ModuleType::DcRelay, &ModuleStore::ModuleImage}, {ModuleType::Lumora, &ModuleStore::ModuleImage},
        {ModuleType::Master, &ModuleStore::ModuleImage},  {ModuleType::Alarm, &ModuleStore::AlarmImage},
        {ModuleType::Audio, &ModuleStore::AudioImage},    {ModuleType::Simulation, &ModuleStore::SimulationImage},
        {ModuleType::Ir, &ModuleStore::IrImage}};
    for (const auto& c : cases) {
        load(c.kind);
        // A different triple in the module image; for kinds that use the module image, the next
        // line overwrites it.
        ActionTriple{66, 0, 0}.writeTo(store.ModuleImage, 0);
        ActionTriple{65, 2, 1}.writeTo(store.*c.table, 0);
        // Button 20's second slot at 117: number 19 shown as 20 and value 4 as 05.
        ActionTriple{65, 19, 4}.writeTo(store.*c.table, 117);
        // Two openings per kind show that the pickers do not keep state from one editor to the
        // next.
        for (int opening = 0; opening < 2; ++opening) {
            auto e = open();
            EXPECT_EQ(e->cellText(1, 1), "A0301") << c.kind;
            EXPECT_EQ(e->cellText(20, 2), "A2005") << c.kind;  // number above 15: value shown one higher
            EXPECT_FALSE(e->windowTitle().isEmpty()) << c.kind;
            EXPECT_EQ(e->Pickers->buttonList().count(), 20);
            EXPECT_EQ(e->Pickers->buttonList().position(), -1);
            EXPECT_EQ(e->Pickers->first().letterList().count(), 20);
            EXPECT_EQ(e->Pickers->second().letterList().count(), 20);
            EXPECT_EQ(e->Pickers->first().typeList().count(), 8);
            EXPECT_EQ(e->Pickers->second().typeList().count(), 8);
            // The no-second-function box is disabled while no button is chosen.
            EXPECT_FALSE(e->Pickers->noSecondFunctionBox()->isEnabled());
        }
    }
}

}  // namespace
