#include "link/engine/TransferState.h"

QString transferStateName(TransferState state)
{
    switch (state) {
    case TransferState::Idle: return QStringLiteral("idle");
    case TransferState::Searching: return QStringLiteral("searching");
    case TransferState::Identifying: return QStringLiteral("identifying");
    case TransferState::Commanding: return QStringLiteral("commanding");
    case TransferState::Answering: return QStringLiteral("answering");
    case TransferState::Dispatching: return QStringLiteral("dispatching");
    case TransferState::Sending: return QStringLiteral("sending");
    }
    return {};
}
