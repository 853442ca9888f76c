// The main window's file menu items open the module file windows.

#include "FilesFixture.h"
#include "MainWindowFilesTest.h"

#include "app/MainWindow.h"
#include "files/FileBrowserControls.h"
#include "app/panels/OpenedModulePanel.h"
#include "platform/ProcessStarter.h"
#include "support/TestInstallFolder.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Each test starts from a window built with language 1, on top of the base fixture's temporary
// data folder.
class FileMenu : public MainWindowFilesTest {
protected:
    void SetUp() override
    {
        // The base SetUp must run first: it creates the data folder and directory.qcf, so both
        // files are on disk before startWindow builds the window.
        MainWindowFilesTest::SetUp();
        startWindow(1);
    }
};

}  // namespace

TEST_F(FileMenu, OpenenReadsAFileIntoTheMainWindow)
{
    const QString path = QDir(data).filePath("Alarm C.TQ1");
    writeBytes(path, moduleFileBytes(ModuleType::Alarm));
    int hookCalls = 0;
    // The hook's lambda holds a reference to the local hookCalls, so it is cleared again below
    // once the modal window has closed and before the test returns.
    OpenedModulePanel::setHook([&](MainWindow&, ModuleStore& s) {
        ++hookCalls;
        EXPECT_EQ(s.ModuleTypeCode, ModuleType::Alarm);  // the tables are in place before the panel shows
    });
    const QString opened = onNextModal([&] { form->openen->trigger(); },
                                       [&](QWidget* w) {
                                           auto* file1 = w->findChild<ModuleFileList*>("File1");
                                           // ASSERT_TRUE in this lambda only returns from the
                                           // lambda; the test then goes on and fails through the
                                           // checks that follow.
                                           ASSERT_TRUE(file1->selectName("Alarm C.TQ1"));
                                           QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
                                       });
    OpenedModulePanel::setHook(nullptr);
    EXPECT_EQ(opened, "Form2");
    EXPECT_EQ(hookCalls, 1);
    EXPECT_EQ(store.ModuleTypeCode, ModuleType::Alarm);
    // The title is the base title, two spaces, a dash, two spaces, then the full path of the
    // opened file.
    EXPECT_EQ(form->windowTitle(), "QUILMO TQ-TOOL  -  " + path);
    EXPECT_TRUE(form->Bewaren->isEnabled());
    EXPECT_TRUE(form->Bewaren_als->isEnabled());
    EXPECT_TRUE(form->Command2->isEnabled());
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join("\n").toStdString();
}

TEST_F(FileMenu, WithoutAPanelHookTheKindAndStatusStillShow)
{
    const QString path = QDir(data).filePath("Temp B.TQ1");
    writeBytes(path, moduleFileBytes(ModuleType::Temperature));
    onNextModal([&] { form->openen->trigger(); },
                [&](QWidget* w) {
                    w->findChild<ModuleFileList*>("File1")->selectName("Temp B.TQ1");
                    QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
                });
    // This test sets no panel hook, and the kind and status fields still show values from the
    // opened Temperature file.
    EXPECT_EQ(form->Combo1->currentText(), "KM2564");
    EXPECT_EQ(form->Text1->text(), "Edit mode");
}

TEST_F(FileMenu, SaveItemsAndPreferences)
{
    // A Master type with no block loaded makes Save As show a message and open no modal window, so
    // onNextModal returns an empty name.
    store.ModuleTypeCode = ModuleType::Master;  // no block loaded
    form->Bewaren_als->setEnabled(true);
    EXPECT_EQ(onNextModal([&] { form->Bewaren_als->trigger(); }), QString());
    EXPECT_EQ(messages.texts, QStringList({"Niet alles ingeladen!"}));

    store.ModuleTypeCode = ModuleType::Relay;
    store.ModuleImage.set(121, 66);
    // Double-clicking Label2 and then Command1 in Form3 saves the file; the path checked below
    // comes from that window.
    const QString saved = onNextModal([&] { form->Bewaren_als->trigger(); },
                                      [&](QWidget* w) {
                                          QTest::mouseDClick(w->findChild<QLabel*>("Label2"), Qt::LeftButton);
                                          QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
                                      });
    EXPECT_EQ(saved, "Form3");
    const QString path = QDir(data).filePath("Relais B.TQ1");
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(form->windowTitle(), "QUILMO TQ-TOOL  -  " + path);
    EXPECT_TRUE(form->Bewaren->isEnabled());

    // Bewaren writes the same file again without a window.
    store.ModuleImage.set(0, 7);
    // With a file already held, Bewaren opens no window, and the file then holds the codec's bytes
    // for the changed store, cell 0 included.
    EXPECT_EQ(onNextModal([&] { form->Bewaren->trigger(); }), QString());
    EXPECT_EQ(readBytes(path).toStdString(), ModuleFileCodec::write(ModuleFileStore::capture(store)));

    // A new module: the file no longer belongs to the image.
    EXPECT_TRUE(store.ModuleFileHoldsImage);
    // newModule clears ModuleFileHoldsImage, so the next Bewaren has no file and opens the Form3
    // window.
    form->newModule();
    EXPECT_FALSE(store.ModuleFileHoldsImage);
    store.ModuleTypeCode = ModuleType::Relay;
    form->Bewaren->setEnabled(true);
    EXPECT_EQ(onNextModal([&] { form->Bewaren->trigger(); }), "Form3");

    EXPECT_EQ(onNextModal([&] { form->instellingen->trigger(); }), "Form16");
}
