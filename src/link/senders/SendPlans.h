#pragma once

#include "link/image/ModuleStore.h"
#include "link/senders/SendChoice.h"
#include "link/senders/SendPlan.h"

// The records one send transfer writes after the module's acknowledgement:
// the block sender of the module kind. A kind without a sender gives an
// empty plan, which ends the transfer at once.
namespace SendPlans {

SendPlan forTransfer(const ModuleStore& store, int moduleTypeCode, const QString& command, int blockIndex);

inline SendPlan forLink(const ModuleStore& store, const SendLink& link)
{
    return forTransfer(store, link.moduleTypeCode, link.command, link.blockIndex);
}

}  // namespace SendPlans
