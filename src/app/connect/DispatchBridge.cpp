#include "app/connect/DispatchBridge.h"

#include "link/dispatch/AnswerDispatcher.h"

DispatchBridge::DispatchBridge(ModuleStore& store, LinkView& view)
    : dispatcher_(std::make_unique<AnswerDispatcher>(store, view))
{
}

DispatchBridge::~DispatchBridge() = default;

void DispatchBridge::beginTransfer() { dispatcher_->beginTransfer(); }

DispatchBridge::Verdict DispatchBridge::handleAnswerLine(const QString& line)
{
    switch (dispatcher_->handleAnswerLine(line)) {
    case AnswerVerdict::EndTransfer: return Verdict::EndTransfer;
    case AnswerVerdict::StartBlockSender: return Verdict::StartSender;
    case AnswerVerdict::KeepReading: break;
    }
    // After the block's last cell only a closing "STOP" may follow; silence
    // then ends the transfer normally.
    return dispatcher_->transfer().blockEnded ? Verdict::LastData : Verdict::KeepReading;
}

void DispatchBridge::transferFailed() { dispatcher_->transferFailed(); }
