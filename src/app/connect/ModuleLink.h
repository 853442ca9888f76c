#pragma once

#include "app/panels/PanelPlan.h"
#include "link/engine/TransferHost.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class AnswerDispatcher;
class ImageSnapshot;
struct LauncherContext;
class MainWindow;
class MainLinkView;
class MasterScanLink;
class ModulePanels;
class ModuleStore;
class QPushButton;
class SendSequence;
class SerialLine;
class TransferEngine;
class WindowBeforeConnect;

// The main window's module link: the connect and send buttons, the
// identification of the attached module and the dressing of the main
// window for its kind, and the host side of the transfer engine (answer
// lines to the dispatcher, failures and time-outs back to "Edit mode").
//
// One transfer at a time: while one runs, the connect and send buttons are
// disabled and startTransfer() refuses; a cancel button stops it.
class ModuleLink : public QObject, public TransferHost {
    Q_OBJECT
public:
    // `line` null: the link opens the COM port of the settings over QSerialPort.
    ModuleLink(MainWindow& form, ModuleStore& store, SerialLine* line = nullptr, QObject* parent = nullptr);
    ~ModuleLink() override;

    // Command1, "Verbinden": loads the whole attached module.
    void LoadModuleData();
    // Command2, "Versturen": sends the changed blocks (or the whole image).
    void SendChangedBlocks();
    // Starts a transfer with the command code for other requesters (block
    // buttons, diagnostics, module scan). False when one runs already or
    // the port will not open.
    bool startTransfer(const QString& commandCode);
    // Stops the running transfer (the search for the module, mostly).
    void cancel();
    bool busy() const;

    // The identification line's check: true when accepted (the kind is set
    // and its panel shown), false when refused (message, controls back).
    bool IdentifyModule(const QString& line);
    // Dresses the main window for the kind held, the command code and the
    // direction of the transfer.
    void ShowModulePanel();

    TransferEngine& engine() { return *engine_; }
    SerialLine& line() { return *line_; }
    MainLinkView& view() { return *view_; }
    MasterScanLink& masterScan() { return *masterScan_; }
    AnswerDispatcher& dispatch() { return *dispatch_; }
    QPushButton* cancelButton() const { return cancel_; }

    // --- hooks that later work fills ---
    // A block load of the temperature or display module opens its window
    // (Form4, Form6, Form7) modally while the block loads; called after the
    // identification line has been handled.
    std::function<void(const panels::PanelPlan&)> openBlockWindow;
    // A diagnostics transfer writes the diagnostics window's status and,
    // when given, shows its bar at 0 with that maximum.
    std::function<void(const QString& status, std::optional<int> barMaximum)> diagnosticsStatus;

    // --- TransferHost ---
    void sessionStarted(const QString& commandCode, bool chained) override;
    bool identificationLine(const QString& line) override;
    AnswerVerdict answerLine(const QString& line) override;
    SendPlan sendPlan() override;
    void recordSent(int index, int count) override;
    void planFinished() override;
    void endedWithoutClosingLine() override;
    void transferStopped() override;
    void transferFailed(const TransferFailure& failure) override;

signals:
    // The transfer is over, whichever way it ended.
    void transferEnded();

private:
    void buildCancelButton();
    void retranslateCancel();
    void endOfTransfer();
    void giveControlsBack(bool withStatus);
    void setNamedEnabled(const QString& name, bool enabled);
    void later(std::function<void()> job);

    MainWindow& form_;
    ModuleStore& store_;
    ModulePanels& panels_;
    std::unique_ptr<SerialLine> ownLine_;
    SerialLine* line_ = nullptr;
    std::unique_ptr<MainLinkView> view_;
    std::unique_ptr<AnswerDispatcher> dispatch_;
    std::unique_ptr<SendSequence> send_;
    std::unique_ptr<TransferEngine> engine_;
    QPushButton* cancel_ = nullptr;
    bool sendEnabledBefore_ = false;               // Command2 before the transfer took it
    std::unique_ptr<ImageSnapshot> snapshot_;      // the tables before a load, put back if it fails
    std::unique_ptr<WindowBeforeConnect> before_;  // the window before a first load, put back if it fails
    std::unique_ptr<MasterScanLink> masterScan_;   // the master's configuration frame and bus scan
    std::unique_ptr<LauncherContext> launchers_;   // what the editor launchers use
};
