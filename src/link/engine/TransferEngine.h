#pragma once

#include "link/engine/TransferHost.h"
#include "link/engine/EngineState.h"
#include "link/engine/TransferTimings.h"
#include "link/engine/WritePiece.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <deque>
#include <functional>
#include <vector>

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
//
// A test that the module keeps running until the user stops it (the answer
// handling says OpenEnded at its acknowledgement) is read in the Listening
// state, where silence ends nothing; stopTest() ends it and leaves the port
// open for the test's stop frames. Every other wait keeps its time-out.
//
// Every write, the engine's own and the diagnostics window's direct frames
// (writeDirect), goes through one queue: the pieces of one write and its
// pacing waits are never interleaved with another write.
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

    // The diagnostics window ends its test: the reader stops and the port
    // stays open for the test's stop frames; no failure is reported, the
    // host hears transferStopped(). Also before the module has taken the
    // test (the search, the identification): the transfer just ends there.
    // Nothing when idle.
    void stopTest();

    EngineState state() const { return state_; }
    bool isBusy() const { return state_ != EngineState::Idle; }

    void setTimings(const TransferTimings& timings) { timings_ = timings; }
    const TransferTimings& timings() const { return timings_; }

    // The line, for the diagnostics window's direct frames.
    SerialLine& line() { return line_; }

    // A direct frame of the diagnostics window: its pieces, each written
    // in one call and followed by its wait. It goes out after every write
    // queued before it, in any state of the engine, and survives the end of
    // the transfer (a test's stop frames follow its last answer). False,
    // with nothing queued, when the port is not open; `done` hears true
    // once the last piece is out, false when the line failed first.
    bool writeDirect(std::vector<WritePiece> pieces, std::function<void(bool)> done = nullptr);
    // True while writes wait in the queue or a pacing wait runs.
    bool writesPending() const { return !writeQueue_.empty(); }

    // Closes the port if it is open and opens it again (port number from
    // the settings), between transfers. False (lastError() of the line
    // says why) when it will not open, or when a transfer runs.
    bool reopenPort();

signals:
    void stateChanged(EngineState state);

private:
    using Chunk = WritePiece;
    // One write: the engine's own (then runs when it is out, only while its
    // transfer lasts) or a direct frame (done hears how it went).
    struct WriteJob {
        std::deque<Chunk> chunks;
        std::function<void()> then;
        std::function<void(bool)> done;
        bool direct = false;
    };

    bool start(const QString& commandCode, bool chained);
    void setState(EngineState state);
    void onReadyRead();
    void onLineFailed(const SerialError& error);
    void onStepTimer();
    void onSilence();
    void onSearchTimeout();
    void onSearchProgress();
    void setBatching(bool on);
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
    // Drops the engine's own writes (its transfer is over); direct frames stay.
    void dropOwnWrites();
    // Drops every write (the port is closed); direct frames hear false.
    void dropAllWrites();
    // The line failed under a write.
    void writeFailed();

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
    QTimer stepTimer_;           // the tick of the next step
    QTimer searchTimer_;         // the search time-out
    QTimer silenceTimer_;        // silence mid-transfer, or the wait for a closing line
    QTimer pacingTimer_;         // a pacing wait too long to sleep through
    QTimer progressTimer_;       // tells the host how the search goes
    QElapsedTimer searchClock_;  // since the start of the session: one search time in all

    bool reading_ = false;          // the reader is on
    bool waitingForClose_ = false;  // after LastData: only a closing line may come
    bool inHostCall_ = false;
    bool writing_ = false;         // inside a write to the line
    bool drainingWrites_ = false;  // inside continueWriting()
    bool batching_ = false;        // the line is read on a timer, a few lines at a time
    QByteArray lineBuffer_;
    quint64 generation_ = 0;  // bumped when a transfer ends; stale steps see it

    std::deque<WriteJob> writeQueue_;  // the front one is being written

    SendPlan plan_;
    std::size_t nextRecord_ = 0;
    // The sender's ticks keep to deadlines counted from its start, so that a
    // late tick does not push back every record after it.
    QElapsedTimer sendClock_;    // since the sender started
    qint64 nextDeadlineNs_ = 0;  // when the next record is due
    qint64 recordStartNs_ = 0;   // when the record just written began to go out
};
