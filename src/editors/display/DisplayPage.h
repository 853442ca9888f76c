#pragma once

#include "editors/display/DisplayPageLayout.h"
#include "link/image/Table.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The page of a display image that the page editor (Form6) shows, as the
// texts of its fields, and the two ways between image and fields.
struct PageFields {
    QString title;                                        // Text1
    std::array<QString, displaylayout::Choices> names;    // Text2..Text10, Text12
    QString mainFirstKey, mainSecondKey;                  // Text13, Text15 (the display's)
    QString pageFirstKey, pageSecondKey;                  // Text14, Text16
    QString typeText;                                     // Combo2
    std::array<QString, displaylayout::Choices> letters;  // Combo3, Combo5 .. Combo21
    std::array<QString, displaylayout::Choices> numbers;  // Combo4, Combo6 .. Combo22
};

// Writes the fields into page `page` (0..5) of the image: title, main-screen
// and page key lines with their fixed codes, choice names, the page type
// whose Dutch or French name the type text is (another text leaves the cell
// alone) and, unless the type text names the automation type, the outputs.
// An empty letter field becomes "#" and an empty number field "1" first,
// in the fields too: an output left empty is stored as "no output" (35, 0).
// A number field that holds no whole number leaves its cell as it was.
void StorePage(Table& image, int page, PageFields& fields);

// What showing page `page` puts into the fields. The type text is the name
// (current language) of the page's type cell, or `typeTextBefore` when the
// cell holds no type 2..7; a type of the current language gives the page
// key labels its defaults.
PageFields LoadPage(const Table& image, int page, int languageCode, const QString& typeTextBefore);

// The default key labels of the type that `typeText` names in the current
// language; nothing for another text.
std::optional<std::pair<QString, QString>> defaultKeyLabels(const QString& typeText, int languageCode);
