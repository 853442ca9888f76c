/*
 * Moves one display page between the image and PageFields. StorePage writes fixed-width texts as
 * character codes, and two key lines each framed by a blank and an arrow code, then the outputs
 * and the type. LoadPage reads the same cells back, resolves the type cell to a name, and replaces
 * the page key labels with the type's defaults when it knows the type name.
 */
#include "editors/display/DisplayPage.h"

#include "editors/display/DisplayCellTexts.h"
#include "editors/display/PageTypeTable.h"
#include "link/image/CellCharacters.h"

using namespace displaylayout;

namespace {

void writeText(Table& image, int first, const QString& text, int width)
{
    // The loop reads exactly width codes, so the text is stored at exactly the field's width, and
    // codesOf must return at least that many.
    const std::vector<int> codes = cellchars::codesOf(text, width);
    for (int i = 0; i < width; ++i) image.set(first + i, codes[static_cast<std::size_t>(i)]);
}

// Layout: blank, right arrow, first text, then blank, left arrow, second text. With firstWidth w,
// the second blank lands at cell + 2 + w.
void writeKeyLine(Table& image, int cell, const QString& first, int firstWidth, const QString& second, int secondWidth)
{
    image.set(cell, Blank);
    image.set(cell + 1, RightArrow);
    writeText(image, cell + 2, first, firstWidth);
    const int secondLine = cell + 2 + firstWidth;
    image.set(secondLine, Blank);
    image.set(secondLine + 1, LeftArrow);
    writeText(image, secondLine + 2, second, secondWidth);
}

}  // namespace

void StorePage(Table& image, int p, PageFields& f)
{
    writeText(image, titleCell(p), f.title, TitleWidth);
    // The main key line is the display's own and sits at one fixed cell for every page.
    writeKeyLine(image, MainKeyLineCell, f.mainFirstKey, MainKeyWidth, f.mainSecondKey, MainKeyWidth);
    for (int k = 1; k <= Choices; ++k) writeText(image, choiceNameCell(p, k), f.names[k - 1], ChoiceNameWidth);
    writeKeyLine(image, pageKeyLineCell(p), f.pageFirstKey, PageFirstKeyWidth, f.pageSecondKey, PageSecondKeyWidth);

    for (int k = 0; k < Choices; ++k) {
        // fields is a reference, so the caller sees the "#" and "1" filled in here.
        if (f.letters[k].isEmpty()) f.letters[k] = QStringLiteral("#");
        if (f.numbers[k].isEmpty()) f.numbers[k] = QStringLiteral("1");
    }
    // Outputs of an automation page are not written from these fields; they reach the image only
    // through confirmOutputs.
    if (!pagetypes::isAutomationName(f.typeText)) {
        for (int k = 1; k <= Choices; ++k) {
            int letter = 0;
            // Letter cells are written only when the text has a first code.
            if (cellchars::firstCodeOf(f.letters[k - 1], &letter)) image.set(outputLetterCell(p, k), letter);
            // Number cells are written only for a whole number, so "12" is stored as 11 and "2.5"
            // leaves the cell as it was.
            if (const auto number = displaycells::wholeNumber(f.numbers[k - 1]))
                image.set(outputNumberCell(p, k), *number - 1);
        }
    }
    // A type text that names no type leaves the type cell as it was.
    if (const auto code = pagetypes::codeOfName(f.typeText)) image.set(pageTypeCell(p), *code);
}

std::optional<std::pair<QString, QString>> defaultKeyLabels(const QString& typeText, int languageCode)
{
    const pagetypes::PageTypeRow* row = pagetypes::rowOfName(typeText, languageCode);
    if (!row) return std::nullopt;
    return std::make_pair(pagetypes::firstKeyOf(*row, languageCode), pagetypes::secondKeyOf(*row, languageCode));
}

PageFields LoadPage(const Table& image, int p, int languageCode, const QString& typeTextBefore)
{
    PageFields f;
    f.title = cellchars::charactersOf(image, titleCell(p), TitleWidth);
    for (int k = 1; k <= Choices; ++k)
        f.names[k - 1] = cellchars::charactersOf(image, choiceNameCell(p, k), ChoiceNameWidth);
    f.mainFirstKey = cellchars::charactersOf(image, MainFirstKeyCell, MainKeyWidth);
    f.mainSecondKey = cellchars::charactersOf(image, MainSecondKeyCell, MainKeyWidth);

    // typeTextBefore stays when the cell is not numeric, when its code has no row, or when the
    // language is neither 1 nor 2.
    f.typeText = typeTextBefore;
    const Cell& type = image.at(pageTypeCell(p));
    if (type.hasNumericValue() && (languageCode == 1 || languageCode == 2))
        if (const pagetypes::PageTypeRow* row = pagetypes::rowOfCode(type.toInt()))
            f.typeText = pagetypes::nameOf(*row, languageCode);

    f.pageFirstKey = cellchars::charactersOf(image, pageFirstKeyCell(p), PageFirstKeyWidth);
    f.pageSecondKey = cellchars::charactersOf(image, pageSecondKeyCell(p), PageSecondKeyWidth);
    for (int k = 1; k <= Choices; ++k) {
        f.letters[k - 1] = displaycells::letterText(image.at(outputLetterCell(p, k)));
        f.numbers[k - 1] = displaycells::numberText(image.at(outputNumberCell(p, k)));
    }
    // A known type's defaults override the page key texts just read from the image.
    if (const auto keys = defaultKeyLabels(f.typeText, languageCode)) {
        f.pageFirstKey = keys->first;
        f.pageSecondKey = keys->second;
    }
    return f;
}
