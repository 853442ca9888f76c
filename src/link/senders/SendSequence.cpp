/*
 * Steps one send through its links. start() takes the first choice, linkDone() either begins the
 * next chained link or ends the send, and linkFailed() hands the flags back. Each begin() runs
 * before current_ changes, so the store already holds a link's flags and command when that link
 * becomes current.
 */
#include "link/senders/SendSequence.h"

#include "link/senders/SendControls.h"
#include "link/senders/SendPlans.h"

bool SendSequence::start()
{
    // A send that never came to its end (its module refused at the
    // identification, say) gives its blocks back before the new choice.
    if (current_) SendChoice::abandon(store_, *current_);
    current_ = SendChoice::first(store_);
    if (!current_) return false;
    SendChoice::begin(store_, *current_);
    return true;
}

SendPlan SendSequence::plan() const { return current_ ? SendPlans::forLink(store_, *current_) : SendPlan{}; }

SendSequence::LinkEnd SendSequence::linkDone()
{
    LinkEnd end;
    end.status = QStringLiteral("Ready");
    // With no link under way, the result is only the status: nothing is chained and nothing is
    // enabled.
    if (!current_) return end;
    if (auto next = SendChoice::next(store_, *current_)) {
        SendChoice::begin(store_, *next);
        current_ = next;
        end.chained = true;
        return end;
    }
    const int kind = current_->moduleTypeCode;
    current_.reset();
    store_.OperationMode = 0;
    end.enable = SendControls::enabledAtEnd(kind);
    return end;
}

QStringList SendSequence::linkFailed()
{
    const int kind = current_ ? current_->moduleTypeCode : store_.ModuleTypeCode;
    if (current_) SendChoice::abandon(store_, *current_);
    store_.OperationMode = 0;
    current_.reset();
    return SendControls::enabledAfterFailure(kind);
}
