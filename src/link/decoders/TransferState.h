#pragma once

#include "link/decoders/CommandMeaning.h"

#include <QString>
#include <vector>

// Which cells of a separately loaded block have arrived in the current
// transfer. A block counts as loaded only when every one of its cells came.
class BlockArrival {
public:
    // Start tracking a block of cellCount cells; 0 tracks nothing.
    void begin(int cellCount);
    // Cell `slot` (0..cellCount-1) arrived; others are ignored.
    void mark(int slot);
    bool tracking() const { return !got_.empty(); }
    bool whole() const { return tracking() && received_ == static_cast<int>(got_.size()); }
    int received() const { return received_; }

private:
    std::vector<bool> got_;
    int received_ = 0;
};

// What the answer handling remembers about the transfer in progress. The
// transfer engine begins it when the command code goes out.
struct TransferState {
    int moduleTypeCode = 99;
    QString command;
    CommandMeaning meaning = CommandMeaning::Unknown;
    int decodedLines = 0;  // lines handed to the decoder so far (tells the clock lines apart)
    BlockArrival arrival;  // cells of a block read that have arrived
    // The last cell of the transfer's image or block has been handled: its
    // data are complete and only the module's closing "STOP" should follow.
    bool blockEnded = false;
    // The loaded flag of the block read has been decided (set when the block
    // came whole, cleared when it did not).
    bool flagSettled = false;

    void begin(int typeCode, const QString& commandCode);
};
