// Every file the program writes goes through replaceFile(): it replaces the
// file whole or leaves the old one as it was, a full disk included.

#include "platform/FileReplace.h"
#include "platform/SettingsFile.h"
#include "support/SmallFileSystem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

bool writePlain(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

TEST(FileReplace, ReplacesTheFileWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("relay.TQ1");
    ASSERT_TRUE(writePlain(path, QByteArray(5000, 'o')));
    QString error;
    ASSERT_TRUE(replaceFile(path, "0\r\n42\r\n", &error)) << error.toStdString();
    EXPECT_EQ(fileBytes(path), "0\r\n42\r\n");
    EXPECT_EQ(entriesOf(dir.path()), QStringList{"relay.TQ1"});  // no temporary file left
}

TEST(FileReplace, AFullDiskLeavesTheOldFileWholeAndSaysWhy)
{
    SmallFileSystem disk;
    if (!disk.mounted()) GTEST_SKIP() << disk.whyNot().toStdString();
    const QString path = disk.filePath("relay.TQ1");
    const QByteArray old = "0\r\n" + QByteArray(700, '7');
    ASSERT_TRUE(writePlain(path, old));
    ASSERT_TRUE(disk.fill());

    // A file that stays in the write buffer until the end, and one larger
    // than that buffer, which meets the full disk while it is written.
    for (qsizetype size : {qsizetype(800), qsizetype(40000)}) {
        SCOPED_TRACE(size);
        QString error;
        EXPECT_FALSE(replaceFile(path, QByteArray(size, '8'), &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(fileBytes(path), old);
        EXPECT_EQ(entriesOf(disk.path()), QStringList({"filler", "relay.TQ1"}));
    }
}

TEST(FileReplace, SettingsFilesGoThroughItToo)
{
    SmallFileSystem disk;
    if (!disk.mounted()) GTEST_SKIP() << disk.whyNot().toStdString();
    const QString path = disk.filePath("port.qcf");
    ASSERT_TRUE(writeSettingsFile(path, encodeSettingsText("3")));
    ASSERT_TRUE(disk.fill());
    QString error;
    EXPECT_FALSE(writeSettingsFile(path, encodeSettingsText("4"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(fileBytes(path), "3\r\n");
}
