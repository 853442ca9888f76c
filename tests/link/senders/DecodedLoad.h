#pragma once

// A load through the send rig as the program decodes it: every answer line
// through the answer dispatcher and the decoder of the kind identified.

#include "SendRig.h"

#include "link/dispatch/AnswerDispatcher.h"
#include "link/dispatch/LinkView.h"

// The main window as the decoders see it, with nothing on screen.
class NoScreen : public LinkView {
public:
    void stepProgress() override {}
    void hideProgress() override {}
    void setStatusText(const QString&) override {}
    void setMenusEnabled(bool) override {}
    void setControlEnabled(MainControl, bool) override {}
    void setControlVisible(MainControl, bool) override {}
    void setControlText(MainControl, const QString&) override {}
    QString controlText(MainControl) const override { return {}; }
};

// Loads the simulated module whole into the rig's store, as the connect
// button does. True when the load ended within timeoutMs without failing.
inline bool loadDecoded(SendRig& rig, int timeoutMs = 20000)
{
    NoScreen screen;
    AnswerDispatcher dispatch(rig.store, screen);
    rig.loadAnswer = [&](const QString& line) { return dispatch.handleAnswerLine(line); };
    const bool ended = rig.load() && rig.waitUntilIdle(timeoutMs) && !rig.failed;
    rig.loadAnswer = nullptr;
    return ended;
}
