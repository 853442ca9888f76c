#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// A module at the far end of a pseudo-terminal pair, for tests and
// benchmarks: the program opens devicePath() with its real serial line.
//
// It behaves as a module does: it sends "M" every readySignalPeriodMs until
// a "D" comes, takes the 22 "D"s, answers with its identification line and a
// CR, reads the command code to its CR, and then
//   - for a load ("T8...."): streams the lines given for that command (or
//     loadLines), each ended by CR, then "STOP" + CR when sendStop;
//   - for a send ("T7...."): answers "M70000" + CR and takes the records.
// A command named in openTests starts a test that the module keeps running
// after its lines (the push-button, output and detector tests): no "STOP"
// follows; the module stays quiet until the test's stop frame arrives.
// After a transfer it sends "M" again once the line has been quiet for
// readyAfterQuietMs; so it does when no command follows its identification
// within commandWaitMs (the program refused it). Every byte it receives is
// recorded with its time.
//
// It runs in its own thread; every call below is safe from the test's thread.
class ModuleSimulator {
public:
    enum class Misbehaviour {
        None,
        Silent,                     // never sends anything, not even "M"
        SilentAfterHandshake,       // takes the "D"s, then never answers
        CutLineThenSilent,          // sends cutAfterLines whole lines, half the next, then nothing
        VanishMidLoad,              // sends cutAfterLines whole lines, then closes its side
        MLineBeforeIdentification,  // answers the first mLineTimes connect requests with mLine
    };

    struct Config {
        int typeCode = 0;                   // identification "DISPL<typeCode>"
        QByteArray identification;          // the line itself, when not empty (another kind, garbage)
        std::vector<QByteArray> loadLines;  // lines of a load, without CR; empty: defaultLoadLines(typeCode)
        std::map<QByteArray, std::vector<QByteArray>> linesByCommand;  // lines for one command code
        // Commands of a test the user ends, with the bytes that end it (the
        // test's stop frame, "T99999\n\r"): after the command's lines the
        // module sends nothing, not even "M", until those bytes arrive.
        std::map<QByteArray, QByteArray> openTests;
        bool sendStop = true;           // "STOP" after the lines of a load
        QByteArray sendAck = "M70000";  // answer to a "T7...." command
        QByteArray garbageBeforeM;      // written before every "M"
        QByteArray mLine = "M0000";     // the line of MLineBeforeIdentification
        int mLineTimes = 1;             // how many handshakes it spoils
        Misbehaviour misbehaviour = Misbehaviour::None;
        int cutAfterLines = 10;
        bool realPacing = false;  // 9600 baud: one character per 1.0417 ms, both ways
        int readySignalPeriodMs = 10;
        int readyAfterQuietMs = 150;  // quiet time after a transfer before "M" again
        int answerDelayMs = 2;        // the module's time to think before it answers
        // Its time between the last "D" and its identification. The program
        // drops what came in while its "D"s went out once the last one is
        // written; an identification that came sooner than a busy machine
        // gets there would be dropped with it.
        int identificationDelayMs = 25;
        int commandWaitMs =
            DefaultCommandWaitMs;  // quiet after its identification before it starts over (a refused module)
    };

    // The simulated module's wait for a command after its identification.
    static constexpr int DefaultCommandWaitMs = 4000;
    // The search time a test that expects the module to be found gives the
    // program. On a loaded machine an "M" the module sent just before the
    // program's connect request may reach the program after it: the program
    // starts looking for the module again, and the module, waiting for its
    // command, starts over only when that wait has passed. The search must
    // outlast it.
    static constexpr int FoundWithinMs = DefaultCommandWaitMs + 2000;

    struct ReceivedByte {
        char byte;
        qint64 atUs;  // microseconds since the simulator started
    };

    ModuleSimulator();
    explicit ModuleSimulator(const Config& config);
    ~ModuleSimulator();
    ModuleSimulator(const ModuleSimulator&) = delete;
    ModuleSimulator& operator=(const ModuleSimulator&) = delete;

    // Opens the pseudo-terminal pair and starts the module. False (with the
    // reason in *error) when the system gives no pair.
    bool start(QString* error = nullptr);
    // Stops and closes its side.
    void stop();
    // Closes its side at once, as a module unplugged.
    void vanish();
    // A fresh pair behind the same devicePath() (after vanish()), with the
    // recordings kept.
    bool restart(QString* error = nullptr);
    bool isRunning() const;

    // A stable path (a link to the pseudo-terminal) that survives restart().
    QString devicePath() const;
    // Writes "com<n>.qcf" naming devicePath() into the folder.
    bool installAsComPort(int comPort, const QString& installFolder) const;

    // Replaces the behaviour and starts over: the module drops what it was
    // doing and waits for the "D"s, sending "M".
    void setConfig(const Config& config);
    Config config() const;

    // What the module received, and when.
    QByteArray received() const;
    // received() with the connect requests the program repeated cut to one:
    // on a loaded machine an "M" sent just before the "D"s may reach the
    // program after them, and it rightly looks for the module again. Tests
    // that compare the whole wire of a found module compare this.
    QByteArray receivedOnceConnected() const;
    static QByteArray oneConnectRequestEach(const QByteArray& wire);
    std::vector<ReceivedByte> receivedWithTimes() const;
    // Now, on the clock of ReceivedByte::atUs. A byte is stamped when the
    // module reads it, which may be late on a busy machine, never early: a
    // byte stamped less than d after now() was not written d after it.
    qint64 nowUs() const;
    void clearReceived();
    // The command codes it read, in order.
    std::vector<QByteArray> commands() const;
    // Handshakes answered (identification lines written).
    int handshakes() const;
    // Loads whose lines and "STOP" were all written.
    int loadsServed() const;
    // Open tests that the program's stop frame has ended.
    int testsStopped() const;

    // Waits (without the event loop) until pred holds on the recording.
    bool waitForReceived(const std::function<bool(const QByteArray&)>& pred, int timeoutMs) const;

    // A data line: "T", the four-digit address, the three-digit value.
    static QByteArray dataLine(int address, int value);
    // Data lines for cells 0.. of values, addresses addressBase + index.
    static std::vector<QByteArray> dataLines(const std::vector<int>& values, int addressBase = 0);
    // A plain image of the kind: push-button cells 42, address cell 121 "C"
    // (67), version 80 in the kind's version cell. Relay family and master
    // 164 cells, alarm 293 (a load ends at cell 292), audio 213,
    // simulation 185, I.R. 509; empty for the kinds with separate blocks.
    static std::vector<int> defaultImage(int typeCode);
    static std::vector<QByteArray> defaultLoadLines(int typeCode);

    // Characters per second of a 9600-baud 8N1 line.
    static constexpr double CharactersPerSecond = 960.0;

private:
    using Clock = std::chrono::steady_clock;
    enum class Phase { WaitingForD, ReceivingD, WaitingForCommand, Streaming, Testing, Silent, Gone };
    struct OutItem {
        QByteArray bytes;
        std::function<void()> after;  // runs (locked) once the bytes are out
    };

    bool openPair(QString* error);
    void closePair();
    void run();
    void wake();
    void onInput(const QByteArray& bytes, Clock::time_point now);
    // Reads what has arrived without waiting (the side is non-blocking).
    void takeWaitingInput();
    void answerConnectRequest();
    void giveUpWaitingForCommand();
    void onCommand(const QByteArray& command);
    void queueLine(const QByteArray& line, std::function<void()> after = nullptr);
    void schedule(Clock::time_point at, std::function<void()> action);
    void writeDue(Clock::time_point now);
    Clock::time_point nextWakeAt(Clock::time_point now) const;
    void toWaitingForD(Clock::time_point now);
    Clock::duration characterTime() const;

    mutable std::mutex mutex_;
    mutable std::condition_variable receivedChanged_;
    Config config_;
    std::thread thread_;
    bool stopping_ = false;
    int masterFd_ = -1;
    int slaveFd_ = -1;
    int wakePipe_[2] = {-1, -1};
    QString linkDir_;
    QString linkPath_;
    Clock::time_point startedAt_;

    Phase phase_ = Phase::WaitingForD;
    int dCount_ = 0;
    QByteArray commandBuffer_;
    int mLinesSent_ = 0;
    Clock::time_point nextReadyAt_{};
    Clock::time_point lastActivity_{};
    Clock::time_point inputDoneAt_{};  // when the bytes read so far have crossed the wire
    Clock::time_point nextOutAt_{};
    std::deque<OutItem> out_;
    bool outIdle_ = true;  // nothing was waiting to go out at the last look
    Clock::time_point actionAt_{};
    std::function<void()> action_;

    std::vector<ReceivedByte> received_;
    std::vector<QByteArray> commands_;
    int handshakes_ = 0;
    int loadsServed_ = 0;
    int testsStopped_ = 0;
    QByteArray testStopFrame_;  // what ends the open test
    QByteArray testInput_;      // what came in during it
};
