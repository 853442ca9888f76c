/*
 * Writes seven weekday names into the 21-cell weekday image, three codes per day in order, and
 * gives the day labels in the user's language.
 */
#include "editors/display/WeekdayNames.h"

#include "link/image/CellCharacters.h"
#include "texts/Texts.h"

namespace weekdays {

void StoreWeekdayNames(Table& image, const std::array<QString, Days>& names)
{
    for (int d = 0; d < Days; ++d) {
        const std::vector<int> codes = cellchars::codesOf(names[d], NameWidth);
        // Day d fills cells 3d to 3d+2, so Tuesday (d = 2) goes to cells 6, 7 and 8. The loop
        // needs codesOf to return at least NameWidth codes.
        for (int i = 0; i < NameWidth; ++i) image.set(NameWidth * d + i, codes[static_cast<std::size_t>(i)]);
    }
}

std::array<QString, Days> dayLabels(int languageCode)
{
    static const char* const dutch[Days] = {"Zondag",    "Maandag", "Dinsdag", "Woensdag",
                                            "Donderdag", "Vrijdag", "Zaterdag"};
    static const char* const french[Days] = {"Dimanche", "Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi"};
    std::array<QString, Days> labels;
    // Both tables are indexed by the same day number, Sunday first.
    for (int d = 0; d < Days; ++d) labels[d] = say(languageCode, dutch[d], french[d]);
    return labels;
}

}  // namespace weekdays
