/*
 * Turns an EngineState into a short lowercase English name, one fixed text for each of the eight
 * states.
 */
#include "link/engine/EngineState.h"

QString engineStateName(EngineState state)
{
    switch (state) {
    case EngineState::Idle: return QStringLiteral("idle");
    case EngineState::Searching: return QStringLiteral("searching");
    case EngineState::Identifying: return QStringLiteral("identifying");
    case EngineState::Commanding: return QStringLiteral("commanding");
    case EngineState::Answering: return QStringLiteral("answering");
    case EngineState::Listening: return QStringLiteral("listening");
    case EngineState::Dispatching: return QStringLiteral("dispatching");
    case EngineState::Sending: return QStringLiteral("sending");
    }
    // Reached only by a value cast from outside the enumerators, since every listed case returns;
    // such a value gets an empty name.
    return {};
}
