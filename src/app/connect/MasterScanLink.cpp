#include "app/connect/MasterScanLink.h"

#include "app/MainWindow.h"
#include "app/connect/MainLinkView.h"
#include "app/connect/ModuleLink.h"
#include "app/master/MasterConfigFrame.h"
#include "app/panels/ModulePanels.h"

#include <QGroupBox>

namespace {
const QString ScanCommand = QStringLiteral("T80400");
const QString MasterEntry = QStringLiteral("KM2514");
}  // namespace

MasterScanLink::MasterScanLink(MainWindow& form, ModulePanels& panels, ModuleLink& link, MainLinkView& view)
    : form_(form), panels_(panels), link_(link), view_(view)
{
    MasterConfigFrame& frame = *panels_.Frame11;
    frame.showKindMaster = [this] { form_.setKindListText(MasterEntry); };
    frame.hideKindFrame = [this] { form_.Frame3->hide(); };
    frame.enableSendButton = [this] {
        if (panels_.enableSendButton) panels_.enableSendButton();
    };
    frame.transferRunning = [this] { return link_.busy(); };
    frame.setScanBusy = [this](bool busy) { setBusy(busy); };
    frame.startScan = [this] { start(); };
    view_.installationGridHook = [this](const InstallationGrid& grid) { panels_.Frame11->fillInstallationGrid(grid); };
    connect(&link_, &ModuleLink::transferEnded, this, &MasterScanLink::transferEnded);
}

MasterScanLink::~MasterScanLink()
{
    MasterConfigFrame& frame = *panels_.Frame11;
    frame.showKindMaster = nullptr;
    frame.hideKindFrame = nullptr;
    frame.enableSendButton = nullptr;
    frame.transferRunning = nullptr;
    frame.setScanBusy = nullptr;
    frame.startScan = nullptr;
    view_.installationGridHook = nullptr;
}

void MasterScanLink::start()
{
    scanRunning_ = true;
    // A start that fails on the port has ended the transfer already; one
    // that is refused outright has not: either way the controls come back.
    if (!link_.startTransfer(ScanCommand) && scanRunning_) {
        scanRunning_ = false;
        panels_.Frame11->scanFinished();
    }
}

void MasterScanLink::setBusy(bool busy)
{
    view_.setBusyPointer(busy);
    panels_.Frame2->setEnabled(!busy);
    // The transfer takes the connect and send buttons itself; Frame1 also
    // holds the button that stops the transfer, which stays usable.
    if (!busy) form_.Frame1->setEnabled(true);
}

void MasterScanLink::transferEnded()
{
    if (!scanRunning_) return;
    scanRunning_ = false;
    panels_.Frame11->scanFinished();
}
