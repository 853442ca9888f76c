/*
 * Tests the main window's menus through AppFixture, which starts a MainWindow and supplies stubs
 * for processes and message boxes. The stubs record program starts, end requests, opened addresses
 * and message texts, and the tests check those records instead of starting anything. A language
 * item writes country.qcf and restarts the program, and a port item writes port.qcf and emits
 * comPortSelected. The new-module item clears part of the store and resets the panels. The tests
 * also cover the exit item, the web item read from web.qcf, and enableMenus, which takes the menus
 * and the kind list away together with their shortcuts.
 */
#include "AppFixture.h"

#include "link/image/ModuleType.h"

#include <QAction>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using Menus = AppFixture;

TEST_F(Menus, FrenchWritesCountryFileRestartsAndEnds)
{
    writeSettings(1);
    // pc.qcf is written only so the test can show at the end that switching language leaves it
    // untouched.
    writeFile("pc.qcf", " 150 \r\n");
    MainWindow& f = start();
    f.frans->trigger();
    // French is written as " 2 " and Dutch as " 1 ", with the same spaces and line end. The
    // restart is one start of this program's own path with no arguments, followed by one end
    // request.
    EXPECT_EQ(readFile("country.qcf"), " 2 \r\n");
    ASSERT_EQ(process.starts.size(), 1u);
    EXPECT_EQ(process.starts[0].program, QCoreApplication::applicationFilePath());
    EXPECT_TRUE(process.starts[0].arguments.isEmpty());
    EXPECT_EQ(process.endRequests, 1);
    EXPECT_EQ(readFile("pc.qcf"), " 150 \r\n");
}

TEST_F(Menus, DutchWritesCountryFileEvenWhenAlreadyDutch)
{
    writeSettings(1);
    MainWindow& f = start();
    // Picking the language already in use still writes the file and restarts.
    f.ned->trigger();
    EXPECT_EQ(readFile("country.qcf"), " 1 \r\n");
    EXPECT_EQ(process.starts.size(), 1u);
    EXPECT_EQ(process.endRequests, 1);
    // The tick marks do not move within a run.
    EXPECT_TRUE(f.ned->isChecked());
    EXPECT_FALSE(f.frans->isChecked());
}

TEST_F(Menus, FailedRestartKeepsTheRunAndSaysSo)
{
    writeSettings(1);
    // When the stub refuses to start a program, the run goes on: there is no end request, one
    // Dutch message is shown, and LanguageCode and the ticks stay as they were.
    process.startSucceeds = false;
    MainWindow& f = start();
    f.frans->trigger();
    EXPECT_EQ(process.endRequests, 0);
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].startsWith("Het programma kon niet herstarten"));
    EXPECT_EQ(store.settings.LanguageCode, 1);
    EXPECT_TRUE(f.ned->isChecked());
    EXPECT_FALSE(f.frans->isChecked());
}

TEST_F(Menus, UnwritableCountryFileDoesNotRestart)
{
    writeSettings(2);
    MainWindow& f = start();
    QFile::remove(path("country.qcf"));
    // A folder named country.qcf makes the write fail. The program then does not restart and shows
    // the French message, because the settings hold language 2.
    QDir(home.path()).mkdir("country.qcf");  // a folder in its place cannot be replaced
    f.ned->trigger();
    EXPECT_TRUE(process.starts.empty());
    EXPECT_EQ(process.endRequests, 0);
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].startsWith("La langue n'a pas pu être sauvée"));
    EXPECT_TRUE(f.frans->isChecked());
    EXPECT_FALSE(f.ned->isChecked());
}

TEST_F(Menus, PortMenuMovesTheTickAndWritesPortFile)
{
    // The second argument to writeSettings selects port 5, which is why p5 is ticked at the start.
    writeSettings(1, 5);
    writeFile("pc.qcf", " 150 \r\n");
    MainWindow& f = start();
    QSignalSpy selected(&f, &MainWindow::comPortSelected);
    ASSERT_TRUE(f.p5->isChecked());

    f.p3->trigger();
    EXPECT_EQ(readFile("port.qcf"), "3\r\n");
    EXPECT_EQ(store.settings.ComPort, 3);
    // Only p3 of the eight port items is ticked after the pick, and the signal carries the port
    // number.
    for (int n = 1; n <= 8; ++n) EXPECT_EQ(f.portItem(n)->isChecked(), n == 3) << n;
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected[0][0].toInt(), 3);

    // Choosing the ticked item again keeps it ticked and writes again.
    QFile::remove(path("port.qcf"));
    f.p3->trigger();
    EXPECT_TRUE(f.p3->isChecked());
    EXPECT_EQ(readFile("port.qcf"), "3\r\n");
    EXPECT_EQ(selected.size(), 2);
    EXPECT_EQ(readFile("pc.qcf"), " 150 \r\n");
}

TEST_F(Menus, PortFileThatCannotBeWrittenIsReported)
{
    writeSettings(2, 1);
    MainWindow& f = start();
    QFile::remove(path("port.qcf"));
    // A folder in place of port.qcf makes the write fail, yet the pick still takes effect in
    // memory: p7 is ticked and ComPort is 7. A French message reports the failure.
    QDir(home.path()).mkdir("port.qcf");
    f.p7->trigger();
    EXPECT_TRUE(f.p7->isChecked());
    EXPECT_EQ(store.settings.ComPort, 7);
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].startsWith("Le port COM n'a pas pu être sauvé"));
}

TEST_F(Menus, NewModuleResetsToNoModule)
{
    writeSettings(1);
    MainWindow& f = start();
    // The window is shown so that isVisible reflects each panel's own show or hide state.
    f.show();
    auto* frame2 = panelControl<QGroupBox>("Frame2");
    auto* frame22 = panelControl<QGroupBox>("Frame22");
    auto* frame4 = panelControl<QGroupBox>("Frame4");
    auto* frame5 = panelControl<QGroupBox>("Frame5");
    auto* frame11 = panelControl<QGroupBox>("Frame11");
    auto* combo2 = panelControl<QComboBox>("Combo2");
    auto* label5 = panelControl<QLabel>("Label5");
    auto* command9 = panelControl<QPushButton>("Command9");
    // loadMainWindow runs before the controls are altered by hand. This gives the new-module item
    // a window with frames shown, a struck-through button, send and save enabled, a status and a
    // file in the title.
    f.loadMainWindow();
    frame2->hide();
    frame22->show();
    frame11->show();
    label5->show();
    command9->show();
    QFont struck = command9->font();
    struck.setStrikeOut(true);
    command9->setFont(struck);
    combo2->setEnabled(true);
    combo2->setCurrentIndex(4);
    f.setKindListText("KM2514");
    f.Bewaren->setEnabled(true);
    f.Bewaren_als->setEnabled(true);
    f.Command1->setEnabled(false);
    f.Command2->setEnabled(true);
    f.setStatus("Edit mode");
    f.setWindowTitle("QUILMO TQ-TOOL  -  /tmp/x.TQ1");

    store.ModuleTypeCode = ModuleType::Master;
    store.ReceiveLine = "DISPL9";
    store.AlarmImage.set(123, 7);
    store.AlarmImage.set(124, 3);
    store.MoodImage.set(0, 5);
    store.loaded.MoodsLoaded = 1;
    store.loaded.DisplayNr1Loaded = 1;
    store.loaded.WeekdayNamesLoaded = 1;
    store.changed.DisplayNr2Changed = 1;
    store.changed.DisplayHeaderChanged = 1;
    store.CurrentModuleFile = "/tmp/x.TQ1";

    // The reset is partial. The type becomes 99, ReceiveLine is cleared and cell 123 of AlarmImage
    // is emptied, but cell 124, MoodImage and MoodsLoaded are kept. DisplayNr1Loaded,
    // WeekdayNamesLoaded and DisplayNr2Changed go to 0 while DisplayHeaderChanged stays 1.
    // CurrentModuleFile keeps its path even though the title loses it.
    f.nieuw->trigger();

    EXPECT_EQ(store.ModuleTypeCode, 99);
    EXPECT_EQ(store.ReceiveLine, "");
    EXPECT_TRUE(store.AlarmImage[123].isEmpty());
    EXPECT_EQ(store.AlarmImage[124], 3);
    EXPECT_EQ(store.MoodImage[0], 5);
    EXPECT_EQ(store.loaded.MoodsLoaded, 1);
    EXPECT_EQ(store.loaded.DisplayNr1Loaded, 0);
    EXPECT_EQ(store.loaded.WeekdayNamesLoaded, 0);
    EXPECT_EQ(store.changed.DisplayNr2Changed, 0);
    EXPECT_EQ(store.changed.DisplayHeaderChanged, 1);
    EXPECT_EQ(store.CurrentModuleFile, "/tmp/x.TQ1");

    EXPECT_TRUE(frame2->isVisible());
    EXPECT_FALSE(frame22->isVisible());
    EXPECT_FALSE(frame4->isVisible());
    EXPECT_FALSE(frame5->isVisible());
    EXPECT_FALSE(frame11->isVisible());
    EXPECT_FALSE(label5->isVisible());
    EXPECT_FALSE(command9->isVisible());
    EXPECT_FALSE(command9->font().strikeOut());
    EXPECT_EQ(combo2->currentText(), "");
    EXPECT_FALSE(combo2->isEnabled());
    EXPECT_EQ(f.Text1->text(), "");
    EXPECT_TRUE(f.Command1->isEnabled());
    EXPECT_FALSE(f.Command2->isEnabled());
    EXPECT_EQ(f.Combo1->currentText(), "");
    EXPECT_EQ(f.Label2->text(), "");
    EXPECT_FALSE(f.Frame3->isVisible());
    EXPECT_FALSE(f.Bewaren->isEnabled());
    EXPECT_FALSE(f.Bewaren_als->isEnabled());
    EXPECT_EQ(f.windowTitle(), "QUILMO TQ-TOOL");
}

TEST_F(Menus, ExitEndsAtOnceWithoutAsking)
{
    writeSettings(1);
    MainWindow& f = start();
    // Exit asks nothing: one end request and no message.
    f.Einde->trigger();
    EXPECT_EQ(process.endRequests, 1);
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(Menus, CtrlXEndsTheProgram)
{
    writeSettings(2);
    MainWindow& f = start();
    f.show();
    // The window must be active before the Ctrl+X shortcut reaches it, so the test waits for that
    // first.
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    QTest::keyClick(&f, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(process.endRequests, 1);
}

TEST_F(Menus, WebOpensTheAddressOfWebFileOrTheDefault)
{
    writeSettings(1);
    MainWindow& f = start();
    // Without web.qcf the item shows and opens the default address.
    EXPECT_EQ(f.Web->text(), "https://www.quilmo.be");
    f.Web->trigger();
    ASSERT_EQ(process.urls.size(), 1u);
    EXPECT_EQ(process.urls[0], QUrl("https://www.quilmo.be"));

    writeFile("web.qcf", "www.example.org/tqtool\r\n");
    MainWindow& g = start();
    EXPECT_EQ(g.Web->text(), "www.example.org/tqtool");
    g.Web->trigger();
    ASSERT_EQ(process.urls.size(), 2u);
    EXPECT_EQ(process.urls[1], QUrl("http://www.example.org/tqtool"));
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(Menus, WebFileThatHoldsNoWebAddressGivesTheDefault)
{
    writeSettings(1);
    // Each of these falls back to the default address: another scheme, a bare path, a script text,
    // a plain number or an empty line.
    for (const QByteArray& content :
         {QByteArray("file:///bin/sh\r\n"), QByteArray("/etc/passwd\r\n"), QByteArray("javascript:alert(1)\r\n"),
          QByteArray("42\r\n"), QByteArray("\r\n")}) {
        writeFile("web.qcf", content);
        MainWindow& f = start();
        EXPECT_EQ(f.webAddress(), "https://www.quilmo.be") << content.constData();
    }
    writeFile("web.qcf", "https://example.org/a?x=1&y=2\r\n");
    MainWindow& f = start();
    EXPECT_EQ(f.webAddress(), "https://example.org/a?x=1&y=2");
    // In the menu text the & is doubled so Qt shows it as a character instead of taking it as an
    // access key. The address that is opened keeps the single &.
    EXPECT_EQ(f.Web->text(), "https://example.org/a?x=1&&y=2");  // shown as is, no access key
    f.Web->trigger();
    ASSERT_EQ(process.urls.size(), 1u);
    EXPECT_EQ(process.urls[0], QUrl("https://example.org/a?x=1&y=2"));
}

TEST_F(Menus, BrowserThatWillNotOpenIsReported)
{
    writeSettings(2);
    // When the browser fails to open, one message is shown, in French because the settings hold
    // language 2.
    process.openSucceeds = false;
    MainWindow& f = start();
    f.Web->trigger();
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_EQ(messages.texts[0], "Le navigateur web n'a pas pu être démarré.");
}

TEST_F(Menus, EnableMenusTakesAndGivesMenusAndKindList)
{
    writeSettings(1);
    MainWindow& f = start();
    // enableMenus switches the four top menus and the kind list Combo1 together.
    f.enableMenus(false);
    for (QMenu* menu : {f.bestand, f.taal, f.settings, f.Info}) {
        EXPECT_FALSE(menu->menuAction()->isEnabled()) << menu->objectName().toStdString();
    }
    EXPECT_FALSE(f.Combo1->isEnabled());
    f.enableMenus(true);
    for (QMenu* menu : {f.bestand, f.taal, f.settings, f.Info}) EXPECT_TRUE(menu->menuAction()->isEnabled());
    EXPECT_TRUE(f.Combo1->isEnabled());
}

TEST_F(Menus, ShortcutsAreDeadWhileTheMenusAreTaken)
{
    writeSettings(1);
    MainWindow& f = start();
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    // Type 9 is set so that a Ctrl+N that got through would show up as the reset to 99. Ctrl+X
    // would show up as an end request. Once the menus are back, Ctrl+N resets as usual.
    store.ModuleTypeCode = 9;
    f.enableMenus(false);
    QTest::keyClick(&f, Qt::Key_N, Qt::ControlModifier);
    QTest::keyClick(&f, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(store.ModuleTypeCode, 9);
    EXPECT_EQ(process.endRequests, 0);
    f.enableMenus(true);
    QTest::keyClick(&f, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(store.ModuleTypeCode, 99);
}
