#pragma once

#include "link/dispatch/BlockWindowViews.h"
#include "link/image/Table.h"

#include <array>

// What the end of a display block shows.
namespace display {

// The page window at the end of a page block: "Hoofdscherm", "Scherm 1".."Scherm 6", "Scroll".
DisplayPagesFinish pagesFinish(int languageCode);

// The seven weekday names, Sunday first: the characters whose codes the 21
// cells hold, three per day (Windows-1252; a code outside 1..255 adds nothing).
std::array<QString, 7> weekdayNames(const Table& weekdayNameImage);

}  // namespace display
