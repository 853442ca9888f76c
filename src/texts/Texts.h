#pragma once

#include <QString>

// Every text the user sees has a Dutch and a French form; this picks one by
// the language code (1 Dutch, 2 French) at the moment the text is shown.
inline QString say(int languageCode, const char* dutch, const char* french)
{
    return QString::fromUtf8(languageCode == 2 ? french : dutch);
}

inline QString say(int languageCode, const QString& dutch, const QString& french)
{
    return languageCode == 2 ? french : dutch;
}
