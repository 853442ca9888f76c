// "Module Opslaan" onto a full disk: the user's file stays as it was and a
// message says the save failed.

#include "FilesFixture.h"
#include "MainWindowFilesTest.h"

#include "app/MainWindow.h"
#include "app/panels/ModulePanels.h"
#include "files/FileBrowserControls.h"
#include "support/SmallFileSystem.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

TEST_F(MainWindowFilesTest, SaveOntoAFullDiskKeepsTheOldFileAndSaysSo)
{
    SmallFileSystem disk;
    if (!disk.mounted()) GTEST_SKIP() << disk.whyNot().toStdString();
    const QString path = disk.filePath("Relais A.TQ1");
    const QByteArray old = moduleFileBytes(ModuleType::Relay);
    writeBytes(path, old);
    ASSERT_EQ(fileBytes(path), old);
    ASSERT_TRUE(disk.fill());

    // The open window starts in the full disk's folder.
    home.writeFile("directory.qcf", (disk.path() + "\r\n").toUtf8());
    startWindow(1);
    onNextModal([&] { form->openen->trigger(); },
                [&](QWidget* w) {
                    ASSERT_TRUE(w->findChild<ModuleFileList*>("File1")->selectName("Relais A.TQ1"));
                    QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
                });
    ASSERT_EQ(store.ModuleTypeCode, ModuleType::Relay) << messages.texts.join("\n").toStdString();

    // One edit: another address picked.
    QComboBox* address = form->panels->Combo2;
    ASSERT_EQ(address->currentText(), "A");
    emit address->activated(address->findText("D"));
    ASSERT_EQ(store.ModuleImage.number(121), 68);
    ASSERT_TRUE(form->Bewaren->isEnabled());

    EXPECT_EQ(onNextModal([&] { form->Bewaren->trigger(); }), QString());
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].startsWith("Het bestand \"" + path + "\" kon niet bewaard worden"))
        << messages.texts[0].toStdString();
    EXPECT_EQ(fileBytes(path), old);
    EXPECT_EQ(form->windowTitle(), "QUILMO TQ-TOOL  -  " + path);

    // Room again: the same save goes through.
    ASSERT_TRUE(QFile::remove(disk.filePath("filler")));
    form->Bewaren->trigger();
    EXPECT_EQ(messages.texts.size(), 1);
    EXPECT_EQ(fileBytes(path).toStdString(), ModuleFileCodec::write(ModuleFileStore::capture(store)));
}
