#pragma once

#include <QByteArray>
#include <vector>

// What a block sender puts on the wire, worked out before the first byte
// goes out. The transfer engine plays a plan one record per tick.
struct SendRecord {
    QByteArray bytes;                 // the record exactly as it goes on the wire
    bool pacedPerCharacter = false;   // each character followed by the pacing wait
    int delayAfterMs = 20;            // tick interval before the next record (pauses, gaps)
};

struct SendPlan {
    std::vector<SendRecord> records;
};
