#include "app/ProgramSettings.h"

#include "files/DefaultDirectoryFile.h"
#include "platform/InstallFolder.h"
#include "platform/SettingsFile.h"

#include <QUrl>
#include <limits>

Settings readProgramSettings(const InstallFolder& folder)
{
    Settings settings;  // the defaults

    const SettingsField language = readSettingsFile(folder.filePath(SettingsFiles::Language));
    if (auto code = language.numberIn(1, 2)) settings.LanguageCode = *code;

    // Any port number the serial line can name is kept; only 1 to 8 have a
    // menu item to tick.
    const SettingsField port = readSettingsFile(folder.filePath(SettingsFiles::Port));
    if (auto number = port.numberIn(1, 255)) settings.ComPort = *number;

    const SettingsField pacing = readSettingsFile(folder.filePath(SettingsFiles::Pacing));
    if (auto count = pacing.numberIn(0, std::numeric_limits<int>::max())) settings.PacingCount = *count;

    // The whole first line: a path may hold a comma.
    if (auto directory = DefaultDirectoryFile::read(folder)) settings.DefaultDirectory = *directory;

    return settings;
}

QString readWebAddress(const InstallFolder& folder)
{
    // Only a web address is opened: anything else in the file (a local
    // path, another scheme) gives the maker's site.
    const SettingsField web = readSettingsFile(folder.filePath(SettingsFiles::Web));
    const QString address = web.text.trimmed();
    const QUrl url = QUrl::fromUserInput(address);
    if (web.kind == SettingsField::Kind::Text && url.isValid() && !url.host().isEmpty()
        && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))) {
        return address;
    }
    return QString::fromLatin1(DefaultWebAddress);
}
