/*
 * Tests the settings file format. parseSettingsContent takes only the first field of the first
 * line and classes it as Number, Text or Missing. numberIn narrows a number to a range, and the
 * encoders yield exact bytes. writeSettingsFile replaces the whole file, or on failure reports an
 * error and leaves no file.
 */
#include "platform/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
using Kind = SettingsField::Kind;

// One parse expectation: the input bytes, the kind, the number (checked only for Number) and the
// text as UTF-8.
struct Case {
    QByteArray content;
    Kind kind;
    long long number;
    const char* text;
};
}  // namespace

TEST(SettingsFile, FirstFieldOfTheFirstLine)
{
    // The cases set the rules. Blanks around the field and anything after a comma are dropped. A
    // blank first line gives Missing even when a later line holds a number. Inner spaces, a
    // decimal point or a number too large for long long give Text. Quotes keep a comma inside the
    // field and make even "2" Text. "+7" yields the number 7 while its text keeps the sign.
    const Case cases[] = {
        {" 2 \r\n", Kind::Number, 2, "2"},
        {"2", Kind::Number, 2, "2"},
        {"\t 3\r\n", Kind::Number, 3, "3"},
        {"3,4\r\n", Kind::Number, 3, "3"},
        {" 150 , comment\r\n", Kind::Number, 150, "150"},
        {"-5\r\n", Kind::Number, -5, "-5"},
        {"+7\n", Kind::Number, 7, "+7"},
        {"12\r\n34\r\n", Kind::Number, 12, "12"},
        {"\xEF\xBB\xBF"
         "2\r\n",
         Kind::Number, 2, "2"},
        {"", Kind::Missing, 0, ""},
        {"\r\n", Kind::Missing, 0, ""},
        {"  \t \r\n5\r\n", Kind::Missing, 0, ""},
        {",2\r\n", Kind::Missing, 0, ""},
        {"abc\r\n", Kind::Text, 0, "abc"},
        {"2x\r\n", Kind::Text, 0, "2x"},
        {"2 3\r\n", Kind::Text, 0, "2 3"},
        {"1.5\r\n", Kind::Text, 0, "1.5"},
        {"99999999999999999999999\r\n", Kind::Text, 0, "99999999999999999999999"},
        {"C:\\data\\tq files\r\n", Kind::Text, 0, "C:\\data\\tq files"},
        {"/home/installer/modules", Kind::Text, 0, "/home/installer/modules"},
        {"\"C:\\a,b\"\r\n", Kind::Text, 0, "C:\\a,b"},
        {"\"2\"\r\n", Kind::Text, 0, "2"},
        {"D:\\Modules, oud\r\n", Kind::Text, 0, "D:\\Modules"},
        {"\x01\x02\xff", Kind::Text, 0, "\x01\x02\xc3\xbf"},
        {"caf\xe9\r\n", Kind::Text, 0, "caf\xc3\xa9"},  // Latin-1 from a Windows editor
        {"caf\xc3\xa9\r\n", Kind::Text, 0, "caf\xc3\xa9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content.toStdString());
        const SettingsField field = parseSettingsContent(c.content);
        EXPECT_EQ(field.kind, c.kind);
        if (c.kind == Kind::Number) {
            EXPECT_EQ(field.number, c.number);
        }
        // Text is compared for every kind, so Missing must also give empty text.
        EXPECT_EQ(field.text, QString::fromUtf8(c.text));
    }
}

TEST(SettingsFile, NumberInRange)
{
    // Both bounds are inclusive: 2 in [1, 2] passes, 3 and 0 fall outside, and Text or Missing
    // always give nullopt.
    EXPECT_EQ(parseSettingsContent(" 2 ").numberIn(1, 2), 2);
    EXPECT_EQ(parseSettingsContent(" 3 ").numberIn(1, 2), std::nullopt);
    EXPECT_EQ(parseSettingsContent("0").numberIn(1, 2), std::nullopt);
    EXPECT_EQ(parseSettingsContent("two").numberIn(1, 2), std::nullopt);
    EXPECT_EQ(parseSettingsContent("").numberIn(0, 5), std::nullopt);
}

TEST(SettingsFile, ExactBytesWritten)
{
    // Numbers get a space on each side before CRLF, text only the CRLF; empty text still writes
    // the line end.
    EXPECT_EQ(encodeSettingsNumber(2), QByteArray(" 2 \r\n"));
    EXPECT_EQ(encodeSettingsNumber(1), QByteArray(" 1 \r\n"));
    EXPECT_EQ(encodeSettingsNumber(150), QByteArray(" 150 \r\n"));
    EXPECT_EQ(encodeSettingsText("3"), QByteArray("3\r\n"));
    EXPECT_EQ(encodeSettingsText("C:\\data"), QByteArray("C:\\data\r\n"));
    EXPECT_EQ(encodeSettingsText(""), QByteArray("\r\n"));
}

TEST(SettingsFile, WriteReplacesWholeAndReadsBack)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("country.qcf");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // The second line checks that the write truncates the file instead of overwriting its
        // start.
        old.write(" 1 \r\nsecond line that must go\r\n");
    }
    ASSERT_TRUE(writeSettingsFile(path, encodeSettingsNumber(2)));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray(" 2 \r\n"));
    const SettingsField back = readSettingsFile(path);
    EXPECT_TRUE(back.isNumber());
    EXPECT_EQ(back.number, 2);
}

TEST(SettingsFile, FailedWriteReportsAndLeavesNoFile)
{
    QTemporaryDir dir;
    // The parent folder does not exist, so the write must fail.
    const QString path = QDir(dir.path()).filePath("no such folder/port.qcf");
    QString error;
    EXPECT_FALSE(writeSettingsFile(path, "3\r\n", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(path));
}

TEST(SettingsFile, MissingOrUnreadableFileReadsAsMissing)
{
    QTemporaryDir dir;
    EXPECT_TRUE(readSettingsFile(QDir(dir.path()).filePath("pc.qcf")).isMissing());
    // A folder cannot be read as a file and reads as Missing too.
    EXPECT_TRUE(readSettingsFile(dir.path()).isMissing());  // a folder
}
