// The alarm detectors (Form13) and the I.R. keys (Form18), opened from their
// panel buttons after a load or after a module file was opened: Form13 with
// each detector and its boxes, the kind chooser of a clicked action and the
// action editor through every target kind; Form18 with each key clicked, the
// IR number and its pickers, the own-address message, a store and a delete.

#include "hitcheck/HitRig.h"
#include "hitcheck/HitStates.h"

#include "editors/alarm/DetectorSettings.h"
#include "editors/alarm/DetectorEditor.h"
#include "editors/ir/IrKeyActions.h"
#include "editors/ir/IrKeyEditor.h"
#include "editors/ir/RemoteKeyArea.h"
#include "editors/pickers/ActionPicker.h"
#include "link/image/ModuleType.h"
#include "support/HitCheck.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWindow>

#include <array>

namespace {

using DetectorSettings::Action;

// --------------------------------------------------------------- the alarm

// Twelve detectors that differ: a module letter, a mood and none as actions,
// full conditions, none, light only and time only, a delay or none, in and
// out of service.
void shapeDetectors(const std::function<void(int cell, int value)>& set)
{
    for (int d = 0; d < DetectorSettings::DetectorCount; ++d) {
        // kind = d % 4 picks the shape, so detectors 0 to 3 hold one of each. The end delay is 0
        // for shape 1 and 5 + d otherwise, so detector 2 gets 7. Detectors with d % 3 == 2 (2, 5,
        // 8, ...) are out of service.
        const int kind = d % 4;
        set(DetectorSettings::endDelayCell(d), kind == 1 ? 0 : 5 + d);
        set(DetectorSettings::inServiceCell(d), d % 3 == 2 ? 0 : 1);
        // The trigger and end actions take three cells each from their first cell on, filled from
        // the shape's row below.
        const int trigger = DetectorSettings::actionCell(d, Action::Trigger);
        const int end = DetectorSettings::actionCell(d, Action::End);
        const int actions[4][6] = {{68, 4, 1, 83, 4, 2},     // D0401, S0502
                                   {66, 1, 50, 42, 42, 42},  // B0250, none
                                   {42, 42, 42, 69, 2, 3},   // none, E0303
                                   {90, 3, 7, 68, 12, 2}};   // Z0307, D1302
        for (int i = 0; i < 3; ++i) {
            set(trigger + i, actions[kind][i]);
            set(end + i, actions[kind][3 + i]);
        }
        // Five condition cells per detector start at 221 + 5 * d and a sixth sits at 281 + d:
        // detector 3 takes cells 236 to 240 and 284.
        const int conditions[4][6] = {{30, 8, 18, 20, 23, 1},
                                      {60, 0, 25, 0, 25, 0},
                                      {40, 0, 25, 0, 25, 1},
                                      {60, 7, 9, 0, 25, 0}};
        const int first = 221 + 5 * d;
        for (int i = 0; i < 5; ++i) set(first + i, conditions[kind][i]);
        set(281 + d, conditions[kind][5]);
    }
}

// A module of the kind, its plain image shaped by `shape`, held by `route`.
bool holdShaped(HitRig& rig, int type, HitRig::Route route,
                const std::function<void(const std::function<void(int, int)>&)>& shape)
{
    // Starts from the simulator's default image of the kind, so cells the shape leaves alone keep
    // their defaults. hold's result tells the caller whether the module is held.
    std::vector<int> image = ModuleSimulator::defaultImage(type);
    shape([&](int cell, int value) { image[static_cast<std::size_t>(cell)] = value; });
    return rig.hold(type, route, image);
}

void chooseDetector(DetectorEditor* w, int d)
{
    // setCurrentIndex alone does not emit activated, so the signal is sent as a user's choice
    // would send it. settle lets the editor react before the next check.
    w->Combo1->setCurrentIndex(d);
    emit w->Combo1->activated(d);
    HitRig::settle();
}

// A user's double click on a code text, sent to the window at its place.
void doubleClickThrough(QWidget* control)
{
    QWidget* window = control->window();
    // The double click goes to the window handle at the control's click point, so it lands on
    // whatever is on top there, as a user's would.
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, hitcheck::clickPoint(control));
    HitRig::settle();
}

// The trigger action's code text is Label1 and the end action's is Label13.
QLabel* codeText(DetectorEditor* w, Action a) { return a == Action::Trigger ? w->Label1 : w->Label13; }

const char* actionName(Action a) { return a == Action::Trigger ? "trigger" : "end"; }

// The detector editor from the alarm panel; `drive` gets it once it shows.
void withDetectorEditor(HitRig& rig, bool fromFile, const std::function<void(DetectorEditor*)>& drive)
{
    // When the module can't be held, the row ends without opening anything.
    if (!holdShaped(rig, ModuleType::Alarm, fromFile ? HitRig::Route::File : HitRig::Route::Load, shapeDetectors))
        return;
    rig.openFromPanel("Command4", [&](QWidget* w) {
        // Windows other than the detector editor are ignored.
        if (auto* editor = qobject_cast<DetectorEditor*>(w)) drive(editor);
    });
}

// ------------------------------------------------------------------ the I.R.

// Key 3 holds an action on IR 1 and IR 2, the ON/OFF key one on IR 4.
void shapeKeys(const std::function<void(int cell, int value)>& set)
{
    // Each entry fills the three cells of one key's slot for an IR number, from slotCell on. ir
    // counts from 0, so 0 is IR 1.
    const struct {
        int key, ir, a, b, c;
    } filled[] = {{3, 0, 68, 4, 1}, {3, 1, 83, 2, 42}, {IrKeyActions::OnOffKey, 3, 66, 1, 50}};
    for (const auto& s : filled) {
        const int first = IrKeyActions::slotCell(s.key, s.ir);
        set(first, s.a);
        set(first + 1, s.b);
        set(first + 2, s.c);
    }
}

void withKeyEditor(HitRig& rig, bool fromFile, const std::function<void(IrKeyEditor*)>& drive)
{
    if (!holdShaped(rig, ModuleType::Ir, fromFile ? HitRig::Route::File : HitRig::Route::Load, shapeKeys)) return;
    rig.openFromPanel("Command17", [&](QWidget* w) {
        if (auto* editor = qobject_cast<IrKeyEditor*>(w)) drive(editor);
    });
}

// A click on a key of the picture, through the window; true when the key
// was selected by it.
bool clickKey(IrKeyEditor* w, int key)
{
    // The click goes through the window at the key's picture label. If it does not select the key,
    // currentKey stays elsewhere and the caller stops its row.
    hitcheck::clickThrough(w->Label5[static_cast<std::size_t>(key)]);
    HitRig::settle();
    return w->currentKey() == key;
}

void pickIn(QComboBox* list, const QString& text)
{
    // A text the list doesn't hold is skipped silently, leaving list and editor as they were.
    // Otherwise the choice is made as a user's would be, with activated emitted and events
    // settled.
    const int i = list->findText(text);
    if (i < 0) return;
    list->setCurrentIndex(i);
    emit list->activated(i);
    HitRig::settle();
}

}  // namespace

std::vector<HitState> alarmAndIrStates()
{
    // Each row names the form, the state walked and the function that drives a rig through it.
    std::vector<HitState> rows;

    // ------------------------------------------------------------ Form13
    for (bool fromFile : {false, true}) {
        // One row for the load route and one for the file route, each checking the editor with
        // every detector chosen in turn.
        rows.push_back({"Form13 alarm detectors",
                        std::string("opened after ") + (fromFile ? "the module file was opened" : "a load")
                            + ", each detector, box and option picked",
                        [fromFile](HitRig& rig) {
                            withDetectorEditor(rig, fromFile, [&](DetectorEditor* w) {
                                rig.check(w, "opened, no detector");
                                for (int d = 0; d < DetectorSettings::DetectorCount; ++d) {
                                    chooseDetector(w, d);
                                    rig.check(w, QStringLiteral("detector %1").arg(d + 1));
                                }
                                // The four shapes of detector, each walked through its boxes,
                                // options and lists, then the walk from the detector list.
                                const auto notTheDetectorList = [w](QWidget* c) { return c == w->Combo1; };
                                for (int d = 0; d < 4; ++d) {
                                    chooseDetector(w, d);
                                    rig.checkWithPicks(w, QStringLiteral("detector %1").arg(d + 1), notTheDetectorList);
                                }
                                // Without a filter, this last walk takes in the detector list too.
                                rig.checkWithPicks(w, "the detectors");
                            });
                        }});
    }

    for (Action a : {Action::Trigger, Action::End}) {
        rows.push_back({"Form13 alarm detectors",
                        std::string("the kind chooser of the ") + actionName(a) + " action, each kind chosen",
                        [a](HitRig& rig) {
                            withDetectorEditor(rig, false, [&](DetectorEditor* w) {
                                // Detector 1 holds a module letter on trigger, detector 4 at the end.
                                chooseDetector(w, a == Action::Trigger ? 0 : 3);
                                // The six kind options are clicked in this order, and before each
                                // the code text is clicked to open the chooser anew.
                                const std::array<QRadioButton*, 6> kinds = {w->Option4,  w->Option3,  w->Option15,
                                                                            w->Option16, w->Option18, w->Option7};
                                for (QRadioButton* kind : kinds) {
                                    hitcheck::clickThrough(codeText(w, a));
                                    HitRig::settle();
                                    // If the chooser frame did not appear, the row stops rather
                                    // than check a state that isn't shown.
                                    if (!w->Frame10->isVisible()) return;
                                    rig.check(w, "kind chooser");
                                    hitcheck::clickThrough(kind);
                                    HitRig::settle();
                                    rig.check(w, QStringLiteral("a kind chosen, the sentence"));
                                }
                                // The chooser is opened once more and left by Command4.
                                hitcheck::clickThrough(codeText(w, a));
                                HitRig::settle();
                                hitcheck::clickThrough(w->Command4);
                                rig.check(w, "kind chooser left");
                            });
                        }});
    }

    for (Action a : {Action::Trigger, Action::End}) {
        rows.push_back({"Form13 alarm detectors",
                        std::string("the action editor of the ") + actionName(a) + " action, through every target kind",
                        [a](HitRig& rig) {
                            withDetectorEditor(rig, false, [&](DetectorEditor* w) {
                                chooseDetector(w, 0);
                                // A double click on the code text opens the action editor in
                                // Frame14, and the row stops if it doesn't show.
                                doubleClickThrough(codeText(w, a));
                                if (!w->Frame14->isVisible()) return;
                                // The walk stays in the pickers: "Geen actie" would lock them
                                // and the detector list leave the editor (both have rows of
                                // their own), and the conditions are walked with the detectors.
                                rig.checkWithPicks(w, "action editor",
                                                   [w](QWidget* c) { return !w->Pickers->isAncestorOf(c); });
                            });
                        }});
    }

    rows.push_back({"Form13 alarm detectors", "the kind chooser while the action editor is open, then stored and left",
                    [](HitRig& rig) {
                        withDetectorEditor(rig, false, [&](DetectorEditor* w) {
                            chooseDetector(w, 0);
                            // Opens the end action's editor on detector 0, then a click on the
                            // trigger text brings up the kind chooser beside it.
                            doubleClickThrough(w->Label13);
                            if (!w->Frame14->isVisible()) return;
                            rig.check(w, "action editor");
                            hitcheck::clickThrough(w->Label1);
                            HitRig::settle();
                            if (!w->Frame10->isVisible()) return;
                            rig.check(w, "kind chooser beside the action editor");
                            hitcheck::clickThrough(w->Command4);
                            HitRig::settle();
                            // Letter D, the first type, number 04 and the first action are picked,
                            // and pickIn skips any that the lists lack.
                            pickIn(w->Pickers->letterList().box(), QStringLiteral("D"));
                            pickIn(w->Pickers->typeList().box(), w->Pickers->typeList().box()->itemText(0));
                            pickIn(w->Pickers->numberList().box(), QStringLiteral("04"));
                            pickIn(w->Pickers->actionList().box(), w->Pickers->actionList().box()->itemText(0));
                            rig.check(w, "a relay action picked");
                            // Command24 stores the picked action.
                            hitcheck::clickThrough(w->Command24);
                            HitRig::settle();
                            rig.check(w, "stored");
                            // The editor is reopened for the trigger and Check4, the no-action
                            // box, is ticked before Command3 leaves.
                            doubleClickThrough(w->Label1);
                            hitcheck::clickThrough(w->Check4);
                            rig.check(w, "no action ticked");
                            hitcheck::clickThrough(w->Command3);
                            HitRig::settle();
                            rig.check(w, "action editor left");
                        });
                    }});

    // ------------------------------------------------------------ Form18
    for (bool fromFile : {false, true}) {
        // One row per route, each clicking every key of the picture.
        rows.push_back({"Form18 I.R. keys",
                        std::string("opened after ") + (fromFile ? "the module file was opened" : "a load")
                            + ", each key clicked",
                        [fromFile](HitRig& rig) {
                            withKeyEditor(rig, fromFile, [&](IrKeyEditor* w) {
                                rig.check(w, "opened");
                                // Keys 0 to KeyCount - 1 are clicked in turn, stopping at the
                                // first click that doesn't select its key.
                                for (int k = 0; k < IrKeyActions::KeyCount; ++k) {
                                    if (!clickKey(w, k)) return;
                                    rig.check(w, QStringLiteral("key %1 clicked").arg(k));
                                }
                            });
                        }});
    }

    rows.push_back({"Form18 I.R. keys", "an IR number picked, through every target kind and the own-address message",
                    [](HitRig& rig) {
                        // Message boxes are let through so the own-address message can show and be
                        // checked.
                        rig.showMessageBoxes();
                        withKeyEditor(rig, false, [&](IrKeyEditor* w) {
                            // shapeKeys gave key 3 actions on IR 1 and IR 2.
                            if (!clickKey(w, 3)) return;
                            pickIn(w->Combo1, QStringLiteral("1"));
                            // Frame7 holds the pickers for the chosen IR number, and the walk runs
                            // only when it shows.
                            if (!w->Frame7->isVisible()) return;
                            rig.checkWithPicks(w, "IR number picked");
                        });
                    }});

    rows.push_back({"Form18 I.R. keys", "the own-address message, a store and a delete", [](HitRig& rig) {
                        rig.showMessageBoxes();
                        withKeyEditor(rig, false, [&](IrKeyEditor* w) {
                            if (!clickKey(w, 5)) return;
                            pickIn(w->Combo1, QStringLiteral("2"));
                            QComboBox* letters = w->Frame7->letterList().box();
                            // Picking C raises a modal box, which is checked while it shows as the
                            // own-address refusal.
                            rig.withModal([&] { pickIn(letters, QStringLiteral("C")); },
                                          [&](QWidget* box) { rig.check(box, "own address refused"); });
                            rig.check(w, "after the refusal");
                            const struct {
                                const char* letter;
                                const char* state;
                            } named[] = {{"S", "a mood"}, {"Z", "a Marendo code"}};
                            for (const auto& n : named) {
                                // IR number 2 is picked again before each letter so that each
                                // letter starts from a fresh choice.
                                pickIn(w->Combo1, QStringLiteral("2"));
                                pickIn(letters, QString::fromLatin1(n.letter));
                                rig.check(w, n.state);
                            }
                            pickIn(w->Combo1, QStringLiteral("2"));
                            pickIn(letters, QStringLiteral("D"));
                            pickIn(w->Frame7->typeList().box(), w->Frame7->typeList().box()->itemText(0));
                            pickIn(w->Frame7->numberList().box(), QStringLiteral("04"));
                            pickIn(w->Frame7->actionList().box(), w->Frame7->actionList().box()->itemText(0));
                            rig.check(w, "a relay action picked");
                            // Command2 stores the action, then Command1[1] deletes it.
                            hitcheck::clickThrough(w->Command2);
                            HitRig::settle();
                            rig.check(w, "stored");
                            hitcheck::clickThrough(w->Command1[1]);
                            HitRig::settle();
                            rig.check(w, "deleted");
                        });
                    }});
    // Rows come back in the order built: Form13's, then Form18's.
    return rows;
}
