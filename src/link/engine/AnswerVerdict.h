#pragma once

// What one answer line of the module means for the transfer: the answer
// handling decides it, the transfer engine acts on it.
enum class AnswerVerdict {
    KeepReading,  // read the next line
    LastData,     // the block is complete; read on only for a closing line
                  // ("STOP"): silence now ends the transfer normally
    EndTransfer,  // the transfer is over (end of block, ...): the reader stops
    StartSender,  // send acknowledged ("M70000"): after the dispatch tick the
                  // engine asks for the send plan and plays it
    Unexpected,   // an answer that does not belong to this transfer (a send
                  // acknowledgement to a read, an end of block to a send):
                  // the transfer fails as garbled
    OpenEnded,    // the module has taken a test that runs until the user
                  // stops it (push buttons, outputs, detectors): read every
                  // line that comes, with no silence time-out, until the
                  // engine's stopTest(), the module's "STOP" or a lost port
};
