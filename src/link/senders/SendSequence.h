#pragma once

#include "link/image/ModuleStore.h"
#include "link/senders/SendChoice.h"
#include "link/senders/SendPlan.h"

#include <QString>
#include <QStringList>
#include <optional>

// The course of one send, from the send button to "Ready": which transfer
// (link) is under way, its records, and what follows when it ends or fails.
// Holds no widgets: the main window applies the results to its controls and
// the transfer engine plays the plans.
class SendSequence {
public:
    explicit SendSequence(ModuleStore& store) : store_(store) {}

    // The send button's choice. Begins the first link (flags cleared, pending
    // command set, direction send) and returns true; returns false and
    // changes nothing when there is nothing to send. A link still under way
    // that was never ended or failed is given up first (its flags set again).
    bool start();

    bool active() const { return current_.has_value(); }
    // The link under way; only while active().
    const SendLink& current() const { return *current_; }

    // The records of the link under way, played after the module's
    // acknowledgement. Empty when no link is under way.
    SendPlan plan() const;

    // What the end of a link's records leads to.
    struct LinkEnd {
        // A further block of a display or master chain has begun (its flag
        // cleared, the pending command set): start its transfer with the
        // chained session start. The direction stays send.
        bool chained = false;
        QString status;            // "Ready", shown at the end of every link
        QStringList enable;        // once the send is over: the controls to enable
        bool hideProgress = true;  // the main progress bar is hidden at the end of every link
    };
    // The last record of the link under way has been written.
    LinkEnd linkDone();

    // The transfer of the link under way failed (time-out, port gone, or a
    // module of another kind answered the identification): the send stops, the changed flags of the blocks not written are set again
    // and the direction goes back to load. Returns the controls to enable.
    QStringList linkFailed();

private:
    ModuleStore& store_;
    std::optional<SendLink> current_;
};
