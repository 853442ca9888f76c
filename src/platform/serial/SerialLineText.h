#pragma once

#include "platform/serial/SerialLine.h"

#include <QString>

// The user's message for a port that will not open, with the system's
// reason, in Dutch (1) or French (2).
QString serialOpenFailureText(int languageCode, int comPort, const SerialError& error);

// The reason alone ("het apparaat bestaat niet" / "le périphérique n'existe pas").
QString serialErrorReason(int languageCode, const SerialError& error);
