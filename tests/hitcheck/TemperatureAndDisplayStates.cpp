// The temperature module window (Form4), the display pages (Form6) and the
// weekday names (Form7), opened through the block buttons of the main
// window's panel: the first press after a load reads the block while the
// window is open; after a module file was opened the blocks are held and
// the window opens on them. Each page with every pick it offers, the
// automation outputs frame and its question, and a read that stops.

#include "hitcheck/HitRig.h"
#include "hitcheck/HitStates.h"

#include "editors/display/DisplayPageEditor.h"
#include "editors/display/WeekdayNameEditor.h"
#include "editors/temperature/TemperatureModuleWindow.h"
#include "link/image/ModuleType.h"
#include "support/DisplayPageCells.h"
#include "support/HitCheck.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace {

using Sim = ModuleSimulator;

// A later state of a row that did not come: the row fails (its first state
// was checked, so the table would not say so).
void expectReached(bool reached, const char* what)
{
    if (!reached) ADD_FAILURE() << "the state was never reached: " << what;
}

void fillTable(Table& table, const std::vector<int>& cells)
{
    for (std::size_t i = 0; i < cells.size(); ++i) table.set(static_cast<int>(i), Cell(cells[i]));
}

// ------------------------------------------------------------ temperature

constexpr int kRooms = 3;

std::vector<int> sensorIds()
{
    std::vector<int> cells;
    for (int i = 0; i < 64; ++i) cells.push_back(i);
    return cells;
}

// LED identifiers, then the valves: room 2 on the module's own connection.
std::vector<int> ledsAndValves()
{
    std::vector<int> cells;
    for (int i = 0; i < 82; ++i) cells.push_back(100 + i);
    cells[66] = 68;
    cells[67] = 5;
    return cells;
}

std::vector<int> weekTimes()
{
    std::vector<int> cells;
    for (int i = 0; i < 672; ++i) cells.push_back(i % 12 % 2 == 0 ? 6 + i % 12 : 0);
    return cells;
}

std::vector<int> weekSetpoints() { return std::vector<int>(336, 20); }

// A temperature module at "D" with three rooms, serving every block.
void temperatureModule(Sim::Config& c)
{
    c.linesByCommand["T80000"] = Sim::dataLines({68, kRooms, 5, 21}, 1000);
    auto ids = Sim::dataLines(sensorIds(), 2000);
    for (const auto& l : Sim::dataLines(ledsAndValves(), 5000)) ids.push_back(l);
    c.linesByCommand["T81000"] = ids;
    auto week = Sim::dataLines(weekTimes(), 3000);
    for (const auto& l : Sim::dataLines(weekSetpoints(), 4000)) week.push_back(l);
    c.linesByCommand["T82000"] = week;
    c.linesByCommand["T83000"] = Sim::dataLines({21, 99, 7, 0, 0, 0, 0, 0}, 2064);
}

bool loadTemperature(HitRig& rig) { return rig.load(ModuleType::Temperature, {}, temperatureModule); }

// The module now stops each block read after `lines` lines and stays silent.
void cutReadsShort(HitRig& rig, int lines)
{
    Sim::Config c = rig.sim.config();
    c.misbehaviour = Sim::Misbehaviour::CutLineThenSilent;
    c.cutAfterLines = lines;
    rig.sim.setConfig(c);
}

bool openTemperatureFile(HitRig& rig)
{
    return rig.openFile(ModuleType::Temperature, [](ModuleStore& s) {
        s.TempHeader.set(0, Cell(68));
        s.TempHeader.set(1, Cell(kRooms));
        fillTable(s.TempSensorIds, sensorIds());
        fillTable(s.TempLedIdsAndValves, ledsAndValves());
        fillTable(s.TempWeekTimes, weekTimes());
        fillTable(s.TempWeekSetpoints, weekSetpoints());
    });
}

struct TemperaturePageCase {
    const char* name;
    const char* button;
    // The page's close button: enabled once its data are there.
    QPushButton* TemperatureModuleWindow::*close;
};

const TemperaturePageCase kTemperaturePages[] = {
    {"identifiers and valves", "Command38", &TemperatureModuleWindow::Command1},
    {"week program", "Command39", &TemperatureModuleWindow::Command2},
};

// The page with every pick of its lists, days and copy boxes; on the week
// program a room's day shown and its spinners moved.
void checkTemperaturePage(HitRig& rig, TemperatureModuleWindow* w, const QString& state)
{
    rig.checkWithPicks(w, state);
    if (w->page() != TemperaturePage::WeekProgram) return;
    w->Combo3->setCurrentIndex(1);
    emit w->Combo3->activated(1);
    hitcheck::clickThrough(w->Option[2]);
    // The upper arrows of a time's and a set temperature's spinner.
    for (QScrollBar* bar : {w->VScroll[0], w->VScroll[12]}) hitcheck::clickThroughAt(bar, QPoint(bar->width() / 2, 4));
    hitcheck::clickThrough(w->Check[4]);
    rig.check(w, state + QStringLiteral(", a day edited and copied"));
}

// --------------------------------------------------------------- display


std::vector<int> weekdayNames()
{
    const char* days = "ZONMAADINWOEDONVRIZAT";
    std::vector<int> names;
    for (int i = 0; i < 21; ++i) names.push_back(days[i]);
    return names;
}

// Display 1 holds lighting pages, display 2 automation pages (each choice
// shows its outputs button instead of its output lists).
constexpr int kLightPage = 3;
constexpr int kAutomationPage = 5;

// A display module at "C", serving every block.
void displayModule(Sim::Config& c)
{
    c.linesByCommand["T80000"] = Sim::dataLines({67, 12}, 1000);
    c.linesByCommand["T81000"] = Sim::dataLines(displayPageCells(kLightPage), 2000);
    c.linesByCommand["T83000"] = Sim::dataLines(displayPageCells(kAutomationPage), 4000);
    c.linesByCommand["T85000"] = Sim::dataLines(weekdayNames(), 6000);
}

bool loadDisplay(HitRig& rig) { return rig.load(ModuleType::Display, {}, displayModule); }

bool openDisplayFile(HitRig& rig)
{
    return rig.openFile(ModuleType::Display, [](ModuleStore& s) {
        fillTable(s.DisplayImage1, displayPageCells(kLightPage));
        fillTable(s.DisplayImage2, displayPageCells(kAutomationPage));
        fillTable(s.WeekdayNameImage, weekdayNames());
    });
}

struct Route {
    const char* name;
    bool (*bring)(HitRig&);
};

// Page 2 made an automation page, its outputs of choice `k` opened, as a
// user does; false when the frame did not open.
bool openAutomationOutputs(HitRig& rig, DisplayPageEditor* w, int k)
{
    w->Combo1->setCurrentIndex(1);
    emit w->Combo1->activated(1);
    const int automation = w->Combo2->findText(rig.language() == 1 ? QStringLiteral("Automatisaties")
                                                                   : QStringLiteral("Automatisation"));
    w->Combo2->setCurrentIndex(automation);
    emit w->Combo2->activated(automation);
    const bool hit = hitcheck::clickThrough(w->outputButtons[static_cast<std::size_t>(k - 1)]);
    HitRig::settle();  // the window grows by the frame
    return hit && w->Frame2->isVisible();
}

// The automation outputs of a choice with every pick, their question when
// they are incomplete (cancelled, then confirmed), and the frame after each.
void checkAutomationOutputs(HitRig& rig, DisplayPageEditor* w, const QString& state)
{
    if (!openAutomationOutputs(rig, w, 1)) {
        expectReached(false, "the automation outputs frame");
        return;
    }
    // Every pick again with the frame open: pages and page types too, which
    // leave the frame where it is.
    rig.checkWithPicks(w, state + QStringLiteral(", automation outputs"));
    // An output left empty: the question; Cancel folds the frame away.
    bool asked = false;
    if (!openAutomationOutputs(rig, w, 1)) {
        expectReached(false, "the automation outputs frame again");
        return;
    }
    w->Combo23->clearEditText();
    rig.withModal([&] { hitcheck::clickThrough(w->Command12); },
                  [&](QWidget* box) {
                      asked = qobject_cast<QMessageBox*>(box) != nullptr;
                      rig.check(box, state + QStringLiteral(", incomplete outputs question"));
                  });
    expectReached(asked, "the incomplete outputs question");
    rig.check(w, state + QStringLiteral(", the question cancelled"));
    // Again, confirmed with OK: the frame stays.
    if (!openAutomationOutputs(rig, w, 2)) {
        expectReached(false, "the automation outputs frame of another choice");
        return;
    }
    w->Combo25->clearEditText();
    rig.withModal([&] { hitcheck::clickThrough(w->Command12); },
                  [&](QWidget* box) {
                      if (auto* question = qobject_cast<QMessageBox*>(box))
                          hitcheck::clickThrough(question->button(QMessageBox::Ok));
                  });
    expectReached(w->Frame2->isVisible(), "the outputs frame after OK");
    rig.check(w, state + QStringLiteral(", the question confirmed"));
}

}  // namespace

std::vector<HitState> temperatureAndDisplayStates()
{
    std::vector<HitState> rows;

    // ------------------------------------------------ Form4 temperature window
    for (const TemperaturePageCase& p : kTemperaturePages) {
        rows.push_back({"Form4 temperature window", std::string(p.name) + " after the block's read, every pick",
                        [p](HitRig& rig) {
                            if (!loadTemperature(rig)) return;
                            rig.openFromPanel(p.button, [&](QWidget* window) {
                                auto* w = qobject_cast<TemperatureModuleWindow*>(window);
                                if (!w || !waitUntil([&] { return (w->*p.close)->isEnabled(); }, 15000)) return;
                                checkTemperaturePage(rig, w, QStringLiteral("read"));
                            });
                        }});
        rows.push_back({"Form4 temperature window", std::string(p.name) + " of an opened file, every pick",
                        [p](HitRig& rig) {
                            if (!openTemperatureFile(rig)) return;
                            rig.openFromPanel(p.button, [&](QWidget* window) {
                                auto* w = qobject_cast<TemperatureModuleWindow*>(window);
                                if (!w || !(w->*p.close)->isEnabled()) return;
                                checkTemperaturePage(rig, w, QStringLiteral("file"));
                            });
                        }});
        rows.push_back({"Form4 temperature window", std::string(p.name) + " while the block loads, the read cut short",
                        [p](HitRig& rig) {
                            if (!loadTemperature(rig)) return;
                            cutReadsShort(rig, 30);
                            rig.openFromPanel(p.button, [&](QWidget* window) {
                                auto* w = qobject_cast<TemperatureModuleWindow*>(window);
                                if (!w || (w->*p.close)->isEnabled()) return;
                                rig.check(w, "loading");
                                const bool stopped = waitUntil([&] { return (w->*p.close)->isEnabled(); }, 15000);
                                expectReached(stopped, "the read cut short");
                                if (stopped) rig.checkWithPicks(w, "read cut short");
                            });
                        }});
    }
    rows.push_back({"Form4 temperature window", "live temperatures while waiting, then read", [](HitRig& rig) {
                        if (!loadTemperature(rig)) return;
                        rig.openFromPanel("Command40", [&](QWidget* window) {
                            auto* w = qobject_cast<TemperatureModuleWindow*>(window);
                            if (!w) return;
                            if (!w->Command3->isEnabled()) rig.check(w, "waiting");
                            if (!waitUntil([&] { return w->Command3->isEnabled(); }, 15000)) return;
                            rig.check(w, "read");
                        });
                    }});
    rows.push_back({"Form4 temperature window", "live temperatures, no reading comes", [](HitRig& rig) {
                        if (!loadTemperature(rig)) return;
                        cutReadsShort(rig, 0);
                        rig.openFromPanel("Command40", [&](QWidget* window) {
                            auto* w = qobject_cast<TemperatureModuleWindow*>(window);
                            if (!w || w->Command3->isEnabled()) return;
                            rig.check(w, "waiting");
                            const bool stopped = waitUntil([&] { return w->Command3->isEnabled(); }, 15000);
                            expectReached(stopped, "the read stopped");
                            if (stopped) rig.check(w, "read stopped");
                        });
                    }});

    // ------------------------------------------------ Form6 display pages
    const Route routes[] = {{"after the block's read", loadDisplay}, {"of an opened file", openDisplayFile}};
    for (const Route& route : routes) {
        for (const char* button : {"Command38", "Command39"}) {
            const std::string display = button == std::string("Command38") ? "display 1" : "display 2";
            rows.push_back({"Form6 display pages", display + " " + route.name + ", every pick, automation outputs",
                            [route, button](HitRig& rig) {
                                if (!route.bring(rig)) return;
                                rig.openFromPanel(button, [&](QWidget* window) {
                                    auto* w = qobject_cast<DisplayPageEditor*>(window);
                                    if (!w || !waitUntil([&] { return !w->waitingForBlock(); }, 15000)) return;
                                    rig.checkWithPicks(w, "pages");
                                    checkAutomationOutputs(rig, w, QStringLiteral("page 2"));
                                });
                            }});
        }
    }
    rows.push_back({"Form6 display pages", "while the block loads, the read stopped", [](HitRig& rig) {
                        if (!loadDisplay(rig)) return;
                        cutReadsShort(rig, 40);
                        rig.openFromPanel("Command38", [&](QWidget* window) {
                            auto* w = qobject_cast<DisplayPageEditor*>(window);
                            if (!w || !w->waitingForBlock()) return;
                            rig.check(w, "loading");
                            const bool failed = waitUntil([&] { return w->readFailed(); }, 15000);
                            expectReached(failed, "the read stopped");
                            if (failed) rig.checkWithPicks(w, "read stopped");
                        });
                    }});

    // ------------------------------------------------ Form7 weekday names
    for (const Route& route : routes) {
        rows.push_back({"Form7 weekday names", route.name, [route](HitRig& rig) {
                            if (!route.bring(rig)) return;
                            rig.openFromPanel("Command40", [&](QWidget* window) {
                                auto* w = qobject_cast<WeekdayNameEditor*>(window);
                                if (!w || !waitUntil([&] { return !w->waitingForBlock(); }, 15000)) return;
                                rig.check(w, "names");
                            });
                        }});
    }
    rows.push_back({"Form7 weekday names", "while the names load, the read stopped", [](HitRig& rig) {
                        if (!loadDisplay(rig)) return;
                        cutReadsShort(rig, 5);
                        rig.openFromPanel("Command40", [&](QWidget* window) {
                            auto* w = qobject_cast<WeekdayNameEditor*>(window);
                            if (!w || !w->waitingForBlock()) return;
                            rig.check(w, "loading");
                            const bool failed = waitUntil([&] { return w->readFailed(); }, 15000);
                            expectReached(failed, "the read stopped");
                            if (failed) rig.check(w, "read stopped");
                        });
                    }});
    return rows;
}
