#pragma once

#include <vector>

// The 1020 page cells of a display block as a module holds them: every text
// blank, page 1 titled "Woonkamer", all six pages of type `pageType`, every
// choice's output up module "C" output 1 and its output down none.
inline std::vector<int> displayPageCells(int pageType)
{
    std::vector<int> cells(1020, 32);
    const char* title = "Woonkamer";
    for (int i = 0; title[i]; ++i) cells[static_cast<std::size_t>(i)] = title[i];
    for (int p = 0; p < 6; ++p) cells[static_cast<std::size_t>(695 + p)] = pageType;
    for (int c = 780; c < 900; c += 2) {
        cells[static_cast<std::size_t>(c)] = 67;
        cells[static_cast<std::size_t>(c + 1)] = 0;
    }
    for (int c = 900; c < 1020; c += 2) {
        cells[static_cast<std::size_t>(c)] = 35;
        cells[static_cast<std::size_t>(c + 1)] = 0;
    }
    return cells;
}
