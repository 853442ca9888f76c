// The main window: at start, with each kind's panel after a load and after a
// module file was opened, with a manual shown, while a transfer runs, with
// the master's configuration frame and its add and delete frames, and with
// the program's messages.

#include "hitcheck/HitRig.h"
#include "hitcheck/HitStates.h"

#include "app/master/MasterConfigFrame.h"
#include "app/panels/ModulePanels.h"
#include "link/image/ModuleType.h"
#include "support/HitCheck.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QTableWidget>

namespace {

// A module kind's type code and the text that names its rows.
struct Kind {
    int type;
    const char* name;
};

// Eleven kinds; the loop below makes a load row and a file row for each, 22 rows in all.
const Kind kKinds[] = {
    {ModuleType::Relay, "relay"},           {ModuleType::DcRelay, "DC relay"}, {ModuleType::Dimmer, "dimmer"},
    {ModuleType::Lumora, "Lumora"},         {ModuleType::Master, "master"},    {ModuleType::Temperature, "temperature"},
    {ModuleType::Display, "display"},       {ModuleType::Alarm, "alarm"},      {ModuleType::Audio, "audio"},
    {ModuleType::Simulation, "simulation"}, {ModuleType::Ir, "I.R."},
};

// The kind list's picks and the panel's own lists (address, header values);
// a pick in the language or port menu is no control of the window.
void checkMainWindow(HitRig& rig, const QString& state) { rig.checkWithPicks(&rig.form(), state); }

// The painter is declared after the writer, so it is destroyed first and ends the page, leaving
// the file complete when writePdf returns.
void writePdf(const QString& path)
{
    QPdfWriter writer(path);
    QPainter painter(&writer);
    painter.drawText(QPointF(200, 400), QStringLiteral("Handleiding"));
}

}  // namespace

std::vector<HitState> mainWindowStates()
{
    std::vector<HitState> rows;
    rows.push_back({"Form1 main window", "just started, each kind chosen in the kind list",
                    [](HitRig& rig) { checkMainWindow(rig, "just started"); }});

    // load records why it failed; a failed openFile records nothing, so that row just checks
    // nothing.
    for (const Kind& k : kKinds) {
        const int type = k.type;
        rows.push_back({"Form1 main window", std::string("a ") + k.name + " module loaded", [type](HitRig& rig) {
                            if (!rig.load(type)) return;
                            checkMainWindow(rig, "loaded");
                        }});
        rows.push_back({"Form1 main window", std::string("a ") + k.name + " module file opened", [type](HitRig& rig) {
                            if (!rig.openFile(type)) return;
                            checkMainWindow(rig, "file opened");
                        }});
    }

    rows.push_back({"Form1 main window", "a manual shown, a missing manual's message", [](HitRig& rig) {
                        MainWindow& f = rig.form();
                        // The manual's file depends on the language: relnl.pdf for language 1,
                        // relfr.pdf otherwise, written before the type is picked.
                        writePdf(f.installFolder().filePath(rig.language() == 1 ? "relnl.pdf" : "relfr.pdf"));
                        // setCurrentIndex alone does not emit activated, so the signal is emitted
                        // by hand to run the window's reaction to a user's pick.
                        f.Combo1->setCurrentIndex(f.Combo1->findText("KM2697/KM3697"));
                        emit f.Combo1->activated(f.Combo1->currentIndex());
                        if (!hitcheck::clickThrough(f.Command5)) return;
                        HitRig::settle(200);
                        rig.check(&f, "manual shown");
                        hitcheck::clickThrough(f.Command6);
                        // From here message boxes are shown, so the Command5 press for the next
                        // type, whose PDF is not written here, can open a box for withModal to
                        // check.
                        rig.showMessageBoxes();
                        f.Combo1->setCurrentIndex(f.Combo1->findText("KM2514"));
                        emit f.Combo1->activated(f.Combo1->currentIndex());
                        rig.withModal([&] { hitcheck::clickThrough(f.Command5); },
                                      [&](QWidget* box) { rig.check(box, "missing manual"); });
                    }});

    // A silent module keeps the search running; if the link is already idle after 150 ms there is
    // no searching state and the row ends.
    rows.push_back({"Form1 main window", "looking for a module that does not answer", [](HitRig& rig) {
                        ModuleSimulator::Config c;
                        c.misbehaviour = ModuleSimulator::Misbehaviour::Silent;
                        rig.sim.setConfig(c);
                        MainWindow& f = rig.form();
                        hitcheck::clickThrough(f.Command1);
                        HitRig::settle(150);
                        if (!rig.link().busy()) return;
                        rig.check(&f, "searching");
                        if (QPushButton* cancel = rig.link().cancelButton()) hitcheck::clickThrough(cancel);
                        // The search is cancelled through the link's cancel button when there is
                        // one, then waited out for up to 5 s before the row returns.
                        waitUntil([&] { return !rig.link().busy(); }, 5000);
                    }});

    rows.push_back({"Form1 main window", "a module of another kind refused", [](HitRig& rig) {
                        // The opened file is of the alarm kind while the simulator answers as a
                        // relay, so the relay module is refused. Message boxes are shown so
                        // withModal can check the refusal box before the main window.
                        if (!rig.openFile(ModuleType::Alarm)) return;
                        ModuleSimulator::Config c;
                        c.typeCode = ModuleType::Relay;
                        rig.sim.setConfig(c);
                        rig.showMessageBoxes();
                        MainWindow& f = rig.form();
                        rig.withModal([&] { hitcheck::clickThrough(f.Command1); },
                                      [&](QWidget* box) { rig.check(box, "refused"); });
                        rig.check(&f, "after the refusal");
                    }});

    rows.push_back({"Form1 main window", "the master's configuration, its add and delete frames", [](HitRig& rig) {
                        if (!rig.openFile(ModuleType::Master, [](ModuleStore& s) {
                                // Two modules in the installation list.
                                s.ModuleImage.set(123, Cell(65));
                                s.ModuleImage.set(141, Cell(0));
                                s.ModuleImage.set(124, Cell(66));
                                s.ModuleImage.set(142, Cell(1));
                            }))
                            return;
                        MainWindow& f = rig.form();
                        // Command20 shows Frame11; a missed click ends the row.
                        if (!hitcheck::clickThrough(f.panels->Command20)) return;
                        HitRig::settle();
                        MasterConfigFrame* frame = f.panels->Frame11;
                        // A pick in the kind list puts the kind frame back in the frame's place.
                        const auto notKindList = [&f](QWidget* w) { return w == f.Combo1; };
                        rig.checkWithPicks(&f, "configuration", notKindList);
                        // Row 0, column 1 is double-clicked for the delete frame. Command37 is
                        // pressed only while Frame25 is visible, before row 5 is double-clicked
                        // for the add frame.
                        hitcheck::doubleClickCell(frame->Grid4, 0, 1);
                        rig.check(&f, "delete frame");
                        if (frame->Frame25->isVisible()) hitcheck::clickThrough(frame->Command37);
                        hitcheck::doubleClickCell(frame->Grid4, 5, 1);
                        rig.checkWithPicks(&f, "add frame", notKindList);
                    }});
    return rows;
}
