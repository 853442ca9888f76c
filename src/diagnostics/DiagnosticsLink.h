#pragma once

#include "link/engine/WritePiece.h"

#include <QString>
#include <functional>
#include <vector>

// What the diagnostics window needs of the module link, given by the main
// window's wiring: start a test's transfer, end one the window keeps open,
// and write its own frames to the line. The link tells the window when a
// transfer has ended through the window's transferEnded().
class DiagnosticsLink {
public:
    virtual ~DiagnosticsLink() = default;

    // Starts the transfer of a test with its command code ("T80100", ...).
    // False when it did not start (the port would not open: the link has
    // said so, and the window has heard transferEnded()).
    virtual bool startTest(const QString& commandCode) = 0;
    // A transfer runs.
    virtual bool testRunning() const = 0;
    // Ends the running transfer quietly: reading stops, the port stays open.
    virtual void stopTest() = 0;

    // Writes the pieces of direct frames after every other write, in
    // order; false (nothing written) when the port is not open. `done`
    // hears whether they all went out.
    virtual bool writeDirect(std::vector<WritePiece> pieces, std::function<void(bool)> done = nullptr) = 0;
    // Closes the port and opens it again; false with the message to show
    // when it will not open.
    virtual bool reopenPort(QString* failureText) = 0;
    // PacingCount: microseconds of wait after a paced character.
    virtual int pacingCount() const = 0;
};
