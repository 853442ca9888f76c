// The output functions and dimmer start levels (Form9) and the master's moods (Form10).
//
// Form9 opens from the panel's Command9 of a relay, DC relay, dimmer or
// Lumora module, loaded or opened from a file: its lists with every pick,
// and a confirmed function or start level. Form10 opens from the master's
// Command9, after the mood block's read or at once after a module file: the
// mood list and a described action, the delete frame with "Alles wissen",
// the action picker through every target kind, and its messages.

#include "hitcheck/HitRig.h"
#include "hitcheck/HitStates.h"

#include "app/panels/ModulePanels.h"
#include "editors/moods/MoodEditor.h"
#include "editors/outputs/OutputFunctionEditor.h"
#include "editors/pickers/ActionPicker.h"
#include "editors/pickers/PickList.h"
#include "link/image/ModuleType.h"
#include "support/HitCheck.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace {

// A user's pick of the entry with this text; false when the list is not
// there or has no such entry.
bool pick(QWidget* window, const char* list, const QString& text)
{
    auto* box = window->findChild<QComboBox*>(QString::fromLatin1(list));
    if (!box || !box->isVisible() || !box->isEnabled()) return false;
    const int i = box->findText(text, Qt::MatchExactly);
    if (i < 0) return false;
    box->setCurrentIndex(i);
    emit box->activated(i);
    HitRig::settle(0);
    return true;
}

// ------------------------------------------------------------------ Form9

struct RelayKind {
    int type;
    const char* name;
};

const RelayKind kRelayKinds[] = {
    {ModuleType::Relay, "relay"},
    {ModuleType::DcRelay, "DC relay"},
    {ModuleType::Dimmer, "dimmer"},
    {ModuleType::Lumora, "Lumora"},
};

// Opens Form9 from the panel and hands it to `drive`.
void withOutputEditor(HitRig& rig, const std::function<void(OutputFunctionEditor*)>& drive)
{
    rig.openFromPanel("Command9", [&](QWidget* w) {
        if (auto* editor = qobject_cast<OutputFunctionEditor*>(w)) drive(editor);
    });
}

// Form9 as opened, then with an output chosen and every pick after it: the
// kind list shows the time and linked output lists only once an output is
// chosen, so the walk starts from there as well.
void checkOutputEditor(HitRig& rig, OutputFunctionEditor* w)
{
    rig.check(w, "opened");
    const char* firstList = w->Frame8->isVisible() ? "Combo15" : "Combo19";
    if (!pick(w, firstList, "1")) return;
    rig.checkWithPicks(w, "an output chosen");
}

// ------------------------------------------------------------------ Form10

// The master's image with its installation list: a module of every kind the
// picker knows, and an I.R. module, which it does not.
std::vector<int> masterImage()
{
    std::vector<int> image = ModuleSimulator::defaultImage(ModuleType::Master);
    std::vector<std::pair<char, int>> modules = moduleOfEachKind();
    modules.push_back({'J', ModuleType::Ir});
    setInstallationList(image, modules);
    return image;
}

// A mood block: every mood empty, then each mood of `moods` (1..50) with its
// actions as cells, one after the other from cell 100 on, each ended by 42.
using MoodBodies = std::vector<std::pair<int, std::vector<int>>>;
std::vector<int> moodBlock(const MoodBodies& moods)
{
    std::vector<int> block(1000, 0);
    std::fill(block.begin() + 100, block.end(), 42);
    int at = 100;
    for (const auto& [mood, cells] : moods) {
        block[static_cast<std::size_t>(2 * (mood - 1))] = at / 100;
        block[static_cast<std::size_t>(2 * (mood - 1) + 1)] = at % 100;
        for (int c : cells) block[static_cast<std::size_t>(at++)] = c;
        block[static_cast<std::size_t>(at++)] = 42;
    }
    return block;
}

// Mood 1: a relay, a dimmer and a Marendo action; the others empty.
const MoodBodies kFewActions = {{1, {65, 0, 1, 66, 0, 50, 90, 11, 33}}};

// Moods that fill the block: two of 100 actions, one of 78 and one of 5.
MoodBodies fullBlock()
{
    MoodBodies moods;
    for (auto [mood, actions] : {std::pair{1, 100}, {2, 100}, {3, 78}, {4, 5}}) {
        std::vector<int> cells;
        for (int a = 0; a < actions; ++a) cells.insert(cells.end(), {65, 0, 1});
        moods.push_back({mood, cells});
    }
    return moods;
}

// "Verbinden" with a master holding the installation list; `moods` stands
// behind the mood block's read.
bool loadMaster(HitRig& rig, const MoodBodies& moods = kFewActions)
{
    const std::vector<int> block = moodBlock(moods);
    return rig.load(ModuleType::Master, masterImage(), [&](ModuleSimulator::Config& c) {
        c.linesByCommand["T81000"] = ModuleSimulator::dataLines(block);
    });
}

// A master module file with the installation list and `moods`, opened.
bool openMasterFile(HitRig& rig, const MoodBodies& moods = kFewActions)
{
    return rig.openFile(ModuleType::Master, [&](ModuleStore& s) {
        const std::vector<int> image = masterImage();
        for (int cell = 123; cell <= 158; ++cell) s.ModuleImage.set(cell, Cell(image[static_cast<std::size_t>(cell)]));
        const std::vector<int> block = moodBlock(moods);
        for (std::size_t n = 0; n < block.size(); ++n) s.MoodImage.set(static_cast<int>(n), Cell(block[n]));
    });
}

// Opens Form10 from the master's panel (after the block's read on the first
// press after a load) and hands it to `drive`.
void withMoodEditor(HitRig& rig, const std::function<void(MoodEditor*)>& drive)
{
    rig.openFromPanel("Command9", [&](QWidget* w) {
        if (auto* editor = qobject_cast<MoodEditor*>(w)) drive(editor);
    });
}

bool chooseMood(MoodEditor* w, int mood) { return pick(w, "Combo31", w->Combo31->box()->itemText(mood - 1)); }

// A click on an option's round mark: the option row spans its frame, and
// only the mark and the caption take a click.
bool clickOption(QRadioButton* option)
{
    hitcheck::clickThroughAt(option, QPoint(option->height() / 2, option->height() / 2));
    return option->isChecked();
}

// Mood 1 chosen and a double click on its cell (row, column): the delete
// frame on an action, the picker on an empty cell.
bool editCell(MoodEditor* w, int row, int column)
{
    if (!chooseMood(w, 1)) return false;
    hitcheck::doubleClickCell(w->Grid7, row, column);
    HitRig::settle();
    return true;
}

}  // namespace

std::vector<HitState> outputAndMoodStates()
{
    std::vector<HitState> rows;

    // --- Form9 ---
    for (const RelayKind& k : kRelayKinds) {
        const int type = k.type;
        rows.push_back({"Form9 output functions",
                        std::string("opened for a ") + k.name + " module loaded, an output chosen, every pick",
                        [type](HitRig& rig) {
                            if (!rig.load(type)) return;
                            withOutputEditor(rig, [&](OutputFunctionEditor* w) { checkOutputEditor(rig, w); });
                        }});
        rows.push_back({"Form9 output functions",
                        std::string("opened for a ") + k.name + " module file, an output chosen, every pick",
                        [type](HitRig& rig) {
                            if (!rig.openFile(type)) return;
                            withOutputEditor(rig, [&](OutputFunctionEditor* w) { checkOutputEditor(rig, w); });
                        }});
    }
    rows.push_back({"Form9 output functions", "a relay's function with its linked output and time confirmed",
                    [](HitRig& rig) {
                        if (!rig.load(ModuleType::Relay)) return;
                        withOutputEditor(rig, [&](OutputFunctionEditor* w) {
                            if (!pick(w, "Combo15", "4")) return;
                            const QComboBox* kinds = w->Combo16->box();
                            if (!pick(w, "Combo16", kinds->itemText(outputs::KindCount - 1))) return;
                            if (!pick(w, "Combo17", "7") || !pick(w, "Combo18", "2")) return;
                            rig.check(w, "a function picked");
                            hitcheck::clickThrough(w->Command14);
                            rig.check(w, "a function confirmed");
                        });
                    }});
    rows.push_back({"Form9 output functions", "a Lumora module's start level confirmed", [](HitRig& rig) {
                        if (!rig.load(ModuleType::Lumora)) return;
                        withOutputEditor(rig, [&](OutputFunctionEditor* w) {
                            if (!pick(w, "Combo19", "2") || !pick(w, "Combo20", "70%")) return;
                            rig.check(w, "a start level picked");
                            hitcheck::clickThrough(w->Command19);
                            rig.check(w, "a start level confirmed");
                        });
                    }});

    // --- Form10 ---
    rows.push_back(
        {"Form10 moods", "opened after the block's read, each mood picked, an action described, opened again",
         [](HitRig& rig) {
             if (!loadMaster(rig)) return;
             withMoodEditor(rig, [&](MoodEditor* w) {
                 rig.checkWithPicks(w, "opened");
                 if (!chooseMood(w, 1)) return;
                 for (int column = 0; column < 3; ++column) {
                     hitcheck::clickThroughAt(w->Grid7->viewport(),
                                              w->Grid7->visualRect(w->Grid7->model()->index(0, column)).center());
                     rig.check(w, QStringLiteral("action %1 described").arg(column + 1));
                 }
             });
             // The next press opens the window on the block held, without a read.
             withMoodEditor(rig, [&](MoodEditor* w) { rig.check(w, "opened again"); });
         }});
    rows.push_back({"Form10 moods", "the block's read cut short: the main window while it reads, its message",
                    [](HitRig& rig) {
                        if (!loadMaster(rig)) return;
                        ModuleSimulator::Config c;
                        c.typeCode = ModuleType::Master;
                        c.linesByCommand["T81000"] = ModuleSimulator::dataLines(moodBlock(kFewActions));
                        c.misbehaviour = ModuleSimulator::Misbehaviour::CutLineThenSilent;
                        c.cutAfterLines = 20;
                        rig.sim.setConfig(c);
                        rig.showMessageBoxes();
                        MainWindow& f = rig.form();
                        rig.withModal(
                            [&] {
                                hitcheck::clickThrough(f.panels->Command9);
                                HitRig::settle(200);
                                if (rig.link().busy()) rig.check(&f, "the mood block read");
                            },
                            [&](QWidget* box) { rig.check(box, "the read cut short"); });
                        rig.check(&f, "after the cut read");
                    }});
    rows.push_back({"Form10 moods", "opened at once after a module file, each mood picked", [](HitRig& rig) {
                        if (!openMasterFile(rig)) return;
                        withMoodEditor(rig, [&](MoodEditor* w) { rig.checkWithPicks(w, "opened"); });
                    }});
    rows.push_back({"Form10 moods", "the delete frame, \"Alles wissen\", a cancel and the deletes", [](HitRig& rig) {
                        if (!loadMaster(rig)) return;
                        withMoodEditor(rig, [&](MoodEditor* w) {
                            if (!editCell(w, 0, 1) || !w->Frame19->isVisible()) return;
                            rig.checkWithPicks(w, "delete frame");
                            // The walk went through the mood list too.
                            if (!chooseMood(w, 1)) return;
                            if (!clickOption(w->Option2)) return;
                            rig.check(w, "\"Alles wissen\" chosen");
                            hitcheck::clickThrough(w->Command16);
                            rig.check(w, "the delete cancelled");
                            hitcheck::doubleClickCell(w->Grid7, 0, 1);
                            if (!w->Frame19->isVisible()) return;
                            hitcheck::clickThrough(w->Command29);
                            rig.check(w, "an action deleted");
                            hitcheck::doubleClickCell(w->Grid7, 0, 0);
                            if (!w->Frame19->isVisible()) return;
                            if (!clickOption(w->Option2)) return;
                            hitcheck::clickThrough(w->Command29);
                            rig.check(w, "every action deleted");
                        });
                    }});
    rows.push_back({"Form10 moods", "the action picker through every target kind", [](HitRig& rig) {
                        if (!loadMaster(rig)) return;
                        withMoodEditor(rig, [&](MoodEditor* w) {
                            if (!editCell(w, 1, 2) || !w->Frame17->isVisible()) return;
                            rig.checkWithPicks(w, "action picker");
                            // Each kind of letter once more, walked from its own pick: a
                            // module of each kind in the installation list, one that is
                            // not (its kind left to the type list) and a Marendo code.
                            const auto moodOrLetter = [w](QWidget* c) {
                                return c == w->Combo31->box() || c == w->Picker->letterList().box();
                            };
                            for (const char* letter : {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "Z"}) {
                                if (!pick(w, "Combo32", QString::fromLatin1(letter))) return;
                                rig.checkWithPicks(
                                    w, QStringLiteral("action picker, letter %1").arg(QLatin1String(letter)),
                                    moodOrLetter);
                            }
                        });
                    }});
    rows.push_back({"Form10 moods", "an action stored, the picker left", [](HitRig& rig) {
                        if (!openMasterFile(rig)) return;
                        withMoodEditor(rig, [&](MoodEditor* w) {
                            if (!editCell(w, 1, 2) || !w->Frame17->isVisible()) return;
                            if (!pick(w, "Combo32", "A") || !pick(w, "Combo33", "03") || !pick(w, "Combo34", "Toggle"))
                                return;
                            rig.check(w, "a relay action picked");
                            hitcheck::clickThrough(w->Command30);
                            rig.check(w, "the action stored");
                            hitcheck::doubleClickCell(w->Grid7, 2, 0);
                            if (!w->Frame17->isVisible()) return;
                            rig.check(w, "the picker again");
                            hitcheck::clickThrough(w->Command28);
                            rig.check(w, "the picker left");
                        });
                    }});
    rows.push_back({"Form10 moods", "a Marendo code that is the end mark: its message", [](HitRig& rig) {
                        if (!openMasterFile(rig)) return;
                        rig.showMessageBoxes();
                        withMoodEditor(rig, [&](MoodEditor* w) {
                            if (!editCell(w, 1, 2) || !w->Frame17->isVisible()) return;
                            if (!pick(w, "Combo32", "Z") || !pick(w, "Combo3", "43") || !pick(w, "Combo4", "01"))
                                return;
                            rig.check(w, "a Marendo code picked");
                            rig.withModal([&] { hitcheck::clickThrough(w->Command30); },
                                          [&](QWidget* box) { rig.check(box, "the end mark message"); });
                            rig.check(w, "after the end mark message");
                        });
                    }});
    rows.push_back({"Form10 moods", "the memory full message", [](HitRig& rig) {
                        if (!loadMaster(rig, fullBlock())) return;
                        rig.showMessageBoxes();
                        withMoodEditor(rig, [&](MoodEditor* w) {
                            if (!chooseMood(w, 5)) return;
                            rig.withModal([&] { hitcheck::doubleClickCell(w->Grid7, 0, 0); },
                                          [&](QWidget* box) { rig.check(box, "the memory full message"); });
                            rig.check(w, "after the memory full message");
                        });
                    }});
    return rows;
}
