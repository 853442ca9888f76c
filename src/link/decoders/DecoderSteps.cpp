/*
 * Shared decoder steps: test lines shown in the diagnostics window, main window controls filled
 * from cells, and the end of loads. A whole-image load ends through imageComplete; a separately
 * loaded block marks each cell with markArrived and ends through endBlock, which settles its
 * loaded flag once from the arrival record.
 */
#include "link/decoders/DecoderSteps.h"

#include "texts/Texts.h"
#include "link/decoders/DiagnosticTexts.h"
#include "link/dispatch/DiagnosticsObserver.h"
#include "link/decoders/DecoderContext.h"
#include "link/decoders/LineFields.h"
#include "link/decoders/VersionText.h"
#include "link/dispatch/LinkView.h"
#include "link/image/ModuleStore.h"

namespace decoders::steps {

QString editMode() { return QStringLiteral("Edit mode"); }

QString letterOf(const Cell& cell)
{
    if (cell.isEmpty() || !cell.hasNumericValue()) return {};
    const int code = cell.toInt();
    // Codes below 33 and codes 127..159 give an empty letter, so 32 (a space) shows nothing.
    if (code < 33 || code > 255 || (code > 126 && code < 160)) return {};
    return QString(QChar(code));
}

void showLineStatus(DecoderContext& ctx, const QString& line)
{
    // Characters 2..6 must all be digits: "10345" shows level 345.
    const auto reading = lines::digits(line, 2, 5);
    if (!reading) return;
    if (DiagnosticsObserver* d = ctx.view.diagnostics()) {
        d->stepProgress();
        d->showLineLevel(*reading - 10000);
    }
}

void showButtonEvent(DecoderContext& ctx, const QString& line)
{
    const auto index = lines::digits(line, 2, 2);
    if (!index) return;
    const QString now = diagnostics::timeOfDay(ctx.now ? ctx.now() : QTime::currentTime());
    // An event in the same clock second as the last one is dropped; the time is stored even when
    // no diagnostics window is open, so the rule holds while the window is closed.
    if (ctx.store.LastButtonEventTime == now) return;
    const int number = *index + 1;
    if (DiagnosticsObserver* d = ctx.view.diagnostics())
        d->addButtonEvent(diagnostics::buttonEventEntry(ctx.language(), now, number), number);
    ctx.store.LastButtonEventTime = now;
}

void enable(DecoderContext& ctx, std::initializer_list<MainControl> controls)
{
    for (MainControl c : controls) ctx.view.setControlEnabled(c, true);
}

void showAddress(DecoderContext& ctx, MainControl list, const Cell& addressCell)
{
    ctx.view.setControlEnabled(list, true);
    ctx.view.setControlText(list, letterOf(addressCell));
}

void showVersion(DecoderContext& ctx, MainControl label, const Cell& versionCell)
{
    ctx.view.setControlVisible(label, true);
    ctx.view.setControlText(label, versionCaption(ctx.language(), versionCell));
}

void readyForEditing(DecoderContext& ctx)
{
    ctx.view.hideProgress();
    ctx.view.setStatusText(editMode());
}

void imageComplete(DecoderContext& ctx)
{
    // Block reads end only through endBlock, so their flag is settled from the arrival record.
    if (!isBlockRead(ctx.transfer.meaning)) ctx.transfer.blockEnded = true;
}

void finishImage(DecoderContext& ctx)
{
    readyForEditing(ctx);
    imageComplete(ctx);
}

void markArrived(DecoderContext& ctx, CommandMeaning block, int slot)
{
    if (ctx.transfer.meaning == block) ctx.transfer.arrival.mark(slot);
}

QString incompleteBlockMessage(int languageCode)
{
    return say(languageCode, "Niet alle gegevens zijn ontvangen. Probeer opnieuw aub!",
               "Toutes les données n'ont pas été reçues. Essayez à nouveau svp!");
}

void endBlock(DecoderContext& ctx, CommandMeaning block)
{
    TransferState& t = ctx.transfer;
    // flagSettled makes a second end of the same block do nothing, so the message appears at most
    // once.
    if (t.meaning != block || t.flagSettled) return;
    t.blockEnded = true;
    t.flagSettled = true;
    int* flag = loadedFlagOf(ctx.store.loaded, block);
    // When every slot arrived the flag becomes 1; a meaning without a flag leaves nothing to set.
    if (t.arrival.whole()) {
        if (flag) *flag = 1;
        return;
    }
    if (flag) *flag = 0;
    const QString text = incompleteBlockMessage(ctx.language());
    LinkView* view = &ctx.view;
    // The message waits until the current line is handled; without afterLine the flag is still
    // cleared but nothing is shown.
    if (ctx.afterLine) ctx.afterLine([view, text] { view->showMessage(text); });
}

}  // namespace decoders::steps
