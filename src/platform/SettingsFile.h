#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The one-value settings files of the install folder ("country.qcf",
// "port.qcf", ...). A file is read by taking the first field of its first
// line: blanks and tabs before it are skipped, the field ends at a comma or
// at the line end (a field in double quotes ends at the closing quote), and
// a field of decimal digits (with an optional sign) is a number.
struct SettingsField {
    enum class Kind { Missing, Number, Text };
    Kind kind = Kind::Missing;
    long long number = 0;
    QString text;  // the field as read (also for a number)

    bool isNumber() const { return kind == Kind::Number; }
    bool isMissing() const { return kind == Kind::Missing; }

    // The number when it is one and lies within [low, high].
    std::optional<int> numberIn(long long low, long long high) const;
};

// The first field of the content of a settings file. An empty file, or one
// whose first line holds no field, reads as Missing.
SettingsField parseSettingsContent(const QByteArray& content);

// Reads the file; a missing or unreadable file reads as Missing.
SettingsField readSettingsFile(const QString& path);

// A number as one line: a blank, its digits, a blank, CR LF (" 2 \r\n").
QByteArray encodeSettingsNumber(long long number);
// A text as one line: its characters, CR LF ("3\r\n").
QByteArray encodeSettingsText(const QString& text);

// Replaces the file whole with `bytes`; on failure the old file stays as it
// was. Returns false with the system's reason in `error` when it fails.
bool writeSettingsFile(const QString& path, const QByteArray& bytes, QString* error = nullptr);
