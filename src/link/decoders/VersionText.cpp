/*
 * Formats the version label from a cell's text, joining its first and last character with a point.
 */
#include "link/decoders/VersionText.h"

#include "texts/Texts.h"

QString versionCaption(int languageCode, const Cell& versionCell)
{
    const QString digits = QString::fromStdString(versionCell.toText());
    QString shown;
    if (!digits.isEmpty()) shown = digits.left(1) + QLatin1Char('.') + digits.right(1);
    else shown = QStringLiteral(".");
    return say(languageCode, "Versie: ", "Version: ") + shown;
}
