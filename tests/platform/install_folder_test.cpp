/*
 * Tests InstallFolder. fromEnvironment() uses TQTOOL_HOME when it is set and not empty, and the
 * program's folder otherwise. filePath() finds a file whatever the case of its name, preferring
 * the exact name; when nothing matches, it gives the name as written in the folder. contains()
 * counts files only, not folders.
 */
#include "platform/InstallFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Opening write-only creates an empty file; a failed ASSERT leaves only this helper.
void touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}
}  // namespace

TEST(InstallFolder, HomeVariableOrTheProgramsFolder)
{
    qputenv("TQTOOL_HOME", "/opt/tqtool");
    EXPECT_EQ(InstallFolder::fromEnvironment().path(), "/opt/tqtool");
    qunsetenv("TQTOOL_HOME");
    EXPECT_EQ(InstallFolder::fromEnvironment().path(), QCoreApplication::applicationDirPath());
    // An empty variable counts as unset.
    qputenv("TQTOOL_HOME", "");
    EXPECT_EQ(InstallFolder::fromEnvironment().path(), QCoreApplication::applicationDirPath());
    qunsetenv("TQTOOL_HOME");
}

TEST(InstallFolder, FindsFilesWhateverTheCase)
{
    QTemporaryDir dir;
    const QDir d(dir.path());
    touch(d.filePath("RELNL.PDF"));
    touch(d.filePath("relais DC.bmp"));
    const InstallFolder folder(dir.path());
    EXPECT_EQ(folder.filePath("relnl.pdf"), d.filePath("RELNL.PDF"));
    EXPECT_EQ(folder.filePath("Relais dc.BMP"), d.filePath("relais DC.bmp"));
    EXPECT_TRUE(folder.contains("relNL.pdf"));
    // Not there: the name as written, in the folder.
    EXPECT_EQ(folder.filePath("masnl.pdf"), d.filePath("masnl.pdf"));
    EXPECT_FALSE(folder.contains("masnl.pdf"));
}

TEST(InstallFolder, ExactNameWinsOverOtherCases)
{
    QTemporaryDir dir;
    const QDir d(dir.path());
    touch(d.filePath("Port.qcf"));
    touch(d.filePath("port.qcf"));
    // With both spellings present, the exact one is chosen.
    EXPECT_EQ(InstallFolder(dir.path()).filePath("port.qcf"), d.filePath("port.qcf"));
}

TEST(InstallFolder, AFolderIsNoFile)
{
    QTemporaryDir dir;
    // A folder with a file's name is not counted.
    QDir(dir.path()).mkdir("upgrade.exe");
    EXPECT_FALSE(InstallFolder(dir.path()).contains("upgrade.exe"));
}
