#include "app/launchers/EditorLaunchers.h"

#include "app/MainWindow.h"
#include "app/connect/MainLinkView.h"
#include "app/connect/ModuleLink.h"
#include "app/panels/ModulePanels.h"
#include "app/panels/PanelPlan.h"
#include "editors/display/DisplayEditorTexts.h"
#include "editors/display/DisplayPageEditor.h"
#include "editors/display/WeekdayNameEditor.h"
#include "link/image/ModuleStore.h"

#include <QComboBox>
#include <QPointer>
#include <QPushButton>

// The display module's block buttons: Command38 display Nr1's pages (Form6),
// Command39 display Nr2's pages (Form6), Command40 the weekday names (Form7).
// A block held opens its window at once; otherwise the press starts the
// block's read, and the read opens the window while the block comes in.

namespace {

struct DisplayBlock {
    const char* button;
    const char* readCode;
    int BlockLoadedFlags::*loaded;
};

const DisplayBlock kBlocks[] = {
    {"Command38", "T81000", &BlockLoadedFlags::DisplayNr1Loaded},
    {"Command39", "T83000", &BlockLoadedFlags::DisplayNr2Loaded},
    {"Command40", "T85000", &BlockLoadedFlags::WeekdayNamesLoaded},
};

// What a block read keeps from the press to its end: the block, the title
// taken at the press and the window the read opened. One lives with the
// module link.
class DisplayBlockRead : public QObject {
public:
    explicit DisplayBlockRead(QObject* parent) : QObject(parent) { setObjectName(QStringLiteral("DisplayBlockRead")); }
    int block = -1;
    QString title;
    bool windowOpened = false;
    QPointer<DisplayPageEditor> pageWindow;
    QPointer<WeekdayNameEditor> weekdayWindow;
};

DisplayBlockRead& readOf(LauncherContext& c)
{
    auto* read = dynamic_cast<DisplayBlockRead*>(c.link.findChild<QObject*>(QStringLiteral("DisplayBlockRead"),
                                                                            Qt::FindDirectChildrenOnly));
    return read ? *read : *new DisplayBlockRead(&c.link);
}

int lang(const LauncherContext& c) { return c.store.settings.LanguageCode; }

void setBlockButtonsEnabled(LauncherContext& c, bool enabled)
{
    for (QPushButton* b : {c.panels.Command38, c.panels.Command39, c.panels.Command40}) b->setEnabled(enabled);
}

DisplayEditorHost hostFor(LauncherContext& c)
{
    DisplayEditorHost host;
    LauncherContext* context = &c;
    host.enableBlockButtons = [context] { setBlockButtonsEnabled(*context, true); };
    host.enableSend = SendButtonEnabler(c);
    return host;
}

int blockOfReadCode(const QString& code)
{
    for (int b = 0; b < 3; ++b)
        if (code == QLatin1String(kBlocks[b].readCode)) return b;
    return -1;
}

void openPageWindowOnHeldBlock(LauncherContext& c, const QString& title)
{
    DisplayPageEditor window(c.store, hostFor(c), &c.form);
    window.setWindowTitle(title);
    window.prepareHeldBlock();
    c.view.displayPageWindow_ = &window;
    window.exec();
    c.view.displayPageWindow_ = nullptr;
}

void openWeekdayWindowOnHeldBlock(LauncherContext& c, const QString& title)
{
    WeekdayNameEditor window(c.store, hostFor(c), &c.form);
    window.setWindowTitle(title);
    window.Command1->setText(displaytexts::leaveCaption(lang(c)));
    window.prepareHeldBlock();
    c.view.weekdayWindow_ = &window;
    window.exec();
    c.view.weekdayWindow_ = nullptr;
}

// The read has ended, whichever way. A window still waiting for its block,
// or one whose block did not arrive whole, offers its way out; a read that
// ended before its window opened gives the block buttons back at once.
void readEnded(LauncherContext& c)
{
    DisplayBlockRead& read = readOf(c);
    if (read.block < 0) return;
    const DisplayBlock& block = kBlocks[read.block];
    int& loaded = c.store.loaded.*block.loaded;
    if (read.pageWindow) {
        if (read.pageWindow->waitingForBlock() || loaded != 1) {
            loaded = 0;
            read.pageWindow->showReadFailed();
        }
    } else if (read.weekdayWindow) {
        if (read.weekdayWindow->waitingForBlock() || loaded != 1) {
            loaded = 0;
            read.weekdayWindow->showReadFailed();
        }
    } else if (!read.windowOpened) {
        setBlockButtonsEnabled(c, true);
    }
    MarkAsFlagSaysOnceSettled(&read, c.panels.button(QString::fromLatin1(block.button)), &loaded);
}

void startRead(LauncherContext& c, int block, const QString& title)
{
    DisplayBlockRead& read = readOf(c);
    read.block = block;
    read.title = title;
    read.windowOpened = false;
    QPushButton* button = c.panels.button(QString::fromLatin1(kBlocks[block].button));
    if (button) ModulePanels::setNotLoadedMark(button, false);

    LauncherContext* context = &c;
    const auto ended = QObject::connect(
        &c.link, &ModuleLink::transferEnded, &read, [context] { readEnded(*context); }, Qt::SingleShotConnection);
    if (!c.link.startTransfer(QString::fromLatin1(kBlocks[block].readCode))) {
        // Another transfer runs, or the port would not open (that failure
        // has said so): the block stays to be read.
        QObject::disconnect(ended);
        if (button) ModulePanels::setNotLoadedMark(button, true);
        setBlockButtonsEnabled(c, true);
        return;
    }
    c.store.loaded.*kBlocks[block].loaded = 1;
}

}  // namespace

void OpenDisplayBlock(LauncherContext& c, int block)
{
    if (block < 0 || block > 2) return;
    setBlockButtonsEnabled(c, false);
    c.form.setKindListText(QStringLiteral("KM281X"));
    c.store.DisplaySelector = block;
    const QString title = displaytexts::windowTitle(lang(c), c.panels.Combo35->currentText(), block);
    if (c.store.loaded.*kBlocks[block].loaded != 1) {
        startRead(c, block, title);
        return;
    }
    if (block < 2) openPageWindowOnHeldBlock(c, title);
    else openWeekdayWindowOnHeldBlock(c, title);
}

void OpenDisplayWindow(LauncherContext& c, const panels::PanelPlan& plan)
{
    // The read is over before its window could open: nothing to show (the
    // end of the read has given the buttons back).
    if (!c.link.busy()) return;
    DisplayBlockRead& read = readOf(c);
    int block = blockOfReadCode(c.store.PendingCommand);
    if (block < 0) block = plan.window == panels::BlockWindow::WeekdayNames ? 2 : c.store.DisplaySelector;
    c.store.DisplaySelector = block;
    const QString title = read.block == block && !read.title.isEmpty()
                              ? read.title
                              : displaytexts::windowTitle(lang(c), c.panels.Combo35->currentText(), block);
    read.windowOpened = true;

    if (plan.window == panels::BlockWindow::DisplayPage) {
        DisplayPageEditor window(c.store, hostFor(c), &c.form);
        window.setWindowTitle(title);
        window.prepareBlockRead(plan.windowStatus, plan.windowBarMaximum);
        read.pageWindow = &window;
        c.view.displayPageWindow_ = &window;
        window.exec();
        c.view.displayPageWindow_ = nullptr;
    } else if (plan.window == panels::BlockWindow::WeekdayNames) {
        WeekdayNameEditor window(c.store, hostFor(c), &c.form);
        window.setWindowTitle(title);
        window.Command1->setText(displaytexts::leaveCaption(lang(c)));
        window.prepareBlockRead();
        read.weekdayWindow = &window;
        c.view.weekdayWindow_ = &window;
        window.exec();
        c.view.weekdayWindow_ = nullptr;
    }
}
