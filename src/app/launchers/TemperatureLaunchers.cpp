#include "app/launchers/EditorLaunchers.h"

#include "app/MainWindow.h"
#include "app/connect/MainLinkView.h"
#include "app/connect/ModuleLink.h"
#include "app/panels/ModulePanels.h"
#include "app/panels/PanelPlan.h"
#include "editors/temperature/TemperatureModuleWindow.h"
#include "editors/temperature/IdsAndValves.h"
#include "link/image/ModuleStore.h"

#include <QComboBox>
#include <QPointer>
#include <QPushButton>

// The temperature module's block buttons: Command38 the identifiers and
// valves, Command39 the week program, Command40 the live temperatures. A
// held block opens the window at once; otherwise the button starts the read,
// and the window opens when the module has identified itself, filled by the
// decoder while the block comes in.

namespace {

constexpr int kLiveTemperatures = 2;
const char* const kReadCodes[] = {"T81000", "T82000", "T83000"};

TemperaturePage pageOf(int block)
{
    switch (block) {
    case 0: return TemperaturePage::IdsAndValves;
    case 1: return TemperaturePage::WeekProgram;
    default: return TemperaturePage::LiveTemperatures;
    }
}

// The loaded flag of a block; the live temperatures have none.
int* loadedFlag(ModuleStore& store, int block)
{
    if (block == 0) return &store.loaded.IdsAndValvesLoaded;
    if (block == 1) return &store.loaded.WeekProgramLoaded;
    return nullptr;
}

// One temperature block read, from the press of its button to the end of
// its transfer, for one main window.
class TemperatureBlockRead : public QObject {
public:
    enum class State {
        Idle,        // no read of ours runs
        Requested,   // the read has started; its window is not open yet
        WindowOpen,  // the window is open on the read
    };

    explicit TemperatureBlockRead(LauncherContext& context) : QObject(&context.link), c_(context)
    {
        setObjectName(QStringLiteral("TemperatureBlockRead"));
        connect(&c_.link, &ModuleLink::transferEnded, this, [this] { transferEnded(); });
    }
    ~TemperatureBlockRead() override { dropPrepared(); }

    static TemperatureBlockRead& of(LauncherContext& context)
    {
        if (auto* read = context.link.findChild<QObject*>(QStringLiteral("TemperatureBlockRead"),
                                                          Qt::FindDirectChildrenOnly))
            return *static_cast<TemperatureBlockRead*>(read);
        return *new TemperatureBlockRead(context);
    }

    void press(int block);
    void openWindow(const panels::PanelPlan& plan);

private:
    QPushButton* button(int block) const
    {
        QPushButton* buttons[] = {c_.panels.Command38, c_.panels.Command39, c_.panels.Command40};
        return buttons[block];
    }
    void setBlockButtonsEnabled(bool enabled)
    {
        for (int block = 0; block < 3; ++block) button(block)->setEnabled(enabled);
    }
    // The not-loaded mark tells again whether the block is held.
    void markAsFlagSays(int block) { MarkAsFlagSaysOnceSettled(this, button(block), loadedFlag(c_.store, block)); }
    TemperatureWindowHost host()
    {
        TemperatureWindowHost h;
        h.enableSend = SendButtonEnabler(c_);
        h.closed = [this] { setBlockButtonsEnabled(true); };
        return h;
    }
    TemperatureModuleWindow* makeWindow(int block, const QString& address);
    TemperatureModuleWindow* takePrepared()
    {
        TemperatureModuleWindow* w = prepared_;
        prepared_ = nullptr;
        return w;
    }
    void dropPrepared() { delete takePrepared(); }
    void runModal(TemperatureModuleWindow& window);
    void transferEnded();

    LauncherContext& c_;
    State state_ = State::Idle;
    int block_ = 0;
    QPointer<TemperatureModuleWindow> prepared_;  // made at the press, shown when the module has identified itself
    QPointer<TemperatureModuleWindow> window_;    // the window open on the read
};

void TemperatureBlockRead::press(int block)
{
    ModuleStore& store = c_.store;
    setBlockButtonsEnabled(false);
    if (store.ModuleTypeCode == ModuleType::Temperature)
        c_.form.Combo1->setCurrentIndex(c_.form.Combo1->findText(QStringLiteral("KM2564")));

    // The window is made and prepared at the press, also for a read: it is
    // ready when the module has identified itself, and the command code
    // goes out without waiting for it to be built.
    prepared_ = makeWindow(block, c_.panels.Combo35->currentText());
    int* flag = loadedFlag(store, block);
    if (flag && *flag == 1) {
        // Held: the window on the data held, at once.
        TemperatureModuleWindow* window = takePrepared();
        window->showHeldBlock();
        runModal(*window);
        delete window;
        return;
    }

    if (block != kLiveTemperatures) ModulePanels::setNotLoadedMark(button(block), false);
    state_ = State::Requested;
    block_ = block;
    if (!c_.link.startTransfer(QLatin1String(kReadCodes[block]))) {
        // No read runs (another transfer does, or the port would not open
        // and has said so): the buttons come back as they were.
        state_ = State::Idle;
        dropPrepared();
        markAsFlagSays(block);
        setBlockButtonsEnabled(true);
        return;
    }
    // The block counts as held from the request on; a read that does not
    // bring it whole clears the flag again.
    if (flag) *flag = 1;
}

TemperatureModuleWindow* TemperatureBlockRead::makeWindow(int block, const QString& address)
{
    auto* window = new TemperatureModuleWindow(c_.store, host(), &c_.form);
    window->preparePage(pageOf(block), address, idsandvalves::roomCount(c_.store));
    window->adjustSize();  // laid out now, not while the module waits for its command
    return window;
}

void TemperatureBlockRead::openWindow(const panels::PanelPlan& plan)
{
    // Only a read that a block button started has a window waiting.
    if (state_ != State::Requested || !prepared_) return;
    if (!c_.link.busy()) {
        // The read ended before its window could open; its end has given
        // the buttons back.
        state_ = State::Idle;
        dropPrepared();
        return;
    }
    TemperatureModuleWindow* window = takePrepared();
    state_ = State::WindowOpen;
    window->beginRead(plan.windowBarMaximum, plan.windowStatus);
    runModal(*window);
    delete window;
    state_ = State::Idle;
}

void TemperatureBlockRead::runModal(TemperatureModuleWindow& window)
{
    window_ = &window;
    c_.view.temperatureWindow_ = &window;
    window.exec();
    c_.view.temperatureWindow_ = nullptr;
    window_ = nullptr;
}

void TemperatureBlockRead::transferEnded()
{
    switch (state_) {
    case State::Idle: return;
    case State::Requested:
        // Refused, not found, port closed: no window opened. The buttons
        // come back.
        state_ = State::Idle;
        dropPrepared();
        markAsFlagSays(block_);
        setBlockButtonsEnabled(true);
        return;
    case State::WindowOpen:
        markAsFlagSays(block_);
        // The read stopped before the page was complete: it may be closed.
        if (window_ && !window_->pageReady()) window_->readStopped();
        return;
    }
}

}  // namespace

void OpenTemperatureBlock(LauncherContext& context, int block)
{
    if (block < 0 || block > 2) return;
    TemperatureBlockRead::of(context).press(block);
}

void OpenTemperatureWindow(LauncherContext& context, const panels::PanelPlan& plan)
{
    TemperatureBlockRead::of(context).openWindow(plan);
}
