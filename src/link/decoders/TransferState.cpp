/*
 * Resets the bookkeeping of one transfer: TransferState::begin records the command and its meaning
 * and sizes BlockArrival from that meaning's cell count.
 */
#include "link/decoders/TransferState.h"

void BlockArrival::begin(int cellCount)
{
    // A negative count is treated as 0, so tracking() stays false.
    got_.assign(cellCount > 0 ? static_cast<std::size_t>(cellCount) : 0, false);
    received_ = 0;
}

void BlockArrival::mark(int slot)
{
    if (slot < 0 || slot >= static_cast<int>(got_.size())) return;
    // A repeated cell is not counted again, so received_ reaches the block size only when each
    // slot arrived.
    if (got_[static_cast<std::size_t>(slot)]) return;
    got_[static_cast<std::size_t>(slot)] = true;
    ++received_;
}

void TransferState::begin(int typeCode, const QString& commandCode)
{
    moduleTypeCode = typeCode;
    command = commandCode;
    meaning = commandMeaning(typeCode, commandCode);
    decodedLines = 0;
    arrival.begin(blockCellCount(meaning));
    blockEnded = false;
    flagSettled = false;
}
