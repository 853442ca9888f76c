#pragma once

#include "diagnostics/DiagnosticsLink.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QStringList>
#include <vector>

// A module link in memory for the diagnostics window: it records the tests
// started and stopped and every direct frame with the time it was asked for.
class FakeDiagnosticsLink : public DiagnosticsLink {
public:
    FakeDiagnosticsLink() { clock.start(); }

    bool startTest(const QString& code) override
    {
        started << code;
        running = startSucceeds;
        return startSucceeds;
    }
    bool testRunning() const override { return running; }
    void stopTest() override
    {
        ++stops;
        running = false;
    }
    bool writeDirect(std::vector<WritePiece> pieces, std::function<void(bool)> done) override
    {
        if (!portOpen) return false;
        for (WritePiece& p : pieces) writes.push_back({std::move(p), clock.elapsed()});
        if (done) done(true);
        return true;
    }
    bool reopenPort(QString* failureText) override
    {
        ++reopens;
        if (!reopenSucceeds && failureText) *failureText = QStringLiteral("COM1 will not open");
        portOpen = reopenSucceeds;
        return reopenSucceeds;
    }
    int pacingCount() const override { return pacing; }

    // Every byte written, in order.
    QByteArray bytes() const
    {
        QByteArray all;
        for (const auto& w : writes) all += w.piece.bytes;
        return all;
    }

    struct Write {
        WritePiece piece;
        qint64 atMs;
    };
    QStringList started;
    int stops = 0;
    int reopens = 0;
    bool running = false;
    bool startSucceeds = true;
    bool portOpen = true;
    bool reopenSucceeds = true;
    int pacing = 0;
    std::vector<Write> writes;
    QElapsedTimer clock;
};
