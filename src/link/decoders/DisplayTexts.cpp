/*
 * Builds what the ends of display blocks show: the page window captions and the weekday names read
 * from their cells.
 */
#include "link/decoders/DisplayTexts.h"

#include "link/image/CellCharacters.h"
#include "texts/Texts.h"

namespace display {

DisplayPagesFinish pagesFinish(int languageCode)
{
    DisplayPagesFinish f;
    f.frameCaption = say(languageCode, "Hoofdscherm", "Ecran principale");
    const QString page = say(languageCode, "Scherm ", "Ecran ");
    for (int i = 1; i <= 6; ++i) f.pages << page + QString::number(i);
    f.currentPage = f.pages.first();
    f.scrollCaption = QStringLiteral("Scroll");
    return f;
}

std::array<QString, 7> weekdayNames(const Table& weekdayNameImage)
{
    std::array<QString, 7> names;
    // Cell c goes to day c / 3, so cells 18..20 form the seventh name.
    for (int c = 0; c < 21; ++c) names[static_cast<std::size_t>(c / 3)] += cellchars::characterOf(weekdayNameImage[c]);
    return names;
}

}  // namespace display
