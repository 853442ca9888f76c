/*
 * Routes each answer line of the module: the acknowledgements "M80000" and "M70000", the closing
 * "STOP" and all other lines, which go to the decoder of the module type through a DecoderContext.
 * TransferState is restarted whenever the store's command or module type no longer matches it, so
 * handlers never read a stale transfer. The end of a block read settles its loaded flag, gives the
 * menus back and, for the master, opens the matching editor. Windows and messages are only opened
 * through later(), which defers the job and skips it once the dispatcher is gone.
 */
#include "link/dispatch/AnswerDispatcher.h"

#include "link/dispatch/DiagnosticsObserver.h"
#include "link/decoders/CommandMeaning.h"
#include "link/decoders/DecoderContext.h"
#include "link/decoders/DecoderSteps.h"
#include "link/decoders/Decoders.h"
#include "link/dispatch/LinkView.h"
#include "link/dispatch/MasterEditorFills.h"
#include "link/dispatch/MoodUnpacking.h"
#include "link/image/ModuleStore.h"
#include "link/image/ModuleType.h"

#include <QTimer>

namespace {

bool startsWith(const QString& line, const char* head) { return line.startsWith(QLatin1String(head)); }

}  // namespace

AnswerDispatcher::AnswerDispatcher(ModuleStore& store, LinkView& view) : store_(store), view_(view) {}

void AnswerDispatcher::beginTransfer()
{
    transfer_.begin(store_.ModuleTypeCode, store_.PendingCommand);
    begun_ = true;
}

void AnswerDispatcher::ensureTransfer()
{
    // Restarts when no transfer began yet or the store now names another command or module type.
    if (!begun_ || transfer_.command != store_.PendingCommand || transfer_.moduleTypeCode != store_.ModuleTypeCode)
        beginTransfer();
}

void AnswerDispatcher::later(std::function<void()> job)
{
    // A weak copy of alive_: once the dispatcher is destroyed the guard sees it expired and skips
    // the job.
    std::weak_ptr<int> alive = alive_;
    auto guarded = [alive, job = std::move(job)] {
        if (!alive.expired()) job();
    };
    // A deferral set by tests takes the job; otherwise a zero-time single shot runs it from the
    // event loop after this line's handling.
    if (deferral_) deferral_(std::move(guarded));
    else QTimer::singleShot(0, std::move(guarded));
}

AnswerVerdict AnswerDispatcher::handleAnswerLine(const QString& line)
{
    ensureTransfer();
    // ReceiveLine holds the line while it is handled; the acknowledgement and data branches clear
    // it, the "STOP" branch leaves it set.
    store_.ReceiveLine = line;

    if (startsWith(line, "M80000")) {
        store_.ReceiveLine.clear();
        return handleDiagnosticAck();
    }
    if (startsWith(line, "M70000")) {
        store_.ReceiveLine.clear();
        // Only a write command is acknowledged so; to anything else it would
        // start a sender with nothing to send and leave the read half done.
        if (commandMeaning(store_.ModuleTypeCode, store_.PendingCommand) != CommandMeaning::Send)
            return AnswerVerdict::Unexpected;
        return AnswerVerdict::StartSender;
    }
    if (startsWith(line, "STOP")) {
        // A write command is answered by its acknowledgement; a module that
        // ends it instead has taken nothing, and the send has failed.
        if (commandMeaning(store_.ModuleTypeCode, store_.PendingCommand) == CommandMeaning::Send)
            return AnswerVerdict::Unexpected;
        return handleEndOfBlock();
    }

    // Only data lines are counted, since acknowledgements and "STOP" return earlier.
    ++transfer_.decodedLines;
    DecoderContext ctx{store_, view_, transfer_, clock_, [this](std::function<void()> job) { later(std::move(job)); }};
    decoders::decodeModuleLine(ctx, store_.ModuleTypeCode, line);
    store_.ReceiveLine.clear();
    // After the block's last cell only a closing "STOP" may follow; silence
    // then ends the transfer normally.
    return transfer_.blockEnded ? AnswerVerdict::LastData : AnswerVerdict::KeepReading;
}

AnswerVerdict AnswerDispatcher::handleDiagnosticAck()
{
    // The push-button, output and detector tests run until the user stops
    // them: from their acknowledgement on, the module's silence ends nothing.
    DiagnosticsObserver* d = view_.diagnostics();
    // Only the three tests with a stop button and the level test become open-ended; any other
    // command acknowledged so keeps reading.
    switch (commandMeaning(store_.ModuleTypeCode, store_.PendingCommand)) {
    case CommandMeaning::OutputTest:
        if (d) d->enableStop(DiagnosticStop::OutputTest);
        return AnswerVerdict::OpenEnded;
    case CommandMeaning::ButtonTest:
        if (d) d->enableStop(DiagnosticStop::ButtonTest);
        return AnswerVerdict::OpenEnded;
    case CommandMeaning::DetectorTest:
        if (d) d->enableStop(DiagnosticStop::DetectorTest);
        return AnswerVerdict::OpenEnded;
    case CommandMeaning::DetectorTestLevels: return AnswerVerdict::OpenEnded;
    default: return AnswerVerdict::KeepReading;
    }
}

void AnswerDispatcher::giveBackMenus()
{
    view_.setMenusEnabled(true);
    view_.setControlEnabled(MainControl::Combo1, true);
}

bool AnswerDispatcher::clearFlagOfIncompleteBlock()
{
    if (!isBlockRead(transfer_.meaning)) return false;
    // A whole block already settled keeps its flag; a settled but incomplete one is cleared again
    // but reports false, so no second message follows.
    if (transfer_.flagSettled && transfer_.arrival.whole()) return false;
    const bool firstTime = !transfer_.flagSettled;
    transfer_.flagSettled = true;
    // A meaning without a loaded flag gives null here, and then only flagSettled changes.
    if (int* flag = loadedFlagOf(store_.loaded, transfer_.meaning)) *flag = 0;
    return firstTime;
}

void AnswerDispatcher::dropIncompleteBlock()
{
    // The message appears only the first time the flag is settled, and is deferred until the line
    // is handled.
    if (!clearFlagOfIncompleteBlock()) return;
    const QString text = decoders::steps::incompleteBlockMessage(store_.settings.LanguageCode);
    later([this, text] { view_.showMessage(text); });
}

AnswerVerdict AnswerDispatcher::handleEndOfBlock()
{
    const int type = store_.ModuleTypeCode;
    const CommandMeaning meaning = commandMeaning(type, store_.PendingCommand);
    DiagnosticsObserver* d = view_.diagnostics();

    switch (meaning) {
    case CommandMeaning::LoadMoods:
    case CommandMeaning::LoadTimePrograms:
    // The master's blocks settle their flag and open their editor in endMasterBlock.
    case CommandMeaning::LoadLightPrograms: endMasterBlock(); return AnswerVerdict::EndTransfer;

    case CommandMeaning::LoadDisplayPages1:
    case CommandMeaning::LoadDisplayPages2:
        // The page window holds the rest; the menus and the kind list come back.
        giveBackMenus();
        dropIncompleteBlock();
        return AnswerVerdict::EndTransfer;

    case CommandMeaning::LineStatusTest:
        if (type == ModuleType::Relay || type == ModuleType::Dimmer || type == ModuleType::Lumora
            || type == ModuleType::DcRelay || type == ModuleType::Alarm || type == ModuleType::Master) {
            if (d) d->finishTest(DiagnosticFinish::LineStatus);
            giveBackMenus();
            return AnswerVerdict::EndTransfer;
        }
        // For the other module types this "STOP" falls through to the ordinary end below.
        break;

    case CommandMeaning::LightSensorTest:
        if (d) d->finishTest(DiagnosticFinish::LightSensor);
        giveBackMenus();
        return AnswerVerdict::EndTransfer;

    // The scan ends with "Ready", the arrow pointer and both frames and the scan button enabled;
    // no loaded flag is touched.
    case CommandMeaning::ModuleScan:
        giveBackMenus();
        view_.setBusyPointer(false);
        view_.setStatusText(QStringLiteral("Ready"));
        view_.setControlEnabled(MainControl::Frame1, true);
        view_.setControlEnabled(MainControl::Frame2, true);
        view_.setControlEnabled(MainControl::Command21, true);
        return AnswerVerdict::EndTransfer;

    case CommandMeaning::MasterClock:
        if (d) d->finishTest(DiagnosticFinish::Clock);
        giveBackMenus();
        return AnswerVerdict::EndTransfer;

    default: break;
    }

    // The ordinary end of a transfer.
    view_.setControlEnabled(MainControl::Combo2, true);
    giveBackMenus();
    dropIncompleteBlock();
    return AnswerVerdict::EndTransfer;
}

void AnswerDispatcher::endMasterBlock()
{
    const int language = store_.settings.LanguageCode;
    const CommandMeaning meaning = transfer_.meaning;
    giveBackMenus();

    // whole() is also false when no cells were tracked, so a master read with a cell count of 0
    // takes this path.
    if (!transfer_.arrival.whole()) {
        // Part of the block is missing: no editor on it, and the block stays
        // to be loaded, so that no send can overwrite the module's own data.
        if (meaning == CommandMeaning::LoadMoods) UnpackMoods(store_);
        view_.hideProgress();
        view_.setStatusText(decoders::steps::editMode());
        dropIncompleteBlock();
        return;
    }
    // With both set, a later transferFailed() or a repeated end keeps the flag, since
    // clearFlagOfIncompleteBlock() returns early for a settled whole block.
    transfer_.blockEnded = true;
    transfer_.flagSettled = true;

    // Shared by the three editors: hides the progress, enables the master's configuration and
    // block buttons and shows edit mode.
    auto readyForEditing = [this] {
        view_.hideProgress();
        for (MainControl c :
             {MainControl::Command20, MainControl::Command7, MainControl::Command8, MainControl::Command9,
              MainControl::Command10, MainControl::Command11, MainControl::Command12})
            view_.setControlEnabled(c, true);
        view_.setStatusText(decoders::steps::editMode());
    };

    switch (meaning) {
    case CommandMeaning::LoadMoods: {
        const int free = UnpackMoods(store_);
        // While MoodsLoaded is still 0, a whole read only sets it and opens no editor; a read with
        // the flag already 1 opens the mood editor.
        if (store_.loaded.MoodsLoaded == 0) {
            store_.loaded.MoodsLoaded = 1;
            return;
        }
        readyForEditing();
        const MoodEditorFill fill = master::moodEditorFill(language, free);
        // The fill is built now and captured by value, so the deferred job does not read the store
        // later.
        later([this, fill] { view_.openMoodEditor(fill); });
        return;
    }
    case CommandMeaning::LoadTimePrograms: {
        // Unlike moods, the time and light program flags are set at once and the first whole read
        // opens the editor.
        store_.loaded.TimeProgramsLoaded = 1;
        const ProgramEditorFill fill = master::timeProgramFill(store_.TimeProgramTable, language);
        readyForEditing();
        later([this, fill] { view_.openTimeProgramEditor(fill); });
        return;
    }
    case CommandMeaning::LoadLightPrograms: {
        store_.loaded.LightProgramsLoaded = 1;
        const ProgramEditorFill fill = master::lightProgramFill(store_.LightProgramTable, language);
        readyForEditing();
        later([this, fill] { view_.openLightProgramEditor(fill); });
        return;
    }
    default: return;
    }
}

void AnswerDispatcher::endedWithoutClosingLine()
{
    // Begins a matching transfer if needed, then ends it as "STOP" would, dropping the verdict.
    ensureTransfer();
    handleEndOfBlock();
}

void AnswerDispatcher::transferFailed()
{
    // A transfer may fail before its identification began it here.
    ensureTransfer();
    // Clears the flag of a block read that did not arrive whole; unlike the end of a block, no
    // message is shown.
    clearFlagOfIncompleteBlock();
}
