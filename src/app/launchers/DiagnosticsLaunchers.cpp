// The diagnostics window (Form5): opened from Command12 of the relay
// family and master panel and from Command3 of the alarm panel, written by
// the module link while one of its tests runs.

#include "app/launchers/EditorLaunchers.h"

#include "app/MainWindow.h"
#include "app/connect/MainLinkView.h"
#include "app/connect/ModuleLink.h"
#include "app/panels/ModulePanels.h"
#include "diagnostics/DiagnosticsLink.h"
#include "diagnostics/DiagnosticsPlan.h"
#include "diagnostics/DiagnosticsWindow.h"
#include "diagnostics/DetectorSettings.h"
#include "link/engine/TransferEngine.h"
#include "link/image/ModuleStore.h"
#include "platform/serial/SerialLineText.h"

#include <QComboBox>
#include <QPointer>
#include <memory>

namespace {

// The window's way to the module link: its tests are transfers of the
// link's engine, its frames go through the engine's write queue.
class EngineDiagnosticsLink : public DiagnosticsLink {
public:
    EngineDiagnosticsLink(ModuleLink& link, ModuleStore& store) : link_(link), store_(store)
    {
        // Whether the module took a test the user ends (the engine listened).
        watch_ = QObject::connect(&link_.engine(), &TransferEngine::stateChanged, [this](EngineState state) {
            if (state == EngineState::Listening) listened_ = true;
        });
    }
    ~EngineDiagnosticsLink() override { QObject::disconnect(watch_); }

    bool startTest(const QString& commandCode) override
    {
        listened_ = false;
        return link_.startTransfer(commandCode);
    }
    bool testRunning() const override { return link_.busy(); }
    void stopTest() override { link_.engine().stopTest(); }
    bool writeDirect(std::vector<WritePiece> pieces, std::function<void(bool)> done) override
    {
        return link_.engine().writeDirect(std::move(pieces), std::move(done));
    }
    bool reopenPort(QString* failureText) override
    {
        if (link_.engine().reopenPort()) return true;
        if (failureText && !link_.busy())
            *failureText = serialOpenFailureText(store_.settings.LanguageCode, store_.settings.ComPort,
                                                 link_.engine().line().lastError());
        return false;
    }
    int pacingCount() const override { return store_.settings.PacingCount; }

    // At the end of a transfer: the module had taken a test the user ends,
    // and the port is still open for its stop frames.
    bool keptOpen() const { return listened_ && link_.engine().line().isOpen(); }

private:
    ModuleLink& link_;
    ModuleStore& store_;
    QMetaObject::Connection watch_;
    bool listened_ = false;
};

// The window open now, for the link's status hook; null while none is.
using OpenWindow = std::shared_ptr<QPointer<DiagnosticsWindow>>;

void showDiagnostics(LauncherContext& c, const OpenWindow& open, bool alarm)
{
    diagnostics::Opening opening;
    opening.typeCode = c.store.ModuleTypeCode;
    opening.language = c.store.settings.LanguageCode;
    opening.moduleVersion = c.store.ModuleVersion;
    opening.alarmVersion = c.store.AlarmImage[detectors::VersionCell];
    opening.address = (alarm ? c.panels.Combo5 : c.panels.Combo2)->currentText();
    const diagnostics::Plan plan = alarm ? diagnostics::planAlarmDiagnostics(opening)
                                         : diagnostics::planDiagnostics(opening);
    if (!plan.kindListEntry.isEmpty()) c.form.setKindListText(plan.kindListEntry);

    EngineDiagnosticsLink link(c.link, c.store);
    DiagnosticsWindow window(c.store, link, &c.form);
    window.prepare(plan);
    const auto ended = QObject::connect(&c.link, &ModuleLink::transferEnded, &window,
                                        [&window, &link] { window.transferEnded(link.keptOpen()); });
    *open = &window;
    c.view.diagnostics_ = &window;
    window.exec();
    c.view.diagnostics_ = nullptr;
    *open = nullptr;
    QObject::disconnect(ended);
    c.form.setStatus(QStringLiteral("Edit mode"));
}

// Command12 of the relay family and master panel.
void OpenDiagnostics(LauncherContext& c, const OpenWindow& open) { showDiagnostics(c, open, false); }

// Command3 of the alarm panel.
void OpenAlarmDiagnostics(LauncherContext& c, const OpenWindow& open) { showDiagnostics(c, open, true); }

}  // namespace

void InstallDiagnosticsLaunchers(LauncherContext& context)
{
    LauncherContext* c = &context;
    const OpenWindow open = std::make_shared<QPointer<DiagnosticsWindow>>();
    context.panels.setButtonHook(QStringLiteral("Command12"), [c, open] { OpenDiagnostics(*c, open); });
    context.panels.setButtonHook(QStringLiteral("Command3"), [c, open] { OpenAlarmDiagnostics(*c, open); });
    context.link.diagnosticsStatus = [open](const QString& status, std::optional<int> barMaximum) {
        if (DiagnosticsWindow* window = *open) window->showTestStatus(status, barMaximum);
    };
}
