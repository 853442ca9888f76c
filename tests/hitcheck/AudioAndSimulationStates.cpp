// The audio interface (Form14) and the simulation module (Form15), opened by
// the panel's settings button after a module of the kind was loaded or its
// file opened: the audio window with every pick of its lists and boxes; the
// simulation window with its conditions, its slider, the edit frame with
// every target kind it offers, and the list after a store, a delete and a
// leave of the frame.

#include "hitcheck/HitRig.h"
#include "hitcheck/HitStates.h"

#include "editors/audio/AudioInterfaceSettings.h"
#include "editors/audio/AudioSettings.h"
#include "editors/pickers/ActionPicker.h"
#include "editors/pickers/PickList.h"
#include "editors/simulation/SimulationEditor.h"
#include "link/image/ModuleType.h"
#include "support/HitCheck.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTableWidget>

namespace {

namespace A = AudioSettings;

// ------------------------------------------------------------------ audio

// Four zones and three sources with their values; surround on or off.
void audioSettings(ModuleStore& s, bool surround)
{
    // The flag picks the surround cell's value, 1 when on and 0 when off; the zone count and
    // source count cells are written as 3 and 2, while the loop below writes per-zone cells for
    // zones 0 to 3.
    Table& audio = s.AudioImage;
    audio.set(A::SurroundFlagCell, Cell(surround ? 1 : 0));
    audio.set(A::ZoneCountCell, Cell(3));
    audio.set(A::SourceCountCell, Cell(2));
    // Each zone's cells are derived from its index: zone z gets source z % 3, loudness z % 2,
    // default volume 5 + z and secondary volume 2 + z. Zone 3, for example, gets source 0,
    // loudness 1 and volumes 8 and 5.
    for (int z = 0; z < 4; ++z) {
        audio.set(A::defaultSourceCell(z), Cell(z % 3));
        audio.set(A::loudnessCell(z), Cell(z % 2));
        audio.set(A::defaultVolumeCell(z), Cell(5 + z));
        audio.set(A::secondaryVolumeCell(z), Cell(2 + z));
    }
    // Only the cell two past the start of the gain-by-source-count row is written, with 7; its
    // neighbours are not touched here.
    audio.set(A::GainBySourceCountCell + 2, Cell(7));
}

// Counts not set, as a module that was never set up holds them.
void audioNotSet(ModuleStore& s)
{
    // Writes NotSet into every cell from the surround flag up to fifteen past the secondary zone
    // volume cell. This relies on those cells being numbered in that order: if SurroundFlagCell
    // were above the upper bound, the loop would write nothing.
    for (int c = A::SurroundFlagCell; c <= A::SecondaryZoneVolumeCell + 15; ++c) s.AudioImage.set(c, Cell(A::NotSet));
}

// The panel's Command17 button opens the window. The callback skips any widget that is not the
// audio window, so only that window is walked with every pick, under the state's name.
void walkAudio(HitRig& rig, const QString& state)
{
    rig.openFromPanel("Command17", [&](QWidget* w) {
        if (!qobject_cast<AudioInterfaceSettings*>(w)) return;
        rig.checkWithPicks(w, state);
    });
}

// Each zone picked in turn, as a user goes through them.
void eachZone(HitRig& rig, const QString& state)
{
    rig.openFromPanel("Command17", [&](QWidget* w) {
        auto* window = qobject_cast<AudioInterfaceSettings*>(w);
        if (!window) return;
        // The zone list is reached through the pick list's inner combo box. Each of its items is
        // picked once, in order, and checked after each pick.
        QComboBox* zones = window->Combo3->box();
        for (int i = 0; i < zones->count(); ++i) {
            // setCurrentIndex alone never emits activated, which Qt sends only for a user's pick.
            // Emitting it by hand lets the window react as it would to a click.
            zones->setCurrentIndex(i);
            emit zones->activated(i);
            // The state's name is extended with the zone's text, e.g. "surround on, zone "
            // followed by the item shown at index i.
            rig.check(w, state + QStringLiteral(", zone ") + zones->itemText(i));
        }
    });
}

// ------------------------------------------------------------- simulation

// A condition of light and both periods, the simulation on, and a few
// participating actions: outputs of two modules and a mood.
void simulationSettings(ModuleStore& s)
{
    // Cell 123 gets 1, and the six condition values go into cells 125 to 130 in the order of the
    // array.
    Table& sim = s.SimulationImage;
    sim.set(123, Cell(1));
    const int condition[] = {10, 8, 17, 18, 22, 0};
    for (int i = 0; i < 6; ++i) sim.set(125 + i, Cell(condition[i]));
    // Cell 132 gets 3, outside the condition's run of six cells.
    sim.set(132, Cell(3));
    // Each entry fills two consecutive cells, letter first, then number. The four entries take
    // cells 135 to 142 and leave c at 143.
    const std::pair<int, int> entries[] = {{65, 0}, {65, 3}, {68, 1}, {83, 4}};
    int c = 135;
    for (auto [letter, number] : entries) {
        sim.set(c++, Cell(letter));
        sim.set(c++, Cell(number));
    }
    // The loop carries on from where the entries stopped, so cells 143 to 184, forty-two of them,
    // all get 42.
    for (; c <= 184; ++c) sim.set(c, Cell(42));
}

// A module as it comes: no participating actions yet.
std::vector<int> plainSimulation()
{
    // The default image is indexed up to 184, so it must hold at least 185 cells. Unlike
    // simulationSettings, no letter and number pairs are written, so the whole run from 135 to 184
    // gets 42.
    std::vector<int> image = ModuleSimulator::defaultImage(ModuleType::Simulation);
    for (std::size_t c = 135; c <= 184; ++c) image[c] = 42;
    return image;
}

// No condition: the light and time pickers out of use until Check1 is
// unticked.
void noCondition(ModuleStore& s)
{
    // Starts from the full settings, so cell 123, cell 132 and the four action pairs stay as they
    // are; only the six condition cells 125 to 130 are overwritten.
    simulationSettings(s);
    const int condition[] = {60, 0, 25, 0, 25, 1};
    for (int i = 0; i < 6; ++i) s.SimulationImage.set(125 + i, Cell(condition[i]));
}

// Yields null for any widget that is not the simulation editor; every caller returns early on
// null.
SimulationEditor* simulation(QWidget* w) { return qobject_cast<SimulationEditor*>(w); }

// A pick in a list of the window, as a user makes it.
void pick(PickList& list, const QString& item)
{
    // The lookup uses findText's default exact, case-sensitive match. An item that is not in the
    // list leaves the pick undone, with no sign to the caller.
    QComboBox* box = list.box();
    const int i = box->findText(item);
    if (i < 0) return;
    // As in eachZone, activated is emitted by hand, because setCurrentIndex alone does not send
    // it.
    box->setCurrentIndex(i);
    emit box->activated(i);
    HitRig::settle(0);
}

bool openEditFrame(SimulationEditor& window, int row, int column)
{
    // A double-click on a grid cell is what opens the edit frame. The result is whether Frame6
    // became visible, and callers end their row early when it did not.
    hitcheck::doubleClickCell(window.Grid1, row, column);
    HitRig::settle();
    return window.Frame6->isVisible();
}

// The controls of the condition, slider and status: the edit frame's walk
// leaves them to the rows of their own.
bool outsideEditFrame(SimulationEditor& window, QWidget* control) { return !window.Frame6->isAncestorOf(control); }

}  // namespace

// Each row pairs a window's group name and a description with a lambda that sets up the module,
// opens the window and checks it. A lambda that cannot load or open its module returns without a
// check.
std::vector<HitState> audioAndSimulationStates()
{
    std::vector<HitState> rows;

    // ---------------------------------------------------------------- Form14
    rows.push_back({"Form14 audio settings", "opened after a load, each pick", [](HitRig& rig) {
                        // Loads the audio module with no image given, in contrast to the
                        // simulation rows, which pass one.
                        if (!rig.load(ModuleType::Audio)) return;
                        walkAudio(rig, "after a load");
                    }});
    rows.push_back({"Form14 audio settings", "opened from a file with counts not set, each pick", [](HitRig& rig) {
                        // audioNotSet edits the store before the file is opened, so the window
                        // reads the NotSet counts.
                        if (!rig.openFile(ModuleType::Audio, audioNotSet)) return;
                        walkAudio(rig, "counts not set");
                    }});
    // Two rounds of two rows each give four rows, one set with surround off and one with it on.
    for (const bool surround : {false, true}) {
        const QString state = surround ? QStringLiteral("surround on") : QStringLiteral("surround off");
        rows.push_back({"Form14 audio settings", "opened from a file, " + state.toStdString() + ", each pick",
                        [surround, state](HitRig& rig) {
                            if (!rig.openFile(ModuleType::Audio, [&](ModuleStore& s) { audioSettings(s, surround); }))
                                return;
                            walkAudio(rig, state);
                        }});
        rows.push_back({"Form14 audio settings", "opened from a file, " + state.toStdString() + ", each zone",
                        [surround, state](HitRig& rig) {
                            if (!rig.openFile(ModuleType::Audio, [&](ModuleStore& s) { audioSettings(s, surround); }))
                                return;
                            eachZone(rig, state);
                        }});
    }

    // ---------------------------------------------------------------- Form15
    rows.push_back({"Form15 simulation", "opened after a load, the conditions' picks", [](HitRig& rig) {
                        // The plain image has no participating actions, so the conditions are
                        // checked on a module as it comes.
                        if (!rig.load(ModuleType::Simulation, plainSimulation())) return;
                        rig.openFromPanel("Command17", [&](QWidget* w) {
                            if (!simulation(w)) return;
                            rig.checkWithPicks(w, "after a load");
                        });
                    }});
    rows.push_back({"Form15 simulation", "opened from a file with a condition and actions, the conditions' picks",
                    [](HitRig& rig) {
                        if (!rig.openFile(ModuleType::Simulation, simulationSettings)) return;
                        rig.openFromPanel("Command17", [&](QWidget* w) {
                            SimulationEditor* window = simulation(w);
                            if (!window) return;
                            // "No condition" would close every other picker
                            // at its first click: it has its own row.
                            rig.checkWithPicks(w, "a condition", [window](QWidget* c) { return c == window->Check1; });
                        });
                    }});
    rows.push_back({"Form15 simulation", "opened from a file without a condition, the conditions' picks",
                    [](HitRig& rig) {
                        // noCondition puts the module's own condition values in place before the
                        // file is opened, so the window opens with no condition set.
                        if (!rig.openFile(ModuleType::Simulation, noCondition)) return;
                        rig.openFromPanel("Command17", [&](QWidget* w) {
                            if (!simulation(w)) return;
                            // No filter is given here, so Check1 is walked along with the rest.
                            rig.checkWithPicks(w, "no condition");
                        });
                    }});
    rows.push_back({"Form15 simulation", "each box of the conditions ticked and unticked, each combination",
                    [](HitRig& rig) {
                        if (!rig.openFile(ModuleType::Simulation, simulationSettings)) return;
                        rig.openFromPanel("Command17", [&](QWidget* w) {
                            SimulationEditor* window = simulation(w);
                            if (!window) return;
                            // The window is checked once before any click, so the first click's
                            // check can be compared with the starting state.
                            rig.check(w, "a condition");
                            // In the order a user goes from the whole condition
                            // to none and back.
                            for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
                                     window->Option1, window->Option2, window->Check2, window->Check4, window->Check3,
                                     window->Check3, window->Check4, window->Check2, window->Check1, window->Check1}) {
                                // After each click the state is named from the button's object
                                // name and its new checked state. Check3's two clicks, for
                                // example, are checked once as ticked and once as unticked, in
                                // whichever order its start gives.
                                hitcheck::clickThrough(b);
                                rig.check(w, b->objectName()
                                                 + (b->isChecked() ? QStringLiteral(" ticked")
                                                                   : QStringLiteral(" unticked")));
                            }
                        });
                    }});
    rows.push_back({"Form15 simulation", "the slider at each sensitivity, the status switched", [](HitRig& rig) {
                        if (!rig.openFile(ModuleType::Simulation, simulationSettings)) return;
                        rig.openFromPanel("Command17", [&](QWidget* w) {
                            SimulationEditor* window = simulation(w);
                            if (!window) return;
                            QSlider* slider = window->Slider1;
                            // Every value from the slider's minimum to its maximum, both included,
                            // gets its own check.
                            for (int v = slider->minimum(); v <= slider->maximum(); ++v) {
                                slider->setValue(v);  // as the user drags it
                                rig.check(w, QStringLiteral("sensitivity %1").arg(v));
                            }
                            // Two clicks check the status both ways and end it where it began.
                            // Each state is named after Check17's text as it reads after the
                            // click.
                            for (int i = 0; i < 2; ++i) {
                                hitcheck::clickThrough(window->Check17);
                                rig.check(w, QStringLiteral("status ") + window->Check17->text());
                            }
                        });
                    }});
    rows.push_back({"Form15 simulation", "the edit frame with each target kind and its pickers", [](HitRig& rig) {
                        if (!rig.openFile(ModuleType::Simulation, simulationSettings)) return;
                        rig.openFromPanel("Command17", [&](QWidget* w) {
                            SimulationEditor* window = simulation(w);
                            // Row 2, column 0 of the grid opens the frame on cells the settings
                            // filled. If the frame stays hidden, the row ends without a check.
                            if (!window || !openEditFrame(*window, 2, 0)) return;
                            rig.checkWithPicks(w, "edit frame",
                                               [window](QWidget* c) { return outsideEditFrame(*window, c); });
                        });
                    }});
    rows.push_back({"Form15 simulation", "the edit frame after a load, each target kind", [](HitRig& rig) {
                        if (!rig.load(ModuleType::Simulation, plainSimulation())) return;
                        rig.openFromPanel("Command17", [&](QWidget* w) {
                            SimulationEditor* window = simulation(w);
                            // On the plain module the frame is opened at row 0, column 0.
                            if (!window || !openEditFrame(*window, 0, 0)) return;
                            ActionPicker& frame = *window->Frame6;
                            // D is picked before the type list is read, so the kinds are the ones
                            // the list holds after that pick.
                            pick(frame.letterList(), QStringLiteral("D"));
                            // The texts are copied before any of them is picked, so the loop walks
                            // a fixed list even if a pick changes the box.
                            QStringList kinds;
                            for (int i = 0; i < frame.typeList().box()->count(); ++i)
                                kinds << frame.typeList().box()->itemText(i);
                            rig.check(w, "a module letter");
                            for (const QString& kind : kinds) {
                                pick(frame.typeList(), kind);
                                rig.check(w, kind);
                            }
                            pick(frame.letterList(), QStringLiteral("S"));
                            rig.check(w, "a mood");
                            // Picking the module's own letter is expected to be refused, and the
                            // check records how the frame shows it.
                            pick(frame.letterList(), QStringLiteral("C"));  // its own address
                            rig.check(w, "its own address refused");
                        });
                    }});
    rows.push_back({"Form15 simulation", "outputs stored, a mood stored, an action deleted, the frame left",
                    [](HitRig& rig) {
                        if (!rig.openFile(ModuleType::Simulation, simulationSettings)) return;
                        rig.openFromPanel("Command17", [&](QWidget* w) {
                            SimulationEditor* window = simulation(w);
                            // Row 3, column 1 is opened here, and B with the first type in its
                            // list is set before any output is ticked.
                            if (!window || !openEditFrame(*window, 3, 1)) return;
                            ActionPicker& frame = *window->Frame6;
                            pick(frame.letterList(), QStringLiteral("B"));
                            pick(frame.typeList(), frame.typeList().box()->itemText(0));
                            // Outputs 2, 5 and 12 are each ticked only when the frame offers a box
                            // for them; an output with no box is passed over.
                            for (int output : {2, 5, 12})
                                if (QCheckBox* box = frame.outputBox(output)) hitcheck::clickThrough(box);
                            rig.check(w, "outputs ticked");
                            // Command2 stores the frame's picks into the grid, and the check that
                            // follows shows the list after the store.
                            hitcheck::clickThrough(window->Command2);
                            rig.check(w, "outputs stored");

                            // The frame is opened again for the mood. If it does not open, the
                            // remaining steps of the row are not run.
                            if (!openEditFrame(*window, 4, 4)) return;
                            pick(frame.letterList(), QStringLiteral("S"));
                            // The number is matched as text, so it must be given with its leading
                            // zero.
                            pick(frame.numberList(), QStringLiteral("07"));
                            rig.check(w, "a mood picked");
                            hitcheck::clickThrough(window->Command2);
                            rig.check(w, "a mood stored");

                            // Unlike openEditFrame, no settle follows this double-click before the
                            // check.
                            hitcheck::doubleClickCell(window->Grid1, 0, 1);
                            rig.check(w, "an action deleted");

                            // Opened a third time and filled, then left with Command3 instead of
                            // stored with Command2.
                            if (!openEditFrame(*window, 4, 4)) return;
                            pick(frame.letterList(), QStringLiteral("D"));
                            pick(frame.typeList(), frame.typeList().box()->itemText(1));
                            hitcheck::clickThrough(window->Command3);
                            rig.check(w, "the frame left");
                        });
                    }});
    return rows;
}
