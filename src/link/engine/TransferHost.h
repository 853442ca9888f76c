#pragma once

#include "link/engine/AnswerVerdict.h"
#include "link/engine/TransferFailure.h"
#include "link/senders/SendPlan.h"

#include <QString>

// The engine's window on the rest of the program. It knows nothing of
// windows: everything the user sees goes through here. Every call comes on
// the engine's thread from a timer or a read, never from inside a write;
// the host may start a new transfer from planFinished() and from
// transferFailed(), and should open modal windows only after its call has
// returned (a queued call), not from inside it.
class TransferHost {
public:
    virtual ~TransferHost() = default;

    // A transfer starts (StartSession's window steps: menus and kind list
    // disabled, bar shown at 0, status "Module zoeken..."). chained: the
    // next block of a display or master send.
    virtual void sessionStarted(const QString& commandCode, bool chained)
    {
        (void)commandCode;
        (void)chained;
    }

    // While the engine looks for the module: how long it has looked and how
    // long it will (a few times a second), for a bar or a count-down.
    virtual void searchProgress(int elapsedMs, int timeoutMs)
    {
        (void)elapsedMs;
        (void)timeoutMs;
    }

    // The identification line, without its CR (also in ReceiveLine, which
    // the engine empties after this returns). true accepts it: the host has
    // set ModuleTypeCode and shown the panel, and the engine writes the
    // command code after the command tick. false refuses it: the host has
    // shown its message and given the controls back; the transfer ends.
    virtual bool identificationLine(const QString& line) = 0;

    // One answer line, without its CR, every other character as received
    // (also in ReceiveLine; the engine empties it after KeepReading,
    // LastData and StartSender and leaves it after EndTransfer).
    virtual AnswerVerdict answerLine(const QString& line) = 0;

    // After a StartSender verdict and the dispatch tick: the records to
    // write. An empty plan ends the send at once (planFinished()).
    virtual SendPlan sendPlan() { return {}; }

    // Record `index` (0-based) of `count` has been written.
    virtual void recordSent(int index, int count)
    {
        (void)index;
        (void)count;
    }

    // The last record of the plan has been written; the engine is idle.
    // A chained send starts its next block from here.
    virtual void planFinished() {}

    // After a LastData verdict no closing line came: the transfer is over
    // (give back what "STOP" would have given back).
    virtual void endedWithoutClosingLine() {}

    // The diagnostics window stopped its test (TransferEngine::stopTest):
    // the engine is idle and the port open; give the controls back.
    virtual void transferStopped() {}

    // The transfer failed; the engine is idle, the port closed, the reader
    // stopped and the loaded flag of a block that did not arrive cleared.
    // The host gives every control back and shows
    // transferFailureText(failure, LanguageCode).
    virtual void transferFailed(const TransferFailure& failure) = 0;
};
