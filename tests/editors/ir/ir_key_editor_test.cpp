/*
 * Drives the IR key editor through its widgets the way a user would, and checks both the captions
 * it shows and the cells it writes into the store's IR image. The fixture builds an editor on a
 * store marked as an IR module. It answers the editor's own-address hook with "C" and counts every
 * call of its send hook, so a test can assert whether an action enabled sending. A test selects a
 * key on the remote picture, then an IR number, then a letter, kind and values, and presses insert
 * or a row's delete button; the action pickers appear only in that order. Every cell position used
 * below agrees with 125 + 3·key + 48·(IR number − 1); for example, key 3 with IR 2 sits at 182.
 */
#include "editors/ir/IrKeyEditor.h"

#include "editors/ir/RemoteKeyArea.h"
#include "editors/pickers/ActionPicker.h"
#include "editors/pickers/PickerLists.h"
#include "editors/pickers/picker_support.h"
#include "link/image/ModuleStore.h"
#include "link/image/ModuleType.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QImage>
#include <QTest>
#include <memory>

using namespace picker_test;

namespace {

class IrKeyEditorTest : public ::testing::Test {
protected:
    // Language 1 gives the Dutch captions compared below; open(2) gives the French ones.
    void SetUp() override { open(1); }

    // May be called again inside a test: it replaces the window while the store, the captured
    // messages and the send counter carry over, so later steps still see earlier writes and
    // counts.
    void open(int language)
    {
        store.settings.LanguageCode = language;
        store.ModuleTypeCode = ModuleType::Ir;
        window = std::make_unique<IrKeyEditor>(store);
        // The editor asks this hook for the module's own letter; returning "C" makes C the letter
        // refused in OwnAddressIsRefusedAndNeverStored.
        window->ownAddress = [this] { return own; };
        // Each call the editor makes to enable sending bumps this counter; tests compare it with
        // the number of insert and delete clicks expected to enable sending.
        window->enableSend = [this] { ++sendEnabled; };
        window->show();
    }
    QWidget* w() { return window.get(); }

    void clickKey(int key)
    {
        // Each key's clickable area is found by the object name Label5_<key>, e.g. Label5_11 for
        // channel +, and the click lands on the area's centre.
        auto* area = find<RemoteKeyArea>(w(), QStringLiteral("Label5_%1").arg(key).toLatin1().constData());
        QTest::mouseClick(area, Qt::LeftButton, {}, area->rect().center());
    }
    void pickIrNumber(int n)
    {
        // Setting the index alone does not emit activated, which is the signal the editor reacts
        // to, so the test emits it by hand with the same zero-based index (IR number 2 → index 1).
        window->Combo1->setCurrentIndex(n - 1);
        emit window->Combo1->activated(n - 1);
    }
    // Label3 holds one text per IR number of the selected key, index 0 for IR1.
    QString row(int j) const { return window->Label3[static_cast<std::size_t>(j)]->text(); }

    ModuleStore store;
    std::unique_ptr<IrKeyEditor> window;
    QString own = "C";
    int sendEnabled = 0;
    MessageCapture messages;
};

TEST_F(IrKeyEditorTest, OpensWithThePictureAndTheInstructionOnly)
{
    EXPECT_FALSE(window->Image1->pixmap().isNull());
    EXPECT_TRUE(window->Label6->isVisible());
    EXPECT_EQ(window->Label6->text(), "Druk de gewenste toets in op de afbeelding.(0,1,2..9,AAN/UIT, CH+ of CH-)");
    EXPECT_FALSE(window->Frame1->isVisible());
    EXPECT_FALSE(window->Frame1->isEnabled());
    EXPECT_TRUE(window->Command3->isVisible());
    // -1 means no key selected yet.
    EXPECT_EQ(window->currentKey(), -1);
    EXPECT_EQ(items(window->Combo1), PickerLists::numbers(1, 4));
    const QStringList letters = items(combo(w(), "Combo8"));
    EXPECT_EQ(letters.size(), 20);
    EXPECT_EQ(letters.mid(18), (QStringList{"S", "Z"}));
    EXPECT_EQ(items(combo(w(), "Combo9")),
              (QStringList{"Relaismodule", "Dimmodule", "Temp. module", "Relaismodule DC", "Alarmmodule",
                           "Audio interface", "Simulatiemodule", "Lumora dimmer"}));
    EXPECT_EQ(text(w(), "Combo9"), "");
    EXPECT_EQ(window->Command2->text(), "Invoegen");
    EXPECT_EQ(window->Command3->text(), "Verlaten");
    EXPECT_EQ(window->Frame20->title(), "IR code wijzigen, max 4 ruimtes.");
    // Letter, Label44 and kind stay disabled until a key and an IR number are chosen;
    // StoreThroughThePickersAndDelete sees Combo8 enabled right after that.
    EXPECT_FALSE(enabled(w(), "Combo8"));
    EXPECT_FALSE(enabled(w(), "Label44"));
    EXPECT_FALSE(enabled(w(), "Combo9"));
    for (const char* hidden : {"Label45", "Combo10", "Label46", "Combo11", "Combo20", "Frame3", "Frame10", "Label2_8",
                               "Combo18", "Option7", "Combo40"})
        EXPECT_FALSE(shown(w(), hidden)) << hidden;
    // Label2_8 keeps its caption while hidden; FrenchActionsAndAudioFunctions shows it only after
    // a zone option is clicked.
    EXPECT_EQ(caption(w(), "Label2_8"), "Actie");
    // Nothing of the image is read at load.
    EXPECT_EQ(sendEnabled, 0);
}

TEST_F(IrKeyEditorTest, FrenchCaptions)
{
    open(2);
    EXPECT_EQ(window->Command2->text(), "Ajouter");
    EXPECT_EQ(window->Command3->text(), "Quitter");
    EXPECT_EQ(window->Frame20->title(), " Modification code IR");
    EXPECT_EQ(window->Check2->text(), "Copie pour toutes IR");
    EXPECT_EQ(window->Label6->text(), "Poussez sur un boutton sur l'image.(0,1,2..9,AAN/UIT, CH+ of CH-)");
    EXPECT_EQ(items(combo(w(), "Combo9")).last(), "Dimmer Lumora");
    EXPECT_EQ(find<QRadioButton>(w(), "Option11")->text(), "Zone principale");
    EXPECT_EQ(find<QRadioButton>(w(), "Option22")->text(), "Simulation ON");
    // Key 11 is channel +, so the heading names the key instead of a digit.
    clickKey(11);
    EXPECT_EQ(window->Label1->text(), "Actions pour channel +");
}

TEST_F(IrKeyEditorTest, AClickOnTheRemoteSelectsTheKeyAndShowsItsActions)
{
    // Filling with 42 makes every slot read as empty, which the rows show as "***"; the triples
    // then overwrite single slots.
    store.IrImage.fill(Cell(42));
    // Key 3, IR1 is at 125 + 3·3 = 134, and it shows "A0301": letter 65, stored number 2 shown as
    // 03, value 1 shown as 01.
    ActionTriple{65, 2, 1}.writeTo(store.IrImage, 134);
    // At 182 (IR2 of key 3), {90,4,6} shows "Z0507": for Z both stored numbers are one below the
    // shown ones, just as the Z insert in MoodMarendoAndNoKind stores 05 and 12 as 4 and 11.
    ActionTriple{90, 4, 6}.writeTo(store.IrImage, 182);
    ActionTriple{83, 4, "02"}.writeTo(store.IrImage, 278);
    // 317 = 125 + 48·4 is IR5 of key 0; the editor fills a fifth label for it although only four
    // rows are visible.
    ActionTriple{68, 0, 0}.writeTo(store.IrImage, 317);  // IR5 of key 0: hidden row

    clickKey(3);
    EXPECT_EQ(window->currentKey(), 3);
    EXPECT_TRUE(window->Frame1->isVisible());
    EXPECT_TRUE(window->Frame1->isEnabled());
    EXPECT_TRUE(window->Frame20->isVisible());
    EXPECT_FALSE(window->Label6->isVisible());
    EXPECT_EQ(window->Label1->text(), "Acties voor toets 3");
    EXPECT_EQ(row(0), "A0301");
    EXPECT_EQ(row(1), "Z0507");
    // IR3 of key 3, at 230, still holds 42, so its row shows "***".
    EXPECT_EQ(row(2), "***");
    EXPECT_EQ(row(3), "S0502");
    // Only the rows and delete buttons for IR 1 to 4 are visible; indexes 4 to 7 exist but stay
    // hidden.
    for (int j = 0; j < 8; ++j) {
        EXPECT_EQ(window->Label2[static_cast<std::size_t>(j)]->isVisible(), j < 4) << j;
        EXPECT_EQ(window->Command1[static_cast<std::size_t>(j)]->isVisible(), j < 4) << j;
    }
    EXPECT_TRUE(window->Label5[3]->isSelected());
    // The user sees it: the selected key carries a blue frame on the picture,
    // the others none.
    const auto frameAtEdge = [this](int key) {
        // The check samples the picture one pixel inside a key area's left edge at its vertical
        // middle: strongly blue with little red counts as the selection frame.
        const QImage picture = window->Image1->grab().toImage();
        const QRect area = window->Label5[static_cast<std::size_t>(key)]->geometry();
        const QColor c = picture.pixelColor(area.left() + 1, area.center().y());
        return c.blue() > 150 && c.red() < 100;
    };
    EXPECT_TRUE(frameAtEdge(3));
    EXPECT_FALSE(frameAtEdge(4));

    clickKey(10);
    EXPECT_EQ(window->Label1->text(), "Acties voor toets ON/OFF");
    EXPECT_FALSE(window->Label5[3]->isSelected());
    clickKey(12);
    EXPECT_EQ(window->Label1->text(), "Acties voor channel -");
    clickKey(0);
    // Key 0's fifth row reads "D0100" from {68,0,0}.
    EXPECT_EQ(row(4), "D0100");  // filled like the others, though hidden
    // The action area stays hidden until an IR number is chosen.
    EXPECT_FALSE(window->Frame7->isVisible());
}

TEST_F(IrKeyEditorTest, EveryKeyHasItsOwnArea)
{
    // Keys 0 to 12: the digits, then ON/OFF, channel + and channel -, as the captions in these
    // tests name them.
    for (int k = 0; k < 13; ++k) {
        clickKey(k);
        EXPECT_EQ(window->currentKey(), k);
        // The areas lie on the picture and do not overlap.
        for (int other = 0; other < k; ++other)
            EXPECT_FALSE(window->Label5[static_cast<std::size_t>(k)]->geometry().intersects(
                window->Label5[static_cast<std::size_t>(other)]->geometry()))
                << k << " " << other;
        EXPECT_TRUE(window->Image1->rect().contains(window->Label5[static_cast<std::size_t>(k)]->geometry()));
    }
}

TEST_F(IrKeyEditorTest, StoreThroughThePickersAndDelete)
{
    store.IrImage.fill(Cell(42));
    clickKey(3);
    pickIrNumber(2);
    EXPECT_TRUE(window->Frame7->isVisible());
    EXPECT_TRUE(enabled(w(), "Combo8"));
    pick(w(), "Combo8", "B");
    EXPECT_TRUE(enabled(w(), "Label44"));
    pick(w(), "Combo9", "Relaismodule");
    pick(w(), "Combo10", "5");
    pick(w(), "Combo11", "Aan");
    click(w(), "Command2");
    // Output 5 is stored as 4 and Aan as 1, so the row reads B0501.
    EXPECT_EQ(store.IrImage.at(182), 66);
    EXPECT_EQ(store.IrImage.at(183), 4);
    EXPECT_EQ(store.IrImage.at(184), 1);
    EXPECT_EQ(row(1), "B0501");
    EXPECT_EQ(sendEnabled, 1);
    EXPECT_FALSE(window->Check2->isVisible());

    // The picks stay: the same action goes to another IR number and key.
    pickIrNumber(4);
    click(w(), "Command2");
    EXPECT_EQ(row(3), "B0501");
    clickKey(12);
    pickIrNumber(3);
    click(w(), "Command2");
    // Key 12, IR3: 125 + 36 + 96 = 257.
    EXPECT_EQ(store.IrImage.at(257), 66);

    // Command1_2 deletes the third row, IR3 of the selected key 12: its three cells go back to 42
    // while key 3's slots stay as they were.
    click(w(), "Command1_2");
    EXPECT_EQ(store.IrImage.at(257), 42);
    EXPECT_EQ(store.IrImage.at(258), 42);
    EXPECT_EQ(store.IrImage.at(259), 42);
    EXPECT_EQ(row(2), "***");
    EXPECT_EQ(store.IrImage.at(182), 66);  // key 3 keeps its actions
    EXPECT_EQ(store.IrImage.at(278), 66);
    // Three inserts and one delete each enabled sending once.
    EXPECT_EQ(sendEnabled, 4);
}

TEST_F(IrKeyEditorTest, MoodMarendoAndNoKind)
{
    store.IrImage.fill(Cell(42));
    clickKey(0);
    pickIrNumber(1);
    pick(w(), "Combo8", "S");
    pick(w(), "Combo8", "S");
    // For S the number list offers moods 1 to 50, while the kind list stays empty and disabled.
    EXPECT_EQ(items(combo(w(), "Combo10")), PickerLists::numbers(1, 50));
    EXPECT_EQ(caption(w(), "Label45"), "Sfeer:");
    EXPECT_EQ(text(w(), "Combo9"), "");
    EXPECT_FALSE(enabled(w(), "Combo9"));
    // No mood number yet: nothing stored, the send button enabled all the same.
    ActionTriple{65, 2, 1}.writeTo(store.IrImage, 125);
    // The slot was written straight into the image; after the insert with no mood number the row
    // shows it, so the row is re-read from the image while the slot stays untouched.
    click(w(), "Command2");
    EXPECT_EQ(row(0), "A0301");
    EXPECT_EQ(sendEnabled, 1);
    pick(w(), "Combo10", "7");
    click(w(), "Command2");
    EXPECT_EQ(row(0), "S0702");
    // Mood 7 shows as S0702; the value cell holds the text form "02", so it is compared by stored
    // form rather than by number.
    EXPECT_TRUE(store.IrImage.at(127).sameStoredForm(Cell("02")));

    pick(w(), "Combo8", "Z");
    // For Z the code list has 99 entries and the second list starts at "01"; the picks 05 and 12
    // are stored one lower, as 4 and 11.
    EXPECT_EQ(combo(w(), "Combo10")->count(), 99);
    EXPECT_EQ(items(combo(w(), "Combo20")).first(), "01");
    EXPECT_EQ(caption(w(), "Label45"), "Code:");
    EXPECT_FALSE(shown(w(), "Label46"));
    pick(w(), "Combo10", "05");
    pick(w(), "Combo20", "12");
    click(w(), "Command2");
    EXPECT_EQ(store.IrImage.at(125), 90);
    EXPECT_EQ(store.IrImage.at(126), 4);
    EXPECT_EQ(store.IrImage.at(127), 11);

    pick(w(), "Combo8", "D");
    // A letter with no kind chosen empties the slot on insert: it goes back to 42 and the row to
    // "***".
    click(w(), "Command2");
    EXPECT_EQ(row(0), "***");
    EXPECT_EQ(store.IrImage.at(125), 42);
}

// The module's own address is refused with a message; the refused letter
// stays in the list, and no insert ever writes it (whatever is picked after).
TEST_F(IrKeyEditorTest, OwnAddressIsRefusedAndNeverStored)
{
    store.IrImage.fill(Cell(42));
    clickKey(5);
    pickIrNumber(1);
    pick(w(), "Combo8", "B");
    pick(w(), "Combo9", "Audio interface");
    EXPECT_TRUE(shown(w(), "Frame3"));
    // "C" equals what the own-address hook returns, so the editor shows the message, hides the
    // action and audio frames, and empties the kind list while leaving it enabled.
    pick(w(), "Combo8", "C");
    EXPECT_EQ(messages.texts, QStringList{"IR module kan niet naar zichzelf sturen!"});
    EXPECT_FALSE(window->Frame7->isVisible());
    EXPECT_FALSE(shown(w(), "Frame3"));
    EXPECT_EQ(text(w(), "Combo9"), "");
    EXPECT_TRUE(enabled(w(), "Combo9"));

    // Choosing the IR number again shows the action frame once more, with C still selected.
    pickIrNumber(1);
    EXPECT_TRUE(window->Frame7->isVisible());
    EXPECT_EQ(text(w(), "Combo8"), "C");
    // The letter without a kind empties the slot, as any letter does.
    ActionTriple{66, 0, 1}.writeTo(store.IrImage, 140);
    click(w(), "Command2");
    EXPECT_EQ(window->lastStore(), IrKeyActions::StoreResult::Emptied);
    EXPECT_EQ(row(0), "***");
    pick(w(), "Combo9", "Relaismodule");
    pick(w(), "Combo10", "1");
    pick(w(), "Combo11", "Aan");
    // With C selected, even a complete set of picks writes nothing: the result is NothingStored
    // and the cell keeps 42.
    click(w(), "Command2");
    EXPECT_EQ(window->lastStore(), IrKeyActions::StoreResult::NothingStored);
    EXPECT_EQ(store.IrImage.at(140), 42);
    EXPECT_EQ(row(0), "***");

    open(2);
    clickKey(5);
    pickIrNumber(1);
    pick(w(), "Combo8", "C");
    // The capture still holds the Dutch message, so the French one is compared as the last entry.
    EXPECT_EQ(messages.texts.last(), " Module IR est la source et la distination!");
}

TEST_F(IrKeyEditorTest, KindsOfferTheirLists)
{
    clickKey(1);
    pickIrNumber(1);
    pick(w(), "Combo8", "A");
    // Each case gives the sizes of the number and action lists and the number caption for one
    // kind; the value list Combo20 stays hidden for each of them.
    struct Case {
        const char* kind;
        int outputs;
        int actions;
        const char* numberCaption;
    } cases[] = {
        {"Relaismodule", 12, 3, "Uitgang:"}, {"Relaismodule DC", 12, 3, "Uitgang:"}, {"Dimmodule", 4, 12, "Uitgang:"},
        {"Lumora dimmer", 8, 3, "Uitgang:"}, {"Alarmmodule", 12, 2, "Detector:"},
    };
    for (const Case& c : cases) {
        pick(w(), "Combo9", c.kind);
        EXPECT_EQ(combo(w(), "Combo10")->count(), c.outputs) << c.kind;
        EXPECT_EQ(combo(w(), "Combo11")->count(), c.actions) << c.kind;
        EXPECT_EQ(caption(w(), "Label45"), c.numberCaption) << c.kind;
        EXPECT_FALSE(shown(w(), "Combo20")) << c.kind;
    }
    // A Lumora output does not change the actions here.
    pick(w(), "Combo9", "Lumora dimmer");
    pick(w(), "Combo10", "2");
    EXPECT_EQ(combo(w(), "Combo11")->count(), 3);

    // A new letter empties the kind and hides the value pickers.
    pick(w(), "Combo8", "B");
    EXPECT_EQ(text(w(), "Combo9"), "");
    EXPECT_EQ(position(w(), "Combo9"), -1);
    EXPECT_TRUE(enabled(w(), "Combo9"));
    EXPECT_FALSE(shown(w(), "Combo10"));
    EXPECT_FALSE(shown(w(), "Combo11"));

    // Typing into the type list leaves no kind and the last pickers shown.
    pick(w(), "Combo9", "Relaismodule");
    type(w(), "Combo9", "x");
    EXPECT_EQ(text(w(), "Combo9"), "");
    EXPECT_TRUE(shown(w(), "Combo10"));
    // The number list refuses typed text in the same way.
    type(w(), "Combo10", "3");
    EXPECT_EQ(text(w(), "Combo10"), "");
}

TEST_F(IrKeyEditorTest, FrenchActionsAndAudioFunctions)
{
    open(2);
    clickKey(1);
    pickIrNumber(1);
    pick(w(), "Combo8", "A");
    pick(w(), "Combo9", "Module relais");
    EXPECT_EQ(items(combo(w(), "Combo11")), (QStringList{"OFF", "ON", "Toggle"}));
    EXPECT_EQ(caption(w(), "Label45"), "Sortie:");
    pick(w(), "Combo9", "Interface audio");
    EXPECT_FALSE(shown(w(), "Label2_8"));
    // Option11 is the main zone; the action caption Label2_8 appears only once a zone is chosen.
    click(w(), "Option11");
    EXPECT_TRUE(shown(w(), "Label2_8"));
    EXPECT_EQ(caption(w(), "Label2_8"), "Action");
    EXPECT_EQ(items(combo(w(), "Combo17")).mid(0, 3), (QStringList{"Off", "On", "Toggle"}));
}

TEST_F(IrKeyEditorTest, AudioAndTemperaturePickers)
{
    store.IrImage.fill(Cell(42));
    clickKey(2);
    pickIrNumber(1);
    pick(w(), "Combo8", "D");
    pick(w(), "Combo9", "Audio interface");
    // The zone list stays disabled until a zone option is clicked.
    EXPECT_FALSE(enabled(w(), "Combo16"));
    click(w(), "Option11");
    pick(w(), "Combo16", "3");
    pick(w(), "Combo17", "Vol +");
    // Vol + needs no value, so no value list appears; BRON.. offers 1 to 4 and VOL.. offers 16
    // values.
    EXPECT_FALSE(shown(w(), "Combo18"));
    pick(w(), "Combo17", "BRON..");
    EXPECT_EQ(items(combo(w(), "Combo18")), PickerLists::numbers(1, 4));
    pick(w(), "Combo17", "VOL..");
    EXPECT_EQ(combo(w(), "Combo18")->count(), 16);
    pick(w(), "Combo18", "5");
    click(w(), "Command2");
    // Key 2, IR1 is at 125 + 6 = 131: letter D (68), function 34, and volume 5 stored as 4 for the
    // main zone.
    EXPECT_EQ(store.IrImage.at(131), 68);
    EXPECT_EQ(store.IrImage.at(132), 34);
    EXPECT_EQ(store.IrImage.at(133), 4);
    // Switching zone keeps the zone, empties function and value.
    click(w(), "Option12");
    EXPECT_EQ(text(w(), "Combo16"), "3");
    EXPECT_EQ(text(w(), "Combo17"), "");
    pick(w(), "Combo17", "VOL..");
    pick(w(), "Combo18", "5");
    click(w(), "Command2");
    EXPECT_EQ(store.IrImage.at(132), 34);
    // In the other zone the same volume 5 is stored as 20, which is 16 above the main-zone value.
    EXPECT_EQ(store.IrImage.at(133), 20);

    pick(w(), "Combo8", "F");
    pick(w(), "Combo9", "Temp. module");
    // Each temperature option enables its own list: Option8 only Combo42, Option10 none.
    click(w(), "Option8");
    EXPECT_TRUE(enabled(w(), "Combo42"));
    for (const char* off : {"Combo40", "Combo41", "Combo43"}) EXPECT_FALSE(enabled(w(), off)) << off;
    click(w(), "Option10");
    for (const char* off : {"Combo40", "Combo41", "Combo42", "Combo43"}) EXPECT_FALSE(enabled(w(), off)) << off;
    click(w(), "Option9");
    pick(w(), "Combo43", "21");
    click(w(), "Command2");
    // With Option9 and 21, the two cells after the letter hold the text forms "8" and "21".
    EXPECT_TRUE(store.IrImage.at(132).sameStoredForm(Cell("8")));
    EXPECT_TRUE(store.IrImage.at(133).sameStoredForm(Cell("21")));
    // Typed text in the temperature list is refused and leaves it empty.
    type(w(), "Combo43", "5");
    EXPECT_EQ(text(w(), "Combo43"), "");
    // The audio and simulation frames take the temperature frame's place.
    pick(w(), "Combo9", "Simulatiemodule");
    EXPECT_TRUE(shown(w(), "Frame10"));
    EXPECT_FALSE(shown(w(), "Option9"));
    EXPECT_FALSE(shown(w(), "Combo43"));
}

TEST_F(IrKeyEditorTest, NoIrNumberOrAnotherKindStoresNothing)
{
    store.IrImage.fill(Cell(42));
    clickKey(4);
    pickIrNumber(1);
    pick(w(), "Combo8", "D");
    pick(w(), "Combo9", "Simulatiemodule");
    click(w(), "Command2");  // neither on nor off
    EXPECT_EQ(store.IrImage.at(137), 42);
    click(w(), "Option22");
    // Setting the index to -1 without emitting activated leaves no IR number chosen.
    window->Combo1->setCurrentIndex(-1);
    click(w(), "Command2");  // no IR number chosen
    EXPECT_EQ(store.IrImage.at(137), 42);
    pickIrNumber(1);
    store.ModuleTypeCode = ModuleType::Audio;  // only an I.R. image is written
    click(w(), "Command2");
    EXPECT_EQ(store.IrImage.at(137), 42);
    store.ModuleTypeCode = ModuleType::Ir;
    click(w(), "Command2");
    // Only with the IR module type does the insert write: key 4, IR1 at 125 + 12 = 137 gets D
    // (68), with "01" at 139 for Option22.
    EXPECT_EQ(store.IrImage.at(137), 68);
    EXPECT_TRUE(store.IrImage.at(139).sameStoredForm(Cell("01")));
}

// The window has room for the key frame and the pickers from the start: it
// does not grow when they appear.
TEST_F(IrKeyEditorTest, TheWindowKeepsItsSizeAsThePickersAppear)
{
    for (int language : {1, 2}) {
        SCOPED_TRACE(language);
        open(language);
        // The short waits let pending layout events run before sizes and geometries are read; the
        // size at opening is the reference for every later step.
        QTest::qWait(20);
        const QSize atOpening = window->size();
        clickKey(3);
        pickIrNumber(1);
        pick(w(), "Combo8", "D");
        const QStringList kinds = language == 1
                                      ? QStringList{"Audio interface", "Temp. module", "Simulatiemodule", "Dimmodule"}
                                      : QStringList{"Interface audio", "Module temp.", "Module simulation",
                                                    "Module dim"};
        for (const QString& kind : kinds) {
            pick(w(), "Combo9", kind);
            // For the audio kind a zone is clicked too, so the zone pickers are already shown when
            // the size is compared.
            if (kind == kinds[0]) click(w(), "Option12");
            QTest::qWait(20);
            EXPECT_EQ(window->size(), atOpening) << kind.toStdString();
        }

        // Nor do the audio pickers move under the mouse as the user goes on:
        // the zone options and lists keep their places when the caption and
        // the value list appear.
        pick(w(), "Combo9", kinds[0]);
        QTest::qWait(20);
        const auto places = [this] {
            QList<QRect> out;
            for (const char* name : {"Option11", "Option12", "Combo16", "Combo17"}) out << find(w(), name)->geometry();
            return out;
        };
        const QList<QRect> before = places();
        click(w(), "Option11");
        QTest::qWait(20);
        EXPECT_EQ(places(), before);
        pick(w(), "Combo17", "VOL..");
        QTest::qWait(20);
        EXPECT_EQ(places(), before);
        EXPECT_EQ(window->size(), atOpening);
    }
}

// Enter in a list is no click on a button the focus passed before: it
// neither empties a row, nor stores, nor leaves the window.
TEST_F(IrKeyEditorTest, EnterInAListClicksNoButton)
{
    store.IrImage.fill(Cell(42));
    // A0301 in key 3's IR1 is the row that a press of Command1[0] would empty.
    ActionTriple{65, 2, 1}.writeTo(store.IrImage, 134);
    // The window is made active so that setFocus takes effect before the key clicks.
    QApplication::setActiveWindow(window.get());
    clickKey(3);
    pickIrNumber(1);
    pick(w(), "Combo8", "B");
    pick(w(), "Combo9", "Relaismodule");
    pick(w(), "Combo10", "5");
    pick(w(), "Combo11", "Aan");
    // Each button gets the focus first, then each list gets it and receives Return and Enter;
    // afterwards the window is still open, the IR1 row is unchanged and sending was never enabled.
    for (QPushButton* passed : {window->Command1[0], window->Command2, window->Command3}) {
        SCOPED_TRACE(passed->objectName().toStdString());
        passed->setFocus();
        for (const char* list : {"Combo1", "Combo8", "Combo11"}) {
            QWidget* box = find(w(), list);
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Return);
            QTest::keyClick(box, Qt::Key_Enter);
        }
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(row(0), "A0301");
        EXPECT_EQ(sendEnabled, 0);
    }
}

TEST_F(IrKeyEditorTest, LeavingClosesWithoutEnablingSend)
{
    QTest::mouseClick(window->Command3, Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    // Leaving closes the dialog as accepted, yet the send hook is never called.
    EXPECT_EQ(window->result(), QDialog::Accepted);
    EXPECT_EQ(sendEnabled, 0);
}

}  // namespace
