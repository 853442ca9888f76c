#pragma once

#include <QString>

class MainWindow;
class ModuleStore;

// What the main window showed before a load started while no module was
// held, so that a load that fails (time-out, module unplugged, cancel, ...)
// can put it back: no module held, no panel, no editor button, the kind list
// entry, status line, save items and title as they were. A load that fails
// while a module was held keeps that module and its panel (the caller gives
// its controls back); nothing here applies to it.
class WindowBeforeConnect {
public:
    // At the start of a transfer: kept only for a load with nothing held.
    void capture(const MainWindow& form, const ModuleStore& store);
    void drop() { held_ = false; }

    // After a failed transfer: true when nothing was held before it. Then
    // the module type is none again, the half-loaded kind's panel cleared
    // and the window's texts put back; call after the controls are given
    // back, which sets the status line this puts back.
    bool forgetsModule() const { return held_; }
    void restore(MainWindow& form, ModuleStore& store);

private:
    bool held_ = false;
    QString kindEntry_;
    QString status_;
    QString title_;
    bool saveEnabled_ = false;
    bool saveAsEnabled_ = false;
};
