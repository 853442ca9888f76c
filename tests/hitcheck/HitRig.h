#pragma once

// The running program as a user meets it, offscreen, for the check that
// every control answers a real click: the main window and its module link
// over an install folder of its own (the module pictures in it), COM port 1
// the module simulator on a pseudo-terminal. A state of the table drives it
// as a user does and hands each window to check() once the state stands.

#include "app/MainWindow.h"
#include "app/connect/ModuleLink.h"
#include "link/image/ModuleStore.h"
#include "platform/MessageBox.h"
#include "platform/ProcessStarter.h"
#include "support/ModuleSimulator.h"
#include "support/TestInstallFolder.h"

#include <QSet>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QPushButton;
class QTableWidget;

// A master's image with its list of installed modules (letter and type
// code each, in order; every other entry empty).
void setInstallationList(std::vector<int>& masterImage, const std::vector<std::pair<char, int>>& modules);
// One module of each kind the pickers know: relay A, dimmer B, temperature C,
// audio interface D, Lumora E, alarm F, display G, simulation H, DC relay I.
std::vector<std::pair<char, int>> moduleOfEachKind();

class HitRig {
public:
    explicit HitRig(int language);
    ~HitRig();
    HitRig(const HitRig&) = delete;
    HitRig& operator=(const HitRig&) = delete;

    // Empty when the program stands; else why not.
    const QString& startError() const { return startError_; }
    int language() const { return language_; }

    MainWindow& form() { return *form_; }
    ModuleLink& link() { return *link_; }
    ModuleStore store;
    ModuleSimulator sim;

    // --- the state a user brings the program in ---
    // "Verbinden" with a module of the kind on the line, holding `image`
    // (the simulator's plain image when empty); `shape` may add the lines
    // of block reads. True when the module is loaded.
    bool load(int typeCode, const std::vector<int>& image = {},
              const std::function<void(ModuleSimulator::Config&)>& shape = {});
    // A module file of the kind, written into the install folder's data
    // folder from `fill`'s image, opened through "Openen" as a user does.
    bool openFile(int typeCode, const std::function<void(ModuleStore&)>& fill = {});
    // A module of the kind whose own table (the push-button image of its
    // kind) holds `image`, loaded from the line or opened from a module file.
    enum class Route { Load, File };
    bool hold(int typeCode, Route route, const std::vector<int>& image);
    // A module file of the kind as openFile writes it, without opening it.
    QString writeModuleFile(int typeCode, const std::function<void(ModuleStore&)>& fill = {});
    QString dataFolder() const;

    // Runs `trigger`; the first modal window that opens while it runs goes
    // to `drive`, which brings it into its states and checks them. Whatever
    // `drive` leaves open is closed after it. False when no window opened.
    bool withModal(const std::function<void()>& trigger, const std::function<void(QWidget*)>& drive);
    // Presses a panel button of the main window through the window, as a
    // user does, and drives the modal window it opens.
    bool openFromPanel(const char* button, const std::function<void(QWidget*)>& drive);
    // Message boxes are shown as the program shows them (instead of being
    // recorded): a state that checks one opens it with withModal.
    void showMessageBoxes();

    // --- the check ---
    // Every control of the window answers a click at its centre; what does
    // not is recorded with the window's name and `state`.
    void check(QWidget* window, const QString& state);
    // check(), then the same after every pick of a walk through the window's
    // lists and option and check boxes (controls for which `skip` holds are
    // left alone).
    void checkWithPicks(QWidget* window, const QString& state, const std::function<bool(QWidget*)>& skip = {});

    int checks() const { return checks_; }
    // States walked with the real pointer (only on an X server with
    // TQ_REAL_POINTER set: see tests/walk/real_pointer_walk.sh).
    int realPointerStates() const { return realPointerStates_; }
    const QStringList& findings() const { return findings_; }
    QStringList messages() const { return capture_ ? capture_->texts : QStringList(); }

    // Lets the event loop run (layouts, queued window steps) for `ms`.
    static void settle(int ms = 30);

private:
    // Records what the check of the window finds; a fault seen before in
    // the same state (after other picks) is named once, with the first picks.
    void addFindings(QWidget* window, const QString& state, const QString& picks = {});
    // On an X server, when asked for: every control clicked with the X
    // server's pointer; a click that Qt gives to another widget is a finding.
    void clickWithRealPointer(QWidget* window, const QString& state, const QString& picks = {});
    void saveGrab(QWidget* window, const QString& state);

    int language_;
    TestInstallFolder install_;
    std::unique_ptr<MessageCapture> capture_ = std::make_unique<MessageCapture>();
    RecordingProcessStarter process_;
    std::unique_ptr<MainWindow> form_;
    std::unique_ptr<ModuleLink> link_;
    QString startError_;
    QStringList findings_;
    QSet<QString> seen_;
    int checks_ = 0;
    int realPointerStates_ = 0;
    int grabs_ = 0;
};
