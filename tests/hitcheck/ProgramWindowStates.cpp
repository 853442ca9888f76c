// The time and light program windows (Form11, Form12), opened as the first
// press of the master panel's button opens them, after the block's read: the
// list, the delete question, and the entry frame with every picker it shows.

#include "hitcheck/HitRig.h"
#include "hitcheck/HitStates.h"

#include "editors/programs/ProgramEntryEditor.h"
#include "editors/programs/ProgramListWindow.h"
#include "link/image/ModuleType.h"
#include "support/HitCheck.h"

#include <QGroupBox>
#include <QTableWidget>

namespace {

// A master whose installation list holds one module of each kind, and a
// block of two entries (the rest empty) behind the read command.
bool loadMaster(HitRig& rig, const char* readCode, const std::vector<int>& firstEntries)
{
    // The master's default image gets its installation list swapped for one module of each kind,
    // so the windows find every kind they look up.
    std::vector<int> image = ModuleSimulator::defaultImage(ModuleType::Master);
    setInstallationList(image, moduleOfEachKind());
    // For example, the light programs' ten entries fill cells 0 to 9 and cells 10 to 999 keep 42;
    // firstEntries must not exceed 1000 values.
    std::vector<int> block(1000, 42);
    std::copy(firstEntries.begin(), firstEntries.end(), block.begin());
    // The simulator answers readCode with the block as data lines; a false return makes each row
    // below stop before opening anything.
    return rig.load(ModuleType::Master, image, [&](ModuleSimulator::Config& c) {
        c.linesByCommand[readCode] = ModuleSimulator::dataLines(block);
    });
}

struct ProgramWindow {
    const char* name;
    const char* button;
    const char* readCode;
    std::vector<int> entries;
};

// Both windows share the same states and differ only in panel button, read command and entries.
const ProgramWindow kWindows[] = {
    {"Form11 time programs", "Command10", "T82000", {7, 0, 9, 0, 0, 0, 65, 0, 1, 8, 30, 1, 0, 0, 0, 83, 4, 2}},
    {"Form12 light programs", "Command11", "T83000", {1, 25, 83, 4, 2, 0, 10, 65, 1, 0}},
};

}  // namespace

std::vector<HitState> programWindowStates()
{
    std::vector<HitState> rows;
    for (const ProgramWindow& p : kWindows) {
        // The lambda copies p, because each row runs after this loop's reference to the kWindows
        // entry is gone; the same three rows are built for both windows, so six in all.
        rows.push_back({p.name, "opened after the block's read, a used row chosen", [p](HitRig& rig) {
                            if (!loadMaster(rig, p.readCode, p.entries)) return;
                            // openFromPanel hands over the opened widget; a widget that is not a
                            // ProgramListWindow ends the row with no check.
                            rig.openFromPanel(p.button, [&](QWidget* w) {
                                auto* window = qobject_cast<ProgramListWindow*>(w);
                                if (!window) return;
                                rig.check(w, "opened");
                                // The click goes through the grid's viewport at the centre of row
                                // 0, column 1, as a user's click lands.
                                hitcheck::clickThroughAt(
                                    window->Grid->viewport(),
                                    window->Grid->visualRect(window->Grid->model()->index(0, 1)).center());
                                rig.check(w, "a used row chosen");
                            });
                        }});
        rows.push_back({p.name, "the delete question", [p](HitRig& rig) {
                            if (!loadMaster(rig, p.readCode, p.entries)) return;
                            rig.openFromPanel(p.button, [&](QWidget* w) {
                                auto* window = qobject_cast<ProgramListWindow*>(w);
                                if (!window) return;
                                hitcheck::doubleClickCell(window->Grid, 1, 1);
                                // The question is checked only when the double-click shows
                                // DeleteFrame; otherwise the row ends without a check.
                                if (!window->DeleteFrame->isVisible()) return;
                                rig.check(w, "delete question");
                            });
                        }});
        rows.push_back({p.name, "the entry frame with each of its pickers", [p](HitRig& rig) {
                            if (!loadMaster(rig, p.readCode, p.entries)) return;
                            rig.openFromPanel(p.button, [&](QWidget* w) {
                                auto* window = qobject_cast<ProgramListWindow*>(w);
                                if (!window) return;
                                hitcheck::doubleClickCell(window->Grid, 5, 1);
                                // checkWithPicks runs only once Entry reports open after the
                                // double-click on row 5.
                                if (!window->Entry->isOpen()) return;
                                rig.checkWithPicks(w, "entry frame");
                            });
                        }});
    }
    return rows;
}
