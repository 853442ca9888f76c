/*
 * Starts the main window through AppFixture with settings files written into the fixture's install
 * folder, then checks captions, menus, ticks, list contents and the reset store in Dutch and
 * French. Each case writes its files before start(), since the window reads them as it starts.
 * Further tests feed missing, garbled or odd-cased settings files and compare the Settings read
 * back, and the last three follow the timed upgrade hand-over through the fixture's recorded
 * process starts and end requests.
 */
#include "AppFixture.h"

#include "link/image/ModuleKinds.h"
#include "app/ProgramSettings.h"
#include "platform/InstallFolder.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

namespace {

// Returns a combo's entries in order, so a whole list compares as one QStringList.
QStringList items(const QComboBox* combo)
{
    QStringList list;
    for (int i = 0; i < combo->count(); ++i) list << combo->itemText(i);
    return list;
}

// Numbers from..to inclusive as text; range(1, 12) gives "1" to "12".
QStringList range(int from, int to)
{
    QStringList list;
    for (int i = from; i <= to; ++i) list << QString::number(i);
    return list;
}

// The eighteen letters each letter combo should list.
const QStringList Letters = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R"};

}  // namespace

using StartUp = AppFixture;

// Language 1 gives the Dutch captions; the save actions and Command2 start disabled, and the
// progress bar, Frame3, Label2, PDFView1 and Command6 start hidden.
TEST_F(StartUp, DutchWindowHasItsCaptionsMenusAndTicks)
{
    writeSettings(1, 1);
    MainWindow& f = start();
    EXPECT_EQ(f.windowTitle(), "QUILMO TQ-TOOL");
    EXPECT_FALSE(f.windowIcon().isNull());
    EXPECT_EQ(f.Frame1->title(), "Actie:");
    EXPECT_EQ(f.Command1->text(), "Verbinden");
    EXPECT_EQ(f.Command2->text(), "Versturen");
    EXPECT_EQ(f.bestand->title(), "Bestand");
    EXPECT_EQ(f.nieuw->text(), "&Nieuwe module");
    EXPECT_EQ(f.openen->text(), "Module &Openen ...");
    EXPECT_EQ(f.Bewaren->text(), "Module Op&slaan");
    EXPECT_EQ(f.Bewaren_als->text(), "Module Opslaan als ...");
    EXPECT_EQ(f.Einde->text(), "E&xit");
    EXPECT_EQ(f.taal->title(), "Taal/langue");
    EXPECT_EQ(f.settings->title(), "Settings");
    EXPECT_EQ(f.poort->title(), "Com-port");
    EXPECT_EQ(f.instellingen->text(), "Preferences ...");
    EXPECT_EQ(f.Info->title(), "Info");
    EXPECT_TRUE(f.ned->isChecked());
    EXPECT_FALSE(f.frans->isChecked());
    EXPECT_FALSE(f.Bewaren->isEnabled());
    EXPECT_FALSE(f.Bewaren_als->isEnabled());
    EXPECT_TRUE(f.Command1->isEnabled());
    EXPECT_FALSE(f.Command2->isEnabled());
    // isVisibleTo(&f) asks whether the widget would show with the window, so it holds before the
    // window itself is shown.
    EXPECT_FALSE(f.ProgressBar1->isVisibleTo(&f));
    EXPECT_FALSE(f.Frame3->isVisibleTo(&f));
    EXPECT_FALSE(f.Label2->isVisibleTo(&f));
    EXPECT_FALSE(f.PDFView1->isVisibleTo(&f));
    EXPECT_FALSE(f.Command6->isVisibleTo(&f));
    // findChild can return null; these captions are checked only when the child exists.
    if (auto* frame2 = f.findChild<QGroupBox*>("Frame2")) {
        EXPECT_EQ(frame2->title(), "Module gegevens:");
    }
    if (auto* label4 = f.findChild<QLabel*>("Label4")) {
        EXPECT_EQ(label4->text(), "Adres module:");
    }
}

TEST_F(StartUp, FrenchWindowHasTheFrenchCaptions)
{
    writeSettings(2, 1);
    MainWindow& f = start();
    EXPECT_EQ(f.windowTitle(), "QUILMO TQ-TOOL");
    EXPECT_EQ(f.Frame1->title(), "Action:");
    EXPECT_EQ(f.Command1->text(), "Connecter");
    EXPECT_EQ(f.Command2->text(), "Envoyer");
    EXPECT_EQ(f.bestand->title(), "Fichier");
    EXPECT_EQ(f.nieuw->text(), "Nouveau module");
    EXPECT_EQ(f.openen->text(), "Ouvrir module ...");
    EXPECT_EQ(f.Bewaren->text(), "Sauver module");
    EXPECT_EQ(f.Bewaren_als->text(), "Sauver module dans ...");
    EXPECT_EQ(f.Einde->text(), "Exit");
    EXPECT_EQ(f.taal->title(), "Taal/langue");
    EXPECT_TRUE(f.frans->isChecked());
    EXPECT_FALSE(f.ned->isChecked());
    if (auto* frame2 = f.findChild<QGroupBox*>("Frame2")) {
        EXPECT_EQ(frame2->title(), "Données module:");
    }
    if (auto* label4 = f.findChild<QLabel*>("Label4")) {
        EXPECT_EQ(label4->text(), "Adresse module:");
    }
}

TEST_F(StartUp, ShortcutsAreTheSameInBothLanguages)
{
    // Each language starts its own window; the shortcuts match in both.
    for (int language : {1, 2}) {
        writeSettings(language);
        MainWindow& f = start();
        EXPECT_EQ(f.nieuw->shortcut(), QKeySequence("Ctrl+N"));
        EXPECT_EQ(f.openen->shortcut(), QKeySequence("Ctrl+O"));
        EXPECT_EQ(f.Bewaren->shortcut(), QKeySequence("Ctrl+S"));
        EXPECT_EQ(f.Einde->shortcut(), QKeySequence("Ctrl+X"));
    }
}

TEST_F(StartUp, FillsTheListsAndTheStartState)
{
    writeSettings(1, 1);
    // Non-default store values set before start let the test see that loadMainWindow resets them.
    store.ModuleTypeCode = 5;
    store.OperationMode = 1;
    store.PasCounter = 7;
    store.changed.MoodsChanged = 1;
    store.loaded.WeekdayNamesLoaded = 1;
    MainWindow& f = start();
    // Lists the module panels do not carry are stood in for and refilled.
    for (const char* name : {"Combo2", "Combo3", "Combo4", "Combo5", "Combo35", "Combo36", "Combo37"}) {
        panelControl<QComboBox>(name);
    }
    f.loadMainWindow();

    EXPECT_EQ(items(f.findChild<QComboBox*>("Combo2")), Letters);
    EXPECT_EQ(items(f.findChild<QComboBox*>("Combo3")), Letters);
    EXPECT_EQ(items(f.findChild<QComboBox*>("Combo5")), Letters);
    EXPECT_EQ(items(f.findChild<QComboBox*>("Combo35")), Letters);
    EXPECT_EQ(items(f.findChild<QComboBox*>("Combo4")), range(1, 12));
    EXPECT_EQ(items(f.findChild<QComboBox*>("Combo36")), range(1, 8));
    // Combo37 lists 2 to 255, which is 254 entries.
    const QStringList tolerance = items(f.findChild<QComboBox*>("Combo37"));
    ASSERT_EQ(tolerance.size(), 254);
    EXPECT_EQ(tolerance.front(), "2");
    EXPECT_EQ(tolerance.back(), "255");
    EXPECT_EQ(f.findChild<QComboBox*>("Combo37")->toolTip(), "Zie 'Meer info' voor tolerantiewaardes.");

    QStringList kinds;
    // Combo1 lists the entry of each ModuleKinds element in order, twelve in all, with nothing
    // selected.
    for (const ModuleKind& kind : ModuleKinds) kinds << kind.entry;
    EXPECT_EQ(items(f.Combo1), kinds);
    EXPECT_EQ(kinds.front(), "KM2697/KM3697");
    EXPECT_EQ(kinds.back(), "KM2504");
    EXPECT_EQ(f.Combo1->currentText(), "");

    // Loading resets the store; the type code becomes 99, for which kindIdentity has no identity.
    EXPECT_EQ(store.ModuleTypeCode, 99);
    EXPECT_EQ(store.OperationMode, 0);
    EXPECT_EQ(store.PasCounter, 0);
    EXPECT_EQ(store.changed.MoodsChanged, 0);
    EXPECT_EQ(store.loaded.WeekdayNamesLoaded, 0);
    // Reloading refills, it does not append.
    f.loadMainWindow();
    EXPECT_EQ(f.findChild<QComboBox*>("Combo37")->count(), 254);
    EXPECT_EQ(f.Combo1->count(), 12);
}

// In French both Combo37 and Label39 carry the French tolerance hint as their tooltip.
TEST_F(StartUp, FrenchToleranceHint)
{
    writeSettings(2);
    MainWindow& f = start();
    panelControl<QComboBox>("Combo37");
    panelControl<QLabel>("Label39");
    f.loadMainWindow();
    EXPECT_EQ(f.findChild<QComboBox*>("Combo37")->toolTip(), "Voir 'Plus de données' pour valeurs tolérance.");
    EXPECT_EQ(f.findChild<QLabel*>("Label39")->toolTip(), "Voir 'Plus de données' pour valeurs tolérance.");
}

TEST_F(StartUp, PortTickFollowsPortFile)
{
    struct Case {
        QByteArray file;
        int port;
        int ticked;  // 0: none
    } cases[] = {{"3\r\n", 3, 3}, {" 8 \r\n", 8, 8}, {"12\r\n", 12, 0}, {"0\r\n", 1, 1}, {"COM3\r\n", 1, 1}};
    for (const Case& c : cases) {
        writeSettings(1);
        writeFile("port.qcf", c.file);
        MainWindow& f = start();
        EXPECT_EQ(store.settings.ComPort, c.port) << c.file.constData();
        // Exactly the expected item among 1 to 8 is checked, all others unchecked.
        for (int n = 1; n <= 8; ++n) EXPECT_EQ(f.portItem(n)->isChecked(), n == c.ticked) << c.file.constData() << n;
    }
}

TEST_F(StartUp, MissingOrGarbageFilesStillGiveACompleteWindow)
{
    // Each settings file is read on its own: what is missing or garbled
    // gets its default, the rest is read, and the window is set up whole.
    struct Case {
        // Each case names the files present and the Settings read back: language 3 falls back to
        // 1, "-4" in pc.qcf gives pacing 0, "300,1" gives 300, and a directory keeps its inner
        // comma and blanks but loses outer blanks and later lines.
        const char* what;
        std::map<QString, QByteArray> files;
        Settings expected;
    } cases[] = {
        {"no settings files at all", {}, {1, 1, 0, ""}},
        {"pc.qcf missing",
         {{"country.qcf", " 2 \r\n"}, {"port.qcf", "4\r\n"}, {"directory.qcf", "/data\r\n"}},
         {2, 4, 0, "/data"}},
        {"country.qcf garbled", {{"country.qcf", "xx\r\n"}, {"port.qcf", "2\r\n"}}, {1, 2, 0, ""}},
        {"language out of range", {{"country.qcf", " 3 \r\n"}}, {1, 1, 0, ""}},
        {"empty files", {{"country.qcf", ""}, {"port.qcf", ""}, {"pc.qcf", ""}, {"directory.qcf", ""}}, {1, 1, 0, ""}},
        {"garbage everywhere",
         {{"country.qcf", "\x01\x02\xff"}, {"port.qcf", "port"}, {"pc.qcf", "-4"}, {"directory.qcf", "\r\n"}},
         {1, 1, 0, ""}},
        {"French, port 5, pacing 300",
         {{"country.qcf", "2"}, {"port.qcf", "5"}, {"pc.qcf", "300,1"}, {"directory.qcf", "C:\\modules"}},
         {2, 5, 300, "C:\\modules"}},
        {"a directory with a comma and blanks around",
         {{"directory.qcf", "  D:\\klant Peeters, Jan\\modules \r\nsecond line\r\n"}},
         {1, 1, 0, "D:\\klant Peeters, Jan\\modules"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All four files are removed first so one case's files never leak into the next.
        for (const char* name : {"country.qcf", "port.qcf", "pc.qcf", "directory.qcf"}) QFile::remove(path(name));
        for (const auto& [name, bytes] : c.files) writeFile(name, bytes);
        MainWindow& f = start();
        EXPECT_EQ(store.settings.LanguageCode, c.expected.LanguageCode);
        EXPECT_EQ(store.settings.ComPort, c.expected.ComPort);
        EXPECT_EQ(store.settings.PacingCount, c.expected.PacingCount);
        EXPECT_EQ(store.settings.DefaultDirectory, c.expected.DefaultDirectory);

        EXPECT_EQ(f.windowTitle(), "QUILMO TQ-TOOL");
        EXPECT_EQ(f.Command1->text(), c.expected.LanguageCode == 2 ? "Connecter" : "Verbinden");
        EXPECT_EQ(f.Command2->text(), c.expected.LanguageCode == 2 ? "Envoyer" : "Versturen");
        EXPECT_EQ(f.Combo1->count(), 12);
        EXPECT_EQ(f.ned->isChecked(), c.expected.LanguageCode == 1);
        EXPECT_EQ(f.frans->isChecked(), c.expected.LanguageCode == 2);
        // Whatever port was read, its menu item is ticked.
        EXPECT_TRUE(f.portItem(c.expected.ComPort)->isChecked());
        if (auto* combo37 = f.findChild<QComboBox*>("Combo37")) {
            EXPECT_EQ(combo37->count(), 254);
        }
        // Bad or missing files raise no message.
        EXPECT_TRUE(messages.texts.isEmpty());
        // Reading never writes a settings file.
        EXPECT_EQ(QFile::exists(path("country.qcf")), c.files.count("country.qcf") == 1);
    }
}

// File names match regardless of case, so COUNTRY.QCF and Port.Qcf are read; readProgramSettings
// is called directly, without a window.
TEST_F(StartUp, SettingsReaderFindsFilesWhateverTheirCase)
{
    writeFile("COUNTRY.QCF", " 2 \r\n");
    writeFile("Port.Qcf", "6\r\n");
    const Settings s = readProgramSettings(InstallFolder(home.path()));
    EXPECT_EQ(s.LanguageCode, 2);
    EXPECT_EQ(s.ComPort, 6);
}

// An Upgrade.EXE in the install folder makes the hand-over start it, write "1" to upgrade.qcf and
// request one end, after which Timer13 is no longer active.
TEST_F(StartUp, UpgradeHandOverStartsTheUpgradeProgramAndEnds)
{
    writeSettings(1);
    writeFile("Upgrade.EXE", "#!/bin/sh\n");
    MainWindow& f = start();
    QTest::qWait(120);  // the hand-over ticks once, 50 ms after start
    ASSERT_EQ(process.starts.size(), 1u);
    EXPECT_EQ(QFileInfo(process.starts[0].program).fileName(), "Upgrade.EXE");
    EXPECT_EQ(readFile("upgrade.qcf"), "1\r\n");
    EXPECT_EQ(process.endRequests, 1);
    EXPECT_FALSE(f.Timer13->isActive());
}

// Without the program nothing is started or ended and upgrade.qcf keeps its 0.
TEST_F(StartUp, WithoutUpgradeProgramNothingHappens)
{
    writeSettings(1);
    writeFile("upgrade.qcf", "0\r\n");
    MainWindow& f = start();
    QTest::qWait(120);
    EXPECT_TRUE(process.starts.empty());
    EXPECT_EQ(process.endRequests, 0);
    EXPECT_EQ(readFile("upgrade.qcf"), "0\r\n");
    EXPECT_FALSE(f.Timer13->isActive());
}

// A lowercase upgrade.exe is still found; when it fails to start no end is requested and
// upgrade.qcf is never written, so readFile reports "<missing>".
TEST_F(StartUp, UpgradeProgramThatWillNotStartLeavesTheRunGoing)
{
    writeSettings(1);
    writeFile("upgrade.exe", "");
    process.startSucceeds = false;
    start();
    QTest::qWait(120);
    EXPECT_EQ(process.starts.size(), 1u);
    EXPECT_EQ(process.endRequests, 0);
    EXPECT_EQ(readFile("upgrade.qcf"), "<missing>");
}
