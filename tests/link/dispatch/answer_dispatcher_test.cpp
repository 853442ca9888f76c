/*
 * Drives AnswerDispatcher one answer line at a time, with recording windows, a fixed clock and a
 * deferral queue, and checks the AnswerVerdict and the side effects of each line. The Dispatch
 * fixture sets the module type, pending command and language, then calls beginTransfer. Lines are
 * classed as acknowledgements ("M7…" for a send, "M8…" for a read), "STOP" ends or data lines for
 * the kind's decoder. Editors and messages queued at the end of a block run only when runDeferred
 * is called, and so do so after the line has been handled. Failure tests check which loaded flag
 * the transfer clears.
 */
#include "link/decoders/RecordingLinkView.h"
#include "link/dispatch/AnswerDispatcher.h"
#include "link/image/ModuleType.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

// A test harness that owns the store, the recording view and its recording windows, and a
// dispatcher bound to the store and view. Members are constructed in declaration order, so the
// store and view exist before the dispatcher that takes them.
struct Dispatch {
    ModuleStore store;
    RecordingLinkView view;
    RecordingDiagnostics diag;
    RecordingTemperatureWindow temperature;
    RecordingPageWindow pages;
    AnswerDispatcher dispatcher{store, view};
    std::vector<std::function<void()>> deferred;

    Dispatch()
    {
        // The windows are attached through the view, so the dispatcher reaches them only through
        // it.
        view.diag = &diag;
        view.temperature = &temperature;
        view.pages = &pages;
        // A fixed clock, so event histories always read "10:00:00".
        dispatcher.setClock([] { return QTime(10, 0, 0); });
        // Jobs are collected instead of posted to the event loop, so a test controls when editors
        // and messages appear.
        dispatcher.setDeferral([this](std::function<void()> job) { deferred.push_back(std::move(job)); });
    }

    // Sets the module type, command and language first, because beginTransfer starts from them.
    void begin(int type, const QString& command, int language = 1)
    {
        store.ModuleTypeCode = type;
        store.PendingCommand = command;
        store.settings.LanguageCode = language;
        dispatcher.beginTransfer();
    }

    AnswerVerdict line(const QString& l) { return dispatcher.handleAnswerLine(l); }

    // The queue is moved out before the jobs run, so a job that defers another one leaves it for
    // the next call instead of growing the list under iteration.
    void runDeferred()
    {
        auto jobs = std::move(deferred);
        deferred.clear();
        for (auto& j : jobs) j();
    }

    // True only when the menus were explicitly enabled (the optional holds true) and the first
    // combo is enabled again.
    bool menusBack() const { return view.menusEnabled == true && view.isEnabled(MainControl::Combo1); }
};

// --- acknowledgements ---

struct AckCase {
    // The module type code and the command the acknowledgement answers.
    int type;
    const char* command;
    // The diagnostic stop button the acknowledgement should enable, or none.
    std::optional<DiagnosticStop> stop;
    AnswerVerdict verdict;  // the tests the user ends read on without a time-out
};

class DiagnosticAcks : public ::testing::TestWithParam<AckCase> {};

// An "M80000" acknowledgement is never kept in ReceiveLine and leaves the main view untouched;
// where a diagnostic has a stop button, that button is enabled.
TEST_P(DiagnosticAcks, EnableTheStopOfTheirTestAndReadOn)
{
    const AckCase c = GetParam();
    Dispatch d;
    d.begin(c.type, c.command);
    EXPECT_EQ(d.line("M80000"), c.verdict);
    EXPECT_TRUE(d.store.ReceiveLine.isEmpty());
    if (c.stop) {
        ASSERT_EQ(d.diag.stops.size(), 1u);
        EXPECT_EQ(d.diag.stops[0], *c.stop);
    } else {
        EXPECT_TRUE(d.diag.stops.empty());
    }
    EXPECT_FALSE(d.view.touched());
}

// Output tests ("T80300" on the output kinds), button tests ("T80200") and the alarm's detector
// test open their stop; these, and the alarm's "T80400", read on with no time-out. The master's
// "T80100", "T80300", "T80500" and a plain relay load keep ordinary reading.
INSTANTIATE_TEST_SUITE_P(
    Rows, DiagnosticAcks,
    ::testing::Values(AckCase{ModuleType::Relay, "T80300", DiagnosticStop::OutputTest, AnswerVerdict::OpenEnded},
                      AckCase{ModuleType::Dimmer, "T80300", DiagnosticStop::OutputTest, AnswerVerdict::OpenEnded},
                      AckCase{ModuleType::DcRelay, "T80300", DiagnosticStop::OutputTest, AnswerVerdict::OpenEnded},
                      AckCase{ModuleType::Lumora, "T80300", DiagnosticStop::OutputTest, AnswerVerdict::OpenEnded},
                      AckCase{ModuleType::Master, "T80200", DiagnosticStop::ButtonTest, AnswerVerdict::OpenEnded},
                      AckCase{ModuleType::Alarm, "T80200", DiagnosticStop::ButtonTest, AnswerVerdict::OpenEnded},
                      AckCase{ModuleType::None, "T80200", DiagnosticStop::ButtonTest, AnswerVerdict::OpenEnded},
                      AckCase{ModuleType::Alarm, "T80300", DiagnosticStop::DetectorTest, AnswerVerdict::OpenEnded},
                      AckCase{ModuleType::Master, "T80300", std::nullopt, AnswerVerdict::KeepReading},
                      AckCase{ModuleType::Alarm, "T80400", std::nullopt, AnswerVerdict::OpenEnded},
                      AckCase{ModuleType::Master, "T80100", std::nullopt, AnswerVerdict::KeepReading},
                      AckCase{ModuleType::Master, "T80500", std::nullopt, AnswerVerdict::KeepReading},
                      AckCase{ModuleType::Relay, "T80000", std::nullopt, AnswerVerdict::KeepReading}));

// Acknowledgements are matched by prefix: "M70000xyz" still starts the sender, and under the same
// write command "M80000 " only reads on.
TEST(AnswerDispatcher, AckWithTrailingCharactersIsStillAnAck)
{
    Dispatch d;
    d.begin(ModuleType::Relay, "T70000");
    EXPECT_EQ(d.line("M70000xyz"), AnswerVerdict::StartSender);
    EXPECT_TRUE(d.store.ReceiveLine.isEmpty());
    EXPECT_EQ(d.line("M80000 "), AnswerVerdict::KeepReading);
}

// Every type code, including unlisted ones such as 10 and 99, starts the block sender on "M70000"
// without touching the view.
TEST(AnswerDispatcher, SendAckStartsTheBlockSenderForEveryKind)
{
    for (int type : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 99}) {
        Dispatch d;
        d.begin(type, "T70000");
        EXPECT_EQ(d.line("M70000"), AnswerVerdict::StartSender) << type;
        EXPECT_FALSE(d.view.touched()) << type;
    }
}

// A send acknowledgement answers only a write command, and a write command
// is not ended by "STOP": either way the transfer has gone wrong.
TEST(AnswerDispatcher, AnswersThatDoNotBelongToTheTransferAreUnexpected)
{
    // Each kind in the list is tried with four read commands and six write commands.
    for (int type : {0, 2, 3, 5, 9}) {
        for (const char* command : {"T80000", "T81000", "T80100", "T80400"}) {
            Dispatch d;
            d.begin(type, command);
            EXPECT_EQ(d.line("M70000"), AnswerVerdict::Unexpected) << type << " " << command;
            EXPECT_FALSE(d.view.touched()) << type << " " << command;
        }
        for (const char* command : {"T70000", "T71000", "T72000", "T73000", "T74000", "T75000"}) {
            Dispatch d;
            d.begin(type, command);
            EXPECT_EQ(d.line("STOP"), AnswerVerdict::Unexpected) << type << " " << command;
            EXPECT_FALSE(d.view.touched()) << type << " " << command;
        }
    }
}

// --- end of block ---

TEST(AnswerDispatcher, OrdinaryStopGivesTheControlsBack)
{
    // For each type listed, "STOP" under a plain load ends the transfer, gives back the menus and
    // Combo2, and stays in ReceiveLine.
    for (int type : {0, 1, 2, 4, 5, 6, 7, 8, 9, 11}) {
        Dispatch d;
        d.begin(type, "T80000");
        EXPECT_EQ(d.line("STOP"), AnswerVerdict::EndTransfer) << type;
        EXPECT_TRUE(d.menusBack()) << type;
        EXPECT_TRUE(d.view.isEnabled(MainControl::Combo2)) << type;
        EXPECT_EQ(d.store.ReceiveLine, "STOP") << "the line stays after the end";
    }
}

// "STOP" is matched only as a case-sensitive prefix: "STOPPED" ends the transfer, while " STOP"
// and "Stop" are neither treated as an end nor kept.
TEST(AnswerDispatcher, StopIsRecognisedOnlyAtTheStart)
{
    Dispatch d;
    d.begin(ModuleType::Relay, "T80000");
    EXPECT_EQ(d.line("STOPPED"), AnswerVerdict::EndTransfer);
    Dispatch e;
    e.begin(ModuleType::Relay, "T80000");
    EXPECT_EQ(e.line(" STOP"), AnswerVerdict::KeepReading);
    // The menus were never set, neither to true nor to false.
    EXPECT_FALSE(e.view.menusEnabled.has_value());
    EXPECT_TRUE(e.store.ReceiveLine.isEmpty());
    EXPECT_EQ(e.line("Stop"), AnswerVerdict::KeepReading);
}

// Each display page or weekday-name read ends at "STOP" with the menus given back.
TEST(AnswerDispatcher, DisplayPageReadStopGivesTheMenusBack)
{
    for (const char* command : {"T81000", "T83000", "T85000"}) {
        Dispatch d;
        d.begin(ModuleType::Display, command);
        EXPECT_EQ(d.line("STOP"), AnswerVerdict::EndTransfer);
        EXPECT_TRUE(d.menusBack()) << command;
    }
}

// Each case pairs a kind and a test command with the finish the diagnostics window should receive
// at "STOP", or none. Line status is shared by six kinds, while the light sensor and clock
// finishes are the master's. Kinds without such a test only get Combo2 back.
TEST(AnswerDispatcher, DiagnosticsTestsEndAtStop)
{
    struct Case {
        int type;
        const char* command;
        std::optional<DiagnosticFinish> finish;
    };
    const Case cases[] = {
        {ModuleType::Relay, "T80100", DiagnosticFinish::LineStatus},
        {ModuleType::Dimmer, "T80100", DiagnosticFinish::LineStatus},
        {ModuleType::Lumora, "T80100", DiagnosticFinish::LineStatus},
        {ModuleType::DcRelay, "T80100", DiagnosticFinish::LineStatus},
        {ModuleType::Alarm, "T80100", DiagnosticFinish::LineStatus},
        {ModuleType::Master, "T80100", DiagnosticFinish::LineStatus},
        {ModuleType::Master, "T80500", DiagnosticFinish::LightSensor},
        {ModuleType::Master, "T80300", DiagnosticFinish::Clock},
        {ModuleType::Audio, "T80100", std::nullopt},
        {ModuleType::Relay, "T80500", std::nullopt},
    };
    for (const Case& c : cases) {
        Dispatch d;
        d.begin(c.type, c.command);
        EXPECT_EQ(d.line("STOP"), AnswerVerdict::EndTransfer);
        if (c.finish) {
            ASSERT_EQ(d.diag.finishes.size(), 1u) << c.command << " " << c.type;
            EXPECT_EQ(d.diag.finishes[0], *c.finish);
        } else {
            EXPECT_TRUE(d.diag.finishes.empty()) << c.command << " " << c.type;
            EXPECT_TRUE(d.view.isEnabled(MainControl::Combo2));
        }
        EXPECT_TRUE(d.menusBack()) << c.command << " " << c.type;
    }
}

// The master's module scan ("T80400") ends with the main view idle, "Ready" and the two frames and
// Command21 enabled.
TEST(AnswerDispatcher, ModuleScanEndsReady)
{
    Dispatch d;
    d.begin(ModuleType::Master, "T80400");
    EXPECT_EQ(d.line("STOP"), AnswerVerdict::EndTransfer);
    EXPECT_TRUE(d.menusBack());
    EXPECT_EQ(d.view.busy, false);
    EXPECT_EQ(d.view.status, "Ready");
    for (MainControl c : {MainControl::Frame1, MainControl::Frame2, MainControl::Command21})
        EXPECT_TRUE(d.view.isEnabled(c));
}

// A type without a decoder reads on but drops the line: nothing is stored and the view is
// untouched.
TEST(AnswerDispatcher, LinesOfAKindWithoutDecoderAreDropped)
{
    Dispatch d;
    d.begin(ModuleType::None, "T80000");
    EXPECT_EQ(d.line("T0001065"), AnswerVerdict::KeepReading);
    EXPECT_TRUE(d.store.ReceiveLine.isEmpty());
    EXPECT_FALSE(d.view.touched());
}

// "T0121067" is address 121 and value 67; for an audio module it goes to AudioImage, not the
// shared ModuleImage, and is not kept in ReceiveLine.
TEST(AnswerDispatcher, DataLinesGoToTheDecoderOfTheKind)
{
    Dispatch d;
    d.begin(ModuleType::Audio, "T80000");
    EXPECT_EQ(d.line("T0121067"), AnswerVerdict::KeepReading);
    EXPECT_EQ(d.store.AudioImage[121], 67);
    EXPECT_TRUE(d.store.ModuleImage[121].isEmpty());
    EXPECT_TRUE(d.store.ReceiveLine.isEmpty());
}

// Address 163 is the relay image's last cell here: it returns LastData and marks the block ended,
// while 162 only reads on. A new beginTransfer clears the mark.
TEST(AnswerDispatcher, ImageCompleteIsReportedForTheEngine)
{
    Dispatch d;
    d.begin(ModuleType::Relay, "T80000");
    EXPECT_EQ(d.line("T0162001"), AnswerVerdict::KeepReading);
    EXPECT_FALSE(d.dispatcher.transfer().blockEnded);
    EXPECT_EQ(d.line("T0163080"), AnswerVerdict::LastData);
    EXPECT_TRUE(d.dispatcher.transfer().blockEnded);
    d.dispatcher.beginTransfer();
    EXPECT_FALSE(d.dispatcher.transfer().blockEnded);
}

// --- the master's blocks ---

// A full master block read ("T81000".."T83000") followed by the module's STOP.
void readMasterBlock(Dispatch& d, const char* command, const std::function<int(int)>& cell)
{
    // Cells 0 to 998 must each read on; any other verdict stops the helper through ASSERT.
    d.begin(ModuleType::Master, command);
    for (int i = 0; i < 999; ++i) ASSERT_EQ(d.line(dataLine(i, cell(i))), AnswerVerdict::KeepReading);
    // The block's last cell: only the closing "STOP" may follow.
    ASSERT_EQ(d.line(dataLine(999, cell(999))), AnswerVerdict::LastData);
}

// Cell 0 = 1 and cell 1 = 0 head the block, and cells 2 to 99 are zero. Mood 0's six action cells
// start at 100 and everything after is 42. The editor must open only once, after "STOP", and only
// when deferred jobs run.
TEST(AnswerDispatcher, MoodReadOpensTheEditorOnceAfterTheStop)
{
    Dispatch d;
    d.store.loaded.MoodsLoaded = 1;  // the moods button asked for the block
    // Mood 0 starts at cell 100 with two actions; moods 1 to 49 are empty.
    const int actions[] = {65, 0, 1, 66, 2, 3};
    readMasterBlock(d, "T81000", [&](int i) {
        if (i == 0) return 1;
        if (i == 1) return 0;
        if (i < 100) return 0;
        if (i < 106) return actions[i - 100];
        return 42;
    });
    // At cell 999 nothing has been queued yet, so this run opens nothing.
    d.runDeferred();
    EXPECT_TRUE(d.view.moodEditors.empty()) << "not at cell 999";

    EXPECT_EQ(d.line("STOP"), AnswerVerdict::EndTransfer);
    EXPECT_TRUE(d.view.moodEditors.empty()) << "never from inside the line";
    EXPECT_TRUE(d.menusBack());
    d.runDeferred();
    ASSERT_EQ(d.view.moodEditors.size(), 1u);
    const MoodEditorFill& fill = d.view.moodEditors[0];
    // The free-cell count and its text are pinned for this block layout.
    EXPECT_EQ(fill.freeCells, 844);
    EXPECT_EQ(fill.freeText, "281");
    EXPECT_EQ(fill.closeCaption, "Verlaten");
    EXPECT_EQ(fill.title, "Mastermodule KM2514");
    // MoodTable rows are filled from cell 100 on, so mood 0 starts with the six actions and mood
    // 49 ends at cell 999.
    for (int q = 0; q < 6; ++q) EXPECT_EQ(d.store.MoodTable[0][q], actions[q]);
    EXPECT_EQ(d.store.MoodTable[0][6], 42);
    EXPECT_EQ(d.store.MoodTable[1][0], 42);
    EXPECT_EQ(d.store.MoodTable[49][299], 42);
    EXPECT_EQ(d.store.loaded.MoodsLoaded, 1);
    EXPECT_TRUE(d.view.progressHidden);
    EXPECT_EQ(d.view.status, "Edit mode");
    EXPECT_TRUE(d.view.isEnabled(MainControl::Command20));
}

// With MoodsLoaded clear the read sets the flag and the editor stays closed.
TEST(AnswerDispatcher, MoodReadWithTheFlagStillClearSetsItAndOpensNothing)
{
    Dispatch d;
    readMasterBlock(d, "T81000", [](int i) { return i < 100 ? 0 : 42; });
    d.line("STOP");
    d.runDeferred();
    EXPECT_EQ(d.store.loaded.MoodsLoaded, 1);
    EXPECT_TRUE(d.view.moodEditors.empty());
}

// Time programs are nine cells per entry, giving 110 rows from 990 cells. Entries 0 to 2 are
// filled, entry 3 holds 84 and shows as an empty row, and the rest hold 42.
TEST(AnswerDispatcher, TimeProgramReadFillsTheGrid)
{
    Dispatch d;
    d.store.loaded.TimeProgramsLoaded = 1;
    readMasterBlock(d, "T82000", [](int i) {
        const int e = i / 9, k = i % 9;
        if (e == 0) return std::array<int, 9>{7, 5, 2, 0, 0, 0, 65, 3, 1}[k];
        if (e == 1) return std::array<int, 9>{23, 59, 8, 24, 12, 9, 90, 99, 98}[k];
        if (e == 2) return std::array<int, 9>{1, 2, 9, 0, 0, 0, 83, 4, 2}[k];
        if (e == 3) return std::array<int, 9>{1, 2, 5, 0, 0, 0, 84, 4, 2}[k];  // 84: not in use
        return 42;
    });
    EXPECT_EQ(d.line("STOP"), AnswerVerdict::EndTransfer);
    d.runDeferred();
    ASSERT_EQ(d.view.timeEditors.size(), 1u);
    const ProgramEditorFill& f = d.view.timeEditors[0];
    ASSERT_EQ(f.rows.size(), 110u);
    // Cells 7 and 5 become "07:05", and day cell 2 reads "Maandag".
    EXPECT_EQ(f.rows[0], (std::array<QString, 4>{"1", "A0401", "07:05", "Maandag"}));
    EXPECT_EQ(f.rows[1][1], "Z0099");
    EXPECT_EQ(f.rows[1][2], "23:59");
    // Date cells 24, 12 and 9 become "24-12-09".
    EXPECT_EQ(f.rows[1][3], "24-12-09");
    EXPECT_EQ(f.rows[2][3], "Elke dag");
    EXPECT_EQ(f.rows[3], (std::array<QString, 4>{"4", "", "", ""}));
    // 107 free entries are the 110 rows less the three filled ones.
    EXPECT_EQ(f.freeEntries, 107);
    EXPECT_EQ(f.freeText, "107");
    EXPECT_EQ(f.closeCaption, "Verlaten");
    EXPECT_EQ(d.store.loaded.TimeProgramsLoaded, 1);
}

// Light programs are five cells per row, giving 200 rows; the language is 2, so captions and the
// title come out in French.
TEST(AnswerDispatcher, LightProgramReadFillsTheGridInFrench)
{
    Dispatch d;
    d.store.settings.LanguageCode = 2;
    readMasterBlock(d, "T83000", [](int i) {
        const int r = i / 5, k = i % 5;
        if (r == 0) return std::array<int, 5>{0, 5, 65, 0, 1}[k];
        if (r == 1) return std::array<int, 5>{1, 50, 90, 1, 1}[k];
        if (r == 2) return std::array<int, 5>{7, 12, 66, 0, 1}[k];
        return 42;
    });
    d.store.settings.LanguageCode = 2;
    d.line("STOP");
    d.runDeferred();
    ASSERT_EQ(d.view.lightEditors.size(), 1u);
    const ProgramEditorFill& f = d.view.lightEditors[0];
    ASSERT_EQ(f.rows.size(), 200u);
    // Direction cell 0 reads "Clair > Sombre" and level cell 5 is padded to "05".
    EXPECT_EQ(f.rows[0], (std::array<QString, 4>{"1", "A0101", "Clair > Sombre", "05"}));
    EXPECT_EQ(f.rows[1][2], "Clair < Sombre");
    EXPECT_EQ(f.rows[1][3], "50");
    // Row 2's direction cell is 1, as in row 0, but its third cell is 0, and the test expects an
    // empty direction text for that row.
    EXPECT_EQ(f.rows[2][2], "") << "another direction leaves the column";
    // 197 free rows are the 200 rows less the three filled ones.
    EXPECT_EQ(f.freeEntries, 197);
    EXPECT_EQ(f.closeCaption, "Quitter");
    EXPECT_EQ(f.title, "Module master KM2514");
}

// Same first row as the French test, with the default language 1.
TEST(AnswerDispatcher, LightDirectionInDutch)
{
    Dispatch d;
    readMasterBlock(d, "T83000", [](int i) { return i == 2 ? 65 : (i < 5 ? 0 : 42); });
    d.line("STOP");
    d.runDeferred();
    ASSERT_EQ(d.view.lightEditors.size(), 1u);
    EXPECT_EQ(d.view.lightEditors[0].rows[0][2], "Licht > Donker");
}

// Cell 500 never arrives in a valid form, so at "STOP" no editor opens, the flag is cleared and
// one message is queued; the controls still come back in edit mode.
TEST(AnswerDispatcher, IncompleteMasterBlockOpensNoEditorAndStaysUnloaded)
{
    Dispatch d;
    d.store.loaded.TimeProgramsLoaded = 1;
    d.begin(ModuleType::Master, "T82000");
    for (int i = 0; i < 1000; ++i)
        if (i != 500) d.line(dataLine(i, 42));
    d.line("T0500x42");  // garbled: ignored
    EXPECT_EQ(d.line("STOP"), AnswerVerdict::EndTransfer);
    d.runDeferred();
    EXPECT_TRUE(d.view.timeEditors.empty());
    EXPECT_EQ(d.store.loaded.TimeProgramsLoaded, 0);
    EXPECT_EQ(d.view.messages.size(), 1);
    EXPECT_TRUE(d.menusBack());
    EXPECT_EQ(d.view.status, "Edit mode");
}

// For each block read, a single line followed by a failure clears that block's loaded flag; the
// line's address does not matter.
TEST(AnswerDispatcher, FailedBlockReadClearsItsLoadedFlag)
{
    struct Case {
        int type;
        const char* command;
        // Pointer to the BlockLoadedFlags member the case checks.
        int BlockLoadedFlags::*flag;
    };
    const Case cases[] = {
        {ModuleType::Master, "T81000", &BlockLoadedFlags::MoodsLoaded},
        {ModuleType::Master, "T82000", &BlockLoadedFlags::TimeProgramsLoaded},
        {ModuleType::Master, "T83000", &BlockLoadedFlags::LightProgramsLoaded},
        {ModuleType::Temperature, "T81000", &BlockLoadedFlags::IdsAndValvesLoaded},
        {ModuleType::Temperature, "T82000", &BlockLoadedFlags::WeekProgramLoaded},
        {ModuleType::Display, "T81000", &BlockLoadedFlags::DisplayNr1Loaded},
        {ModuleType::Display, "T83000", &BlockLoadedFlags::DisplayNr2Loaded},
        {ModuleType::Display, "T85000", &BlockLoadedFlags::WeekdayNamesLoaded},
    };
    for (const Case& c : cases) {
        Dispatch d;
        d.store.loaded.*(c.flag) = 1;
        d.begin(c.type, c.command);
        d.line(dataLine(2000, 1));
        d.dispatcher.transferFailed();
        EXPECT_EQ(d.store.loaded.*(c.flag), 0) << c.command << " " << c.type;
    }
}

// All 21 weekday-name cells (6000 to 6020) arrived, so a failure before "STOP" keeps the flag set.
TEST(AnswerDispatcher, FailureAfterAWholeBlockKeepsItLoaded)
{
    Dispatch d;
    d.store.loaded.WeekdayNamesLoaded = 1;
    d.begin(ModuleType::Display, "T85000");
    for (int c = 0; c < 21; ++c) d.line(dataLine(6000 + c, 65));
    d.dispatcher.transferFailed();  // the STOP never came
    EXPECT_EQ(d.store.loaded.WeekdayNamesLoaded, 1);
}

TEST(AnswerDispatcher, FailureOfAPlainLoadTouchesNoFlag)
{
    Dispatch d;
    // All eight flags set; a plain load ("T80000") is no block read, so its failure clears none of
    // them.
    d.store.loaded = BlockLoadedFlags{1, 1, 1, 1, 1, 1, 1, 1};
    d.begin(ModuleType::Master, "T80000");
    d.dispatcher.transferFailed();
    EXPECT_EQ(d.store.loaded.MoodsLoaded, 1);
    EXPECT_EQ(d.store.loaded.WeekdayNamesLoaded, 1);
}

// Only the 64 sensor lines arrive and none of the 82 LED lines, so "STOP" clears the flag and a
// message follows once deferred jobs run.
TEST(AnswerDispatcher, StopOfAnIncompleteTemperatureBlockClearsItsFlag)
{
    Dispatch d;
    d.store.loaded.IdsAndValvesLoaded = 1;
    d.begin(ModuleType::Temperature, "T81000");
    for (int i = 0; i < 64; ++i) d.line(QStringLiteral("T2%1001").arg(i, 3, 10, QLatin1Char('0')));
    EXPECT_EQ(d.line("STOP"), AnswerVerdict::EndTransfer);
    EXPECT_EQ(d.store.loaded.IdsAndValvesLoaded, 0);
    d.runDeferred();
    EXPECT_EQ(d.view.messages.size(), 1);
}

// endedWithoutClosingLine after a complete block finishes it as "STOP" would: the editor opens and
// the menus come back.
TEST(AnswerDispatcher, MissingStopAfterCompleteDataEndsAsStopWould)
{
    Dispatch d;
    d.store.loaded.MoodsLoaded = 1;
    readMasterBlock(d, "T81000", [](int i) { return i < 100 ? 0 : 42; });
    EXPECT_TRUE(d.dispatcher.transfer().blockEnded);
    d.dispatcher.endedWithoutClosingLine();
    d.runDeferred();
    EXPECT_EQ(d.view.moodEditors.size(), 1u);
    EXPECT_TRUE(d.menusBack());
}

// Under the master's clock query "T1405" gives the time "14:05" and "T241209x5" the date
// "24-12-2009".
TEST(AnswerDispatcher, TransferBeginsAnewWhenTheCommandChanges)
{
    Dispatch d;
    d.begin(ModuleType::Master, "T80300");
    d.line("T1405");
    d.line("T241209x5");
    EXPECT_EQ(d.diag.time, "14:05");
    EXPECT_EQ(d.diag.date, "24-12-2009");
    d.line("STOP");
    // The next clock query starts counting its lines again, even without beginTransfer().
    d.store.PendingCommand = "T80000";
    d.line("T0001001");
    d.store.PendingCommand = "T80300";
    d.line("T0930");
    EXPECT_EQ(d.diag.time, "09:30");
}

// A button test records its event with the fixture's clock time of 10:00:00.
TEST(AnswerDispatcher, ButtonEventsUseTheDispatchersClock)
{
    Dispatch d;
    d.begin(ModuleType::Relay, "T80200");
    d.line("T00");
    d.line("T01");
    EXPECT_EQ(d.diag.history, QStringList{"Tijd: 10:00:00  Knop: 1"});
}

}  // namespace

namespace {

// The editor job is queued while the dispatcher exists and run after it is destroyed; running it
// must open no editor and must not use the gone dispatcher.
TEST(AnswerDispatcherLifetime, ADeferredEditorOfAGoneDispatcherDoesNothing)
{
    ModuleStore store;
    RecordingLinkView view;
    std::vector<std::function<void()>> deferred;
    {
        AnswerDispatcher d(store, view);
        d.setDeferral([&](std::function<void()> job) { deferred.push_back(std::move(job)); });
        store.ModuleTypeCode = ModuleType::Master;
        store.PendingCommand = "T82000";
        store.loaded.TimeProgramsLoaded = 1;
        d.beginTransfer();
        // All 1000 cells of 42 make the time-program block complete.
        for (int i = 0; i < 1000; ++i) d.handleAnswerLine(dataLine(i, 42));
        d.handleAnswerLine("STOP");
    }
    ASSERT_EQ(deferred.size(), 1u);
    deferred[0]();
    EXPECT_TRUE(view.timeEditors.empty());
}

// With no deferral set, the editor job goes to the Qt event loop: nothing opens until
// processEvents runs it.
TEST(AnswerDispatcherLifetime, WithoutADeferralTheEditorOpensFromTheEventLoop)
{
    ModuleStore store;
    RecordingLinkView view;
    AnswerDispatcher d(store, view);
    store.ModuleTypeCode = ModuleType::Master;
    store.PendingCommand = "T83000";
    d.beginTransfer();
    for (int i = 0; i < 1000; ++i) d.handleAnswerLine(dataLine(i, 42));
    d.handleAnswerLine("STOP");
    EXPECT_TRUE(view.lightEditors.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(view.lightEditors.size(), 1u);
}

}  // namespace

namespace {

// A failure is attributed by the current PendingCommand: after a complete mood read, the command
// changes to "T82000" without beginTransfer, and the failure clears only the time-program flag.
TEST(AnswerDispatcherFailure, BlockReadFailingBeforeItsIdentificationClearsItsFlag)
{
    Dispatch d;
    d.store.loaded.MoodsLoaded = 1;
    d.store.loaded.TimeProgramsLoaded = 1;
    readMasterBlock(d, "T81000", [](int i) { return i < 100 ? 0 : 42; });
    d.line("STOP");
    // The next read never reaches the module: only PendingCommand has changed.
    d.store.PendingCommand = "T82000";
    d.dispatcher.transferFailed();
    EXPECT_EQ(d.store.loaded.TimeProgramsLoaded, 0);
    EXPECT_EQ(d.store.loaded.MoodsLoaded, 1);
}

}  // namespace
