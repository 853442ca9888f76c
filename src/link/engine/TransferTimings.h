#pragma once

// The waits of a transfer, in milliseconds. The tick intervals are those the
// module is used to; the time-outs end a transfer that would otherwise wait
// for ever. Tests shorten them through TransferTimings.
namespace TransferTiming {
inline constexpr int HandshakeTickMs = 5;        // from the start to the first look for "M"
inline constexpr int IdentificationTickMs = 10;  // from the connect request to reading the identification
inline constexpr int CommandTickMs = 30;         // from the accepted identification to the command code
inline constexpr int DispatchTickMs = 30;        // from the send acknowledgement to the block sender
inline constexpr int SearchTimeoutMs = 60000;    // how long to look for the module's "M"
inline constexpr int SilenceTimeoutMs = 4000;    // silence in the middle of a transfer that ends it
inline constexpr int ClosingLineWaitMs = 1500;   // wait for "STOP" after a block's last line
inline constexpr int SearchProgressMs = 250;     // how often the host hears how the search goes
// While a module streams its image or a block, the line is read this often
// instead of at every character: the program wakes twenty times a second
// rather than nine hundred and sixty.
inline constexpr int StreamReadLatencyMs = 50;
}  // namespace TransferTiming

struct TransferTimings {
    int handshakeTickMs = TransferTiming::HandshakeTickMs;
    int identificationTickMs = TransferTiming::IdentificationTickMs;
    int commandTickMs = TransferTiming::CommandTickMs;
    int dispatchTickMs = TransferTiming::DispatchTickMs;
    int searchTimeoutMs = TransferTiming::SearchTimeoutMs;
    int silenceTimeoutMs = TransferTiming::SilenceTimeoutMs;
    int closingLineWaitMs = TransferTiming::ClosingLineWaitMs;
};
