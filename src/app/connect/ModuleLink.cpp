#include "app/connect/ModuleLink.h"

#include "app/MainWindow.h"
#include "app/connect/ImageSnapshot.h"
#include "app/connect/MainLinkView.h"
#include "app/connect/MasterScanLink.h"
#include "app/connect/WindowBeforeConnect.h"
#include "app/master/MasterConfigFrame.h"
#include "app/panels/Identification.h"
#include "app/panels/KindIdentityView.h"
#include "app/panels/ModulePanels.h"
#include "app/launchers/EditorLaunchers.h"
#include "texts/Texts.h"
#include "link/engine/LoadPreparation.h"
#include "link/dispatch/AnswerDispatcher.h"
#include "link/engine/TransferEngine.h"
#include "link/image/ModuleStore.h"
#include "link/senders/SendControls.h"
#include "link/senders/SendSequence.h"
#include "platform/MessageBox.h"
#include "platform/serial/QtSerialLine.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

namespace {
const QString EditMode = QStringLiteral("Edit mode");
}

ModuleLink::ModuleLink(MainWindow& form, ModuleStore& store, SerialLine* line, QObject* parent)
    : QObject(parent), form_(form), store_(store), panels_(*form.panels)
{
    if (!line) {
        ownLine_ = std::make_unique<QtSerialLine>();
        line = ownLine_.get();
    }
    line_ = line;
    view_ = std::make_unique<MainLinkView>(form_);
    dispatch_ = std::make_unique<AnswerDispatcher>(store_, *view_);
    send_ = std::make_unique<SendSequence>(store_);
    snapshot_ = std::make_unique<ImageSnapshot>();
    before_ = std::make_unique<WindowBeforeConnect>();
    engine_ = std::make_unique<TransferEngine>(store_, *line_, *this);

    // The main window has read the language by now.
    panels_.retranslate(store_.settings.LanguageCode);
    // The master's configuration frame lives in the right-hand column.
    form_.placeInKindArea(panels_.Frame11);
    panels_.enableSendButton = [this] { form_.Command2->setEnabled(true); };
    panels_.enableSaveItem = [this] { form_.Bewaren->setEnabled(true); };
    masterScan_ = std::make_unique<MasterScanLink>(form_, panels_, *this, *view_);
    // The panels' buttons open the editor windows; block loads open theirs.
    launchers_ = std::make_unique<LauncherContext>(LauncherContext{form_, store_, panels_, *this, *view_});
    InstallEditorLaunchers(*launchers_);

    buildCancelButton();
    connect(form_.Command1, &QPushButton::clicked, this, &ModuleLink::LoadModuleData);
    connect(form_.Command2, &QPushButton::clicked, this, &ModuleLink::SendChangedBlocks);
    connect(&form_, &MainWindow::comPortSelected, this, [this](int) {
        if (!busy() && line_->isOpen()) line_->close();
    });
}

ModuleLink::~ModuleLink()
{
    // The engine talks to the host and the line until it goes.
    engine_.reset();
    panels_.enableSendButton = nullptr;
    panels_.enableSaveItem = nullptr;
}

void ModuleLink::buildCancelButton()
{
    cancel_ = new QPushButton(form_.Frame1);
    cancel_->setObjectName("CommandCancel");
    cancel_->setMinimumSize(120, 32);
    cancel_->hide();
    if (auto* row = qobject_cast<QBoxLayout*>(form_.Frame1->layout())) row->insertWidget(2, cancel_);
    connect(cancel_, &QPushButton::clicked, this, &ModuleLink::cancel);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &form_);
    connect(escape, &QShortcut::activated, this, [this] {
        if (busy()) cancel();
    });
    retranslateCancel();
}

void ModuleLink::retranslateCancel()
{
    cancel_->setText(say(store_.settings.LanguageCode, "Stoppen", "Arrêter"));
    cancel_->setToolTip(say(store_.settings.LanguageCode, "Overdracht afbreken (Esc)",
                            "Interrompre le transfert (Esc)"));
}

bool ModuleLink::busy() const { return engine_->isBusy(); }

void ModuleLink::later(std::function<void()> job) { QTimer::singleShot(0, this, std::move(job)); }

// ---------------------------------------------------------------- starters

void ModuleLink::LoadModuleData()
{
    if (busy()) return;
    prepareStoreForLoad(store_);  // answer line, direction, loaded flags
    panels_.clearPanelFields();   // address and header lists, version labels
    if (!engine_->startSession(QStringLiteral("T80000"))) return;
    form_.Command1->setEnabled(false);
    for (QPushButton* b : {panels_.Command7, panels_.Command8, panels_.Command9, panels_.Command10, panels_.Command11,
                           panels_.Command12, panels_.Command20})
        b->setEnabled(false);
    form_.Bewaren->setEnabled(false);
    form_.Bewaren_als->setEnabled(true);
    form_.setWindowTitle(MainWindow::mainTitle());
}

void ModuleLink::SendChangedBlocks()
{
    if (busy()) return;
    if (!send_->start()) return;  // nothing to send
    for (const QString& name : SendControls::disabledAtStart(store_.ModuleTypeCode)) setNamedEnabled(name, false);
    for (const QString& name : SendControls::hiddenAtStart())
        if (QWidget* w = form_.findChild<QWidget*>(name)) w->hide();
    engine_->startSession(store_.PendingCommand);
}

bool ModuleLink::startTransfer(const QString& commandCode)
{
    if (busy()) return false;
    return engine_->startSession(commandCode);
}

void ModuleLink::cancel() { engine_->cancel(); }

// ---------------------------------------------------------------- identification

bool ModuleLink::IdentifyModule(const QString& line)
{
    const int held = store_.ModuleTypeCode;
    if (const auto kind = identification::acceptedKind(line, held)) {
        // A first load that fails half-way leaves the kind's tables as they
        // were too (a load of the kind held took its copy at the start).
        if (store_.OperationMode == 0 && !snapshot_->held()) snapshot_->capture(store_, *kind);
        store_.ModuleTypeCode = *kind;
        ShowModulePanel();
        dispatch_->beginTransfer();
        store_.ReceiveLine.clear();
        return true;
    }

    // Refused: the transfer ends here, the window goes back to "Edit mode".
    const int lang = store_.settings.LanguageCode;
    const QString message = identification::refusalMessage(lang);
    if (lang == 1 || lang == 2) {
        form_.setStatus(EditMode);
        form_.Command1->setEnabled(true);
        form_.Command2->setEnabled(true);
        form_.ProgressBar1->hide();
    }
    form_.enableMenus(true);
    panels_.giveBackControls(held);
    if (send_->active()) {
        // The send stops here: its blocks stay changed, the direction is load again.
        for (const QString& name : send_->linkFailed()) setNamedEnabled(name, true);
        sendEnabledBefore_ = true;
    }
    store_.ReceiveLine.clear();
    endOfTransfer();
    if (!message.isEmpty()) later([this, message] { showMessage(&form_, message); });
    return false;
}

void ModuleLink::ShowModulePanel()
{
    const int lang = store_.settings.LanguageCode;
    const int type = store_.ModuleTypeCode;
    const auto plan = panels::planModulePanel(type, store_.PendingCommand, store_.OperationMode, lang);

    if (type == ModuleType::Ir) form_.Command19->hide();
    if (plan.identity) form_.keepFileIdentity(std::nullopt);  // the panel is the module's now
    if (plan.identity && plan.kind) showKindIdentity(form_, *plan.kind);

    panels_.applyPanel(plan, lang);

    QProgressBar* bar = form_.ProgressBar1;
    if (plan.barMaximum) {
        bar->setValue(0);
        bar->setMaximum(*plan.barMaximum);
        bar->setValue(0);
    }
    if (plan.hideBar) bar->hide();
    if (plan.status) form_.setStatus(*plan.status);
    if (plan.diagStatus && diagnosticsStatus) diagnosticsStatus(*plan.diagStatus, plan.diagBarMaximum);
    if (plan.window != panels::BlockWindow::None && openBlockWindow) {
        store_.ReceiveLine.clear();
        later([this, plan] {
            if (openBlockWindow) openBlockWindow(plan);
        });
    }
}

// ---------------------------------------------------------------- engine host

void ModuleLink::sessionStarted(const QString& /*commandCode*/, bool chained)
{
    const int lang = store_.settings.LanguageCode;
    if (!chained) {
        sendEnabledBefore_ = form_.Command2->isEnabled();
        form_.enableMenus(false);
        // A load that fails half-way leaves the tables of the kind held as
        // they were before it, whatever its starter prepared since (a first
        // load copies them at the identification), and a first load the
        // window as it was.
        if (store_.OperationMode == 0 && ModuleType::isKnown(store_.ModuleTypeCode))
            snapshot_->capture(store_, store_.ModuleTypeCode);
        else snapshot_->drop();
        before_->capture(form_, store_);
    }
    QProgressBar* bar = form_.ProgressBar1;
    bar->setValue(0);
    bar->setMaximum(20000);
    bar->setValue(0);
    bar->show();
    form_.setStatus(say(lang, "Module zoeken...", "Recherche module..."));
    // One transfer at a time.
    form_.Command1->setEnabled(false);
    form_.Command2->setEnabled(false);
    retranslateCancel();
    cancel_->show();
    cancel_->setEnabled(true);
}

bool ModuleLink::identificationLine(const QString& line) { return IdentifyModule(line); }

AnswerVerdict ModuleLink::answerLine(const QString& line)
{
    const AnswerVerdict verdict = dispatch_->handleAnswerLine(line);
    // A whole image leaves nothing to put back any more.
    if (verdict == AnswerVerdict::LastData) {
        snapshot_->drop();
        before_->drop();
    }
    if (verdict == AnswerVerdict::EndTransfer) endOfTransfer();
    return verdict;
}

SendPlan ModuleLink::sendPlan() { return send_->active() ? send_->plan() : SendPlan{}; }

void ModuleLink::recordSent(int, int) { view_->stepProgress(); }

void ModuleLink::planFinished()
{
    if (!send_->active()) {
        endOfTransfer();
        return;
    }
    const auto end = send_->linkDone();
    if (!end.status.isEmpty()) form_.setStatus(end.status);
    if (end.hideProgress) form_.ProgressBar1->hide();
    if (end.chained) {
        engine_->startChainedSession(store_.PendingCommand);
        return;
    }
    for (const QString& name : end.enable) setNamedEnabled(name, true);
    sendEnabledBefore_ = false;  // the send button waits for the next edit
    endOfTransfer();
}

void ModuleLink::endedWithoutClosingLine()
{
    // The data were whole: end as the closing "STOP" would (menus back, the
    // master's editor opened, ...).
    dispatch_->endedWithoutClosingLine();
    endOfTransfer();
}

void ModuleLink::transferStopped()
{
    // The diagnostics window ended its test; the main window's status stays
    // as the test left it until the window closes.
    form_.ProgressBar1->hide();
    form_.enableMenus(true);
    endOfTransfer();
}

void ModuleLink::transferFailed(const TransferFailure& failure)
{
    dispatch_->transferFailed();
    if (snapshot_->held()) {
        snapshot_->restore(store_);
        // The lists show the module held again, as before the load.
        for (const QString& name : identification::refusalControls(store_.ModuleTypeCode).lists)
            if (const auto list = selectors::listNamed(name)) panels_.showStoredValue(*list);
    }
    if (send_->active()) {
        for (const QString& name : send_->linkFailed()) setNamedEnabled(name, true);
        sendEnabledBefore_ = true;
    }
    // A first load holds no module afterwards: no kind's controls come back.
    const bool firstLoad = before_->forgetsModule();
    if (firstLoad) store_.ModuleTypeCode = ModuleType::None;
    giveControlsBack(true);
    if (firstLoad) before_->restore(form_, store_);
    endOfTransfer();
    const QString text = transferFailureText(failure, store_.settings.LanguageCode);
    if (!text.isEmpty()) later([this, text] { showMessage(&form_, text); });
}

// ---------------------------------------------------------------- controls

void ModuleLink::giveControlsBack(bool withStatus)
{
    if (withStatus) form_.setStatus(EditMode);
    form_.ProgressBar1->hide();
    form_.enableMenus(true);
    panels_.giveBackControls(store_.ModuleTypeCode);
}

void ModuleLink::endOfTransfer()
{
    // The starters come back: the connect button always, the send button
    // as it was before the transfer unless something enabled it since.
    form_.Command1->setEnabled(true);
    if (sendEnabledBefore_) form_.Command2->setEnabled(true);
    snapshot_->drop();
    before_->drop();
    cancel_->hide();
    emit transferEnded();
}

void ModuleLink::setNamedEnabled(const QString& name, bool enabled)
{
    QMenu* menu = name == QLatin1String("bestand")    ? form_.bestand
                  : name == QLatin1String("taal")     ? form_.taal
                  : name == QLatin1String("settings") ? form_.settings
                  : name == QLatin1String("Info")     ? form_.Info
                                                      : nullptr;
    if (menu) {
        menu->setEnabled(enabled);
        menu->menuAction()->setEnabled(enabled);
        return;
    }
    if (name == QLatin1String("Bewaren")) return form_.Bewaren->setEnabled(enabled);
    if (name == QLatin1String("Bewaren_als")) return form_.Bewaren_als->setEnabled(enabled);
    if (QWidget* w = form_.findChild<QWidget*>(name)) w->setEnabled(enabled);
}
