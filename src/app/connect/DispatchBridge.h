#pragma once

#include <QString>
#include <memory>

class AnswerDispatcher;
class LinkView;
class ModuleStore;

// The answer dispatcher as the main window's link uses it. Kept in its own
// file so that the link's host, which also speaks the transfer engine's
// words, never sees the dispatcher's header.
class DispatchBridge {
public:
    enum class Verdict {
        KeepReading,
        LastData,     // the decoder finished the block with this line
        EndTransfer,
        StartSender,
    };

    DispatchBridge(ModuleStore& store, LinkView& view);
    ~DispatchBridge();

    void beginTransfer();
    Verdict handleAnswerLine(const QString& line);
    void transferFailed();

    AnswerDispatcher& dispatcher() { return *dispatcher_; }

private:
    std::unique_ptr<AnswerDispatcher> dispatcher_;
};
