// Command9 of the real main window over the module simulator: the output
// function editor of the relay family and the master's mood editor, edited
// and sent back.

#include "editors/moods/MoodEditor.h"
#include "files/FileBrowserControls.h"
#include "files/ModuleFileCodec.h"
#include "files/ModuleFileStore.h"
#include "editors/outputs/OutputFunctionEditor.h"
#include "editors/pickers/PickList.h"
#include "editors/pickers/picker_support.h"
#include "app/panels/ModulePanels.h"
#include "support/LinkedWindowTest.h"

#include <QAction>
#include <QApplication>
#include <QTableWidget>
#include <QTimer>

namespace {

using Sim = ModuleSimulator;
using namespace picker_test;

QByteArray three(int n) { return QByteArray::number(1000 + n).right(3); }

// Runs `inside` on the first modal window of type T that opens while the
// event loop runs, then closes it; `done` tells that it has.
template <class T>
class OnModal {
public:
    explicit OnModal(std::function<void(T*)> inside) : inside_(std::move(inside))
    {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* w = qobject_cast<T*>(QApplication::activeModalWidget());
            if (!w) return;
            timer_.stop();
            inside_(w);
            w->close();
            done = true;
        });
        timer_.start();
    }
    bool done = false;

private:
    std::function<void(T*)> inside_;
    QTimer timer_;
};

class OutputsAndMoods : public LinkedWindowTest {
protected:
    void SetUp() override
    {
        TransferTimings t;
        t.searchTimeoutMs = ModuleSimulator::FoundWithinMs;
        t.silenceTimeoutMs = 1000;
        t.closingLineWaitMs = 500;
        ASSERT_NO_FATAL_FAILURE(startWindow(t));
    }

    void load(const Sim::Config& c)
    {
        sim.setConfig(c);
        ASSERT_TRUE(connectAndWait());
        ASSERT_EQ(store.ModuleTypeCode, c.typeCode);
    }

    QPushButton* command9() { return form->panels->Command9; }

    // Presses "Versturen" and gives back what the module took from the
    // command code on, once it holds as many bytes as `expected` (a module
    // that asked for the connection twice on a busy machine took more "D"s
    // before it).
    QByteArray sendAndReceive(const QByteArray& expected)
    {
        sim.clearReceived();
        EXPECT_TRUE(form->Command2->isEnabled());
        QTest::mouseClick(form->Command2, Qt::LeftButton);
        EXPECT_TRUE(settle(30000));
        const QByteArray command = expected.left(7);
        sim.waitForReceived(
            [&](const QByteArray& r) {
                const qsizetype at = r.indexOf(command);
                return at >= 0 && r.size() - at >= expected.size();
            },
            5000);
        const QByteArray got = sim.received();
        const qsizetype at = got.indexOf(command);
        EXPECT_GE(at, 22) << "the connection request comes first";
        EXPECT_EQ(got.left(22), QByteArray(22, 'D'));
        return at < 0 ? got : got.mid(at);
    }
};

class RelayFamilyOutputs : public OutputsAndMoods, public ::testing::WithParamInterface<int> {};

}  // namespace

// Loaded from the module, edited in Form9, sent back: only the edited cells'
// records differ from what the module sent.
TEST_P(RelayFamilyOutputs, EditedAndSentBack)
{
    const int type = GetParam();
    Sim::Config c;
    c.typeCode = type;
    ASSERT_NO_FATAL_FAILURE(load(c));
    const bool outputs = type == 0 || type == 4;
    form->Command2->setEnabled(false);

    OnModal<OutputFunctionEditor> editor([&](OutputFunctionEditor* w) {
        EXPECT_EQ(w->Frame8->isVisibleTo(w), outputs);
        if (outputs) {
            pick(w, "Combo15", "4");
            pick(w, "Combo16", "Puls");
            pick(w, "Combo18", "2");
            click(w, "Command14");
            EXPECT_EQ(w->gridText(w->Grid2, 4, 2), "2 sec.");
        } else {
            pick(w, "Combo19", "2");
            pick(w, "Combo20", "70%");
            click(w, "Command19");
            EXPECT_EQ(w->gridText(w->Grid3, 2, 1), "70 %");
        }
    });
    command9()->click();
    ASSERT_TRUE(editor.done);

    std::vector<int> image = Sim::defaultImage(type);
    std::vector<int> edited = image;
    if (outputs) {
        edited[126] = 3;
        edited[138] = 2;
    } else {
        edited[124] = 7;
    }
    QByteArray records;
    int differing = 0;
    for (int n = 0; n <= 162; ++n) {
        records += "T" + three(n) + three(edited[static_cast<std::size_t>(n)]);
        if (edited[static_cast<std::size_t>(n)] != image[static_cast<std::size_t>(n)]) ++differing;
    }
    EXPECT_EQ(differing, outputs ? 2 : 1);
    const QByteArray expected = "T70000\r" + records;
    EXPECT_EQ(sendAndReceive(expected), expected);
}

INSTANTIATE_TEST_SUITE_P(Kinds, RelayFamilyOutputs, ::testing::Values(0, 4, 1, 11));

// The master: the first press reads the mood block, the editor opens at the
// read's end; an action added there goes out in "T71000"; the next press
// opens the editor on the block held.
TEST_F(OutputsAndMoods, MasterMoodsReadEditedAndSent)
{
    // The worked example: mood 1 two actions at 100, mood 3 one action at 107.
    std::vector<int> block(1000, 0);
    for (int i = 100; i < 1000; ++i) block[static_cast<std::size_t>(i)] = 42;
    block[0] = 1, block[1] = 0, block[4] = 1, block[5] = 7;
    const int body[] = {65, 2, 1, 66, 0, 50, 42, 67, 11, 2, 42};
    for (int i = 0; i < 11; ++i) block[static_cast<std::size_t>(100 + i)] = body[i];
    Sim::Config c;
    c.typeCode = 9;
    c.linesByCommand["T81000"] = Sim::dataLines(block);
    ASSERT_NO_FATAL_FAILURE(load(c));
    EXPECT_TRUE(ModulePanels::hasNotLoadedMark(command9()));
    EXPECT_EQ(store.loaded.MoodsLoaded, 0);

    QString freeAtOpening, listed;
    OnModal<MoodEditor> editor([&](MoodEditor* w) {
        freeAtOpening = w->Label41->text();
        pick(w, "Combo31", "Sfeer 3");
        listed = w->cellText(0, 0);
        w->setCurrentCell(0, 1);
        emit w->Grid7->cellDoubleClicked(0, 1);
        pick(w, "Combo32", "A");
        pick(w, "Combo49", "Relaismodule");
        pick(w, "Combo33", "01");
        pick(w, "Combo34", "Aan");
        click(w, "Command30");
        EXPECT_EQ(w->cellText(0, 1), "A0101");
    });
    form->Command2->setEnabled(false);
    command9()->click();
    // The read is under way: nothing shown yet, the block empty until the module's data come.
    EXPECT_EQ(store.PendingCommand, "T81000");
    EXPECT_FALSE(command9()->isEnabled());
    EXPECT_FALSE(form->panels->Command12->isEnabled());
    EXPECT_FALSE(ModulePanels::hasNotLoadedMark(command9()));
    EXPECT_EQ(store.MoodImage[1], 0);
    EXPECT_EQ(store.MoodImage[100], 42);
    EXPECT_EQ(store.loaded.MoodsLoaded, 1);
    EXPECT_EQ(form->Combo1->currentText(), "KM2514");

    ASSERT_TRUE(waitUntil([&] { return editor.done; }, 20000));
    EXPECT_EQ(freeAtOpening, "280");
    EXPECT_EQ(listed, "C1202");
    EXPECT_EQ(store.changed.MoodsChanged, 1);
    EXPECT_TRUE(command9()->isEnabled());
    EXPECT_TRUE(form->panels->Command12->isEnabled());

    // The new block: mood 3 grows by the relay action, the cells after it as they were.
    std::vector<int> sent = block;
    const int grown[] = {67, 11, 2, 65, 0, 1, 42};
    for (int i = 0; i < 7; ++i) sent[static_cast<std::size_t>(107 + i)] = grown[i];
    QByteArray records;
    for (int n = 0; n <= 114; ++n) records += "T" + three(n) + three(sent[static_cast<std::size_t>(n)]) + "\n\r";
    const QByteArray expected = "T71000\r" + records;
    EXPECT_EQ(sendAndReceive(expected), expected);
    EXPECT_EQ(store.changed.MoodsChanged, 0);

    // Pressed again: the editor opens on the block held, without a read.
    const auto commands = sim.commands().size();
    QString freeAgain;
    OnModal<MoodEditor> again([&](MoodEditor* w) { freeAgain = w->Label41->text(); });
    command9()->click();
    EXPECT_TRUE(again.done);
    EXPECT_EQ(freeAgain, "279");
    EXPECT_EQ(sim.commands().size(), commands);
}

// A mood block that does not arrive opens no editor and gives the master's
// buttons back, the moods button with its not-loaded mark: the next press
// reads again.
TEST_F(OutputsAndMoods, MoodReadCutShort)
{
    Sim::Config c;
    c.typeCode = 9;
    ASSERT_NO_FATAL_FAILURE(load(c));
    c.linesByCommand["T81000"] = Sim::dataLines(std::vector<int>(1000, 42));
    c.misbehaviour = Sim::Misbehaviour::CutLineThenSilent;
    c.cutAfterLines = 20;
    sim.setConfig(c);
    int editors = 0;
    link->view().moodEditorHook = [&](const MoodEditorFill&) { ++editors; };
    command9()->click();
    ASSERT_TRUE(waitUntil([&] { return !link->busy() && !messages.texts.isEmpty(); }, 10000));
    EXPECT_EQ(editors, 0);
    EXPECT_EQ(store.loaded.MoodsLoaded, 0);
    for (QPushButton* b :
         {form->panels->Command7, form->panels->Command9, form->panels->Command12, form->panels->Command20})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(ModulePanels::hasNotLoadedMark(command9()));
    EXPECT_TRUE(controlsBack());
}

// A mood read that a module of another kind answers: no editor, the block
// not held, and the moods button says so once the link has put the flag back.
TEST_F(OutputsAndMoods, MoodReadAnsweredByAnotherKindLeavesTheBlockUnread)
{
    Sim::Config c;
    c.typeCode = 9;
    ASSERT_NO_FATAL_FAILURE(load(c));
    Sim::Config relay;
    relay.typeCode = 0;
    sim.setConfig(relay);
    int editors = 0;
    link->view().moodEditorHook = [&](const MoodEditorFill&) { ++editors; };
    command9()->click();
    ASSERT_TRUE(waitUntil([&] { return !link->busy() && !messages.texts.isEmpty(); }, 10000));
    EXPECT_EQ(editors, 0);
    EXPECT_EQ(store.loaded.MoodsLoaded, 0);
    EXPECT_TRUE(waitUntil([this] { return ModulePanels::hasNotLoadedMark(command9()); }, 5000));
    EXPECT_TRUE(command9()->isEnabled());
    EXPECT_TRUE(controlsBack());
}

// An opened master module file brings its moods: the first press opens the
// editor on them without a read, and an edit marks the block for the send.
TEST_F(OutputsAndMoods, OpenedMasterFileEditsItsMoodsWithoutARead)
{
    ModuleStore file;
    file.ModuleTypeCode = 9;
    file.MoodImage.fill(0, 99, Cell(0));
    file.MoodImage.fill(100, 999, Cell(42));
    file.MoodImage.set(0, Cell(1));
    file.MoodImage.set(1, Cell(0));
    const int body[] = {65, 2, 1, 66, 0, 50};
    for (int i = 0; i < 6; ++i) file.MoodImage.set(100 + i, Cell(body[i]));
    const std::string bytes = ModuleFileCodec::write(ModuleFileStore::capture(file));
    ASSERT_TRUE(install.writeFile("master.TQ1", QByteArray::fromStdString(bytes)));
    OnModal<QDialog> openDialog([](QDialog* w) {
        ASSERT_TRUE(w->findChild<ModuleFileList*>("File1")->selectName("master.TQ1"));
        QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    });
    form->openen->trigger();
    ASSERT_TRUE(openDialog.done);
    ASSERT_EQ(store.ModuleTypeCode, 9) << messages.texts.join("|").toStdString();
    EXPECT_EQ(store.loaded.MoodsLoaded, 1);
    EXPECT_FALSE(ModulePanels::hasNotLoadedMark(command9()));
    ASSERT_TRUE(command9()->isEnabled());

    QStringList listed;
    QString freeAfter;
    OnModal<MoodEditor> editor([&](MoodEditor* w) {
        pick(w, "Combo31", "Sfeer 1");
        listed << w->cellText(0, 0) << w->cellText(0, 1);
        w->setCurrentCell(0, 0);
        emit w->Grid7->cellDoubleClicked(0, 0);
        click(w, "Command29");
        freeAfter = w->Label41->text();
    });
    command9()->click();
    ASSERT_TRUE(editor.done);
    EXPECT_EQ(listed, (QStringList{"A0301", "B0150"}));
    EXPECT_EQ(freeAfter, "282");
    EXPECT_TRUE(sim.commands().empty()) << "no transfer";
    EXPECT_FALSE(link->busy());
    EXPECT_EQ(store.MoodImage[100], 66);
    EXPECT_EQ(store.MoodImage[103], 42);
    EXPECT_EQ(store.changed.MoodsChanged, 1);
    EXPECT_TRUE(form->Command2->isEnabled());
}
