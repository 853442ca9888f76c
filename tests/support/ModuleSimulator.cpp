/*
 * Simulates a serial module on the far side of a pseudo-terminal. start() opens the pair and a
 * stable symlink to it, then starts run(), a single loop that reads input into onInput, fires the
 * one pending scheduled action, queues "M" when idle and drains out_ through writeDue. Every
 * member is guarded by mutex_. The thread releases it only around ppoll and the 1 ms back-off, and
 * other threads cut that wait short through the wake pipe. phase_ drives the protocol, and the
 * after-callbacks of queued output move it on once their bytes are written.
 */
#include "support/ModuleSimulator.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace {
// The number of "D"s that makes a full connect request. Reaching it switches the answer delay from
// LastDGraceMs to identificationDelayMs.
constexpr int ConnectRequestLength = 22;
// A module that got some "D"s but not 22 answers anyway this long after the last.
constexpr int LastDGraceMs = 50;
// Characters a paced module may hand over at once after a late wake-up.
constexpr int FifoDepth = 8;

// Wraps v into 0..999, negatives included, then keeps three digits: 7 gives 1007 and so "007"; -1
// gives (-1 + 1000) % 1000 = 999, so 1999 and "999".
QByteArray threeDigits(int v) { return QByteArray::number(1000 + (v % 1000 + 1000) % 1000).right(3); }
}  // namespace

ModuleSimulator::ModuleSimulator() : ModuleSimulator(Config{}) {}

// startedAt_ is the zero of every ReceivedByte::atUs and of nowUs().
ModuleSimulator::ModuleSimulator(const Config& config) : config_(config) { startedAt_ = Clock::now(); }

// stop() joins the thread before the members it uses are destroyed, and removes the link and its
// directory.
ModuleSimulator::~ModuleSimulator() { stop(); }

// --- lines ------------------------------------------------------------------

QByteArray ModuleSimulator::dataLine(int address, int value)
{
    // The same wrap as threeDigits with four digits: address 12 and value 42 give "T" + "0012" +
    // "042" = "T0012042".
    return "T" + QByteArray::number(10000 + (address % 10000 + 10000) % 10000).right(4) + threeDigits(value);
}

// Line i carries address addressBase + i. Addresses past 9999 wrap to "0000" through dataLine's
// modulo.
std::vector<QByteArray> ModuleSimulator::dataLines(const std::vector<int>& values, int addressBase)
{
    std::vector<QByteArray> lines;
    lines.reserve(values.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        lines.push_back(dataLine(addressBase + static_cast<int>(i), values[i]));
    return lines;
}

// Any type code not listed gives an empty image, so defaultLoadLines is empty too and a load sends
// only its closing item.
std::vector<int> ModuleSimulator::defaultImage(int typeCode)
{
    int cells = 0;
    int versionCell = -1;
    switch (typeCode) {
    case 0:
    case 1:
    case 4:
    case 9:
    case 11:
        cells = 164;
        versionCell = 163;
        break;
    case 5:
        cells = 293;
        versionCell = 148;
        break;
    case 6:
        cells = 213;
        versionCell = 123;
        break;
    case 7:
        cells = 185;
        versionCell = 124;
        break;
    case 8:
        cells = 509;
        versionCell = 124;
        break;
    default: return {};
    }
    std::vector<int> image(static_cast<std::size_t>(cells), 0);
    // Every listed size exceeds 120, so the bound on cells never cuts this loop short.
    for (int i = 0; i < 120 && i < cells; ++i) image[static_cast<std::size_t>(i)] = 42;
    // Type 9 leaves cell 121 at 0.
    if (typeCode != 9) image[121] = 67;  // "C"
    image[122] = 5;
    image[static_cast<std::size_t>(versionCell)] = 80;
    return image;
}

std::vector<QByteArray> ModuleSimulator::defaultLoadLines(int typeCode) { return dataLines(defaultImage(typeCode)); }

// --- life -------------------------------------------------------------------

bool ModuleSimulator::openPair(QString* error)
{
    // Raw mode keeps the terminal from echoing or translating CRs. A pseudo-terminal does not pace
    // bytes by its speed, so real timing comes only from realPacing.
    termios raw{};
    cfmakeraw(&raw);
    cfsetispeed(&raw, B9600);
    cfsetospeed(&raw, B9600);
    int master = -1;
    int slave = -1;
    if (::openpty(&master, &slave, nullptr, &raw, nullptr) != 0) {
        if (error) *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
    ::fcntl(master, F_SETFD, FD_CLOEXEC);
    ::fcntl(slave, F_SETFD, FD_CLOEXEC);
    // ptsname gives the terminal side's path, which changes with every new pair; the symlink at
    // linkPath_ hides that change.
    const QString pts = QString::fromLocal8Bit(::ptsname(master));

    // Only the first pair creates the directory and path. restart() reuses them, so devicePath()
    // stays the same.
    if (linkDir_.isEmpty()) {
        QByteArray pattern = QFile::encodeName(QDir::tempPath()) + "/tqsim-XXXXXX";
        if (!::mkdtemp(pattern.data())) {
            if (error) *error = QString::fromLocal8Bit(std::strerror(errno));
            ::close(master);
            ::close(slave);
            return false;
        }
        linkDir_ = QFile::decodeName(pattern);
        // The serial port locks by file name: give every simulator its own.
        linkPath_ = linkDir_ + QStringLiteral("/tty") + QFileInfo(linkDir_).fileName().remove(QLatin1Char('-'));
    }
    // The link is made under a temporary name and renamed over linkPath_, so the path is replaced
    // in one step. The stale ".new" is removed first because symlink fails when the name exists.
    const QByteArray tmpLink = QFile::encodeName(linkPath_ + QStringLiteral(".new"));
    ::unlink(tmpLink.constData());
    if (::symlink(QFile::encodeName(pts).constData(), tmpLink.constData()) != 0
        || ::rename(tmpLink.constData(), QFile::encodeName(linkPath_).constData()) != 0) {
        if (error) *error = QString::fromLocal8Bit(std::strerror(errno));
        ::close(master);
        ::close(slave);
        return false;
    }
    // The module keeps the terminal side open too, so that the program
    // closing and opening its port never hangs the line up.
    masterFd_ = master;
    slaveFd_ = slave;
    return true;
}

// Safe to call twice: the descriptors are set to -1 after closing.
void ModuleSimulator::closePair()
{
    if (masterFd_ >= 0) ::close(masterFd_);
    if (slaveFd_ >= 0) ::close(slaveFd_);
    masterFd_ = -1;
    slaveFd_ = -1;
}

// Returns true at once while the thread runs. The wake pipe is made once and kept until stop().
bool ModuleSimulator::start(QString* error)
{
    if (thread_.joinable()) return true;
    if (wakePipe_[0] < 0) {
        if (::pipe2(wakePipe_, O_NONBLOCK | O_CLOEXEC) != 0) {
            if (error) *error = QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
    }
    std::lock_guard lock(mutex_);
    // Reuses a pair that is already open, such as the one restart() has just made.
    if (masterFd_ < 0 && !openPair(error)) return false;
    const auto now = Clock::now();
    stopping_ = false;
    out_.clear();
    action_ = nullptr;
    toWaitingForD(now);
    // Putting the last activity an hour back makes the quiet-time check pass at once, so the first
    // "M" goes out without waiting readyAfterQuietMs.
    lastActivity_ = now - std::chrono::hours(1);
    nextReadyAt_ = now;
    inputDoneAt_ = now;
    nextOutAt_ = now;
    // The thread captures this; the destructor's stop() joins it.
    thread_ = std::thread([this] { run(); });
    return true;
}

void ModuleSimulator::stop()
{
    vanish();
    std::lock_guard lock(mutex_);
    if (!linkPath_.isEmpty()) {
        QFile::remove(linkPath_);
        // rmdir removes only an empty directory, hence the link is removed first.
        QDir().rmdir(linkDir_);
        linkPath_.clear();
        linkDir_.clear();
    }
    // The pipe is closed only after vanish() has joined the thread, so run() never polls a closed
    // descriptor.
    for (int& fd : wakePipe_) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
}

// stopping_ is set under the lock, wake() cuts ppoll short, and the join happens unlocked because
// run() needs the lock to leave its loop. The link is kept, now pointing at a closed terminal.
void ModuleSimulator::vanish()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake();
    if (thread_.joinable()) thread_.join();
    std::lock_guard lock(mutex_);
    closePair();
    phase_ = Phase::Gone;
}

// Opening the new pair here means start() finds masterFd_ set and skips openPair. received_,
// commands_ and the counters are left as they were.
bool ModuleSimulator::restart(QString* error)
{
    vanish();
    {
        std::lock_guard lock(mutex_);
        if (!openPair(error)) return false;
    }
    return start(error);
}

bool ModuleSimulator::isRunning() const
{
    std::lock_guard lock(mutex_);
    // False once a VanishMidLoad has closed the pair, even though the thread still runs.
    return thread_.joinable() && masterFd_ >= 0 && !stopping_;
}

QString ModuleSimulator::devicePath() const
{
    std::lock_guard lock(mutex_);
    return linkPath_;
}

bool ModuleSimulator::installAsComPort(int comPort, const QString& installFolder) const
{
    QFile file(QDir(installFolder).filePath(QStringLiteral("com%1.qcf").arg(comPort)));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    // The file holds the device path followed by CR LF.
    return file.write(QFile::encodeName(devicePath()) + "\r\n") > 0;
}

// mLinesSent_ is reset so MLineBeforeIdentification spoils handshakes afresh. A Gone module stays
// Gone. wake() makes the thread recompute its timing.
void ModuleSimulator::setConfig(const Config& config)
{
    {
        std::lock_guard lock(mutex_);
        config_ = config;
        mLinesSent_ = 0;
        if (phase_ != Phase::Gone) {
            out_.clear();
            action_ = nullptr;
            toWaitingForD(Clock::now());
        }
    }
    wake();
}

ModuleSimulator::Config ModuleSimulator::config() const
{
    std::lock_guard lock(mutex_);
    return config_;
}

// --- recordings ---------------------------------------------------------------

QByteArray ModuleSimulator::received() const
{
    std::lock_guard lock(mutex_);
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(received_.size()));
    for (const auto& r : received_) bytes.append(r.byte);
    return bytes;
}

qint64 ModuleSimulator::nowUs() const
{
    std::lock_guard lock(mutex_);
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - startedAt_).count();
}

QByteArray ModuleSimulator::receivedOnceConnected() const { return oneConnectRequestEach(received()); }

// Collapses each run of 'D's whose length is a multiple of 22 and longer than 22 into one run of
// 22: 44 gives 22, while 30 or 22 stay as they are. Other bytes pass through unchanged.
QByteArray ModuleSimulator::oneConnectRequestEach(const QByteArray& all)
{
    QByteArray out;
    out.reserve(all.size());
    for (qsizetype at = 0; at < all.size();) {
        qsizetype end = at;
        while (end < all.size() && all.at(end) == 'D') ++end;
        const qsizetype run = end - at;
        if (run > ConnectRequestLength && run % ConnectRequestLength == 0) {
            out.append(QByteArray(ConnectRequestLength, 'D'));
            at = end;
        } else if (run > 0) {
            out.append(all.mid(at, run));
            at = end;
        } else {
            out.append(all.at(at++));
        }
    }
    return out;
}

std::vector<ModuleSimulator::ReceivedByte> ModuleSimulator::receivedWithTimes() const
{
    std::lock_guard lock(mutex_);
    return received_;
}

// Only the recordings are cleared; handshakes, loads and stopped tests keep counting.
void ModuleSimulator::clearReceived()
{
    std::lock_guard lock(mutex_);
    received_.clear();
    commands_.clear();
}

std::vector<QByteArray> ModuleSimulator::commands() const
{
    std::lock_guard lock(mutex_);
    return commands_;
}

int ModuleSimulator::handshakes() const
{
    std::lock_guard lock(mutex_);
    return handshakes_;
}

int ModuleSimulator::loadsServed() const
{
    std::lock_guard lock(mutex_);
    return loadsServed_;
}

int ModuleSimulator::testsStopped() const
{
    std::lock_guard lock(mutex_);
    return testsStopped_;
}

// pred runs with mutex_ held, so it must not call the simulator's locking methods. The notify
// comes from onInput. A spurious wake-up loops, and a timeout makes one last check.
bool ModuleSimulator::waitForReceived(const std::function<bool(const QByteArray&)>& pred, int timeoutMs) const
{
    std::unique_lock lock(mutex_);
    const auto until = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        QByteArray bytes;
        for (const auto& r : received_) bytes.append(r.byte);
        if (pred(bytes)) return true;
        if (receivedChanged_.wait_until(lock, until) == std::cv_status::timeout) {
            bytes.clear();
            for (const auto& r : received_) bytes.append(r.byte);
            return pred(bytes);
        }
    }
}

// --- the module ---------------------------------------------------------------

ModuleSimulator::Clock::duration ModuleSimulator::characterTime() const
{
    // 1 / 960 s, about 1.0417 ms per character.
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / CharactersPerSecond));
}

void ModuleSimulator::wake()
{
    // A write to a full non-blocking pipe is simply dropped, which is harmless since a byte
    // already waiting will wake ppoll.
    if (wakePipe_[1] >= 0) {
        const char c = 1;
        [[maybe_unused]] auto n = ::write(wakePipe_[1], &c, 1);
    }
}

// Leaves out_ and action_ alone; callers that must drop them clear them themselves.
void ModuleSimulator::toWaitingForD(Clock::time_point now)
{
    phase_ = Phase::WaitingForD;
    dCount_ = 0;
    commandBuffer_.clear();
    testStopFrame_.clear();
    testInput_.clear();
    nextReadyAt_ = now;
}

// Only one action is ever pending: a new one replaces the old.
void ModuleSimulator::schedule(Clock::time_point at, std::function<void()> action)
{
    actionAt_ = at;
    action_ = std::move(action);
}

void ModuleSimulator::queueLine(const QByteArray& line, std::function<void()> after)
{
    out_.push_back({line + '\r', std::move(after)});
}

void ModuleSimulator::onInput(const QByteArray& bytes, Clock::time_point now)
{
    // Every byte of one read gets the same stamp, the time of the read.
    const qint64 atUs = std::chrono::duration_cast<std::chrono::microseconds>(now - startedAt_).count();
    // With pacing, the bytes are taken to cross the wire one per character time after the previous
    // ones: 22 bytes read at once end about 22 × 1.0417 ≈ 22.9 ms after the later of now and the
    // previous end.
    if (config_.realPacing)
        inputDoneAt_ = std::max(inputDoneAt_, now) + characterTime() * static_cast<long>(bytes.size());
    else inputDoneAt_ = now;
    lastActivity_ = now;
    // Answers wait for the later of the thinking delay and the end of the incoming bytes.
    const Clock::time_point answerAt =
        std::max<Clock::time_point>(now + std::chrono::milliseconds(config_.answerDelayMs), inputDoneAt_);

    for (char c : bytes) {
        received_.push_back({c, atUs});
        switch (phase_) {
        case Phase::WaitingForD:
            if (c != 'D') break;
            phase_ = Phase::ReceivingD;
            dCount_ = 1;
            // Drops any "M" still queued but not yet written.
            out_.clear();  // no more "M" once the PC has answered
            // Fewer than 22 "D"s: answer all the same a little later.
            schedule(answerAt + std::chrono::milliseconds(LastDGraceMs), [this] { answerConnectRequest(); });
            break;
        case Phase::ReceivingD:
            if (c != 'D') break;
            // The 22nd "D" schedules the identification with identificationDelayMs; each further
            // "D" replaces that with the 50 ms grace from the latest one.
            if (++dCount_ == ConnectRequestLength)
                schedule(answerAt + std::chrono::milliseconds(config_.identificationDelayMs),
                         [this] { answerConnectRequest(); });
            else  // the grace counts from the last "D"
                schedule(answerAt + std::chrono::milliseconds(LastDGraceMs), [this] { answerConnectRequest(); });
            break;
        case Phase::WaitingForCommand:
            // CR ends the command, and its answer replaces the pending giveUpWaitingForCommand. A
            // 'D' before any command character is skipped, so stray "D"s from the connect request
            // never start a command.
            if (c == '\r') {
                const QByteArray command = commandBuffer_;
                commandBuffer_.clear();
                commands_.push_back(command);
                phase_ = Phase::Streaming;
                schedule(answerAt, [this, command] { onCommand(command); });
            } else if (!(c == 'D' && commandBuffer_.isEmpty())) {
                commandBuffer_.append(c);
            }
            break;
        case Phase::Testing:
            testInput_.append(c);
            // toWaitingForD clears testInput_ and testStopFrame_.
            if (testInput_.endsWith(testStopFrame_)) {
                // The test is over: "M" again once the line has been quiet.
                ++testsStopped_;
                toWaitingForD(now);
            }
            break;
        case Phase::Streaming:
            // An open test's stop frame may come before its lines are all out.
            if (!testStopFrame_.isEmpty()) testInput_.append(c);
            break;
        case Phase::Silent:
        case Phase::Gone: break;
        }
    }
    receivedChanged_.notify_all();
}

// Ignored unless still ReceivingD, as after setConfig has started over.
void ModuleSimulator::answerConnectRequest()
{
    if (phase_ != Phase::ReceivingD) return;
    if (config_.misbehaviour == Misbehaviour::SilentAfterHandshake) {
        phase_ = Phase::Silent;
        return;
    }
    if (config_.misbehaviour == Misbehaviour::MLineBeforeIdentification && mLinesSent_ < config_.mLineTimes) {
        ++mLinesSent_;
        phase_ = Phase::Streaming;
        queueLine(config_.mLine, [this] {
            // Look for the "D"s again, with "M" a moment later.
            toWaitingForD(Clock::now());
            // Setting the last activity back by readyAfterQuietMs makes only readySignalPeriodMs
            // hold back the next "M".
            nextReadyAt_ = Clock::now() + std::chrono::milliseconds(config_.readySignalPeriodMs);
            lastActivity_ = Clock::now() - std::chrono::milliseconds(config_.readyAfterQuietMs);
        });
        return;
    }
    phase_ = Phase::WaitingForCommand;
    ++handshakes_;
    // With typeCode 5 and no identification set, "DISPL5" + CR goes out.
    queueLine(config_.identification.isEmpty() ? "DISPL" + QByteArray::number(config_.typeCode)
                                               : config_.identification);
    // The give-up is measured from now, but giveUpWaitingForCommand rechecks it against
    // lastActivity_.
    schedule(Clock::now() + std::chrono::milliseconds(config_.commandWaitMs), [this] { giveUpWaitingForCommand(); });
}

void ModuleSimulator::giveUpWaitingForCommand()
{
    // The command's CR schedules the answer in place of this; characters of
    // a command still coming in put it off.
    if (phase_ != Phase::WaitingForCommand) return;
    const auto now = Clock::now();
    // writeDue updates lastActivity_ outside WaitingForD, so the identification's own characters
    // also count as activity.
    const auto until = lastActivity_ + std::chrono::milliseconds(config_.commandWaitMs);
    if (now < until) {
        schedule(until, [this] { giveUpWaitingForCommand(); });
        return;
    }
    // No command came: back to sending "M" (the line has been quiet long enough).
    toWaitingForD(now);
}

void ModuleSimulator::onCommand(const QByteArray& command)
{
    auto backToIdle = [this] {
        toWaitingForD(Clock::now());
        lastActivity_ = Clock::now();
    };
    // Any command starting with "T7" gets the acknowledgement and no lines.
    if (command.startsWith("T7")) {
        queueLine(config_.sendAck, backToIdle);
        return;
    }
    // An entry with an empty frame does not open a test.
    if (auto it = config_.openTests.find(command); it != config_.openTests.end() && !it->second.isEmpty())
        testStopFrame_ = it->second;
    std::vector<QByteArray> lines;
    if (auto it = config_.linesByCommand.find(command); it != config_.linesByCommand.end()) lines = it->second;
    else lines = config_.loadLines.empty() ? defaultLoadLines(config_.typeCode) : config_.loadLines;

    const Misbehaviour mis = config_.misbehaviour;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (static_cast<int>(i) == config_.cutAfterLines && mis == Misbehaviour::CutLineThenSilent) {
            out_.push_back({lines[i].left(std::max<qsizetype>(1, lines[i].size() / 2)),
                            [this] { phase_ = Phase::Silent; }});
            return;
        }
        if (static_cast<int>(i) == config_.cutAfterLines && mis == Misbehaviour::VanishMidLoad) {
            // An item with no bytes just runs its callback once every earlier line is written.
            out_.push_back({QByteArray(), [this] {
                                closePair();
                                phase_ = Phase::Gone;
                            }});
            return;
        }
        queueLine(lines[i]);
    }
    // Bytes that come in while the lines stream are kept in testInput_, so a stop frame that came
    // early ends the test as soon as the lines are out.
    if (!testStopFrame_.isEmpty()) {
        // The test goes on after its lines until its stop frame comes.
        out_.push_back({QByteArray(), [this, backToIdle] {
                            if (testInput_.contains(testStopFrame_)) {
                                ++testsStopped_;
                                backToIdle();
                            } else {
                                phase_ = Phase::Testing;
                            }
                        }});
        return;
    }
    auto done = [this, backToIdle] {
        ++loadsServed_;
        backToIdle();
    };
    if (config_.sendStop) queueLine("STOP", done);
    else out_.push_back({QByteArray(), done});
}

void ModuleSimulator::writeDue(Clock::time_point now)
{
    if (out_.empty()) {
        outIdle_ = true;
        return;
    }
    // After a quiet spell the character clock restarts from now rather than from a stale
    // nextOutAt_.
    if (outIdle_) {
        // The first character after a quiet spell goes out now, not earlier.
        nextOutAt_ = std::max(nextOutAt_, now);
        outIdle_ = false;
    }
    while (!out_.empty() && masterFd_ >= 0) {
        OutItem& item = out_.front();
        if (!item.bytes.isEmpty()) {
            qsizetype chunk = item.bytes.size();
            if (config_.realPacing) {
                // Paced output writes one byte per due character time; unpaced output writes the
                // whole item, and a partial write leaves the rest for the next pass.
                if (now < nextOutAt_) return;
                chunk = 1;
            }
            const ssize_t n = ::write(masterFd_, item.bytes.constData(), static_cast<size_t>(chunk));
            if (n < 0) {
                // A full buffer or an interrupted write is retried on a later pass; any other
                // error is treated as the line being gone.
                if (errno == EAGAIN || errno == EINTR) return;
                closePair();
                phase_ = Phase::Gone;
                return;
            }
            item.bytes.remove(0, n);
            // The module's own "M"s are no activity of a transfer.
            if (phase_ != Phase::WaitingForD) lastActivity_ = now;
            if (config_.realPacing) {
                // Keep to the character clock. A late wake-up may catch up a
                // few characters at once, as a serial port's receive FIFO
                // hands them over in bunches; after a quiet spell the clock
                // starts from now.
                nextOutAt_ = std::max(nextOutAt_, now - characterTime() * FifoDepth) + characterTime();
                now = Clock::now();
            }
            if (!item.bytes.isEmpty()) continue;
        }
        // The callback is moved out before pop_front because item refers into the deque. The loop
        // condition rechecks masterFd_, since a callback may close the pair.
        auto after = std::move(item.after);
        out_.pop_front();
        if (after) after();
    }
}

ModuleSimulator::Clock::time_point ModuleSimulator::nextWakeAt(Clock::time_point now) const
{
    // Waits at most 100 ms and never ends before now.
    Clock::time_point at = now + std::chrono::milliseconds(100);
    if (action_) at = std::min(at, actionAt_);
    if (!out_.empty()) at = std::min(at, config_.realPacing ? nextOutAt_ : now);
    if (phase_ == Phase::WaitingForD && config_.misbehaviour != Misbehaviour::Silent && out_.empty())
        at = std::min(at, std::max(nextReadyAt_, lastActivity_ + std::chrono::milliseconds(config_.readyAfterQuietMs)));
    return std::max(at, now);
}

void ModuleSimulator::takeWaitingInput()
{
    if (masterFd_ < 0) return;
    char buffer[4096];
    // The side is non-blocking, so an empty line returns at once with no bytes.
    const ssize_t n = ::read(masterFd_, buffer, sizeof buffer);
    if (n > 0) onInput(QByteArray(buffer, n), Clock::now());
}

void ModuleSimulator::run()
{
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        auto now = Clock::now();
        // The action is taken out before it runs, so one it schedules itself, as
        // giveUpWaitingForCommand does, is not wiped.
        if (action_ && now >= actionAt_) {
            auto action = std::move(action_);
            action_ = nullptr;
            action();
        }
        // This repeats the check below. A "D" read by takeWaitingInput moves the phase on, and
        // then the second check skips the "M".
        if (phase_ == Phase::WaitingForD && masterFd_ >= 0 && config_.misbehaviour != Misbehaviour::Silent
            && out_.empty() && now >= nextReadyAt_
            && now >= lastActivity_ + std::chrono::milliseconds(config_.readyAfterQuietMs)) {
            // A module sees the "D"s as they come: after a late wake-up it
            // takes what has arrived before it sends "M" again, not after.
            takeWaitingInput();
        }
        if (phase_ == Phase::WaitingForD && masterFd_ >= 0 && config_.misbehaviour != Misbehaviour::Silent
            && out_.empty() && now >= nextReadyAt_
            && now >= lastActivity_ + std::chrono::milliseconds(config_.readyAfterQuietMs)) {
            // Garbage, then "M", with no CR.
            out_.push_back({config_.garbageBeforeM + "M", nullptr});
            // The period is at least 1 ms, so a zero or negative setting cannot queue "M"s back to
            // back.
            nextReadyAt_ = now + std::chrono::milliseconds(std::max(1, config_.readySignalPeriodMs));
        }
        writeDue(now);

        now = Clock::now();
        const auto wakeAt = nextWakeAt(now);
        // Nanosecond waits: a character every 1.0417 ms needs finer steps
        // than poll()'s milliseconds.
        const auto waitNs = std::chrono::duration_cast<std::chrono::nanoseconds>(wakeAt - now).count();
        // Splits the wait into seconds and nanoseconds: 1,041,667 ns gives 0 s and 1041667 ns.
        const timespec timeout{static_cast<time_t>(waitNs / 1000000000), static_cast<long>(waitNs % 1000000000)};
        const int fd = masterFd_;
        // Paced output waits on its timeout, not on POLLOUT.
        const bool wantWrite = !out_.empty() && !config_.realPacing;
        lock.unlock();

        pollfd fds[2] = {{wakePipe_[0], POLLIN, 0}, {fd, static_cast<short>(POLLIN | (wantWrite ? POLLOUT : 0)), 0}};
        // Without a pair, only the wake pipe is watched.
        const int ready = ::ppoll(fds, fd >= 0 ? 2 : 1, &timeout, nullptr);

        lock.lock();
        // A timeout or an interrupted ppoll goes straight back to recompute what is due.
        if (ready <= 0) continue;
        if (fds[0].revents & POLLIN) {
            char drain[64];
            while (::read(wakePipe_[0], drain, sizeof drain) > 0) {}
        }
        // Skips the read when the pair has changed while ppoll ran unlocked.
        if (fd >= 0 && fd == masterFd_ && (fds[1].revents & (POLLIN | POLLHUP | POLLERR))) {
            char buffer[4096];
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n > 0) {
                onInput(QByteArray(buffer, n), Clock::now());
            } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
                // Nobody at the other end right now: do not spin on it.
                lock.unlock();
                // Sleeping unlocked keeps a failing read from turning the loop into a busy spin.
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                lock.lock();
            }
        }
    }
}
