#pragma once

#include "link/engine/TransferHost.h"
#include "link/engine/EngineState.h"
#include "link/engine/TransferTimings.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <deque>
#include <functional>

class ModuleStore;
class SerialLine;

// The module link's transfer: handshake, identification, command code,
// answer lines and the playing of a send plan, as a state machine driven by
// the line's readyRead and by timers. Nothing in it waits in a loop: the only
// waits inside a step are the pacing waits of a few microseconds after a
// character; longer pacing waits are timers too.
//
// Bytes on the wire:
//   module -> PC  "M" (looked for among whatever arrives)
//   PC -> module  22 x "D", PacingCount/100 steps between two of them
//   module -> PC  identification line, CR
//   PC -> module  the six characters of the command code, PacingCount+1
//                 steps after each, then CR
//   module -> PC  answer lines, each to its CR (CR not kept, every other
//                 character kept)
//   PC -> module  after "M70000": the send plan, one record per tick
//
// A failure (port that will not open, no "M" within the search time, the
// module going silent, the port lost, a cancel) ends the transfer: the port
// is closed, the reader stopped, the loaded flag of a block that did not
// arrive cleared, and the host told. Only one transfer runs at a time.
class TransferEngine : public QObject {
    Q_OBJECT
public:
    TransferEngine(ModuleStore& store, SerialLine& line, TransferHost& host, QObject* parent = nullptr);
    ~TransferEngine() override;

    // StartSession: empties ReceiveLine, sets PendingCommand, tells the host,
    // closes the port if open and opens it again (port number from the
    // settings), then looks for the module. False when a transfer runs
    // already (nothing is changed) or when the port will not open (the host
    // got transferFailed()).
    bool startSession(const QString& commandCode);
    // The chained form, for the next block of a display or master send:
    // ReceiveLine keeps what it holds.
    bool startChainedSession(const QString& commandCode);

    // The user stops the transfer (the search for the module, mostly):
    // it ends as a failure of kind Cancelled. Nothing when idle.
    void cancel();

    EngineState state() const { return state_; }
    bool isBusy() const { return state_ != EngineState::Idle; }

    void setTimings(const TransferTimings& timings) { timings_ = timings; }
    const TransferTimings& timings() const { return timings_; }

    // The line, for the diagnostics window's direct frames.
    SerialLine& line() { return line_; }

signals:
    void stateChanged(EngineState state);

private:
    struct Chunk {
        QByteArray bytes;
        long long waitAfterUs = 0;
    };

    bool start(const QString& commandCode, bool chained);
    void setState(EngineState state);
    void onReadyRead();
    void onLineFailed(const SerialError& error);
    void onStepTimer();
    void onSilence();
    void onSearchTimeout();
    void onSearchProgress();
    void restartSearchTimer();

    void beginSearch();
    void lookForReadySignal();
    void writeConnectRequest();
    void beginIdentificationRead();
    void readIdentification();
    void writeCommandCode();
    void beginAnswerRead();
    void readAnswers();
    void handleAnswerLine(const QString& line);
    void startPlan();
    void writeRecord();
    void armRecordTick();

    // Reads characters up to a CR into lineBuffer_; true when a whole line
    // is there (the CR dropped). restartOnM: a line beginning "M" stops the
    // read at once and reports it through sawM.
    bool readLine(bool* sawM);

    void writeChunks(std::deque<Chunk> chunks, std::function<void()> then);
    void continueWriting();

    void finish();
    void fail(TransferFailure::Kind kind, const SerialError& serial = {});
    void stopTimers();
    void armSilence(int ms);

    ModuleStore& store_;
    SerialLine& line_;
    TransferHost& host_;
    TransferTimings timings_;
    EngineState state_ = EngineState::Idle;

    enum class Step { None, Handshake, Identification, Command, Dispatch, Record };
    Step nextStep_ = Step::None;
    QTimer stepTimer_;     // the tick of the next step
    QTimer searchTimer_;   // the search time-out
    QTimer silenceTimer_;  // silence mid-transfer, or the wait for a closing line
    QTimer pacingTimer_;   // a pacing wait too long to sleep through
    QTimer progressTimer_; // tells the host how the search goes
    QElapsedTimer searchClock_;  // since the start of the session: one search time in all

    bool reading_ = false;          // the reader is on
    bool waitingForClose_ = false;  // after LastData: only a closing line may come
    bool inHostCall_ = false;
    bool writing_ = false;          // inside a write to the line
    QByteArray lineBuffer_;
    quint64 generation_ = 0;        // bumped when a transfer ends; stale steps see it

    std::deque<Chunk> pendingWrites_;
    std::function<void()> afterWrites_;

    SendPlan plan_;
    std::size_t nextRecord_ = 0;
    // The sender's ticks keep to deadlines counted from its start, so that a
    // late tick does not push back every record after it.
    QElapsedTimer sendClock_;     // since the sender started
    qint64 nextDeadlineNs_ = 0;   // when the next record is due
    qint64 recordStartNs_ = 0;    // when the record just written began to go out
};
