// The push-button function editor (Form8) of each kind, with both functions' pickers, and the second-function press time.

#include "hitcheck/HitRig.h"
#include "hitcheck/HitStates.h"

#include "editors/pushbuttons/PushButtonFunctionEditor.h"
#include "link/image/ActionTriple.h"
#include "link/image/ModuleType.h"
#include "support/HitCheck.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <array>

namespace {

struct Kind {
    int type;
    const char* name;
    const char* buttons;    // "Drukknoppen"
    const char* pressTime;  // "Tijd 2de functie"
};

const Kind kKinds[] = {
    {ModuleType::Relay, "relay", "Command7", "Command8"},
    {ModuleType::DcRelay, "DC relay", "Command7", "Command8"},
    {ModuleType::Dimmer, "dimmer", "Command7", "Command8"},
    {ModuleType::Lumora, "Lumora", "Command7", "Command8"},
    {ModuleType::Master, "master", "Command7", "Command8"},
    {ModuleType::Alarm, "alarm", "Command14", "Command13"},
    {ModuleType::Audio, "audio interface", "Command15", "Command16"},
    {ModuleType::Simulation, "simulation", "Command15", "Command16"},
    {ModuleType::Ir, "I.R.", "Command15", "Command16"},
};

// The module's image with some functions in the grid: button 1 switches an
// output of the module's own address ("C"; the master has a module "C" in
// its installation list), button 2 one of module "D" (a kind the editor of
// a module other than the master asks for), button 3 a mood, and button 1's
// second function a Marendo code; a second-function press time of 1,5 s.
// The master's installation list holds one module of each kind.
std::vector<int> imageOf(int type)
{
    std::vector<int> image = ModuleSimulator::defaultImage(type);
    auto slot = [&](int button, int function, std::array<int, 3> triple) {
        const int first = FunctionSlot::firstCellOf(button, function);
        for (int i = 0; i < 3; ++i) image[static_cast<std::size_t>(first + i)] = triple[static_cast<std::size_t>(i)];
    };
    slot(1, 1, {'C', 0, 1});
    slot(2, 1, {'D', 2, 2});
    slot(3, 1, {'S', 4, 0});
    slot(1, 2, {'Z', 12, 34});
    image[FunctionSlot::SecondFunctionTimeCell] = 3;
    if (type == ModuleType::Master) {
        // "D" a DC relay: a letter the master's pickers find their kind for.
        setInstallationList(image, {{'A', ModuleType::Relay},
                                    {'B', ModuleType::Dimmer},
                                    {'C', ModuleType::Temperature},
                                    {'D', ModuleType::DcRelay},
                                    {'E', ModuleType::Lumora},
                                    {'F', ModuleType::Alarm},
                                    {'G', ModuleType::Display},
                                    {'H', ModuleType::Simulation},
                                    {'I', ModuleType::Audio}});
    }
    return image;
}

bool loadKind(HitRig& rig, int type) { return rig.hold(type, HitRig::Route::Load, imageOf(type)); }
bool openKindFile(HitRig& rig, int type) { return rig.hold(type, HitRig::Route::File, imageOf(type)); }

// A user's pick of push button `number` (1..20) in the editor's selector.
void chooseButton(PushButtonFunctionEditor* editor, int number)
{
    auto* list = editor->findChild<QComboBox*>(QStringLiteral("Combo3"));
    if (!list) return;
    list->setCurrentIndex(number - 1);
    emit list->activated(number - 1);
    HitRig::settle();
}

// Opens the editor from the kind's panel button and hands it on once it
// is the push-button editor.
void openEditor(HitRig& rig, const char* button, const std::function<void(PushButtonFunctionEditor*)>& drive)
{
    rig.openFromPanel(button, [&](QWidget* w) {
        if (auto* editor = qobject_cast<PushButtonFunctionEditor*>(w)) drive(editor);
    });
}

// The grid's cell (row 1..20, column 0..2) clicked as a user does.
void clickCell(PushButtonFunctionEditor* e, int row, int column)
{
    QTableWidget* grid = e->Grid1;
    grid->scrollToItem(grid->item(row - 1, column));
    hitcheck::clickThroughAt(grid->viewport(), grid->visualRect(grid->model()->index(row - 1, column)).center());
    HitRig::settle();
}

// The grid's operations: a function described, the kind question a function
// of another module asks (left by "Verlaten", then answered), a function and
// a push button double-clicked, the clear boxes ticked, the default
// functions' question answered "Nee" and "Ja".
void gridOperations(HitRig& rig, PushButtonFunctionEditor* e)
{
    clickCell(e, 1, 1);
    rig.check(e, "a function described");
    clickCell(e, 2, 1);
    if (e->Frame8->isVisible()) {
        rig.check(e, "the kind question");
        hitcheck::clickThrough(e->Command2);
        rig.check(e, "the kind question left");
        clickCell(e, 2, 1);
        if (e->Frame8->isVisible()) hitcheck::clickThrough(e->Option14);
        rig.check(e, "the kind question answered");
    }
    clickCell(e, 3, 1);
    rig.check(e, "a mood described");
    hitcheck::doubleClickCell(e->Grid1, 1, 2);
    HitRig::settle();
    rig.check(e, "a function double-clicked");
    hitcheck::doubleClickCell(e->Grid1, 4, 0);
    HitRig::settle();
    rig.check(e, "a push button double-clicked");
    if (e->Command17->isVisible()) {
        hitcheck::clickThrough(e->Command17);
        rig.check(e, "the default functions' question");
        hitcheck::clickThrough(e->Command22);
        rig.check(e, "the default functions' question answered no");
        hitcheck::clickThrough(e->Command17);
        hitcheck::clickThrough(e->Command18);
        rig.check(e, "the default functions assigned");
    }
    hitcheck::clickThrough(e->Check2);
    rig.check(e, "the 1st functions cleared");
    hitcheck::clickThrough(e->Check3);
    rig.check(e, "the 2nd functions cleared");
}

}  // namespace

std::vector<HitState> pushButtonEditorStates()
{
    std::vector<HitState> rows;
    for (const Kind& k : kKinds) {
        const std::string of = std::string(" (") + k.name + " module)";
        rows.push_back({"Form8 push buttons", "after a load" + of + ": opened, a push button chosen, every pick",
                        [k](HitRig& rig) {
                            if (!loadKind(rig, k.type)) return;
                            openEditor(rig, k.buttons, [&](PushButtonFunctionEditor* e) {
                                rig.check(e, "opened");
                                chooseButton(e, 1);
                                rig.checkWithPicks(e, "a push button chosen");
                            });
                        }});
        rows.push_back({"Form8 push buttons",
                        "after a module file was opened" + of + ": opened, a push button chosen, every pick",
                        [k](HitRig& rig) {
                            if (!openKindFile(rig, k.type)) return;
                            openEditor(rig, k.buttons, [&](PushButtonFunctionEditor* e) {
                                rig.check(e, "opened");
                                chooseButton(e, 5);
                                rig.checkWithPicks(e, "a push button chosen");
                            });
                        }});
        rows.push_back({"Form8 push buttons", "the grid's operations" + of, [k](HitRig& rig) {
                            if (!loadKind(rig, k.type)) return;
                            openEditor(rig, k.buttons, [&](PushButtonFunctionEditor* e) { gridOperations(rig, e); });
                        }});
        rows.push_back({"Form8 second-function press time", "after a load" + of + ", every time picked",
                        [k](HitRig& rig) {
                            if (!loadKind(rig, k.type)) return;
                            openEditor(rig, k.pressTime,
                                       [&](PushButtonFunctionEditor* e) { rig.checkWithPicks(e, "opened"); });
                        }});
        rows.push_back({"Form8 second-function press time", "after a module file was opened" + of, [k](HitRig& rig) {
                            if (!openKindFile(rig, k.type)) return;
                            openEditor(rig, k.pressTime, [&](PushButtonFunctionEditor* e) { rig.check(e, "opened"); });
                        }});
    }
    return rows;
}
