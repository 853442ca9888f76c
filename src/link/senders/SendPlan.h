#pragma once

#include <QByteArray>
#include <vector>

// What a block sender puts on the wire, worked out before the first byte
// goes out. The transfer engine plays a plan one record per tick.
struct SendRecord {
    QByteArray bytes;  // the record exactly as it goes on the wire
    // Written one character at a time, with the pacing wait between two
    // consecutive characters (none after the last); otherwise one write.
    bool pacedPerCharacter = false;
    int delayAfterMs = 20;  // tick interval before the next record (pauses, gaps);
                            // 0 on the last record: the send ends in its tick
};

struct SendPlan {
    std::vector<SendRecord> records;
    // The sender's tick interval before its first record, counted from the
    // moment the sender starts (after the dispatch tick that follows the
    // module's acknowledgement).
    int firstDelayMs = 20;
};
