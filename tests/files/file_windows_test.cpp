/*
 * Tests the open, save, preferences and directory-chooser windows against a temporary folder tree.
 * Each test gets a fresh fixture with an install folder, a data folder holding a "sub" folder, two
 * module files whose extensions differ in case, and a text file; the store's default directory
 * points at data, and one ModuleFileActions is built over the store, install folder and recorded
 * main window. Tests find widgets by object name and drive them through clicks, key presses or
 * emitted list signals. They then check captions, the open folder, the listed files, store fields,
 * the window title and captured messages. Windows that open modally from a call are handled
 * through onNextModal.
 */
#include "FilesFixture.h"

#include "files/DefaultDirectoryFile.h"
#include "files/FileBrowserControls.h"
#include "files/DefaultDirectoryWindow.h"
#include "files/DirectoryChooserDialog.h"
#include "files/OpenModuleFileDialog.h"
#include "files/SaveModuleFileDialog.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Every test here starts from the same folder tree and a store whose default directory is the data
// folder.
class FileWindows : public ::testing::Test {
protected:
    // The order matters: the settings and files must exist before any window is built, because the
    // tests read captions, folders and file lists straight after construction.
    void SetUp() override
    {
        // An ASSERT here stops the test before it runs if the temporary folder could not be made.
        ASSERT_TRUE(tmp.isValid());
        QDir(tmp.path()).mkpath("install");
        QDir(tmp.path()).mkpath("data/sub");
        // The cleaned paths are compared directly with what the windows report, for example
        // folder() == install in the fallback test.
        install = QDir::cleanPath(tmp.filePath("install"));
        data = QDir::cleanPath(tmp.filePath("data"));
        store.settings.DefaultDirectory = data;
        // The fixture has two module files, ending ".TQ1" and ".tq1", and one ".txt"; the open
        // window must list both module files and leave out notes.txt.
        writeBytes(QDir(data).filePath("Relais A.TQ1"), moduleFileBytes(ModuleType::Relay));
        writeBytes(QDir(data).filePath("small.tq1"), moduleFileBytes(ModuleType::Alarm));
        writeBytes(QDir(data).filePath("notes.txt"), "x");
        // Built last, over this fixture's store and recorded window; every open or save window in
        // these tests is built from it.
        actions = std::make_unique<ModuleFileActions>(store, InstallFolder(install), window.link());
    }

    // Finds a widget by object name. A missing widget records a failure that names it but does not
    // stop the test; the helper then returns null.
    template <typename T>
    T* child(QWidget& w, const char* name)
    {
        T* c = w.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }

    // Returns the texts of all rows in display order, so list contents and their order can be
    // compared in one expression.
    static QStringList items(QListWidget* list)
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
        return out;
    }

    // Makes the item current and emits itemClicked, which has the effect of a mouse click without
    // needing a visible window. If the text is not listed, the ASSERT only leaves this helper, not
    // the test.
    static void clickItem(QListWidget* list, const QString& text)
    {
        const auto found = list->findItems(text, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << text.toStdString();
        list->setCurrentItem(found.first());
        emit list->itemClicked(found.first());
    }

    QTemporaryDir tmp;
    QString install, data;
    ModuleStore store;
    RecordedMainWindow window;
    // Collects the texts of messages shown during the test, in order; tests clear it or compare it
    // whole.
    MessageCapture messages;
    // Declared last so it is destroyed first, before the store and window it was built over.
    std::unique_ptr<ModuleFileActions> actions;
};

}  // namespace

// With the default language the captions are Dutch. Label2 shows the open folder until a file is
// clicked, and after that it shows the file's full path.
TEST_F(FileWindows, OpenWindowListsModuleFilesWhateverTheCase)
{
    OpenModuleFileDialog form(*actions);
    EXPECT_EQ(form.windowTitle(), "Openen");
    EXPECT_EQ(child<QPushButton>(form, "Command1")->text(), "Openen");
    EXPECT_EQ(child<QLabel>(form, "Label1")->text(), "Zoeken in:");
    EXPECT_EQ(child<QPushButton>(form, "Command2")->text(), "Default directory");
    auto* file1 = child<ModuleFileList>(form, "File1");
    // The order is "Relais A.TQ1" before "small.tq1"; matching of the extension ignores case, and
    // notes.txt is left out.
    EXPECT_EQ(items(file1), QStringList({"Relais A.TQ1", "small.tq1"}));
    EXPECT_EQ(child<QLabel>(form, "Label2")->text(), data);
    EXPECT_TRUE(items(child<FolderList>(form, "Dir1")).contains("sub"));
    EXPECT_GT(child<DriveList>(form, "Drive1")->count(), 0);

    clickItem(file1, "small.tq1");
    EXPECT_EQ(child<QLabel>(form, "Label2")->text(), QDir(data).filePath("small.tq1"));
}

// LanguageCode 2 switches the captions to French.
TEST_F(FileWindows, OpenWindowFrenchCaptions)
{
    store.settings.LanguageCode = 2;
    OpenModuleFileDialog form(*actions);
    EXPECT_EQ(form.windowTitle(), "Ouvrir");
    EXPECT_EQ(child<QLabel>(form, "Label1")->text(), "Ouvrir dans:");
}

// A default directory that no longer exists makes the window start in the install folder. The
// "Default directory" button leads to the install folder even when the stored default exists.
TEST_F(FileWindows, OpenWindowStartsInTheInstallFolderWhenTheDefaultIsGone)
{
    store.settings.DefaultDirectory = tmp.filePath("gone");
    OpenModuleFileDialog form(*actions);
    EXPECT_EQ(child<FolderList>(form, "Dir1")->folder(), install);

    store.settings.DefaultDirectory = data;
    OpenModuleFileDialog again(*actions);
    QTest::mouseClick(child<QPushButton>(again, "Command2"), Qt::LeftButton);
    EXPECT_EQ(child<FolderList>(again, "Dir1")->folder(), install);
}

// Command1 with nothing chosen shows one message and keeps the window open. With a file chosen,
// the window reads the file, closes as accepted, and names the file in the title after two spaces,
// a dash and two spaces.
TEST_F(FileWindows, OpeningAChosenFileReadsItAndCloses)
{
    OpenModuleFileDialog form(*actions);
    form.show();
    QTest::mouseClick(child<QPushButton>(form, "Command1"), Qt::LeftButton);
    EXPECT_EQ(messages.texts, QStringList({"Kies eerst een bestand."}));
    EXPECT_TRUE(form.isVisible());

    clickItem(child<ModuleFileList>(form, "File1"), "small.tq1");
    QTest::mouseClick(child<QPushButton>(form, "Command1"), Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(store.ModuleTypeCode, ModuleType::Alarm);
    EXPECT_EQ(store.CurrentModuleFile, QDir(data).filePath("small.tq1"));
    EXPECT_EQ(window.title, "QUILMO TQ-TOOL  -  " + QDir(data).filePath("small.tq1"));
}

// The file holds only a kind line of 10, which the reader refuses. The emitted itemActivated
// stands in for a double-click, which also opens the file. One message is shown, and the store and
// title stay as they were.
TEST_F(FileWindows, ABadFileKeepsTheOpenWindowAndTheState)
{
    writeBytes(QDir(data).filePath("bad.TQ1"), " 10 \r\n");
    OpenModuleFileDialog form(*actions);
    form.show();
    auto* file1 = child<ModuleFileList>(form, "File1");
    clickItem(file1, "bad.TQ1");
    emit file1->itemActivated(file1->currentItem());  // double-click
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(messages.texts.size(), 1);
    EXPECT_EQ(store.ModuleTypeCode, ModuleType::None);
    EXPECT_TRUE(store.CurrentModuleFile.isEmpty());
    EXPECT_EQ(window.title, "QUILMO TQ-TOOL");
}

// inner.TQ1 is written after the window is built, so the file list is read again when a folder is
// entered; ".." goes back to the parent.
TEST_F(FileWindows, FolderListOpensSubFoldersAndTheParent)
{
    OpenModuleFileDialog form(*actions);
    auto* dir1 = child<FolderList>(form, "Dir1");
    auto* file1 = child<ModuleFileList>(form, "File1");
    writeBytes(QDir(data).filePath("sub/inner.TQ1"), moduleFileBytes(0));
    emit dir1->itemActivated(dir1->findItems("sub", Qt::MatchExactly).first());
    EXPECT_EQ(dir1->folder(), QDir(data).filePath("sub"));
    EXPECT_EQ(items(file1), QStringList({"inner.TQ1"}));
    EXPECT_EQ(child<QLabel>(form, "Label2")->text(), QDir(data).filePath("sub"));
    emit dir1->itemActivated(dir1->findItems("..", Qt::MatchExactly).first());
    EXPECT_EQ(dir1->folder(), data);
}

TEST_F(FileWindows, FolderListShowsWhereItStandsInTheSaveWindow)
{
    // The save window has no folder line of its own: its folder list heads
    // with the open folder, a heading that opens nothing.
    SaveModuleFileDialog form(*actions);
    // The heading in row 0 uses native separators and cannot be selected, and ".." follows in row
    // 1. Activating the heading leaves the folder unchanged, while entering "sub" changes the
    // heading to match.
    auto* dir1 = child<FolderList>(form, "Dir1");
    ASSERT_GT(dir1->count(), 2);
    QListWidgetItem* heading = dir1->item(0);
    EXPECT_EQ(heading->text(), QDir::toNativeSeparators(data));
    EXPECT_FALSE(heading->flags() & Qt::ItemIsSelectable);
    EXPECT_EQ(dir1->item(1)->text(), "..");
    emit dir1->itemActivated(heading);
    EXPECT_EQ(dir1->folder(), data);
    emit dir1->itemActivated(dir1->findItems("sub", Qt::MatchExactly).first());
    EXPECT_EQ(dir1->item(0)->text(), QDir::toNativeSeparators(QDir(data).filePath("sub")));
}

// Each language gets its own window, so captions are chosen at construction. The start state is an
// empty name box, a hidden new-folder box, a disabled "OK !" button and the data folder.
TEST_F(FileWindows, SaveWindowCaptionsAndStartState)
{
    for (int lang : {1, 2}) {
        store.settings.LanguageCode = lang;
        SaveModuleFileDialog form(*actions);
        EXPECT_EQ(form.windowTitle(), lang == 1 ? "Opslaan" : "Sauver");
        EXPECT_EQ(child<QLabel>(form, "Label1")->text(), lang == 1 ? "Opslaan in:" : "Sauver ds:");
        EXPECT_EQ(child<QLabel>(form, "Label2")->text(), lang == 1 ? "Bestandsnaam" : "Nom fichier");
        EXPECT_EQ(child<QPushButton>(form, "Command1")->text(), lang == 1 ? "Bewaren" : "Sauver");
        EXPECT_EQ(child<QPushButton>(form, "Command3")->text(), lang == 1 ? "Nieuwe folder" : "Nouveau dossier");
        EXPECT_EQ(child<QPushButton>(form, "Command2")->text(), "OK !");
        EXPECT_TRUE(child<QLineEdit>(form, "Text1")->text().isEmpty());
        EXPECT_TRUE(child<QLineEdit>(form, "Text2")->isHidden());
        EXPECT_FALSE(child<QPushButton>(form, "Command2")->isEnabled());
        EXPECT_EQ(child<FolderList>(form, "Dir1")->folder(), data);
    }
}

// With cell 121 set to 65, the proposed name is "Relais A", as the DefaultNames table also shows.
// A double-click on Label2 puts that name in Text1, and saving overwrites the fixture file of that
// name with the captured image.
TEST_F(FileWindows, SaveWindowWritesUnderTheProposedName)
{
    store.ModuleTypeCode = ModuleType::Relay;
    store.ModuleImage.set(121, 65);
    SaveModuleFileDialog form(*actions);
    form.show();
    QTest::mouseDClick(child<QLabel>(form, "Label2"), Qt::LeftButton);
    EXPECT_EQ(child<QLineEdit>(form, "Text1")->text(), "Relais A");
    QTest::mouseClick(child<QPushButton>(form, "Command1"), Qt::LeftButton);
    const QString path = QDir(data).filePath("Relais A.TQ1");
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(readBytes(path).toStdString(), ModuleFileCodec::write(ModuleFileStore::capture(store)));
    EXPECT_EQ(store.CurrentModuleFile, path);
    EXPECT_EQ(window.title, "QUILMO TQ-TOOL  -  " + path);
    EXPECT_TRUE(window.saveEnabled && window.saveAsEnabled);
}

// A click on a listed file copies its name into Text1. An empty name shows one message, writes no
// file and keeps the window open.
TEST_F(FileWindows, SaveWindowNameRules)
{
    store.ModuleTypeCode = ModuleType::Relay;
    SaveModuleFileDialog form(*actions);
    form.show();
    auto* text1 = child<QLineEdit>(form, "Text1");
    auto* save = child<QPushButton>(form, "Command1");

    // A click on a listed file takes its name.
    clickItem(child<ModuleFileList>(form, "File1"), "small.tq1");
    EXPECT_EQ(text1->text(), "small.tq1");

    text1->clear();
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_EQ(messages.texts, QStringList({"Geef een bestandsnaam op."}));
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(QFileInfo::exists(QDir(data).filePath(".TQ1")));

    // The extension check is case sensitive, so "relais a.tq1" still gets ".TQ1" appended.
    text1->setText("relais a.tq1");
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_TRUE(QFileInfo::exists(QDir(data).filePath("relais a.tq1.TQ1")));
}

// Enter in the new-folder box goes to that box instead of the save button. With an empty box
// nothing happens. With "klant" typed, the folder is made and the box closes, and no nameless
// ".TQ1" file is written.
TEST_F(FileWindows, EnterInTheNewFolderBoxMakesTheFolderAndSavesNothing)
{
    SaveModuleFileDialog form(*actions);
    form.show();
    auto* text2 = child<QLineEdit>(form, "Text2");
    QTest::mouseClick(child<QPushButton>(form, "Command3"), Qt::LeftButton);
    EXPECT_FALSE(text2->placeholderText().isEmpty());
    // Nothing typed yet: Enter neither saves a nameless file nor closes.
    QTest::keyClick(text2, Qt::Key_Return);
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(QFileInfo::exists(QDir(data).filePath(".TQ1")));
    QTest::keyClicks(text2, "klant");
    QTest::keyClick(text2, Qt::Key_Return);
    EXPECT_TRUE(QFileInfo(QDir(data).filePath("klant")).isDir());
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(QFileInfo::exists(QDir(data).filePath(".TQ1")));
    EXPECT_FALSE(text2->isVisible());
    // The box closed, Enter saves again.
    child<QLineEdit>(form, "Text1")->setText("na");
    QTest::keyClick(child<QLineEdit>(form, "Text1"), Qt::Key_Return);
    EXPECT_TRUE(QFileInfo::exists(QDir(data).filePath("na.TQ1")));
}

// Command3 hides itself and shows the name box together with Command2, and Command2 is enabled
// only once a name is typed. Making the folder refreshes the list and stays in data, then resets
// the box and both buttons.
TEST_F(FileWindows, NewFolderBox)
{
    SaveModuleFileDialog form(*actions);
    form.show();
    auto* command2 = child<QPushButton>(form, "Command2");
    auto* command3 = child<QPushButton>(form, "Command3");
    auto* text2 = child<QLineEdit>(form, "Text2");
    QTest::mouseClick(command3, Qt::LeftButton);
    EXPECT_TRUE(text2->isVisible());
    EXPECT_FALSE(command3->isVisible());
    EXPECT_TRUE(command2->isVisible());
    EXPECT_FALSE(command2->isEnabled());
    QTest::keyClicks(text2, "fresh");
    EXPECT_TRUE(command2->isEnabled());
    QTest::mouseClick(command2, Qt::LeftButton);
    EXPECT_TRUE(QFileInfo(QDir(data).filePath("fresh")).isDir());
    EXPECT_TRUE(items(child<FolderList>(form, "Dir1")).contains("fresh"));
    EXPECT_EQ(child<FolderList>(form, "Dir1")->folder(), data);
    EXPECT_TRUE(command3->isVisible());
    EXPECT_FALSE(text2->isVisible());
    EXPECT_TRUE(text2->text().isEmpty());
    EXPECT_FALSE(command2->isEnabled());

    // A name that exists already: nothing on disk, nothing reported.
    QTest::mouseClick(command3, Qt::LeftButton);
    QTest::keyClicks(text2, "fresh");
    QTest::mouseClick(command2, Qt::LeftButton);
    EXPECT_TRUE(messages.texts.isEmpty());
}

// The stored value has spaces on both sides and a comma inside. The window shows it trimmed and
// copies the trimmed value into the store settings. Its captions are English even with the
// language that gives Dutch elsewhere.
TEST_F(FileWindows, PreferencesShowTheStoredDirectory)
{
    const QString stored = QDir(data).filePath("with, comma");
    QDir(data).mkdir("with, comma");
    ASSERT_TRUE(DefaultDirectoryFile::write(InstallFolder(install), "  " + stored + " "));
    store.settings.DefaultDirectory.clear();
    DefaultDirectoryWindow form(store, InstallFolder(install));
    EXPECT_EQ(form.windowTitle(), "Preferences");
    EXPECT_EQ(child<QLabel>(form, "Label2")->text(), "TQ1 Directory:");
    EXPECT_EQ(child<QLabel>(form, "Label1")->text(), stored);
    EXPECT_EQ(store.settings.DefaultDirectory, stored);
    EXPECT_EQ(child<QPushButton>(form, "Command1")->text(), "Browse...");
}

// Label3 follows the folder list. Command1 stores the open folder in the settings and writes it,
// followed by CRLF, to directory.qcf in the install folder.
TEST_F(FileWindows, ChooserStoresTheOpenFolder)
{
    DirectoryChooserDialog form(store, InstallFolder(install));
    form.show();
    EXPECT_EQ(form.windowTitle(), "Browse directory");
    EXPECT_EQ(child<QLabel>(form, "Label3")->text(), data);
    auto* dir1 = child<FolderList>(form, "Dir1");
    emit dir1->itemActivated(dir1->findItems("sub", Qt::MatchExactly).first());
    EXPECT_EQ(child<QLabel>(form, "Label3")->text(), QDir(data).filePath("sub"));
    QTest::mouseClick(child<QPushButton>(form, "Command1"), Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(store.settings.DefaultDirectory, QDir(data).filePath("sub"));
    EXPECT_EQ(readBytes(QDir(install).filePath("directory.qcf")), (QDir(data).filePath("sub") + "\r\n").toUtf8());
}

// Command3 moves the list to the install folder, and Command2 closes the window; neither the
// settings nor directory.qcf change.
TEST_F(FileWindows, ChooserDefaultAndCancelStoreNothing)
{
    ASSERT_TRUE(DefaultDirectoryFile::write(InstallFolder(install), data));
    const QByteArray before = readBytes(QDir(install).filePath("directory.qcf"));
    DirectoryChooserDialog form(store, InstallFolder(install));
    form.show();
    QTest::mouseClick(child<QPushButton>(form, "Command3"), Qt::LeftButton);
    EXPECT_EQ(child<FolderList>(form, "Dir1")->folder(), install);
    EXPECT_EQ(child<QLabel>(form, "Label3")->text(), install);
    QTest::mouseClick(child<QPushButton>(form, "Command2"), Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(store.settings.DefaultDirectory, data);
    EXPECT_EQ(readBytes(QDir(install).filePath("directory.qcf")), before);
}

// A missing stored folder is replaced with the install folder as soon as the chooser is built, and
// it is written to directory.qcf at that point.
TEST_F(FileWindows, ChooserResetsAStoredFolderThatIsGone)
{
    store.settings.DefaultDirectory = tmp.filePath("gone");
    DirectoryChooserDialog form(store, InstallFolder(install));
    EXPECT_EQ(store.settings.DefaultDirectory, install);
    EXPECT_EQ(readBytes(QDir(install).filePath("directory.qcf")), (install + "\r\n").toUtf8());
    EXPECT_EQ(child<QLabel>(form, "Label3")->text(), install);
}

// The first callback opens the chooser, named "Form17", and the second works inside it while it is
// modal. Afterwards the preferences window shows the chosen folder, and its OK button only closes.
TEST_F(FileWindows, PreferencesBrowseShowsTheChosenFolder)
{
    ASSERT_TRUE(DefaultDirectoryFile::write(InstallFolder(install), data));
    DefaultDirectoryWindow form(store, InstallFolder(install));
    form.show();
    onNextModal([&] { QTest::mouseClick(child<QPushButton>(form, "Command1"), Qt::LeftButton); },
                [&](QWidget* chooser) {
                    EXPECT_EQ(chooser->objectName(), "Form17");
                    auto* dir1 = chooser->findChild<FolderList*>("Dir1");
                    emit dir1->itemActivated(dir1->findItems("sub", Qt::MatchExactly).first());
                    QTest::mouseClick(chooser->findChild<QPushButton*>("Command1"), Qt::LeftButton);
                });
    EXPECT_EQ(child<QLabel>(form, "Label1")->text(), QDir(data).filePath("sub"));
    // OK closes and does nothing else.
    QTest::mouseClick(child<QPushButton>(form, "Command2"), Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(store.settings.DefaultDirectory, QDir(data).filePath("sub"));
}

// Choosing a drive opens its root, shows "/" in Label2, and sets the file pattern back to "*.TQ1"
// even after it was changed to "*.txt".
TEST_F(FileWindows, ChoosingADriveOpensItsRoot)
{
    OpenModuleFileDialog form(*actions);
    auto* file1 = child<ModuleFileList>(form, "File1");
    file1->setPattern("*.txt");
    emit child<DriveList>(form, "Drive1")->driveChosen("/");
    EXPECT_EQ(child<FolderList>(form, "Dir1")->folder(), "/");
    EXPECT_EQ(child<QLabel>(form, "Label2")->text(), "/");
    EXPECT_EQ(file1->pattern(), "*.TQ1");
}

// onNextModal returns the object name of the window that opened: Form3 for save and Form2 for
// open. A name typed into the save window before it closes must not be written. Afterwards the
// store snapshot, the files, the title and the menu flags are all unchanged.
TEST_F(FileWindows, ClosingTheWindowsChangesNothing)
{
    store.ModuleTypeCode = ModuleType::Relay;
    const std::string before = storeSnapshot(store);
    const QStringList filesBefore = QDir(data).entryList(QDir::Files);
    EXPECT_EQ(onNextModal([&] { actions->saveModuleAs(); },
                          [](QWidget* w) { w->findChild<QLineEdit*>("Text1")->setText("never"); }),
              "Form3");
    EXPECT_EQ(onNextModal([&] { actions->showOpenDialog(); }), "Form2");
    EXPECT_EQ(storeSnapshot(store), before);
    EXPECT_EQ(QDir(data).entryList(QDir::Files), filesBefore);
    EXPECT_EQ(window.title, "QUILMO TQ-TOOL");
    EXPECT_FALSE(window.saveEnabled || window.saveAsEnabled || window.sendEnabled);
}
