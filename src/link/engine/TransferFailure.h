#pragma once

#include "link/engine/EngineState.h"
#include "platform/serial/SerialLine.h"

#include <QString>

// Why a transfer ended before its end. Every failure leaves the engine idle
// with the port closed and the reader stopped.
struct TransferFailure {
    enum class Kind {
        PortWontOpen,   // the device cannot be opened (serial.kind says why)
        NoModuleFound,  // no "M" within the search time
        ModuleSilent,   // the module answered, then went quiet mid-transfer
        PortLost,       // the device failed or went away while open
        Garbled,        // the module sent a "line" far longer than any answer,
                        // or an answer that does not belong to the transfer
        Cancelled,      // the user stopped it
    };
    Kind kind = Kind::NoModuleFound;
    EngineState during = EngineState::Idle;  // the state the transfer was in
    QString commandCode;                     // PendingCommand of the transfer
    int comPort = 1;
    SerialError serial;         // for PortWontOpen and PortLost
    QString clearedLoadedFlag;  // name of the loaded flag cleared, or empty
};

// The message the user sees, chosen by the language code at the moment it is
// shown (1 Dutch, 2 French).
QString transferFailureText(const TransferFailure& failure, int languageCode);
