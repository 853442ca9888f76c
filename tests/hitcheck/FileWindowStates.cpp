// The module file windows: open (Form2), save (Form3), and the default folder windows (Form16, Form17), with the
// messages their routes show.

#include "hitcheck/HitRig.h"
#include "hitcheck/HitStates.h"

#include "app/panels/ModulePanels.h"
#include "files/FileBrowserControls.h"
#include "files/DefaultDirectoryWindow.h"
#include "files/DirectoryChooserDialog.h"
#include "files/OpenModuleFileDialog.h"
#include "files/SaveModuleFileDialog.h"
#include "link/image/ModuleType.h"
#include "support/HitCheck.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

// A click on the item of a list, through the window.
bool clickItem(QListWidget* list, const QString& text)
{
    const auto found = list->findItems(text, Qt::MatchExactly);
    if (found.isEmpty()) return false;
    // Scrolling first puts the item inside the viewport, so its rectangle's centre is a point the
    // user could actually click and not one hidden outside the visible area.
    list->scrollToItem(found.first());
    // The rectangle is in viewport coordinates, which is why the viewport is the target and not
    // the list itself. The result is whatever clickThroughAt reports for the click.
    return hitcheck::clickThroughAt(list->viewport(), list->visualItemRect(found.first()).center());
}

// A double click at a point of the window, as a user's mouse gives it.
void doubleClickAt(QWidget* window, QPoint at)
{
    // The event is sent to the window's native handle, so the point must already be in that
    // window's coordinates. Callers map widget points to the window before calling.
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    // Settling lets the double click's effects, such as a folder opening, be processed before the
    // caller inspects the window.
    HitRig::settle();
}

// A double click on a folder of a folder list, through the window: the folder opens.
bool openFolderItem(FolderList* list, const QString& text)
{
    // The match is exact, as in clickItem. With no match nothing is clicked and false is returned,
    // so the caller skips its checks.
    const auto found = list->findItems(text, Qt::MatchExactly);
    if (found.isEmpty()) return false;
    list->scrollToItem(found.first());
    const QPoint centre = list->visualItemRect(found.first()).center();
    // The centre is mapped from the viewport to the window because the double click is sent at
    // window level. For example, a centre of (40,10) in a viewport whose corner sits at (12,80) in
    // the window becomes (52,90).
    doubleClickAt(list->window(), list->viewport()->mapTo(list->window(), centre));
    // True only means the item was found and double-clicked. Callers check the list's contents
    // themselves to see whether the folder really opened.
    return true;
}

// A click into a field, its text selected, then typed over.
void typeInto(QLineEdit* field, const QString& text)
{
    hitcheck::clickThrough(field);
    // Ctrl+A selects any text already in the field, so the typed text replaces it. Without this,
    // "Keuken" would be added to a name that was already filled in.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
    HitRig::settle();
}

// The message a press in a file window shows, checked while it stands.
bool checkMessage(HitRig& rig, QWidget* button, const QString& state)
{
    // withModal runs the first lambda, which presses the button, and hands the box that appears to
    // the second lambda for checking. Callers here ignore the returned flag.
    return rig.withModal([&] { hitcheck::clickThrough(button); }, [&](QWidget* box) { rig.check(box, state); });
}

// Opens the open window from the main window's menu.
void withOpenWindow(HitRig& rig, const std::function<void(OpenModuleFileDialog&)>& drive)
{
    rig.withModal([&] { rig.form().openen->trigger(); },
                  [&](QWidget* w) {
                      // qobject_cast gives null for any other modal widget, so drive is skipped
                      // when something other than the open window appears.
                      if (auto* window = qobject_cast<OpenModuleFileDialog*>(w)) drive(*window);
                  });
}

// Opens the save window through a menu item of the main window.
void withSaveWindow(HitRig& rig, QAction* item, const std::function<void(SaveModuleFileDialog&)>& drive)
{
    // A greyed-out menu item would open nothing, so the helper returns at once and the test
    // records no save window states.
    if (!item->isEnabled()) return;
    rig.withModal([&] { item->trigger(); },
                  [&](QWidget* w) {
                      if (auto* window = qobject_cast<SaveModuleFileDialog*>(w)) drive(*window);
                  });
}

// A temperature module at "D" with three rooms, whose identifiers and valves
// and week program it serves as its block buttons read them.
bool loadTemperatureModule(HitRig& rig)
{
    // The simulator answers each command string with the lines given for it. The empty braces
    // leave the other load options as they stand.
    return rig.load(ModuleType::Temperature, {}, [](ModuleSimulator::Config& c) {
        c.linesByCommand["T80000"] = ModuleSimulator::dataLines({68, 3, 5, 21}, 1000);
        auto ids = ModuleSimulator::dataLines(std::vector<int>(64, 10), 2000);
        // The T81000 reply is two runs joined in order: 64 values of 10 followed by 82 values of
        // 100, 146 values in all.
        for (const auto& l : ModuleSimulator::dataLines(std::vector<int>(82, 100), 5000)) ids.push_back(l);
        c.linesByCommand["T81000"] = ids;
        auto week = ModuleSimulator::dataLines(std::vector<int>(672, 0), 3000);
        // The T82000 reply is likewise 672 zeros followed by 336 values of 20, 1008 values in all.
        for (const auto& l : ModuleSimulator::dataLines(std::vector<int>(336, 20), 4000)) week.push_back(l);
        c.linesByCommand["T82000"] = week;
    });
}

// A press of a block button of the panel: its window opens on the read and
// is closed by Escape once the block is in.
void readBlock(HitRig& rig, const char* button)
{
    rig.openFromPanel(button, [&](QWidget* w) {
        // The window is only closed once the link is no longer busy, so Escape does not interrupt
        // a read that is still running.
        waitUntil([&] { return !rig.link().busy(); }, 20000);
        HitRig::settle();
        QTest::keyClick(w, Qt::Key_Escape);
    });
    // This second wait covers link activity that follows the window's close, and the longer settle
    // lets the panel update before the next step.
    waitUntil([&] { return !rig.link().busy(); }, 20000);
    HitRig::settle(60);
}

}  // namespace

std::vector<HitState> fileWindowStates()
{
    // Each row pairs a window name and a description of its states with a lambda that drives the
    // rig. Rows are returned in the order they are pushed.
    std::vector<HitState> rows;

    // ---------------------------------------------------------------- Form2

    rows.push_back({"Form2 open window", "just opened in the data folder, a file chosen, a drive picked",
                    [](HitRig& rig) {
                        // Only the file name of the written relay module file is used, because the
                        // file list shows names without their folder.
                        const QString path = rig.writeModuleFile(ModuleType::Relay);
                        withOpenWindow(rig, [&](OpenModuleFileDialog& w) {
                            rig.check(&w, "just opened");
                            // Both the click and a non-empty selectedName are required. If either
                            // fails, the remaining states are skipped rather than recorded in the
                            // wrong condition.
                            if (!clickItem(w.File1, QFileInfo(path).fileName()) || w.File1->selectedName().isEmpty())
                                return;
                            rig.check(&w, "a file chosen");
                            rig.checkWithPicks(&w, "a drive picked");
                        });
                    }});

    rows.push_back({"Form2 open window", "an empty folder, then the Default directory button's folder",
                    [](HitRig& rig) {
                        // The folder is created inside the data folder so that it shows up in Dir1
                        // when the open window starts there.
                        QDir(rig.dataFolder()).mkdir("leeg");
                        withOpenWindow(rig, [&](OpenModuleFileDialog& w) {
                            // A file count of zero confirms that the folder actually opened and
                            // that it holds no files.
                            if (!openFolderItem(w.Dir1, "leeg") || w.File1->count() != 0) return;
                            rig.check(&w, "an empty folder");
                            hitcheck::clickThrough(w.Command2);
                            HitRig::settle();
                            // Only the install path is cleaned, so Dir1 must report its folder in
                            // cleaned form. Any other folder means Command2 did not lead to the
                            // install folder, and the last state is not recorded.
                            if (w.Dir1->folder() != QDir::cleanPath(rig.form().installFolder().path())) return;
                            rig.check(&w, "the Default directory button's folder");
                        });
                    }});

    rows.push_back({"Form2 open window", "no file chosen, a file that fails to open", [](HitRig& rig) {
                        QFile bad(QDir(rig.dataFolder()).filePath("kapot.TQ1"));
                        if (!bad.open(QIODevice::WriteOnly)) return;
                        // The file gets a TQ1 name, so the list offers it, but its content is a
                        // single short line, and this drives the open-failure route.
                        bad.write(" 10 \r\n");
                        bad.close();
                        // Message boxes are made to appear here so that checkMessage can capture
                        // them while they stand.
                        rig.showMessageBoxes();
                        withOpenWindow(rig, [&](OpenModuleFileDialog& w) {
                            // Command1 is pressed before any file is clicked, which gives the "no
                            // file chosen" message.
                            checkMessage(rig, w.Command1, "no file chosen");
                            if (!clickItem(w.File1, "kapot.TQ1")) return;
                            checkMessage(rig, w.Command1, "a file that fails to open");
                            // Once the message is closed, the window is still open and is recorded
                            // again.
                            rig.check(&w, "after the refused file");
                        });
                    }});

    // ---------------------------------------------------------------- Form3

    rows.push_back({"Form3 save window",
                    "opened by Bewaren_als: just opened, a file chosen, a name typed, the name "
                    "heading double-clicked, a drive picked",
                    [](HitRig& rig) {
                        const QString path = rig.writeModuleFile(ModuleType::Alarm);
                        // An alarm file is written only so the list has an item to click. The
                        // loaded module is a relay, and that is what the save window serves.
                        if (!rig.load(ModuleType::Relay)) return;
                        withSaveWindow(rig, rig.form().Bewaren_als, [&](SaveModuleFileDialog& w) {
                            rig.check(&w, "just opened");
                            // The "a file chosen" state is only recorded if the click filled
                            // Text1. Otherwise the test goes on typing a name.
                            if (clickItem(w.File1, QFileInfo(path).fileName()) && !w.Text1->text().isEmpty())
                                rig.check(&w, "a file chosen");
                            typeInto(w.Text1, "Keuken");
                            rig.check(&w, "a name typed");
                            // The point from clickPoint is sent straight to the window w, so it
                            // must already be in w's coordinates.
                            doubleClickAt(&w, hitcheck::clickPoint(w.Label2));
                            // If the name is still "Keuken", the double click on Label2 changed
                            // nothing and the rest of the states are skipped.
                            if (w.Text1->text() == "Keuken") return;
                            rig.check(&w, "the name heading double-clicked");
                            rig.checkWithPicks(&w, "a drive picked");
                        });
                    }});

    rows.push_back({"Form3 save window", "the new folder box: opened, a name typed, the folder made", [](HitRig& rig) {
                        if (!rig.openFile(ModuleType::Dimmer)) return;
                        withSaveWindow(rig, rig.form().Bewaren_als, [&](SaveModuleFileDialog& w) {
                            // Command3 should show the new folder box, and the visibility of Text2
                            // is the sign that it did.
                            hitcheck::clickThrough(w.Command3);
                            HitRig::settle();
                            if (!w.Text2->isVisible()) return;
                            rig.check(&w, "the new folder box");
                            typeInto(w.Text2, "Nieuw");
                            rig.check(&w, "a new folder name typed");
                            hitcheck::clickThrough(w.Command2);
                            HitRig::settle();
                            // Finding "Nieuw" in Dir1 after Command2 is the proof that the folder
                            // was really made.
                            if (w.Dir1->findItems("Nieuw", Qt::MatchExactly).isEmpty()) return;
                            rig.check(&w, "the new folder made");
                        });
                    }});

    rows.push_back({"Form3 save window", "an empty name, a name with a slash, a file that cannot be written",
                    [](HitRig& rig) {
                        // A folder under the name the file would get.
                        QDir(rig.dataFolder()).mkdir("bezet.TQ1");
                        if (!rig.load(ModuleType::Alarm)) return;
                        rig.showMessageBoxes();
                        withSaveWindow(rig, rig.form().Bewaren_als, [&](SaveModuleFileDialog& w) {
                            // Nothing has been typed yet, so the first press meets an empty name.
                            checkMessage(rig, w.Command1, "an empty name");
                            typeInto(w.Text1, "a/b");
                            checkMessage(rig, w.Command1, "a name with a slash");
                            typeInto(w.Text1, "bezet");
                            // The typed text is checked before the last press, so the refusal can
                            // only come from the folder that blocks the name.
                            if (w.Text1->text() != "bezet") return;
                            checkMessage(rig, w.Command1, "a file that cannot be written");
                            rig.check(&w, "after the refused name");
                        });
                    }});

    rows.push_back({"Form3 save window",
                    "opened by Bewaren for a loaded module no file belongs to (first refused "
                    "while its blocks are not loaded)",
                    [](HitRig& rig) {
                        if (!loadTemperatureModule(rig)) return;
                        MainWindow& f = rig.form();
                        // A pick of the address makes the save item usable.
                        QComboBox* address = f.panels->Combo35;
                        // setCurrentIndex alone does not emit activated, since Qt sends that
                        // signal only for user picks. It is therefore emitted by hand with the
                        // last entry's index.
                        address->setCurrentIndex(address->count() - 1);
                        emit address->activated(address->currentIndex());
                        HitRig::settle();
                        // If Bewaren is still disabled after the pick, nothing further in this
                        // test can run.
                        if (!f.Bewaren->isEnabled()) return;
                        rig.showMessageBoxes();
                        // The first press of Bewaren comes before any block is read, so it shows
                        // the "blocks not loaded" message.
                        rig.withModal([&] { f.Bewaren->trigger(); },
                                      [&](QWidget* box) { rig.check(box, "blocks not loaded"); });
                        // The two blocks are read through Command38 and Command39 in turn. After
                        // that, Bewaren opens the save window instead of the message.
                        readBlock(rig, "Command38");
                        readBlock(rig, "Command39");
                        withSaveWindow(rig, f.Bewaren,
                                       [&](SaveModuleFileDialog& w) { rig.check(&w, "just opened by Bewaren"); });
                    }});

    rows.push_back({"Form3 save window", "a master with a block not loaded saved as: Niet alles ingeladen!",
                    [](HitRig& rig) {
                        if (!rig.load(ModuleType::Master)) return;
                        rig.showMessageBoxes();
                        // A master loaded with a block not read gives a message instead of the
                        // save window when Bewaren_als is triggered.
                        rig.withModal([&] { rig.form().Bewaren_als->trigger(); },
                                      [&](QWidget* box) { rig.check(box, "not all loaded"); });
                    }});

    rows.push_back({"Form1 main window", "Bewaren of an opened module file that can no longer be written",
                    [](HitRig& rig) {
                        if (!rig.openFile(ModuleType::Lumora)) return;
                        // A folder took the file's place.
                        const QString path = rig.store.CurrentModuleFile;
                        QFile::remove(path);
                        QDir().mkdir(path);
                        rig.showMessageBoxes();
                        rig.withModal([&] { rig.form().Bewaren->trigger(); },
                                      [&](QWidget* box) { rig.check(box, "the file cannot be written"); });
                    }});

    // ------------------------------------------------------ Form16, Form17

    rows.push_back({"Form16 and Form17 default directory",
                    "Form16 opened, Form17 opened, a drive picked, Default, "
                    "a folder opened, chosen, Form16 after the choice",
                    [](HitRig& rig) {
                        MainWindow& f = rig.form();
                        // The cleaned install path is what Dir1 must show after Command3 is
                        // pressed.
                        const QString install = QDir::cleanPath(f.installFolder().path());
                        rig.withModal([&] { f.instellingen->trigger(); },
                                      [&](QWidget* w) {
                                          auto* preferences = qobject_cast<DefaultDirectoryWindow*>(w);
                                          if (!preferences) return;
                                          rig.check(preferences, "Form16 just opened");
                                          // The chooser is a second modal opened from within
                                          // Form16, so the withModal calls are nested and Form16
                                          // stays open underneath.
                                          rig.withModal([&] { hitcheck::clickThrough(preferences->Command1); },
                                                        [&](QWidget* c) {
                                                            auto* chooser = qobject_cast<DirectoryChooserDialog*>(c);
                                                            if (!chooser) return;
                                                            rig.check(chooser, "Form17 just opened");
                                                            rig.checkWithPicks(chooser, "a drive picked");
                                                            hitcheck::clickThrough(chooser->Command3);
                                                            HitRig::settle();
                                                            // A folder other than the install folder means
                                                            // Default did not take effect, and the remaining
                                                            // states are skipped.
                                                            if (chooser->Dir1->folder() != install) return;
                                                            rig.check(chooser, "Default pressed");
                                                            // The "data" folder is opened under the install
                                                            // folder, where Default left the list.
                                                            if (!openFolderItem(chooser->Dir1, "data")) return;
                                                            rig.check(chooser, "a folder opened");
                                                            hitcheck::clickThrough(chooser->Command1);
                                                            HitRig::settle();
                                                        });
                                          // Label1 must show the data folder with native
                                          // separators. For example, C:/x/data is shown as
                                          // C:\x\data on Windows.
                                          if (preferences->Label1->text() != QDir::toNativeSeparators(rig.dataFolder()))
                                              return;
                                          rig.check(preferences, "Form16 after the choice");
                                      });
                    }});

    rows.push_back({"Form17 default directory", "the directory cannot be stored", [](HitRig& rig) {
                        MainWindow& f = rig.form();
                        // The settings file is a folder: nothing can be written under its name.
                        QFile::remove(f.installFolder().filePath("directory.qcf"));
                        // Removing any existing file and putting a folder under its name means
                        // nothing can be written as directory.qcf.
                        QDir(f.installFolder().path()).mkdir("directory.qcf");
                        rig.showMessageBoxes();
                        rig.withModal([&] { f.instellingen->trigger(); },
                                      [&](QWidget* w) {
                                          auto* preferences = qobject_cast<DefaultDirectoryWindow*>(w);
                                          if (!preferences) return;
                                          rig.withModal([&] { hitcheck::clickThrough(preferences->Command1); },
                                                        [&](QWidget* c) {
                                                            auto* chooser = qobject_cast<DirectoryChooserDialog*>(c);
                                                            if (!chooser) return;
                                                            // Pressing Command1 tries to store the chosen
                                                            // folder, and the message that follows is captured
                                                            // while it stands.
                                                            checkMessage(rig, chooser->Command1,
                                                                         "the directory cannot be stored");
                                                            // After the refusal the chooser is still open, so it
                                                            // is recorded once more.
                                                            rig.check(chooser, "after the refusal");
                                                        });
                                      });
                    }});
    return rows;
}
