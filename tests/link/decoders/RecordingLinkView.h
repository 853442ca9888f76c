/*
 * Test doubles for the view interfaces that the decoders talk to, plus a fixture that wires them
 * into a decoder context. Each recorder override only stores its arguments in public fields, so a
 * test runs a decoder and then reads those fields to see what was shown, enabled or finished.
 * DecoderFixture builds one recorder per window and points the link view at them in its
 * constructor, so every window counts as open. A test calls begin() to set up the store and the
 * transfer before feeding lines. Jobs the decoders hand to the context wait in `deferred` until
 * runDeferred() runs them.
 */
#pragma once

// A LinkView, block window views and a diagnostics observer that record what
// the answer handling does to them, and the context the decoders run in.

#include "link/dispatch/DiagnosticsObserver.h"
#include "link/decoders/DecoderContext.h"
#include "link/decoders/TransferState.h"
#include "link/dispatch/LinkView.h"
#include "link/image/ModuleStore.h"

#include <QColor>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>
#include <vector>

// Each call overwrites its field. Room readings are keyed by room number, so a later reading for
// the same room replaces the earlier one.
struct RecordingTemperatureWindow : TemperatureWindowView {
    int steps = 0;
    bool progressHidden = false;
    QString status;
    bool waitHidden = false;
    std::map<int, QString> rooms;
    bool idsPage = false;
    bool weekPage = false;
    bool liveClose = false;

    void stepProgress() override { ++steps; }
    void hideProgress() override { progressHidden = true; }
    void setStatusText(const QString& text) override { status = text; }
    void hideWaitNotice() override { waitHidden = true; }
    void setRoomReading(int room, const QString& text) override { rooms[room] = text; }
    void enableIdsAndValvesPage() override { idsPage = true; }
    void enableWeekProgramPage() override { weekPage = true; }
    void enableLiveTemperatureClose() override { liveClose = true; }
};

struct RecordingPageWindow : DisplayPageWindowView {
    int steps = 0;
    // Every finish is kept in call order, so a test can tell one finish from several.
    std::vector<DisplayPagesFinish> finishes;
    void stepProgress() override { ++steps; }
    void finishPageLoad(const DisplayPagesFinish& f) override { finishes.push_back(f); }
};

struct RecordingWeekdayWindow : WeekdayWindowView {
    std::vector<std::array<QString, 7>> finishes;
    void finishWeekdayLoad(const std::array<QString, 7>& names) override { finishes.push_back(names); }
};

// Records diagnostic calls per detector number. Captions, colours, conditions and levels keep only
// the last value, while measured values keep every value in order.
struct RecordingDiagnostics : DiagnosticsObserver {
    int steps = 0;
    std::vector<int> lineLevels;
    QStringList history;
    std::optional<int> lastButton;
    std::map<int, QString> stateCaption;
    std::map<int, QColor> stateColour;
    std::map<int, std::vector<int>> measured;
    std::map<int, int> condition;
    std::map<int, int> level;
    std::map<int, bool> listsEnabled;
    QStringList light;
    QString time, date, weekday;
    std::vector<DiagnosticStop> stops;
    std::vector<DiagnosticFinish> finishes;

    void stepProgress() override { ++steps; }
    void showLineLevel(int l) override { lineLevels.push_back(l); }
    void addButtonEvent(const QString& entry, int n) override
    {
        history << entry;
        // The history gets every entry, but lastButton keeps only the newest button number.
        lastButton = n;
    }
    void showDetectorState(int d, const QString& caption, const QColor& c) override
    {
        stateCaption[d] = caption;
        stateColour[d] = c;
    }
    void showDetectorMeasured(int d, int v) override { measured[d].push_back(v); }
    void selectDetectorCondition(int d, int item) override { condition[d] = item; }
    void showDetectorLevel(int d, int l) override { level[d] = l; }
    void enableDetectorLists(int d) override { listsEnabled[d] = true; }
    void showLightSensor(const QString& r) override { light << r; }
    void showMasterTime(const QString& t) override { time = t; }
    void showMasterDate(const QString& d, const QString& w) override
    {
        date = d;
        weekday = w;
    }
    void enableStop(DiagnosticStop s) override { stops.push_back(s); }
    void finishTest(DiagnosticFinish f) override { finishes.push_back(f); }
};

struct RecordingLinkView : LinkView {
    int steps = 0;
    // Caps `steps`. Once steps reaches a non-zero maximum, further calls are dropped: with maximum
    // 3, five calls leave steps at 3.
    int maximum = 0;  // 0: no maximum
    bool progressHidden = false;
    QString status;
    // The optional tells "never called" apart from "called with false"; `busy` works the same way.
    std::optional<bool> menusEnabled;
    std::map<MainControl, bool> enabled;
    std::map<MainControl, bool> visible;
    std::map<MainControl, QString> texts;
    std::optional<bool> busy;
    QStringList messages;
    std::vector<InstallationGrid> grids;
    std::vector<MoodEditorFill> moodEditors;
    std::vector<ProgramEditorFill> timeEditors;
    std::vector<ProgramEditorFill> lightEditors;

    // The window accessors below return these pointers as they are, so a window is null until a
    // test or the fixture sets it.
    RecordingTemperatureWindow* temperature = nullptr;
    RecordingPageWindow* pages = nullptr;
    RecordingWeekdayWindow* weekdays = nullptr;
    RecordingDiagnostics* diag = nullptr;

    void stepProgress() override
    {
        if (maximum == 0 || steps < maximum) ++steps;
    }
    void hideProgress() override { progressHidden = true; }
    void setStatusText(const QString& t) override { status = t; }
    void setMenusEnabled(bool on) override { menusEnabled = on; }
    void setControlEnabled(MainControl c, bool on) override { enabled[c] = on; }
    void setControlVisible(MainControl c, bool on) override { visible[c] = on; }
    void setControlText(MainControl c, const QString& t) override { texts[c] = t; }
    QString controlText(MainControl c) const override
    {
        auto it = texts.find(c);
        return it == texts.end() ? QString() : it->second;
    }
    void setBusyPointer(bool b) override { busy = b; }
    void showMessage(const QString& t) override { messages << t; }
    TemperatureWindowView* temperatureWindow() override { return temperature; }
    DisplayPageWindowView* displayPageWindow() override { return pages; }
    WeekdayWindowView* weekdayWindow() override { return weekdays; }
    DiagnosticsObserver* diagnostics() override { return diag; }
    void showInstallationGrid(const InstallationGrid& g) override { grids.push_back(g); }
    void openMoodEditor(const MoodEditorFill& f) override { moodEditors.push_back(f); }
    void openTimeProgramEditor(const ProgramEditorFill& f) override { timeEditors.push_back(f); }
    void openLightProgramEditor(const ProgramEditorFill& f) override { lightEditors.push_back(f); }

    bool isEnabled(MainControl c) const
    {
        // A control that was never set reads as disabled, just as one set to false does.
        auto it = enabled.find(c);
        return it != enabled.end() && it->second;
    }
    bool touched() const
    {
        // Checks the progress, status, menus, control, message and grid records only. The busy
        // pointer, the editor fills and the window recorders are not consulted.
        return steps != 0 || progressHidden || !status.isEmpty() || menusEnabled || !enabled.empty() || !visible.empty()
               || !texts.empty() || !messages.isEmpty() || !grids.empty();
    }
};

// A store, a recording view with every window open, and the decoders' context.
struct DecoderFixture {
    ModuleStore store;
    RecordingLinkView view;
    RecordingTemperatureWindow temperature;
    RecordingPageWindow pages;
    RecordingWeekdayWindow weekdays;
    RecordingDiagnostics diag;
    TransferState transfer;
    // The context's clock returns this value, which is why time-stamped entries are fixed, as in
    // "Tijd: 14:03:27". The lambda reads it through `this`, so a test may change it before
    // decoding.
    QTime clock{14, 3, 27};
    std::vector<std::function<void()>> deferred;
    // Declared after every member it refers to. Members are initialised in declaration order, so
    // the store, view, transfer, clock and queue already exist when the context is built.
    DecoderContext ctx{store, view, transfer, [this] { return clock; },
                       [this](std::function<void()> job) { deferred.push_back(std::move(job)); }};

    DecoderFixture()
    {
        // The fixture's view recorders start out pointing at the window recorders, so every window
        // counts as open.
        view.temperature = &temperature;
        view.pages = &pages;
        view.weekdays = &weekdays;
        view.diag = &diag;
    }

    // A transfer of `command` with the attached module of kind `type`.
    void begin(int type, const QString& command, int language = 1)
    {
        // The store is given the module type, pending command and language before the transfer
        // starts. In these tests, language 1 yields the Dutch texts and 2 the French ones.
        store.ModuleTypeCode = type;
        store.PendingCommand = command;
        store.settings.LanguageCode = language;
        transfer.begin(type, command);
    }

    void runDeferred()
    {
        // The queue is moved out first, so jobs that schedule further jobs fill a fresh queue for
        // the next call instead of growing the vector being looped over.
        auto jobs = std::move(deferred);
        // A moved-from vector is only valid but unspecified, so it is cleared to be sure it is
        // empty.
        deferred.clear();
        for (auto& j : jobs) j();
    }
};

// "T" + four-digit address + three-digit value, the form of a data line.
inline QString dataLine(int address, int value)
{
    // Zero-pads the address to four digits and the value to three: dataLine(121, 67) gives
    // "T0121067", and dataLine(3019, 255) gives "T3019255".
    return QStringLiteral("T%1%2").arg(address, 4, 10, QLatin1Char('0')).arg(value, 3, 10, QLatin1Char('0'));
}
