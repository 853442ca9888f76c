#pragma once

#include "link/decoders/TransferState.h"
#include "link/engine/AnswerVerdict.h"

#include <QString>
#include <QTime>
#include <functional>
#include <memory>

class ModuleStore;
class LinkView;

// Decides what one answer line of the module means: the acknowledgements
// ("M80000", "M70000"), the end of a block ("STOP") and every other line,
// which goes to the decoder of the attached module kind. It writes the store
// and shows its effects through the LinkView.
//
// The engine's part:
//   beginTransfer()      when the command code goes out (resets what the
//                        dispatcher remembers of the transfer);
//   handleAnswerLine()   for every line read up to its CR (the CR not kept);
//                        LastData once the line completed the image or
//                        block (transfer().blockEnded): only "STOP" should
//                        follow;
//   endedWithoutClosingLine()  when no "STOP" came after complete data;
//   transferFailed()     when a transfer ends without its end (time-out, port
//                        gone, cancel): clears the loaded flag of a block that
//                        did not arrive whole.
//
// Windows that the end of a read opens (the master's editors, messages) are
// opened after handleAnswerLine() has returned, through the deferral (by
// default a zero-time single shot on the event loop), never from inside it.
class AnswerDispatcher {
public:
    using Clock = std::function<QTime()>;
    using Deferral = std::function<void(std::function<void()>)>;

    AnswerDispatcher(ModuleStore& store, LinkView& view);

    // Tests: a fixed PC clock and a deferral they run themselves.
    void setClock(Clock clock) { clock_ = std::move(clock); }
    void setDeferral(Deferral deferral) { deferral_ = std::move(deferral); }

    // A new transfer for the store's ModuleTypeCode and PendingCommand.
    void beginTransfer();

    // One line without its CR: what the engine does next. Also keeps
    // ReceiveLine as the module link does:
    // emptied when reading goes on or the block sender starts, left holding
    // the line when the transfer ends.
    AnswerVerdict handleAnswerLine(const QString& line);

    // The transfer ended without its end.
    void transferFailed();

    // The data of the transfer were complete (transfer().blockEnded) but the
    // module's closing "STOP" never came: ends the transfer as "STOP" would
    // (menus back, the master's editor opened, ...).
    void endedWithoutClosingLine();

    const TransferState& transfer() const { return transfer_; }

private:
    void ensureTransfer();
    AnswerVerdict handleDiagnosticAck();
    AnswerVerdict handleEndOfBlock();
    void endMasterBlock();
    void giveBackMenus();
    // A block read that did not arrive whole is not loaded: its flag is
    // cleared. True when this settles the flag for the first time.
    bool clearFlagOfIncompleteBlock();
    // The same, with a message the first time.
    void dropIncompleteBlock();
    void later(std::function<void()> job);

    ModuleStore& store_;
    LinkView& view_;
    TransferState transfer_;
    bool begun_ = false;
    Clock clock_;
    Deferral deferral_;
    // Deferred jobs run only while the dispatcher lives.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
