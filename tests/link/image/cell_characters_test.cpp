/*
 * Checks the mapping between cell codes and characters. Each code 1 to 255 gives one non-empty
 * character and maps back to that code, and the table follows Windows-1252 rather than Latin-1. A
 * character outside the table falls to code 63, and a text becomes a list of codes padded with 32
 * or cut to a given length.
 */
#include "link/image/CellCharacters.h"

#include <gtest/gtest.h>

namespace {

// Every code 1..255 stands for one character and comes back as that code.
TEST(CellCharacters, EveryCodeComesBack)
{
    // Code 0 is left out because a Cell(0) holds no character, as the cell test below shows.
    for (int code = 1; code <= 255; ++code) {
        const QString c = cellchars::characterOf(code);
        ASSERT_FALSE(c.isEmpty()) << code;
        int back = 0;
        ASSERT_TRUE(cellchars::firstCodeOf(c, &back));
        EXPECT_EQ(back, code) << code;
    }
}

TEST(CellCharacters, Windows1252NotLatin1)
{
    EXPECT_EQ(cellchars::characterOf(128), QString::fromUtf8("€"));
    EXPECT_EQ(cellchars::characterOf(156), QString::fromUtf8("œ"));
    EXPECT_EQ(cellchars::characterOf(233), QString::fromUtf8("é"));
    // Reverse lookup goes by the character itself, so the euro sign gives 128 even though its
    // Unicode value is far above 255.
    EXPECT_EQ(cellchars::codeOf(U'€'), 128);
    EXPECT_EQ(cellchars::codeOf(U'Ÿ'), 159);
    EXPECT_EQ(cellchars::codeOf(0x80), 63) << "U+0080 is no character of the table";
    EXPECT_EQ(cellchars::codeOf(U'ő'), 63);
    EXPECT_EQ(cellchars::codeOf(U'😀'), 63);
}

TEST(CellCharacters, CellsThatHoldNoCharacter)
{
    // A cell holds a character only when its number is 1 to 255. Empty, zero, negative, too-large
    // and non-numeric cells all give an empty string.
    for (const Cell& cell : {Cell(), Cell(0), Cell(256), Cell(-3), Cell(1000), Cell("*")})
        EXPECT_TRUE(cellchars::characterOf(cell).isEmpty()) << cell.toText();
    EXPECT_EQ(cellchars::characterOf(Cell("065")), "A") << "a number kept as its text";
}

TEST(CellCharacters, CodesOfATextPaddedAndCut)
{
    // The length argument fixes the result size: a short text is padded with 32, and a long one is
    // cut after that many codes.
    EXPECT_EQ(cellchars::codesOf("Zo", 3), (std::vector<int>{90, 111, 32}));
    EXPECT_EQ(cellchars::codesOf("", 2), (std::vector<int>{32, 32}));
    EXPECT_EQ(cellchars::codesOf("Zaterdag", 3), (std::vector<int>{90, 97, 116}));
    // One character outside the basic plane is one "?", not two.
    EXPECT_EQ(cellchars::codesOf(QString::fromUtf8("😀a"), 3), (std::vector<int>{63, 97, 32}));
    int code = 0;
    // A null text has no first code, so the call returns false.
    EXPECT_FALSE(cellchars::firstCodeOf(QString(), &code));
}

}  // namespace
