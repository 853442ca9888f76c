// The diagnostics window (Form5): each page of each kind, its tests running and ended.

#include "hitcheck/HitRig.h"
#include "hitcheck/HitStates.h"

#include "diagnostics/DiagnosticsWindow.h"
#include "link/image/ModuleType.h"
#include "support/HitCheck.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace {

using Window = DiagnosticsWindow;

// These frames are the values stored under a command in openTests. The output test takes the
// shorter one, and the other tests take StopFrame, except the reading tests, which store "never".
const QByteArray StopFrame = "T99999\n\r";
const QByteArray OutputStopFrame = "T99\n\r";
// Cell indexes into a default module image; only loadModule writes them.
constexpr int RelayVersionCell = 163;
constexpr int AlarmDetectorCountCell = 123;
constexpr int AlarmVersionCell = 148;

// A module of the kind at `version` (relay family: 80 is 8.0; alarm: 65 is
// 6.5, with twelve detectors), loaded as a user loads it.
bool loadModule(HitRig& rig, int type, int version = 0)
{
    // Only alarm and relay-family kinds get the version written. Any other kind, such as the
    // master, keeps its default image, and the version passed is not used.
    std::vector<int> image = ModuleSimulator::defaultImage(type);
    if (type == ModuleType::Alarm) {
        image[AlarmVersionCell] = version;
        image[AlarmDetectorCountCell] = 12;
    } else if (ModuleType::isRelayFamily(type)) {
        image[RelayVersionCell] = version;
    }
    return rig.load(type, image);
}

// Opens the window with the panel's diagnostics button and drives it.
void inDiagnostics(HitRig& rig, const std::function<void(Window&)>& drive)
{
    // The alarm's panel offers diagnostics on Command3, every other kind on Command12. The choice
    // reads the store's type code, so a module must have been loaded first.
    const char* button = rig.store.ModuleTypeCode == ModuleType::Alarm ? "Command3" : "Command12";
    rig.openFromPanel(button, [&](QWidget* w) {
        // Only the diagnostics window is driven; any other widget passed in is ignored.
        if (auto* window = qobject_cast<Window*>(w)) drive(*window);
    });
}

// How the module answers from here on, the kind loaded kept.
void answer(HitRig& rig, const std::function<void(ModuleSimulator::Config&)>& edit)
{
    // The current config is copied, edited and set back, so fields the edit leaves alone, the type
    // among them, carry over.
    ModuleSimulator::Config c = rig.sim.config();
    edit(c);
    rig.sim.setConfig(c);
}

// Both conditions must hold: no test is running, and Command1 can be clicked again.
bool idle(const Window& w) { return w.runningTest() == Window::Test::None && w.Command1->isEnabled(); }

// The module's line for detector n (1..12) with its settings: state, a
// measured value, level and condition code.
QByteArray detectorLine(int n)
{
    // The six settings repeat for every six detectors, so detector 7 gets the same settings as
    // detector 1.
    static const char* const settings[] = {"01611", "01500", "02021", "00400", "15001", "00101"};
    // Detectors 1, 4, 7 and 10 get state "1"; the rest get "0".
    const QByteArray state = n % 3 == 1 ? "1" : "0";
    // The detector's index, counted from zero, is padded to two digits. Detector 12, for example,
    // gives "D11" + "0" + "00123" + settings[5].
    return "D" + QByteArray::number(n - 1).rightJustified(2, '0') + state + "00123" + settings[(n - 1) % 6];
}

// The kinds the window is opened for, with the pages each offers.
struct Kind {
    int type;
    // Passed to loadModule, which writes it only for alarm and relay-family kinds; the master's 0
    // is never used.
    int version;
    const char* name;
};

// Nine kinds, and each one gets its own row of pages.
const Kind kKinds[] = {
    {ModuleType::Relay, 79, "relay below 8.0"},
    {ModuleType::Relay, 80, "relay at 8.0, its message page"},
    {ModuleType::DcRelay, 79, "DC relay below 8.0"},
    {ModuleType::Dimmer, 79, "dimmer below 8.0"},
    {ModuleType::Dimmer, 80, "dimmer at 8.0"},
    {ModuleType::Lumora, 79, "Lumora below 8.0"},
    {ModuleType::Master, 0, "master"},
    {ModuleType::Alarm, 65, "alarm 6.5"},
    {ModuleType::Alarm, 64, "alarm 6.4"},
};

// A test that reads and ends by itself: its page, its start button, its
// command and the module's lines.
struct ReadingTest {
    const char* name;
    int type;
    int version;
    // Pointers to members, so each test names its own page and start buttons; the row reaches them
    // with w.*t.page and w.*t.start.
    QPushButton* Window::*page;
    QPushButton* Window::*start;
    QByteArray command;
    // The lines the simulator answers the command with, in order.
    std::vector<QByteArray> lines;
};

const ReadingTest kReadings[] = {
    {"line status (relay)",
     ModuleType::Relay,
     79,
     &Window::Command2,
     &Window::Command6,
     "T80100",
     {"M80000", "T10345"}},
    {"light sensor (master)",
     ModuleType::Master,
     0,
     &Window::Command4,
     &Window::Command9,
     "T80500",
     {"M80000", "T12", "T07"}},
};

// Kinds of both families whose push-button page the push-button test runs on.
const Kind kButtonKinds[] = {
    {ModuleType::Relay, 79, "relay below 8.0"},
    {ModuleType::Master, 0, "master"},
};

// The kinds whose output page the output test runs on.
const Kind kOutputKinds[] = {
    {ModuleType::Relay, 79, "relay"},
    {ModuleType::DcRelay, 79, "DC relay"},
    {ModuleType::Dimmer, 79, "dimmer"},
    {ModuleType::Lumora, 79, "Lumora"},
};

// Checks every message box that opens while it lives, as it stands before
// the user, and closes it as its button does. The window that opened it
// is checked by the row once the message is gone.
class MessageWatch {
public:
    explicit MessageWatch(HitRig& rig)
    {
        // Message boxes are shown before the timer starts polling.
        rig.showMessageBoxes();
        // Every 10 ms the active modal widget is looked at; anything that is not a message box is
        // ignored.
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this, &rig] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // The box last handled is skipped, so each box is counted and checked once even if it
            // stays up for several ticks. QPointer clears itself when the box is destroyed.
            if (!box || box == current_) return;
            current_ = box;
            ++seen_;
            // A name such as "its end missing, message 1" comes from the current state and the
            // running count, and the box is then closed with Ok.
            rig.check(box, state + QStringLiteral(", message %1").arg(seen_));
            box->done(QMessageBox::Ok);
        });
        timer_.start();
    }

    // What the messages from here on are named after.
    QString state;

    // Waits until `count` messages in all have been shown (the wait
    // outlasts every time-out of the link).
    bool waitFor(int count)
    {
        // The count is a total since the watch was made, so callers pass 1, 2, 3 and so on as
        // messages pile up.
        return waitUntil([&] { return seen_ >= count; }, 20000);
    }

private:
    // The timer is a member, so polling stops when the watch is destroyed at the end of the row's
    // drive. The rig captured by reference must outlive the watch.
    QTimer timer_;
    QPointer<QMessageBox> current_;
    int seen_ = 0;
};

}  // namespace

std::vector<HitState> diagnosticsStates()
{
    std::vector<HitState> rows;

    for (const Kind& k : kKinds) {
        rows.push_back({"Form5 diagnostics", std::string("opened for a ") + k.name + ", each page it offers",
                        [k](HitRig& rig) {
                            if (!loadModule(rig, k.type, k.version)) return;
                            inDiagnostics(rig, [&](Window& w) {
                                rig.check(&w, "opened");
                                // Only the page buttons the kind shows are clicked, so which pages
                                // each row checks depends on the module loaded. Each page is named
                                // after its button's text.
                                for (QPushButton* page : {w.Command2, w.Command3, w.Command4, w.Command5}) {
                                    if (!page->isVisible()) continue;
                                    hitcheck::clickThrough(page);
                                    rig.checkWithPicks(&w, QStringLiteral("page ") + page->text());
                                }
                            });
                        }});
    }

    for (const ReadingTest& t : kReadings) {
        rows.push_back({"Form5 diagnostics", std::string(t.name) + ": running, its missing end's message, ended",
                        [t](HitRig& rig) {
                            if (!loadModule(rig, t.type, t.version)) return;
                            inDiagnostics(rig, [&](Window& w) {
                                // The watch is set up before any click, so the first message is
                                // counted.
                                MessageWatch messages(rig);
                                messages.state = QStringLiteral("its end missing");
                                hitcheck::clickThrough(w.*t.page);
                                // The readings come, the end never does.
                                answer(rig, [&](ModuleSimulator::Config& c) {
                                    c.linesByCommand[t.command] = t.lines;
                                    // With "never" stored for the command, the first run gets its
                                    // readings but no end.
                                    c.openTests[t.command] = "never";
                                });
                                hitcheck::clickThrough(w.*t.start);
                                // The progress bar shows that the test started; if it has not
                                // shown within 10 s, the row ends.
                                if (!waitUntil([&] { return w.ProgressBar1->isVisible(); }, 10000)) return;
                                rig.check(&w, "running");
                                // One message, then idle within 5 s, mark the test as given up; if
                                // either fails to come, the row ends.
                                if (!messages.waitFor(1) || !waitUntil([&] { return idle(w); }, 5000)) return;
                                rig.check(&w, "given up");
                                // With the open tests cleared, the second run is left to end by
                                // itself.
                                answer(rig, [&](ModuleSimulator::Config& c) { c.openTests.clear(); });
                                hitcheck::clickThrough(w.*t.start);
                                // Waits for the test to leave idle, and ignores the result.
                                // Without this wait, the next condition could hold at once, before
                                // the click had taken effect.
                                waitUntil([&] { return !idle(w); }, 1000);
                                // The link must also be free, not just the window idle, before the
                                // end is checked.
                                if (!waitUntil([&] { return idle(w) && !rig.link().busy(); }, 15000)) return;
                                rig.check(&w, "ended");
                            });
                        }});
    }

    for (const Kind& k : kButtonKinds) {
        rows.push_back({"Form5 diagnostics", std::string("push-button test of a ") + k.name + ": running, stopped",
                        [k](HitRig& rig) {
                            if (!loadModule(rig, k.type, k.version)) return;
                            // Here the answers are set before the window opens, whereas the
                            // reading tests set theirs after the page click.
                            answer(rig, [](ModuleSimulator::Config& c) {
                                c.linesByCommand["T80200"] = {"M80000", "T19"};
                                c.openTests["T80200"] = StopFrame;
                            });
                            inDiagnostics(rig, [&](Window& w) {
                                hitcheck::clickThrough(w.Command3);
                                hitcheck::clickThrough(w.Command7);
                                // Running is taken to mean the stop button is enabled and the
                                // history list has at least one entry.
                                if (!waitUntil([&] { return w.Command8->isEnabled() && w.Combo1->count() > 0; }, 15000))
                                    return;
                                rig.checkWithPicks(&w, "running, pushes in the history");
                                hitcheck::clickThrough(w.Command8);
                                rig.checkWithPicks(&w, "stopped");
                            });
                        }});
    }

    for (const Kind& k : kOutputKinds) {
        rows.push_back({"Form5 diagnostics",
                        std::string("output test of a ") + k.name + ": running, an output switched, stopped",
                        [k](HitRig& rig) {
                            if (!loadModule(rig, k.type, k.version)) return;
                            answer(rig, [](ModuleSimulator::Config& c) {
                                c.linesByCommand["T80300"] = {"M80000"};
                                c.openTests["T80300"] = OutputStopFrame;
                            });
                            inDiagnostics(rig, [&](Window& w) {
                                hitcheck::clickThrough(w.Command4);
                                hitcheck::clickThrough(w.Command14);
                                if (!waitUntil([&] { return w.Command27->isEnabled(); }, 15000)) return;
                                rig.check(&w, "running");
                                // The second of the output buttons is switched.
                                hitcheck::clickThrough(w.OutputButtons[1]);
                                rig.check(&w, "an output switched");
                                hitcheck::clickThrough(w.Command27);
                                rig.check(&w, "stopped");
                            });
                        }});
    }

    rows.push_back({"Form5 diagnostics", "master clock: read, page left, read again, PC clock shown, synchronised",
                    [](HitRig& rig) {
                        if (!loadModule(rig, ModuleType::Master)) return;
                        answer(rig, [](ModuleSimulator::Config& c) {
                            c.linesByCommand["T80300"] = {"M80000", "T0905", "T02021401"};
                        });
                        inDiagnostics(rig, [&](Window& w) {
                            // Each read clicks the clock page and then its request button, and
                            // waits until Command11 is enabled and the link is free.
                            auto read = [&] {
                                hitcheck::clickThrough(w.Command5);
                                hitcheck::clickThrough(w.Command10);
                                return waitUntil([&] { return w.Command11->isEnabled() && !rig.link().busy(); }, 15000);
                            };
                            if (!read()) return;
                            rig.check(&w, "master's clock read");
                            hitcheck::clickThrough(w.Command12);
                            // Leaving the page is taken as done once Label3 shows.
                            if (!waitUntil([&] { return w.Label3->isVisible(); }, 3000)) return;
                            rig.check(&w, "page left");
                            if (!read()) return;
                            hitcheck::clickThrough(w.Command11);
                            // The PC clock counts as shown once Label14 has any text.
                            if (!waitUntil([&] { return !w.Label14->text().isEmpty(); }, 3000)) return;
                            rig.check(&w, "PC clock shown");
                            hitcheck::clickThrough(w.Command13);
                            // Synchronised once Command13 reads "OK".
                            if (!waitUntil([&] { return w.Command13->text() == QLatin1String("OK"); }, 3000)) return;
                            rig.check(&w, "synchronised");
                        });
                    }});

    rows.push_back({"Form5 diagnostics", "master clock: request running, page left meanwhile", [](HitRig& rig) {
                        if (!loadModule(rig, ModuleType::Master)) return;
                        answer(rig, [](ModuleSimulator::Config& c) {
                            c.linesByCommand["T80300"] = {"M80000"};
                            // StopFrame is stored for the clock command, so the request stays
                            // running while the page is left.
                            c.openTests["T80300"] = StopFrame;
                        });
                        inDiagnostics(rig, [&](Window& w) {
                            hitcheck::clickThrough(w.Command5);
                            hitcheck::clickThrough(w.Command10);
                            if (!waitUntil([&] { return w.ProgressBar1->isVisible(); }, 10000)) return;
                            rig.check(&w, "request running");
                            hitcheck::clickThrough(w.Command12);
                            // Leaving during the request must leave the window idle with Label3
                            // shown within 3 s.
                            if (!waitUntil([&] { return idle(w) && w.Label3->isVisible(); }, 3000)) return;
                            rig.check(&w, "left while the request ran");
                        });
                    }});

    rows.push_back({"Form5 diagnostics", "detectors of an alarm 6.5: running, each setting picked, updated, stopped",
                    [](HitRig& rig) {
                        if (!loadModule(rig, ModuleType::Alarm, 65)) return;
                        answer(rig, [](ModuleSimulator::Config& c) {
                            std::vector<QByteArray> lines{"M80000"};
                            // Twelve detector lines follow "M80000", thirteen lines in all.
                            for (int n = 1; n <= 12; ++n) lines.push_back(detectorLine(n));
                            c.linesByCommand["T80400"] = lines;
                            c.openTests["T80400"] = StopFrame;
                        });
                        inDiagnostics(rig, [&](Window& w) {
                            hitcheck::clickThrough(w.Command4);
                            hitcheck::clickThrough(w.Command28);
                            if (!waitUntil([&] { return w.Command30->isEnabled(); }, 15000)) return;
                            rig.checkWithPicks(&w, "running, settings arrived");
                            hitcheck::clickThrough(w.Command30);
                            rig.check(&w, "update sending");
                            // The update is done once the window no longer reports updating
                            // detectors, within 5 s.
                            if (!waitUntil([&] { return !w.updatingDetectors(); }, 5000)) return;
                            rig.check(&w, "updated");
                            hitcheck::clickThrough(w.Command29);
                            rig.check(&w, "stopped");
                        });
                    }});

    rows.push_back({"Form5 diagnostics", "detectors of an alarm 6.4: running, stopped", [](HitRig& rig) {
                        if (!loadModule(rig, ModuleType::Alarm, 64)) return;
                        answer(rig, [](ModuleSimulator::Config& c) {
                            // The 6.4 alarm is answered under T80300 with short lines, not the
                            // detector lines the 6.5 gets under T80400.
                            c.linesByCommand["T80300"] = {"M80000", "D001", "D120", "D110"};
                            c.openTests["T80300"] = StopFrame;
                        });
                        inDiagnostics(rig, [&](Window& w) {
                            hitcheck::clickThrough(w.Command4);
                            hitcheck::clickThrough(w.Command28);
                            // The wait ends once the twelfth state label no longer reads "---".
                            if (!waitUntil([&] { return w.StateLabels[11]->text() != QLatin1String("---"); }, 15000))
                                return;
                            rig.check(&w, "running");
                            hitcheck::clickThrough(w.Command29);
                            rig.check(&w, "stopped");
                        });
                    }});

    rows.push_back({"Form5 diagnostics", "a test looking for a module that is not there, its message", [](HitRig& rig) {
                        if (!loadModule(rig, ModuleType::Master)) return;
                        inDiagnostics(rig, [&](Window& w) {
                            MessageWatch messages(rig);
                            messages.state = QStringLiteral("no module found");
                            hitcheck::clickThrough(w.Command2);
                            // The module goes silent only after the page is opened, so opening the
                            // page is not affected.
                            answer(rig, [](ModuleSimulator::Config& c) {
                                c.misbehaviour = ModuleSimulator::Misbehaviour::Silent;
                            });
                            hitcheck::clickThrough(w.Command6);
                            // If the link is not busy after the pause, the row ends without a
                            // check.
                            HitRig::settle(150);
                            if (!rig.link().busy()) return;
                            rig.check(&w, "looking for the module");
                            if (!messages.waitFor(1) || !waitUntil([&] { return idle(w); }, 5000)) return;
                            rig.check(&w, "given up");
                        });
                    }});

    rows.push_back({"Form5 diagnostics", "a module that stops answering, one of another kind: their messages",
                    [](HitRig& rig) {
                        if (!loadModule(rig, ModuleType::Relay, 79)) return;
                        inDiagnostics(rig, [&](Window& w) {
                            MessageWatch messages(rig);
                            messages.state = QStringLiteral("module silent");
                            hitcheck::clickThrough(w.Command4);
                            answer(rig, [](ModuleSimulator::Config& c) {
                                // Silent after the handshake: the module answers first and then
                                // stops.
                                c.misbehaviour = ModuleSimulator::Misbehaviour::SilentAfterHandshake;
                            });
                            hitcheck::clickThrough(w.Command14);
                            if (!messages.waitFor(1) || !waitUntil([&] { return idle(w); }, 5000)) return;
                            rig.check(&w, "module silent, given up");
                            messages.state = QStringLiteral("module of another kind");
                            // A new config replaces the whole of the old one, unlike answer; apart
                            // from the type, none of the fields set before is carried over.
                            ModuleSimulator::Config other;
                            other.typeCode = ModuleType::Alarm;
                            rig.sim.setConfig(other);
                            hitcheck::clickThrough(w.Command14);
                            // Two messages in total, the one from the silent module included.
                            if (!messages.waitFor(2) || !waitUntil([&] { return idle(w); }, 5000)) return;
                            rig.check(&w, "module of another kind, given up");
                        });
                    }});

    rows.push_back({"Form5 diagnostics",
                    "the module unplugged: the messages of a synchronisation, of leaving the "
                    "clock page and of a test",
                    [](HitRig& rig) {
                        if (!loadModule(rig, ModuleType::Master)) return;
                        answer(rig, [](ModuleSimulator::Config& c) {
                            c.linesByCommand["T80300"] = {"M80000", "T0905", "T02021401"};
                        });
                        inDiagnostics(rig, [&](Window& w) {
                            MessageWatch messages(rig);
                            hitcheck::clickThrough(w.Command5);
                            auto read = [&] {
                                hitcheck::clickThrough(w.Command10);
                                return waitUntil([&] { return w.Command11->isEnabled() && !rig.link().busy(); }, 15000);
                            };
                            if (!read()) return;
                            // From here on the module is gone, so each clock frame that is sent
                            // meets a closed port.
                            rig.sim.vanish();
                            // Each of the two clock frames finds the port closed.
                            messages.state = QStringLiteral("synchronised without a port");
                            hitcheck::clickThrough(w.Command11);
                            hitcheck::clickThrough(w.Command13);
                            // Both synchronisation clicks must each have brought their message;
                            // the count is a total of two.
                            if (!messages.waitFor(2)) return;
                            HitRig::settle(100);
                            rig.check(&w, "synchronised without a port");
                            messages.state = QStringLiteral("a request without a port");
                            // The third message belongs to the request made with no port.
                            hitcheck::clickThrough(w.Command10);
                            if (!messages.waitFor(3) || !waitUntil([&] { return idle(w); }, 5000)) return;
                            rig.check(&w, "a request without a port, given up");
                            // Plugged in again, read, unplugged: leaving the page opens
                            // the port again for its stop frames.
                            if (!rig.sim.restart() || !read()) return;
                            rig.sim.vanish();
                            messages.state = QStringLiteral("clock page left without a port");
                            hitcheck::clickThrough(w.Command12);
                            // The fourth message comes from leaving the page; Label3 must then
                            // show within 5 s.
                            if (!messages.waitFor(4) || !waitUntil([&] { return w.Label3->isVisible(); }, 5000)) return;
                            rig.check(&w, "clock page left without a port");
                        });
                    }});
    return rows;
}
