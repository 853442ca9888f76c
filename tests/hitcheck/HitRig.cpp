/*
 * Brings the program up offscreen for click checks. The constructor fills a fresh install folder
 * with config files and pictures and starts the module simulator as COM port 1. Only after that
 * does it build the main window and its module link. load, openFile and hold drive the program
 * into a state through its own controls, and withModal catches the modal window a step opens.
 * check and checkWithPicks gather faults into findings_, deduplicated through seen_. When
 * startError_ is not empty, form_ and link_ were never built, so no state or check may run.
 */
#include "hitcheck/HitRig.h"

#include "files/OpenModuleFileDialog.h"
#include "files/FileBrowserControls.h"
#include "files/ModuleFileCodec.h"
#include "files/ModuleFileStore.h"
#include "app/panels/ModulePanels.h"
#include "link/engine/TransferEngine.h"
#include "support/HitCheck.h"
#include "support/LinkedWindowTest.h"
#include "support/PickWalk.h"
#include "support/RealPointer.h"

#include <QAction>
#include <QLineEdit>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

namespace {

QByteArray number(int n) { return QByteArray::number(n); }

}  // namespace

// Writes 18 slots, letters from cell 123 and type codes from cell 141, and fills slots past the
// list with 42. With the nine modules of moduleOfEachKind, cells 123..131 and 141..149 hold the
// entries, while 132..140 and 150..158 hold 42. Indexing is unchecked, so masterImage needs at
// least 159 cells, and modules past the 18th are dropped.
void setInstallationList(std::vector<int>& masterImage, const std::vector<std::pair<char, int>>& modules)
{
    constexpr int FirstLetterCell = 123, FirstTypeCell = 141, Entries = 18;
    for (int i = 0; i < Entries; ++i) {
        const bool used = i < static_cast<int>(modules.size());
        const auto at = static_cast<std::size_t>(i);
        masterImage[static_cast<std::size_t>(FirstLetterCell + i)] = used ? modules[at].first : 42;
        masterImage[static_cast<std::size_t>(FirstTypeCell + i)] = used ? modules[at].second : 42;
    }
}

// Nine entries, leaving nine free slots for callers that append more, as masterImage appends a 'J'
// module.
std::vector<std::pair<char, int>> moduleOfEachKind()
{
    namespace T = ModuleType;
    return {{'A', T::Relay}, {'B', T::Dimmer},  {'C', T::Temperature}, {'D', T::Audio},  {'E', T::Lumora},
            {'F', T::Alarm}, {'G', T::Display}, {'H', T::Simulation},  {'I', T::DcRelay}};
}

// A simulator failure stops the constructor before form_ and link_ exist, so startError_ is then
// the only signal and form() or link() would dereference null.
HitRig::HitRig(int language) : language_(language)
{
    // The language number is written padded, with a CR LF end: language 2 gives a space, "2", a
    // space, CR, LF.
    install_.writeFile("country.qcf", " " + number(language) + " \r\n");
    install_.writeFile("port.qcf", "1\r\n");
    install_.writeFile("pc.qcf", " 0 \r\n");
    QDir(install_.path()).mkdir("data");
    // Names the data folder just created, the one dataFolder() returns and writeModuleFile writes
    // into.
    install_.writeFile("directory.qcf", (dataFolder() + "\r\n").toUtf8());
    const QDir pictures(QStringLiteral(TQ_SOURCE_DIR "/resources/pictures"));
    // A failed copy is not reported.
    for (const QString& name : pictures.entryList({"*.bmp"}, QDir::Files))
        QFile::copy(pictures.filePath(name), install_.filePath(name));
    if (!sim.start(&startError_)) return;
    if (!sim.installAsComPort(1, install_.path())) {
        startError_ = QStringLiteral("the simulator could not be named as COM port 1");
        return;
    }
    process_.startSucceeds = false;  // no upgrade program takes over
    form_ = std::make_unique<MainWindow>(store, process_);
    link_ = std::make_unique<ModuleLink>(*form_, store);
    link_->engine().setTimings(LinkedWindowTest::foundModuleTimings(3000));
    form_->show();
    settle(80);  // the upgrade hand-over's timer has run
}

// link_ was built from *form_, so it is destroyed first, then the window, and the simulator stops
// last. After an early constructor return both resets act on null pointers.
HitRig::~HitRig()
{
    link_.reset();
    form_.reset();
    sim.stop();
}

QString HitRig::dataFolder() const { return QDir::cleanPath(install_.filePath("data")); }

void HitRig::settle(int ms)
{
    // The predicate never holds, so the event loop always runs for the whole ms.
    waitUntil([] { return false; }, ms);
}

// ------------------------------------------------------------------ states

bool HitRig::load(int typeCode, const std::vector<int>& image,
                  const std::function<void(ModuleSimulator::Config&)>& shape)
{
    // A fresh Config per call, so a misbehaviour set by an earlier step does not carry into this
    // load; shape runs last and may override anything set here.
    ModuleSimulator::Config c;
    c.typeCode = typeCode;
    if (!image.empty()) c.loadLines = ModuleSimulator::dataLines(image);
    if (shape) shape(c);
    sim.setConfig(c);
    if (!waitUntil([this] { return form_->Command1->isEnabled(); }, 5000)) {
        findings_ << QStringLiteral("load: \"Verbinden\" is not enabled");
        return false;
    }
    // Messages captured before this load are skipped, so the failure text lists only this load's
    // messages.
    const int before = messages().size();
    // A missed click is only recorded; the waits still run and the check below decides.
    if (!hitcheck::clickThrough(form_->Command1)) findings_ << QStringLiteral("load: the click missed \"Verbinden\"");
    waitUntil([this] { return !link_->busy(); }, 20000);
    settle(60);
    // Success needs the link idle after the 20 s wait and the store holding the requested kind; a
    // module of another kind is a failure.
    if (!link_->busy() && store.ModuleTypeCode == typeCode) return true;
    findings_ << QStringLiteral("load: no module of kind %1 loaded (kind held %2, status \"%3\", messages: %4)")
                     .arg(typeCode)
                     .arg(store.ModuleTypeCode)
                     .arg(form_->Text1->text(), messages().mid(before).join(QStringLiteral(" | ")));
    return false;
}

bool HitRig::hold(int typeCode, Route route, const std::vector<int>& image)
{
    // On the File route image overwrites the push-button table that writeModuleFile filled with
    // the default image, so cells past image.size() keep those defaults.
    if (route == Route::Load) return load(typeCode, image);
    return openFile(typeCode, [&](ModuleStore& s) {
        Table& own = s.pushButtonImageFor(typeCode);
        for (std::size_t n = 0; n < image.size(); ++n) own.set(static_cast<int>(n), Cell(image[n]));
    });
}

QString HitRig::writeModuleFile(int typeCode, const std::function<void(ModuleStore&)>& fill)
{
    ModuleStore image;
    image.ModuleTypeCode = typeCode;
    // Every segment's table is set to 42, then the push-button table gets the default image, then
    // the header cells, and fill runs last so it can override any of them.
    for (const auto& segment : ModuleFileLayout::segmentsFor(typeCode))
        ModuleFileStore::table(image, segment.table).fill(Cell(42));
    const std::vector<int> plain = ModuleSimulator::defaultImage(typeCode);
    Table& own = image.pushButtonImageFor(typeCode);
    for (std::size_t n = 0; n < plain.size(); ++n) own.set(static_cast<int>(n), Cell(plain[n]));
    if (typeCode == ModuleType::Temperature) image.TempHeader.set(0, Cell(67));
    if (typeCode == ModuleType::Display) image.DisplayHeader.set(0, Cell(67));
    if (fill) fill(image);
    const std::string bytes = ModuleFileCodec::write(ModuleFileStore::capture(image));
    // One file per kind: typeCode 5 gives kind5.TQ1; an existing file of that name is truncated.
    const QString path = QDir(dataFolder()).filePath(QStringLiteral("kind%1.TQ1").arg(typeCode));
    QFile file(path);
    // An empty path tells openFile the file could not be opened; the write's own result is not
    // checked.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {};
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return path;
}

bool HitRig::openFile(int typeCode, const std::function<void(ModuleStore&)>& fill)
{
    const QString path = writeModuleFile(typeCode, fill);
    if (path.isEmpty()) return false;
    const QString name = QFileInfo(path).fileName();
    // When the modal window is not an OpenModuleFileDialog or lacks the name, drive returns,
    // withModal rejects the dialog, and the store check below fails.
    withModal([this] { form_->openen->trigger(); },
              [&](QWidget* w) {
                  auto* dialog = qobject_cast<OpenModuleFileDialog*>(w);
                  if (!dialog || !dialog->File1->selectName(name)) return;
                  dialog->ShowChosenModuleFile();
                  hitcheck::clickThrough(dialog->Command1);
              });
    settle(30);
    // The path must equal the one written, so another open file of the same kind does not count.
    return store.ModuleTypeCode == typeCode && store.CurrentModuleFile == path;
}

bool HitRig::withModal(const std::function<void()>& trigger, const std::function<void(QWidget*)>& drive)
{
    // A modal window already open before trigger is remembered, so only a new one reaches drive.
    QWidget* before = QApplication::activeModalWidget();
    bool opened = false;
    QTimer poll;
    // The poll also fires inside the event loop of a modal exec() that trigger blocks on, which is
    // how such a window is caught.
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w == before) return;
        // Stopping first keeps the slot from being entered again from the nested event loops drive
        // and check run.
        poll.stop();
        opened = true;
        settle(20);
        // Goes null if drive deletes the window, so nothing is closed through a dangling pointer.
        QPointer<QWidget> window(w);
        drive(w);
        if (!window || !window->isVisible()) return;
        if (auto* dialog = qobject_cast<QDialog*>(window.data())) dialog->done(QDialog::Rejected);
        else window->close();
    });
    poll.start();
    trigger();
    // A window opened later, after the line that asked for it (a block read).
    waitUntil([&] { return opened && QApplication::activeModalWidget() == before; }, 20000);
    poll.stop();
    settle(20);
    return opened;
}

bool HitRig::openFromPanel(const char* button, const std::function<void(QWidget*)>& drive)
{
    // A missing, hidden or disabled button is a finding, and no modal window is awaited.
    QPushButton* b = form_->panels->button(QString::fromLatin1(button));
    if (!b || !b->isVisible() || !b->isEnabled()) {
        findings_ << QStringLiteral("the panel button %1 is not there to press").arg(QLatin1String(button));
        return false;
    }
    return withModal([b] { hitcheck::clickThrough(b); }, drive);
}

// With capture_ gone, messages() returns an empty list from then on.
void HitRig::showMessageBoxes() { capture_.reset(); }

// ------------------------------------------------------------------- check

void HitRig::addFindings(QWidget* window, const QString& state, const QString& picks)
{
    // The key leaves out picks, so one fault in one window and state is named once, with the picks
    // of its first sighting. Fault f in Form9, "opened", seen after p1 and again after p2, gives
    // only "Form9, opened after p1: f".
    for (const QString& f : hitcheck::unreachableControls(window)) {
        const QString key = window->objectName() + QStringLiteral(", ") + state + QStringLiteral(": ") + f;
        if (seen_.contains(key)) continue;
        seen_.insert(key);
        findings_ << (picks.isEmpty() ? key
                                      : window->objectName() + QStringLiteral(", ") + state + QStringLiteral(" after ")
                                            + picks + QStringLiteral(": ") + f);
    }
}

void HitRig::check(QWidget* window, const QString& state)
{
    // Counts the state and lets pending events run, so the hit test, the real-pointer pass and the
    // grab all see the window as it now stands.
    ++checks_;
    settle(0);
    QApplication::processEvents();
    addFindings(window, state);
    clickWithRealPointer(window, state);
    saveGrab(window, state);
}

// TQ_HIT_GRAB=<folder>: every state checked is saved there as a picture, to
// look at what the check saw.
void HitRig::saveGrab(QWidget* window, const QString& state)
{
    const QString folder = qEnvironmentVariable("TQ_HIT_GRAB");
    if (folder.isEmpty()) return;
    // Counter padded to three digits, then nl for language 1, fr otherwise. The seventh grab of
    // Form9 in "an output chosen" under language 2 becomes 007-fr-Form9-an_output_chosen, cut to
    // 120 characters before .png.
    QString name = QStringLiteral("%1-%2-%3-%4")
                       .arg(++grabs_, 3, 10, QLatin1Char('0'))
                       .arg(language_ == 1 ? "nl" : "fr", window->objectName(), state);
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]+")), QStringLiteral("_"));
    window->grab().save(QDir(folder).filePath(name.left(120) + QStringLiteral(".png")));
}

void HitRig::clickWithRealPointer(QWidget* window, const QString& state, const QString& picks)
{
    if (!realpointer::enabled()) return;
    ++realPointerStates_;
    for (const QString& f : realpointer::missedControls(window)) {
        // Unlike addFindings there is no dedup: a control missed after several picks is reported
        // once per pick.
        const QString where = window->objectName() + QStringLiteral(", ") + state
                              + (picks.isEmpty() ? QString() : QStringLiteral(" after ") + picks);
        findings_ << where + QStringLiteral(" (real pointer): ") + f;
    }
}

void HitRig::checkWithPicks(QWidget* window, const QString& state, const std::function<bool(QWidget*)>& skip)
{
    // With the increment at the end, each call counts two checks however many picks the walk
    // makes.
    check(window, state);
    // A message box that a pick opens is a state too: checked, then closed.
    QTimer boxes;
    // Runs through the whole walk and stops when destroyed on return; a modal window that is not a
    // QMessageBox is left alone.
    boxes.setInterval(10);
    QObject::connect(&boxes, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            check(box, state + QStringLiteral(", a message"));
            box->done(QMessageBox::Cancel);
        }
    });
    boxes.start();
    const int picks = pickwalk::walk(
        window, [&](const QString& picks) { addFindings(window, state, picks); }, skip, {},
        [&](const QString& picks) { clickWithRealPointer(window, state, picks); });
    if (qEnvironmentVariableIsSet("TQ_HIT_VERBOSE"))
        qInfo("%s, %s: %d picks, %d states clicked with the real pointer so far", qPrintable(window->objectName()),
              qPrintable(state), picks, realPointerStates_);
    ++checks_;
}
