#pragma once

#include "link/image/Table.h"

#include <QString>
#include <array>

// The display module's weekday names (WeekdayNameImage, 21 cells): three
// character codes per day, Sunday first.
namespace weekdays {

inline constexpr int Days = 7;
inline constexpr int NameWidth = 3;

// Writes the seven texts back: the codes of each text's first three
// characters, blanks after its end.
void StoreWeekdayNames(Table& weekdayNameImage, const std::array<QString, Days>& names);

// The day labels, Sunday first: "Zondag" .. "Zaterdag" / "Dimanche" .. "Samedi".
std::array<QString, Days> dayLabels(int languageCode);

}  // namespace weekdays
