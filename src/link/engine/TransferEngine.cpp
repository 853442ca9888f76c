#include "link/engine/TransferEngine.h"

#include "link/engine/LoadPreparation.h"
#include "link/engine/Pacing.h"
#include "link/image/ModuleStore.h"
#include "platform/serial/SerialLine.h"

#include <QScopedValueRollback>
#include <algorithm>
#include <limits>

namespace {
constexpr char ReadySignal = 'M';
constexpr char ConnectCharacter = 'D';
constexpr int ConnectRequestLength = 22;
constexpr char CarriageReturn = '\r';
// Pacing waits up to this long are slept through inside the step; longer
// ones hand the rest of the write to a timer so the window stays alive.
constexpr long long LongestInlineWaitUs = 2000;
// A sender that has fallen behind its deadlines catches up by shortening the
// next intervals, but never by more than a quarter of an interval nor by more
// than this: the module always gets most of the time it is used to.
constexpr qint64 MaxCatchUpPerTickMs = 5;
constexpr qint64 NsPerMs = 1000000;
// No answer line is anywhere near this long; a module that sends more without
// a CR is babbling, and would otherwise keep the transfer alive for ever.
constexpr qsizetype MaxLineLength = 4096;

// A read answered by a stream of data lines: the module image or one of its
// blocks ("T80000" to "T85000"). The diagnostics tests ("T80100", ...) send
// their lines one at a time, as things happen.
bool answersWithDataStream(const QString& command)
{
    return command.size() == 6 && command.startsWith(QLatin1String("T8")) && command.endsWith(QLatin1String("000"));
}
}  // namespace

TransferEngine::TransferEngine(ModuleStore& store, SerialLine& line, TransferHost& host, QObject* parent)
    : QObject(parent), store_(store), line_(line), host_(host)
{
    for (QTimer* timer : {&stepTimer_, &searchTimer_, &silenceTimer_, &pacingTimer_, &progressTimer_}) {
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
    }
    connect(&stepTimer_, &QTimer::timeout, this, &TransferEngine::onStepTimer);
    connect(&searchTimer_, &QTimer::timeout, this, &TransferEngine::onSearchTimeout);
    connect(&silenceTimer_, &QTimer::timeout, this, &TransferEngine::onSilence);
    connect(&pacingTimer_, &QTimer::timeout, this, &TransferEngine::continueWriting);
    progressTimer_.setSingleShot(false);
    progressTimer_.setTimerType(Qt::CoarseTimer);
    progressTimer_.setInterval(TransferTiming::SearchProgressMs);
    connect(&progressTimer_, &QTimer::timeout, this, &TransferEngine::onSearchProgress);
    // The line may announce characters from inside a write: onReadyRead
    // leaves them to the read that follows every write.
    connect(&line_, &SerialLine::readyRead, this, &TransferEngine::onReadyRead);
    connect(&line_, &SerialLine::failed, this, &TransferEngine::onLineFailed, Qt::QueuedConnection);
}

TransferEngine::~TransferEngine()
{
    ++generation_;
    stopTimers();
    pacingTimer_.stop();
}

bool TransferEngine::startSession(const QString& commandCode) { return start(commandCode, false); }

bool TransferEngine::startChainedSession(const QString& commandCode) { return start(commandCode, true); }

bool TransferEngine::start(const QString& commandCode, bool chained)
{
    if (state_ != EngineState::Idle) return false;
    ++generation_;
    if (!chained) store_.ReceiveLine.clear();
    store_.PendingCommand = commandCode;
    reading_ = false;
    waitingForClose_ = false;
    lineBuffer_.clear();
    dropOwnWrites();
    plan_ = {};
    nextRecord_ = 0;

    const quint64 generation = generation_;
    {
        QScopedValueRollback<bool> guard(inHostCall_, true);
        host_.sessionStarted(commandCode, chained);
    }
    if (generation != generation_ || state_ != EngineState::Idle) return false;
    // A read keeps the flags as they are now (the connect button kept them
    // before it cleared some), to put them back should it bring no whole image.
    if (!chained && store_.OperationMode == 0 && !store_.flagsBeforeLoad)
        store_.flagsBeforeLoad = ModuleStore::FlagsBeforeLoad{store_.loaded, store_.changed,
                                                              store_.ModuleFileHoldsImage};

    if (line_.isOpen()) line_.close();
    line_.setPortNumber(store_.settings.ComPort);
    if (!line_.open()) {
        // Searching is where the open belongs; the failure reports it so.
        setState(EngineState::Searching);
        fail(TransferFailure::Kind::PortWontOpen, line_.lastError());
        return false;
    }
    searchClock_.start();
    beginSearch();
    restartSearchTimer();
    return true;
}

void TransferEngine::restartSearchTimer()
{
    // One search time for the whole session: a module that keeps starting
    // over with lines beginning "M" is not looked for beyond it.
    const qint64 left = timings_.searchTimeoutMs - searchClock_.elapsed();
    searchTimer_.start(static_cast<int>(std::max<qint64>(0, left)));
    progressTimer_.start();
}

void TransferEngine::onSearchProgress()
{
    if (state_ != EngineState::Searching || inHostCall_) return;
    QScopedValueRollback<bool> guard(inHostCall_, true);
    host_.searchProgress(static_cast<int>(std::min<qint64>(searchClock_.elapsed(), timings_.searchTimeoutMs)),
                         timings_.searchTimeoutMs);
}

void TransferEngine::cancel()
{
    if (state_ == EngineState::Idle) return;
    fail(TransferFailure::Kind::Cancelled);
}

void TransferEngine::stopTest()
{
    if (state_ == EngineState::Idle) return;
    finish();
    host_.transferStopped();
}

bool TransferEngine::reopenPort()
{
    if (state_ != EngineState::Idle) return false;
    if (line_.isOpen()) line_.close();
    line_.setPortNumber(store_.settings.ComPort);
    return line_.open();
}

void TransferEngine::setState(EngineState state)
{
    if (state_ == state) return;
    state_ = state;
    emit stateChanged(state);
}

void TransferEngine::stopTimers()
{
    stepTimer_.stop();
    searchTimer_.stop();
    silenceTimer_.stop();
    progressTimer_.stop();
    nextStep_ = Step::None;
    // The pacing timer belongs to the write queue, which may hold direct
    // frames that outlive the transfer.
}

void TransferEngine::armSilence(int ms) { silenceTimer_.start(std::max(0, ms)); }

// --- searching --------------------------------------------------------------

void TransferEngine::beginSearch()
{
    reading_ = false;
    silenceTimer_.stop();
    setState(EngineState::Searching);
    nextStep_ = Step::Handshake;
    stepTimer_.start(std::max(0, timings_.handshakeTickMs));
}

void TransferEngine::lookForReadySignal()
{
    // Whatever arrives before "M" is dropped, "M" included; what follows it
    // in the same burst is flushed after the connect request.
    while (line_.bytesAvailable() > 0) {
        const QByteArray c = line_.read(1);
        if (c.isEmpty()) break;
        if (c.at(0) == ReadySignal) {
            writeConnectRequest();
            return;
        }
    }
}

void TransferEngine::writeConnectRequest()
{
    reading_ = false;
    searchTimer_.stop();
    progressTimer_.stop();
    const long long between = Pacing::connectRequestSteps(store_.settings.PacingCount);
    std::deque<Chunk> chunks;
    for (int i = 0; i < ConnectRequestLength; ++i)
        chunks.push_back({QByteArray(1, ConnectCharacter), i + 1 < ConnectRequestLength ? between : 0});
    setState(EngineState::Identifying);
    writeChunks(std::move(chunks), [this] {
        // The characters that came in while the "D"s went out are dropped.
        line_.flush();
        nextStep_ = Step::Identification;
        stepTimer_.start(std::max(0, timings_.identificationTickMs));
        armSilence(timings_.silenceTimeoutMs);
    });
}

// --- identifying ------------------------------------------------------------

void TransferEngine::beginIdentificationRead()
{
    store_.ReceiveLine.clear();
    lineBuffer_.clear();
    reading_ = true;
    readIdentification();
}

bool TransferEngine::readLine(bool* sawM)
{
    if (sawM) *sawM = false;
    while (line_.bytesAvailable() > 0) {
        const QByteArray c = line_.read(1);
        if (c.isEmpty()) break;
        // Characters keep a transfer alive; after a block's last line only a
        // whole closing line counts (a module back to sending "M" does not).
        // A test the user ends has no silence time-out at all.
        if (!waitingForClose_ && state_ != EngineState::Listening) armSilence(timings_.silenceTimeoutMs);
        if (c.at(0) == CarriageReturn) return true;
        lineBuffer_.append(c);
        if (lineBuffer_.size() > MaxLineLength) {
            fail(TransferFailure::Kind::Garbled);
            return false;
        }
        if (sawM && lineBuffer_.size() == 1 && lineBuffer_.at(0) == ReadySignal) {
            *sawM = true;
            return false;
        }
    }
    return false;
}

void TransferEngine::readIdentification()
{
    if (!reading_ || inHostCall_ || state_ != EngineState::Identifying) return;
    bool sawM = false;
    if (!readLine(&sawM)) {
        if (sawM && state_ == EngineState::Identifying) {
            // A line beginning "M": the module starts over; so do we.
            lineBuffer_.clear();
            store_.ReceiveLine.clear();
            beginSearch();
            restartSearchTimer();
        }
        return;
    }
    reading_ = false;
    silenceTimer_.stop();
    const QString line = QString::fromLatin1(lineBuffer_);
    lineBuffer_.clear();
    store_.ReceiveLine = line;
    const quint64 generation = generation_;
    bool accepted = false;
    {
        QScopedValueRollback<bool> guard(inHostCall_, true);
        accepted = host_.identificationLine(line);
    }
    if (generation != generation_) return;
    store_.ReceiveLine.clear();
    if (!accepted) {
        // Refused: the host has said so and given the controls back. Nothing
        // was loaded: the image held keeps its flags.
        putBackFlagsBeforeLoad(store_);
        finish();
        return;
    }
    setState(EngineState::Commanding);
    nextStep_ = Step::Command;
    stepTimer_.start(std::max(0, timings_.commandTickMs));
    // The module has nothing to say until the command is out: no silence
    // counts while it is written, however long the pacing.
}

// --- commanding -------------------------------------------------------------

void TransferEngine::writeCommandCode()
{
    const long long after = Pacing::characterSteps(store_.settings.PacingCount);
    const QByteArray code = store_.PendingCommand.toLatin1();
    std::deque<Chunk> chunks;
    for (char c : code) chunks.push_back({QByteArray(1, c), after});
    chunks.push_back({QByteArray(1, CarriageReturn), 0});
    writeChunks(std::move(chunks), [this] { beginAnswerRead(); });
}

// --- answering --------------------------------------------------------------

void TransferEngine::beginAnswerRead()
{
    setState(EngineState::Answering);
    lineBuffer_.clear();
    reading_ = true;
    waitingForClose_ = false;
    armSilence(timings_.silenceTimeoutMs);
    // A stream of data lines is read a few lines at a time: the program
    // wakes twenty times a second rather than at each character.
    setBatching(answersWithDataStream(store_.PendingCommand));
    readAnswers();
}

void TransferEngine::setBatching(bool on)
{
    if (batching_ == on) return;
    batching_ = on;
    line_.setReadLatency(on ? TransferTiming::StreamReadLatencyMs : 0);
}

void TransferEngine::readAnswers()
{
    while (reading_ && !inHostCall_ && (state_ == EngineState::Answering || state_ == EngineState::Listening)) {
        if (!readLine(nullptr)) return;
        // ReceiveLine holds exactly this line while the host looks at it.
        const QString line = QString::fromLatin1(lineBuffer_);
        lineBuffer_.clear();
        handleAnswerLine(line);
    }
}

void TransferEngine::handleAnswerLine(const QString& line)
{
    store_.ReceiveLine = line;
    silenceTimer_.stop();
    const quint64 generation = generation_;
    AnswerVerdict verdict;
    {
        QScopedValueRollback<bool> guard(inHostCall_, true);
        verdict = host_.answerLine(line);
    }
    if (generation != generation_) return;
    if (state_ != EngineState::Answering && state_ != EngineState::Listening) return;

    switch (verdict) {
    case AnswerVerdict::KeepReading:
        store_.ReceiveLine.clear();
        if (state_ == EngineState::Listening) break;  // only the user ends it
        armSilence(waitingForClose_ ? timings_.closingLineWaitMs : timings_.silenceTimeoutMs);
        break;
    case AnswerVerdict::OpenEnded:
        store_.ReceiveLine.clear();
        waitingForClose_ = false;
        setState(EngineState::Listening);
        break;
    case AnswerVerdict::LastData:
        setState(EngineState::Answering);
        store_.flagsBeforeLoad.reset();  // the image is whole
        store_.ReceiveLine.clear();
        waitingForClose_ = true;
        armSilence(timings_.closingLineWaitMs);
        break;
    case AnswerVerdict::EndTransfer: finish(); break;
    case AnswerVerdict::StartSender:
        store_.ReceiveLine.clear();
        reading_ = false;
        setState(EngineState::Dispatching);
        nextStep_ = Step::Dispatch;
        stepTimer_.start(std::max(0, timings_.dispatchTickMs));
        break;
    case AnswerVerdict::Unexpected: fail(TransferFailure::Kind::Garbled); break;
    }
}

// --- sending ----------------------------------------------------------------

void TransferEngine::startPlan()
{
    const quint64 generation = generation_;
    SendPlan plan;
    {
        QScopedValueRollback<bool> guard(inHostCall_, true);
        plan = host_.sendPlan();
    }
    if (generation != generation_ || state_ != EngineState::Dispatching) return;
    plan_ = std::move(plan);
    nextRecord_ = 0;
    setState(EngineState::Sending);
    if (plan_.records.empty()) {
        finish();
        host_.planFinished();
        return;
    }
    sendClock_.start();
    nextDeadlineNs_ = std::max(0, plan_.firstDelayMs) * NsPerMs;
    recordStartNs_ = 0;
    armRecordTick();
}

void TransferEngine::armRecordTick()
{
    // Whole milliseconds, rounded up: a tick is never early, and how late it
    // is does not add up, since the next deadline counts from this one.
    const qint64 leftNs = nextDeadlineNs_ - sendClock_.nsecsElapsed();
    const qint64 leftMs = leftNs <= 0 ? 0 : (leftNs + NsPerMs - 1) / NsPerMs;
    nextStep_ = Step::Record;
    stepTimer_.start(static_cast<int>(std::min<qint64>(leftMs, std::numeric_limits<int>::max())));
}

void TransferEngine::writeRecord()
{
    recordStartNs_ = sendClock_.nsecsElapsed();
    const SendRecord& record = plan_.records[nextRecord_];
    std::deque<Chunk> chunks;
    if (record.pacedPerCharacter) {
        const long long between = Pacing::characterSteps(store_.settings.PacingCount);
        for (int i = 0; i < record.bytes.size(); ++i)
            chunks.push_back({QByteArray(1, record.bytes.at(i)), i + 1 < record.bytes.size() ? between : 0});
    } else {
        chunks.push_back({record.bytes, 0});
    }
    writeChunks(std::move(chunks), [this] {
        const int index = static_cast<int>(nextRecord_);
        const int count = static_cast<int>(plan_.records.size());
        const int delay = plan_.records[nextRecord_].delayAfterMs;
        const quint64 generation = generation_;
        {
            QScopedValueRollback<bool> guard(inHostCall_, true);
            host_.recordSent(index, count);
        }
        if (generation != generation_ || state_ != EngineState::Sending) return;
        ++nextRecord_;
        if (nextRecord_ >= plan_.records.size()) {
            finish();
            host_.planFinished();
            return;
        }
        // The next record is due one interval after this one was due,
        // whatever the write took and however late this tick came; a late
        // sender catches up only so far in one interval.
        const qint64 intervalNs = std::max(0, delay) * NsPerMs;
        const qint64 catchUpNs = std::min(intervalNs / 4, MaxCatchUpPerTickMs * NsPerMs);
        nextDeadlineNs_ = std::max(nextDeadlineNs_ + intervalNs, recordStartNs_ + intervalNs - catchUpNs);
        armRecordTick();
    });
}

// --- writing ----------------------------------------------------------------

void TransferEngine::writeChunks(std::deque<Chunk> chunks, std::function<void()> then)
{
    writeQueue_.push_back(WriteJob{std::move(chunks), std::move(then), nullptr, false});
    continueWriting();
}

bool TransferEngine::writeDirect(std::vector<WritePiece> pieces, std::function<void(bool)> done)
{
    if (!line_.isOpen()) return false;
    WriteJob job;
    job.chunks.assign(std::make_move_iterator(pieces.begin()), std::make_move_iterator(pieces.end()));
    job.done = std::move(done);
    job.direct = true;
    writeQueue_.push_back(std::move(job));
    continueWriting();
    return true;
}

void TransferEngine::continueWriting()
{
    // One write at a time: a call from inside the loop (a write queued by a
    // job's follow-up) or during a pacing wait only queues.
    if (drainingWrites_ || pacingTimer_.isActive()) return;
    QScopedValueRollback<bool> draining(drainingWrites_, true);
    while (!writeQueue_.empty()) {
        WriteJob& job = writeQueue_.front();
        if (!job.chunks.empty()) {
            const Chunk chunk = std::move(job.chunks.front());
            job.chunks.pop_front();
            bool written = false;
            {
                QScopedValueRollback<bool> guard(writing_, true);
                written = line_.write(chunk.bytes);
            }
            if (!written) {
                writeFailed();  // drops the queue; what its listeners queue goes on
                continue;
            }
            if (chunk.waitAfterUs <= 0) continue;
            if (chunk.waitAfterUs <= LongestInlineWaitUs) {
                Pacing::waitSteps(chunk.waitAfterUs);
                continue;
            }
            pacingTimer_.start(static_cast<int>((chunk.waitAfterUs + 999) / 1000));
            return;
        }
        WriteJob finished = std::move(writeQueue_.front());
        writeQueue_.pop_front();
        if (!finished.direct) {
            if (finished.then) finished.then();
            continue;
        }
        if (finished.done) finished.done(true);
        if (reading_) {
            // Characters that came in during the write wait for a read; not
            // from inside the writer's own handler.
            const quint64 generation = generation_;
            QTimer::singleShot(0, this, [this, generation] {
                if (generation == generation_) onReadyRead();
            });
        }
    }
}

void TransferEngine::dropOwnWrites()
{
    std::erase_if(writeQueue_, [](const WriteJob& job) { return !job.direct; });
    if (writeQueue_.empty()) pacingTimer_.stop();
}

void TransferEngine::dropAllWrites()
{
    pacingTimer_.stop();
    std::deque<WriteJob> dropped;
    dropped.swap(writeQueue_);
    for (WriteJob& job : dropped)
        if (job.direct && job.done) job.done(false);
}

void TransferEngine::writeFailed()
{
    SerialError error = line_.lastError();
    if (error.kind == SerialError::Kind::None) error.kind = SerialError::Kind::Lost;
    if (state_ != EngineState::Idle) {
        fail(TransferFailure::Kind::PortLost, error);
        return;
    }
    // Between transfers (a test's stop frames): let go of the dead device.
    line_.close();
    dropAllWrites();
}

// --- events -----------------------------------------------------------------

void TransferEngine::onStepTimer()
{
    const Step step = nextStep_;
    nextStep_ = Step::None;
    switch (step) {
    case Step::None: break;
    case Step::Handshake:
        if (state_ != EngineState::Searching) return;
        line_.flush();
        reading_ = true;
        lookForReadySignal();
        break;
    case Step::Identification:
        if (state_ == EngineState::Identifying) beginIdentificationRead();
        break;
    case Step::Command:
        if (state_ == EngineState::Commanding) writeCommandCode();
        break;
    case Step::Dispatch:
        if (state_ == EngineState::Dispatching) startPlan();
        break;
    case Step::Record:
        if (state_ == EngineState::Sending) writeRecord();
        break;
    }
}

void TransferEngine::onReadyRead()
{
    // Inside a write or a host call the characters wait: every write is
    // followed, and every host call returns to, a read of what is waiting.
    if (writing_ || inHostCall_ || !reading_) return;
    switch (state_) {
    case EngineState::Searching: lookForReadySignal(); break;
    case EngineState::Identifying: readIdentification(); break;
    case EngineState::Answering:
    case EngineState::Listening: readAnswers(); break;
    default: break;
    }
}

void TransferEngine::onLineFailed(const SerialError& error)
{
    if (state_ == EngineState::Idle) {
        // Between transfers: let go of the dead device; the next start opens it again.
        line_.close();
        return;
    }
    fail(TransferFailure::Kind::PortLost, error);
}

void TransferEngine::onSearchTimeout()
{
    if (state_ == EngineState::Searching) fail(TransferFailure::Kind::NoModuleFound);
}

void TransferEngine::onSilence()
{
    if (inHostCall_) {
        // The host holds the line (a window open inside its call): not the module's silence.
        armSilence(timings_.silenceTimeoutMs);
        return;
    }
    if (state_ == EngineState::Answering && waitingForClose_) {
        // The block is complete and no closing line came: a normal end.
        finish();
        host_.endedWithoutClosingLine();
        return;
    }
    if (state_ == EngineState::Identifying || state_ == EngineState::Answering)
        fail(TransferFailure::Kind::ModuleSilent);
}

// --- ends -------------------------------------------------------------------

void TransferEngine::finish()
{
    ++generation_;
    stopTimers();
    setBatching(false);
    store_.flagsBeforeLoad.reset();
    reading_ = false;
    waitingForClose_ = false;
    dropOwnWrites();
    lineBuffer_.clear();
    setState(EngineState::Idle);
}

void TransferEngine::fail(TransferFailure::Kind kind, const SerialError& serial)
{
    TransferFailure failure;
    failure.kind = kind;
    failure.during = state_;
    failure.commandCode = store_.PendingCommand;
    failure.comPort = store_.settings.ComPort;
    failure.serial = serial;
    if (failure.serial.device.isEmpty()) failure.serial.device = line_.deviceName();
    // A load that brought no whole image leaves the flags of the image held
    // as they were (its tables are put back too).
    putBackFlagsBeforeLoad(store_);
    finish();
    line_.close();
    dropAllWrites();
    // A block read sets its loaded flag when it starts; the block did not arrive.
    if (store_.PendingCommand.startsWith(QLatin1String("T8")))
        failure.clearedLoadedFlag = clearLoadedFlagOfBlock(store_, store_.ModuleTypeCode, store_.PendingCommand);
    host_.transferFailed(failure);
}
