#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <vector>

// Starting other programs and ending this one: the restart after a
// language change, the upgrade hand-over and the web link go through here,
// so that tests can put a recording double in its place.
class ProcessStarter {
public:
    virtual ~ProcessStarter() = default;

    // Starts `program` as a separate process and does not wait for it.
    // False when it could not be started.
    virtual bool startDetached(const QString& program, const QStringList& arguments) = 0;

    // Opens `url` in the user's web browser. False when that failed.
    virtual bool openUrl(const QUrl& url) = 0;

    // Ends this program at once: nothing is saved and nothing is asked.
    virtual void endProgram() = 0;
};

// The real thing: QProcess::startDetached, QDesktopServices::openUrl and
// QCoreApplication::exit.
class SystemProcessStarter : public ProcessStarter {
public:
    bool startDetached(const QString& program, const QStringList& arguments) override;
    bool openUrl(const QUrl& url) override;
    void endProgram() override;
};

// A double for tests: records every request and answers as told.
class RecordingProcessStarter : public ProcessStarter {
public:
    struct Start {
        QString program;
        QStringList arguments;
    };

    bool startDetached(const QString& program, const QStringList& arguments) override
    {
        starts.push_back({program, arguments});
        return startSucceeds;
    }
    bool openUrl(const QUrl& url) override
    {
        urls.push_back(url);
        return openSucceeds;
    }
    void endProgram() override { ++endRequests; }

    std::vector<Start> starts;
    std::vector<QUrl> urls;
    int endRequests = 0;
    bool startSucceeds = true;
    bool openSucceeds = true;
};
