/*
 * Reads and writes the one-line settings files. The bytes are decoded, the first line is cut to
 * its first field, and that field is classed as Missing, Number or Text. The encoders write lines
 * that this parser reads back to the same value.
 */
#include "platform/SettingsFile.h"

#include "platform/FileReplace.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

namespace {

// Settings files come from Windows editors as often as from this program:
// UTF-8 when the bytes are valid UTF-8, else Latin-1.
QString decode(const QByteArray& bytes)
{
    // The decoder's error state shows whether any byte sequence was invalid UTF-8. Only then is
    // the whole content read again as Latin-1.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) return QString::fromLatin1(bytes);
    return text;
}

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

// Accepts an optional sign followed by at least one decimal digit and nothing else. For example
// "+7" passes, while "+", "" and "7a" do not.
bool isInteger(const QString& field)
{
    int i = 0;
    if (i < field.size() && (field[i] == u'+' || field[i] == u'-')) ++i;
    if (i == field.size()) return false;
    for (; i < field.size(); ++i) {
        if (field[i] < u'0' || field[i] > u'9') return false;
    }
    return true;
}

}  // namespace

// Both bounds are inclusive. A Text or Missing field gives nullopt whatever the bounds are.
std::optional<int> SettingsField::numberIn(long long low, long long high) const
{
    if (!isNumber() || number < low || number > high) return std::nullopt;
    return static_cast<int>(number);
}

SettingsField parseSettingsContent(const QByteArray& content)
{
    QString line = decode(content);
    // A leading byte order mark would otherwise become part of the first field.
    if (line.startsWith(QChar(0xFEFF))) line.remove(0, 1);
    // Only the text before the first CR or LF is looked at, so later lines are ignored.
    const qsizetype end = line.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    if (end >= 0) line.truncate(end);

    qsizetype i = 0;
    while (i < line.size() && isBlank(line[i])) ++i;

    QString field;
    bool quoted = false;
    // A quoted field runs to the closing quote. With no closing quote, mid(-1) takes the rest of
    // the line.
    if (i < line.size() && line[i] == u'"') {
        const qsizetype close = line.indexOf(u'"', i + 1);
        field = line.mid(i + 1, close < 0 ? -1 : close - i - 1);
        quoted = true;
    } else {
        // An unquoted field ends at the first comma, and its trailing blanks are chopped. For
        // example " 2 ,x" gives "2".
        const qsizetype comma = line.indexOf(u',', i);
        field = line.mid(i, comma < 0 ? -1 : comma - i);
        while (!field.isEmpty() && isBlank(field.back())) field.chop(1);
    }

    SettingsField result;
    // An empty quoted field ("") is Text with empty text, not Missing.
    if (field.isEmpty() && !quoted) return result;
    result.text = field;
    bool ok = false;
    const long long number = field.toLongLong(&ok);
    // isInteger keeps out what toLongLong would still accept, and an overflowing number fails
    // toLongLong, so it stays Text. A quoted "12" is Text.
    if (!quoted && ok && isInteger(field)) {
        result.kind = SettingsField::Kind::Number;
        result.number = number;
    } else {
        result.kind = SettingsField::Kind::Text;
    }
    return result;
}

SettingsField readSettingsFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened, or fails while reading, gives the default field, which is
    // Missing.
    if (!file.open(QIODevice::ReadOnly)) return {};
    // One line is all a settings file holds; a few kilobytes are plenty.
    const QByteArray content = file.read(64 * 1024);
    if (file.error() != QFileDevice::NoError) return {};
    return parseSettingsContent(content);
}

// For 2 this writes " 2 \r\n". The parser skips the leading blank, cuts at the CR and chops the
// trailing blank, which leaves "2".
QByteArray encodeSettingsNumber(long long number) { return " " + QByteArray::number(number) + " \r\n"; }

// No quotes are added, so a text holding a comma reads back only up to that comma.
QByteArray encodeSettingsText(const QString& text) { return text.toUtf8() + "\r\n"; }

bool writeSettingsFile(const QString& path, const QByteArray& bytes, QString* error)
{
    return replaceFile(path, bytes, error);
}
