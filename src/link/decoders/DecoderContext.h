#pragma once

#include "link/decoders/TransferState.h"

#include <QString>
#include <QTime>
#include <functional>

class ModuleStore;
class LinkView;

// What every decoder works with: the store it fills, the view it shows the
// load on, the state of the transfer, the PC clock (for the one-event-a-second
// rule of the push-button test) and a way to run something once the current
// line has been handled (messages, editor windows).
struct DecoderContext {
    ModuleStore& store;
    LinkView& view;
    TransferState& transfer;
    std::function<QTime()> now;
    std::function<void(std::function<void()>)> afterLine;

    int language() const;
};
