#pragma once

#include <QString>

// Where a transfer is. Idle between transfers.
enum class EngineState {
    Idle,
    Searching,    // looking for the module's "M"
    Identifying,  // connect request written, reading the identification line
    Commanding,   // identification accepted, the command code is about to go out
    Answering,    // reading answer lines
    Listening,    // reading the lines of a test the user ends (no silence time-out)
    Dispatching,  // send acknowledged, the block sender is about to start
    Sending,      // playing the send plan
};

QString engineStateName(EngineState state);
