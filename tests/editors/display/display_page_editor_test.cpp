/*
 * Tests the display page editor window on a store holding display 1, whose six pages get a title
 * "Pagina n", blank choice names, outputs lettered by page and numbered by choice, and the page
 * types 3, 2, 6, 5, 7, 4. Picks are simulated by setting an index and emitting activated, the
 * signal of a user pick; typing goes through QTest. The tests follow the order the editor needs:
 * open, then prepareHeldBlock, or prepareBlockRead followed by finishPageLoad, then edit, and
 * leave through Command1, which gives the block buttons back and enables sending.
 */
#include "editors/display/DisplayPageEditor.h"
#include "link/decoders/DisplayTexts.h"
#include "link/image/ModuleStore.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace displaylayout;

namespace {

void putText(Table& t, int first, const char* text)
{
    // Writes one cell per byte of the string, cast to unsigned so codes above 127 stay positive;
    // no end marker is stored.
    for (int i = 0; text[i]; ++i) t.set(first + i, static_cast<unsigned char>(text[i]));
}

class DisplayPageEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        store.DisplaySelector = 0;
        store.loaded.DisplayNr1Loaded = 1;
        Table& img = store.DisplayImage1;
        // Page types by page index; the tests rely on index 3 being type 5, an automation page,
        // and index 2 being the type shown as Verwarming.
        const int types[6] = {3, 2, 6, 5, 7, 4};
        for (int p = 0; p < Pages; ++p) {
            putText(img, titleCell(p), QString("Pagina %1    ").arg(p + 1).toLatin1().constData());
            for (int k = 1; k <= Choices; ++k) {
                putText(img, choiceNameCell(p, k), "          ");
                // Letters are 65 + page and numbers choice - 1, so page index 2 choice 1 shows C
                // and choice 10 shows 10; the down output is 35 and 0, shown as "#" and "1".
                img.set(outputLetterCell(p, k), 65 + p);
                img.set(outputNumberCell(p, k), k - 1);
                img.set(downLetterCell(p, k), 35);
                img.set(downNumberCell(p, k), 0);
            }
            img.set(pageTypeCell(p), types[p]);
        }
        putText(img, MainFirstKeyCell, "Menu");
        putText(img, MainSecondKeyCell, "Terg");
    }

    std::unique_ptr<DisplayPageEditor> open(int language = 1)
    {
        store.settings.LanguageCode = language;
        DisplayEditorHost host;
        host.enableBlockButtons = [this] { ++blockButtonsGiven; };
        host.enableSend = [this] { ++sendEnabled; };
        auto w = std::make_unique<DisplayPageEditor>(store, host);
        w->show();
        return w;
    }

    void pickPage(DisplayPageEditor& w, int index)
    {
        // setCurrentIndex does not emit activated, so it is emitted by hand to look like a user
        // pick.
        w.Combo1->setCurrentIndex(index);
        emit w.Combo1->activated(index);
    }

    void pickType(DisplayPageEditor& w, const QString& name)
    {
        // An unknown type name fails the test instead of picking index -1.
        const int index = w.Combo2->findText(name);
        ASSERT_GE(index, 0) << name.toStdString();
        w.Combo2->setCurrentIndex(index);
        emit w.Combo2->activated(index);
    }

    QString cells(int first, int count)
    {
        QString s;
        // Turns each cell number into one QChar, so stored titles compare as text.
        for (int i = 0; i < count; ++i) s += QChar(store.DisplayImage1.number(first + i));
        return s;
    }

    ModuleStore store;
    int blockButtonsGiven = 0;
    int sendEnabled = 0;
};

TEST_F(DisplayPageEditorTest, OpensOnPageOneOfTheBlockHeld)
{
    // Both languages use one store; the changed flag is reset at the end so the second round can
    // see it set again.
    for (int language : {1, 2}) {
        auto w = open(language);
        w->setWindowTitle("t");
        w->prepareHeldBlock();
        EXPECT_EQ(w->objectName(), "Form6");
        // The window has no close button, and Esc or close() below leave it visible: only Command1
        // leaves.
        EXPECT_FALSE(w->windowFlags() & Qt::WindowCloseButtonHint);
        ASSERT_EQ(w->Combo1->count(), 6);
        EXPECT_EQ(w->Combo1->itemText(5), language == 1 ? "Scherm 6" : "Ecran 6");
        EXPECT_EQ(w->Combo1->currentText(), language == 1 ? "Scherm 1" : "Ecran 1");
        EXPECT_EQ(w->Frame3->title(), language == 1 ? "Hoofdscherm:" : "Ecran principale:");
        EXPECT_EQ(w->Label3->text(), language == 1 ? "Type scherm" : QString::fromUtf8("Type écran"));
        EXPECT_EQ(w->choiceLabels[9]->text(), language == 1 ? "Keuze10" : "Choix10");
        EXPECT_EQ(w->Text11->text(), "Edit mode");
        EXPECT_TRUE(w->Frame1->isVisible());
        EXPECT_TRUE(w->Label14->isVisible());
        EXPECT_EQ(w->Text1->text(), "Pagina 1    ");
        EXPECT_EQ(w->Combo2->currentText(), language == 1 ? "Verlichting AAN/UIT" : "Eclairage ON/OFF");
        EXPECT_EQ(w->Text14->text(), language == 1 ? "AAN" : "ON");
        EXPECT_EQ(w->Text13->text(), "Menu");
        EXPECT_EQ(w->letterLists[0]->currentText(), "A");
        EXPECT_EQ(w->numberLists[9]->currentText(), "10");
        // Page 1's type lists 12 output numbers; other types give other lengths, such as 8 on page
        // 3 and 50 for Sferen.
        EXPECT_EQ(w->numberLists[0]->count(), 12);
        EXPECT_FALSE(w->Combo2->isEditable()) << "the page type is picked, never typed";
        EXPECT_EQ(w->Combo2->count(), 6);
        EXPECT_EQ(store.changed.DisplayNr1Changed, 1) << "showing a page counts as a change";
        EXPECT_EQ(store.changed.DisplayNr2Changed, 0) << "display 2 is not loaded";

        // Esc and the system's close leave the window open.
        QTest::keyClick(w.get(), Qt::Key_Escape);
        EXPECT_TRUE(w->isVisible());
        w->close();
        EXPECT_TRUE(w->isVisible());
        store.changed.DisplayNr1Changed = 0;
    }
}

TEST_F(DisplayPageEditorTest, PickingAPageStoresThePageOnScreenFirst)
{
    auto w = open();
    w->prepareHeldBlock();
    // Text1 is edited on page 1; picking page 3 first writes it to page index 0, then shows page
    // 3.
    w->Text1->setText("Beneden");
    pickPage(*w, 2);
    EXPECT_EQ(cells(titleCell(0), 12), "Beneden     ") << "page 1 went to page index 0";
    EXPECT_EQ(w->CurrentPage, 2);
    EXPECT_EQ(w->Text1->text(), "Pagina 3    ");
    EXPECT_EQ(w->Combo2->currentText(), "Verwarming");
    EXPECT_EQ(w->Text14->text(), "+1");
    EXPECT_EQ(w->numberLists[0]->count(), 8);
    EXPECT_EQ(w->letterLists[0]->currentText(), "C");

    // The main screen's labels belong to the whole display.
    w->Text13->setText("Home");
    pickPage(*w, 4);
    EXPECT_EQ(w->Text13->text(), "Home");
    EXPECT_EQ(w->Combo2->currentText(), "Sferen");
    // The Sferen type offers only the letter S, with 50 numbers.
    EXPECT_EQ(w->letterLists[3]->count(), 1);
    EXPECT_EQ(w->letterLists[3]->itemText(0), "S");
    EXPECT_EQ(w->numberLists[3]->count(), 50);
    EXPECT_EQ(w->Text16->text(), "  ");
}

// Typing in the page list brings page 1 back after storing the page on screen.
TEST_F(DisplayPageEditorTest, TypingInThePageListResetsToPageOne)
{
    auto w = open(2);
    w->prepareHeldBlock();
    pickPage(*w, 2);
    w->Text1->setText("Cave");
    QTest::keyClicks(w->Combo1->lineEdit(), "x");
    // The stored title fills 12 cells: "Cave" followed by eight spaces.
    EXPECT_EQ(cells(titleCell(2), 12), "Cave        ");
    EXPECT_EQ(w->CurrentPage, 0);
    EXPECT_EQ(w->Combo1->currentIndex(), 0);
    EXPECT_EQ(w->Combo1->currentText(), "Ecran 1");
    EXPECT_EQ(w->Text1->text(), "Pagina 1    ");
}

TEST_F(DisplayPageEditorTest, ChoiceOutputsArePickedNotTyped)
{
    auto w = open();
    w->prepareHeldBlock();
    store.changed.DisplayNr1Changed = 0;
    QComboBox* letter = w->letterLists[0];
    // Index 3 of the letter list is D.
    letter->setCurrentIndex(3);
    emit letter->activated(3);
    EXPECT_EQ(letter->currentText(), "D");
    EXPECT_EQ(store.changed.DisplayNr1Changed, 1) << "a pick marks the display changed";
    store.changed.DisplayNr1Changed = 0;
    QTest::keyClicks(letter->lineEdit(), "B");
    // The pick of D has not reached the image yet, so typing shows the stored A rather than D.
    EXPECT_EQ(letter->currentText(), "A") << "typing puts back what is stored";
    QTest::keyClicks(w->numberLists[0]->lineEdit(), "7");
    EXPECT_EQ(w->numberLists[0]->currentText(), "1");
    EXPECT_EQ(store.changed.DisplayNr1Changed, 0) << "typing into them marks nothing";
}

// An output left empty is stored as no output, never as the next page's output.
TEST_F(DisplayPageEditorTest, EmptyOutputFieldsStoreNoOutput)
{
    auto w = open();
    w->prepareHeldBlock();
    pickType(*w, "Verbruikers");  // empties the 24 output fields
    EXPECT_EQ(w->letterLists[0]->currentText(), "");
    EXPECT_EQ(w->Text14->text(), "AAN");
    pickPage(*w, 2);
    // Leaving page 1 writes its type 4 and, for every empty field, 35 and 0 rather than anything
    // taken from another page.
    EXPECT_EQ(store.DisplayImage1.number(pageTypeCell(0)), 4);
    for (int k = 1; k <= Choices; ++k) {
        EXPECT_EQ(store.DisplayImage1.number(outputLetterCell(0, k)), 35) << k;
        EXPECT_EQ(store.DisplayImage1.number(outputNumberCell(0, k)), 0) << k;
    }
    // Page index 2 choice 1 keeps 67 (65 + 2).
    EXPECT_EQ(store.DisplayImage1.number(outputLetterCell(2, 1)), 67) << "page 3 keeps its own outputs";
}

TEST_F(DisplayPageEditorTest, PageTypePickRebuildsListsKeysAndButtons)
{
    auto w = open();
    w->prepareHeldBlock();
    // Output buttons appear only for the automation type; on it the keys show OP and NEER and
    // Combo24 lists 12 numbers.
    EXPECT_FALSE(w->outputButtons[0]->isVisible());
    pickType(*w, "Automatisaties");
    EXPECT_TRUE(w->outputButtons[0]->isVisible());
    EXPECT_TRUE(w->outputButtons[9]->isVisible());
    EXPECT_EQ(w->outputButtons[0]->text(), "Uitgangen");
    EXPECT_EQ(w->Text14->text(), "OP");
    EXPECT_EQ(w->Text16->text(), "NEER");
    EXPECT_EQ(w->Combo24->count(), 12);
    pickType(*w, "Verlichting DIM");
    EXPECT_FALSE(w->outputButtons[0]->isVisible());
    EXPECT_EQ(w->numberLists[0]->count(), 4);
    EXPECT_EQ(w->Text14->text(), "+10");
}

TEST_F(DisplayPageEditorTest, AutomationOutputsOfAChoice)
{
    auto w = open();
    w->prepareHeldBlock();
    pickPage(*w, 3);  // type 5
    ASSERT_TRUE(w->outputButtons[1]->isVisible());
    // Button 1 opens choice 2's outputs in Frame2, filled from page 4's cells: D (65 + 3), 2
    // (stored as 1), and the down output "#" and "1".
    QTest::mouseClick(w->outputButtons[1], Qt::LeftButton);
    EXPECT_EQ(w->EditedChoice, 2);
    EXPECT_TRUE(w->Frame2->isVisible());
    EXPECT_EQ(w->Combo23->currentText(), "D");
    EXPECT_EQ(w->Combo24->currentText(), "2");
    EXPECT_EQ(w->Combo25->currentText(), "#");
    EXPECT_EQ(w->Combo26->currentText(), "1");

    // Typing is checked as it comes.
    w->Combo23->lineEdit()->clear();
    // s fails the letter check and is replaced by "#" at once; B passes.
    QTest::keyClicks(w->Combo23->lineEdit(), "s");
    EXPECT_EQ(w->Combo23->currentText(), "#");
    w->Combo23->lineEdit()->clear();
    QTest::keyClicks(w->Combo23->lineEdit(), "B");
    EXPECT_EQ(w->Combo23->currentText(), "B");
    // selectAll makes the typed 3 replace the 2 instead of joining it.
    w->Combo24->lineEdit()->selectAll();
    QTest::keyClicks(w->Combo24->lineEdit(), "3");
    EXPECT_EQ(w->Combo24->currentText(), "3");

    const int changedBefore = store.changed.DisplayNr1Changed;
    // OK writes B as 66 and 3 as 2, with the down output 35 and 0, closes the frame and leaves the
    // changed flag as it was.
    QTest::mouseClick(w->Command12, Qt::LeftButton);
    EXPECT_FALSE(w->Frame2->isVisible());
    EXPECT_EQ(store.DisplayImage1.number(outputLetterCell(3, 2)), 66);
    EXPECT_EQ(store.DisplayImage1.number(outputNumberCell(3, 2)), 2);
    EXPECT_EQ(store.DisplayImage1.number(downLetterCell(3, 2)), 35);
    EXPECT_EQ(store.DisplayImage1.number(downNumberCell(3, 2)), 0);
    EXPECT_EQ(store.changed.DisplayNr1Changed, changedBefore);

    // Leaving the automation page keeps what OK wrote.
    pickPage(*w, 0);
    EXPECT_EQ(store.DisplayImage1.number(outputLetterCell(3, 2)), 66);
}

// Enter in a field presses no button of the window: on an automation page
// it neither opens choice 1's outputs nor swaps the open choice's for them.
TEST_F(DisplayPageEditorTest, EnterPressesNoButton)
{
    auto w = open();
    int asked = 0;
    // The prompt is counted and answered OK, so any prompt raised by Enter would show in asked.
    w->askOkCancel = [&](const QString&, const QString&) { return ++asked, true; };
    w->prepareHeldBlock();
    pickPage(*w, 3);  // type 5
    QApplication::processEvents();
    // Return in the title and keypad Enter in choice 5's name box must open no choice's outputs.
    QTest::keyClick(w->Text1, Qt::Key_Return);
    QTest::keyClick(w->nameBoxes[4], Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_FALSE(w->Frame2->isVisible());
    EXPECT_EQ(w->EditedChoice, 0);

    // Choice 5 opened by its button; Return in Combo24 and in Text16 must then neither close the
    // frame, switch choices nor write, so cell 4 (choice 5's stored number, k - 1) stays.
    QTest::mouseClick(w->outputButtons[4], Qt::LeftButton);
    ASSERT_EQ(w->EditedChoice, 5);
    w->Combo24->lineEdit()->selectAll();
    QTest::keyClicks(w->Combo24->lineEdit(), "9");
    QTest::keyClick(w->Combo24->lineEdit(), Qt::Key_Return);
    QTest::keyClick(w->Text16, Qt::Key_Return);
    EXPECT_EQ(w->EditedChoice, 5);
    EXPECT_TRUE(w->Frame2->isVisible());
    EXPECT_EQ(w->Combo24->currentText(), "9") << "what was typed for choice 5 stays";
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(store.DisplayImage1.number(outputNumberCell(3, 5)), 4) << "nothing written before OK";
    EXPECT_TRUE(w->isVisible());
}

TEST_F(DisplayPageEditorTest, IncompleteAutomationOutputsAsk)
{
    for (int language : {1, 2}) {
        auto w = open(language);
        QStringList asked;
        bool answerOk = true;
        // Prompts are collected as title|text and answered by answerOk, which the test flips
        // between the two OK clicks.
        w->askOkCancel = [&](const QString& title, const QString& text) {
            asked << title + "|" + text;
            return answerOk;
        };
        w->prepareHeldBlock();
        pickPage(*w, 3);
        QTest::mouseClick(w->outputButtons[0], Qt::LeftButton);
        // Clearing the down letter makes the outputs incomplete, so OK asks instead of writing.
        w->Combo25->lineEdit()->clear();
        QTest::mouseClick(w->Command12, Qt::LeftButton);
        ASSERT_EQ(asked.size(), 1);
        EXPECT_EQ(asked[0], language == 1 ? QString::fromUtf8("Opgelet|Gegevens niet volledig!")
                                          : QString::fromUtf8("Attention|Données pas complet!"));
        EXPECT_TRUE(w->Frame2->isVisible()) << "OK leaves the frame open";
        EXPECT_EQ(w->Combo23->currentText(), "D");
        answerOk = false;
        QTest::mouseClick(w->Command12, Qt::LeftButton);
        EXPECT_FALSE(w->Frame2->isVisible()) << "Cancel closes it";
        // After Cancel the down letter in the image is still 35.
        EXPECT_EQ(store.DisplayImage1.number(downLetterCell(3, 1)), 35);
    }
}

TEST_F(DisplayPageEditorTest, LeavingStoresThePageAndGivesTheButtonsBack)
{
    // Display 2 is loaded too, so opening marks both displays changed.
    store.loaded.DisplayNr2Loaded = 1;
    auto w = open();
    w->prepareHeldBlock();
    EXPECT_EQ(store.changed.DisplayNr2Changed, 1) << "every loaded display is marked";
    w->Text1->clear();
    QTest::keyClicks(w->Text1, "Zolder plus veel meer");
    // Text1 takes 12 characters, the title length; the space typed as the twelfth is kept.
    EXPECT_EQ(w->Text1->text(), "Zolder plus ") << "typing stops at 12";
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());
    // Command1 stores the page, hides the window and calls each host callback once.
    EXPECT_EQ(blockButtonsGiven, 1);
    EXPECT_EQ(sendEnabled, 1);
    EXPECT_EQ(cells(titleCell(0), 12), "Zolder plus ");
}

// The first key of a page keeps a fifth character that the program set, though typing stops at four.
TEST_F(DisplayPageEditorTest, FifthCharacterOfTheFirstKeySurvives)
{
    // With page type 0, Text14 shows the page's first key as read from five stored characters.
    store.DisplayImage1.set(pageTypeCell(0), 0);
    putText(store.DisplayImage1, pageFirstKeyCell(0), "ABCDE");
    auto w = open();
    w->prepareHeldBlock();
    EXPECT_EQ(w->Text14->text(), "ABCDE");
    QTest::keyClicks(w->Text14, "F");
    // The typed F is refused because the field already holds more than four characters, yet the
    // fifth one set from the image stays and is written back on leaving.
    EXPECT_EQ(w->Text14->text(), "ABCDE");
    w->Text16->clear();
    QTest::keyClicks(w->Text16, "12345");
    // Text16 takes at most four typed characters.
    EXPECT_EQ(w->Text16->text(), "1234");
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_EQ(cells(pageFirstKeyCell(0), 5), "ABCDE");
}

TEST_F(DisplayPageEditorTest, ReadFinishedOrFailed)
{
    auto w = open();
    // While reading, the window waits for its block: the way out and the page list are off, the
    // captions lose their colon, and the bar's maximum is the 1020 given.
    w->prepareBlockRead("Inladen LCD Display 1...", 1020);
    EXPECT_TRUE(w->waitingForBlock());
    EXPECT_FALSE(w->Command1->isVisible());
    EXPECT_FALSE(w->Combo1->isEnabled());
    EXPECT_EQ(w->Frame3->title(), "Hoofdscherm");
    EXPECT_EQ(w->Label3->text(), "Type scherm");
    EXPECT_EQ(w->ProgressBar1->maximum(), 1020);
    for (int i = 0; i < 1030; ++i) w->stepProgress();
    // 1030 steps, ten more than the maximum, leave the bar at 1020.
    EXPECT_EQ(w->ProgressBar1->value(), 1020);
    // finishPageLoad ends the wait, brings back the controls and shows page 1.
    w->finishPageLoad(display::pagesFinish(1));
    EXPECT_FALSE(w->waitingForBlock());
    EXPECT_TRUE(w->Command1->isVisible());
    EXPECT_TRUE(w->Combo1->isEnabled());
    EXPECT_FALSE(w->ProgressBar1->isVisible());
    EXPECT_EQ(w->Text11->text(), "Edit mode");
    EXPECT_EQ(w->Text1->text(), "Pagina 1    ");

    // A read that fails: only a way out, which stores nothing.
    auto failed = open();
    failed->prepareBlockRead("Inladen LCD Display 1...", 1020);
    failed->showReadFailed();
    EXPECT_TRUE(failed->Command1->isVisible());
    EXPECT_EQ(failed->Command1->text(), "Verlaten");
    EXPECT_FALSE(failed->Frame1->isEnabled());
    EXPECT_FALSE(failed->Text11->text().isEmpty());
    failed->finishPageLoad(display::pagesFinish(1));
    EXPECT_EQ(failed->Combo1->count(), 0) << "a late end changes nothing";
    const Cell before = store.DisplayImage1.at(0);
    QTest::mouseClick(failed->Command1, Qt::LeftButton);
    EXPECT_FALSE(failed->isVisible());
    // Leaving after a failure gives the block buttons back but does not enable sending, and cell 0
    // keeps its stored form.
    EXPECT_EQ(blockButtonsGiven, 1);
    EXPECT_EQ(sendEnabled, 0);
    EXPECT_TRUE(store.DisplayImage1.at(0).sameStoredForm(before));
}

// The window opens at the size it edits in: nothing jumps when the block
// arrives; a choice's automation outputs unfold below the choices and fold
// away again.
TEST_F(DisplayPageEditorTest, TheWindowKeepsItsSizeWhenTheBlockArrives)
{
    for (int language : {1, 2}) {
        store.settings.LanguageCode = language;
        // An empty host: nothing here depends on the callbacks.
        DisplayPageEditor w(store, DisplayEditorHost{});
        w.prepareBlockRead("...", 1020);
        w.show();
        QApplication::processEvents();
        // The size while loading is the reference; finishing the load must not change it.
        const QSize loading = w.size();
        w.finishPageLoad(display::pagesFinish(language));
        QApplication::processEvents();
        EXPECT_EQ(w.size(), loading);

        pickPage(w, 3);  // an automation page
        QTest::mouseClick(w.outputButtons[1], Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_TRUE(w.Frame2->isVisible());
        // Opening the outputs grows the window at least to its size hint; closing them through
        // Command12 must shrink it back, which may take later events, hence the wait of up to 5
        // seconds.
        EXPECT_GT(w.height(), loading.height());
        EXPECT_GE(w.height(), w.minimumSizeHint().height()) << "the outputs are not squeezed";
        QTest::mouseClick(w.Command12, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return w.size() == loading; }, 5000))
            << "no empty band where the outputs were";
    }
}

TEST_F(DisplayPageEditorTest, SecondDisplayReadsAndWritesItsOwnImage)
{
    store.DisplaySelector = 1;
    store.loaded.DisplayNr2Loaded = 1;
    // Only display 2's image holds "Tweede"; DisplaySelector 1 makes the editor read and write
    // DisplayImage2.
    putText(store.DisplayImage2, titleCell(0), "Tweede");
    store.DisplayImage2.set(pageTypeCell(0), 4);
    auto w = open();
    w->prepareHeldBlock();
    EXPECT_EQ(w->Text1->text(), "Tweede      ") << "opening shows page 1 twice, stored between";
    w->Text1->setText("Nr2");
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    // Leaving writes "Nr2" into display 2's title, while display 1 keeps its "Pagina 1" title
    // starting with P.
    EXPECT_EQ(store.DisplayImage2.number(0), 'N');
    EXPECT_EQ(store.DisplayImage1.number(0), 'P');
}

}  // namespace
