#pragma once

#include <QObject>

class MainWindow;
class MainLinkView;
class ModuleLink;
class ModulePanels;

// Ties the master's configuration frame (Frame11) to the main window and the
// module link: the frame takes the kind frame's place, a hand edit enables
// the send button, and the bus scan runs as a "T80400" transfer whose lines
// refill the grid. However the scan ends (its "STOP", a time-out, a refused
// identification, a port that went away, a cancel) the busy pointer, the
// frames and the scan button come back.
class MasterScanLink : public QObject {
    Q_OBJECT
public:
    MasterScanLink(MainWindow& form, ModulePanels& panels, ModuleLink& link, MainLinkView& view);
    ~MasterScanLink() override;

    bool scanRunning() const { return scanRunning_; }

private:
    void start();
    void setBusy(bool busy);
    void transferEnded();

    MainWindow& form_;
    ModulePanels& panels_;
    ModuleLink& link_;
    MainLinkView& view_;
    bool scanRunning_ = false;
};
