#include "app/panels/Identification.h"
#include "link/image/ModuleType.h"

#include <gtest/gtest.h>

using identification::acceptedKind;

struct IdCase {
    const char* line;
    int held;
    int expected;  // -1: refused
};

void PrintTo(const IdCase& c, std::ostream* os) { *os << '"' << c.line << "\" held " << c.held; }

class IdentificationCases : public ::testing::TestWithParam<IdCase> {};

TEST_P(IdentificationCases, AcceptsOrRefuses)
{
    const auto& c = GetParam();
    const auto got = acceptedKind(QString::fromLatin1(c.line), c.held);
    if (c.expected < 0) {
        EXPECT_FALSE(got.has_value()) << c.line << " held " << c.held;
    } else {
        ASSERT_TRUE(got.has_value()) << c.line << " held " << c.held;
        EXPECT_EQ(*got, c.expected) << c.line;
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, IdentificationCases,
                         ::testing::Values(
                             // Every kind from none held.
                             IdCase{"DISPL0", 99, 0}, IdCase{"DISPL11", 99, 11}, IdCase{"DISPL1", 99, 1},
                             IdCase{"DISPL2", 99, 2}, IdCase{"DISPL3", 99, 3}, IdCase{"DISPL9", 99, 9},
                             IdCase{"DISPL4", 99, 4}, IdCase{"DISPL5", 99, 5}, IdCase{"DISPL6", 99, 6},
                             IdCase{"DISPL7", 99, 7}, IdCase{"DISPL8", 99, 8},
                             // "DISPL1" with another seventh character, or none, is the dimmer.
                             IdCase{"DISPL12", 99, 1}, IdCase{"DISPL1x", 99, 1},
                             // Whatever follows the code is ignored.
                             IdCase{"DISPL0 v80", 99, 0},
                             // A dimmer held accepts a Lumora line as a dimmer (the Lumora test
                             // fails on the kind, the dimmer test then matches).
                             IdCase{"DISPL11", 1, 1},
                             // A Lumora module held refuses a dimmer.
                             IdCase{"DISPL1", 11, -1},
                             // Relay and DC relay do not stand in for each other.
                             IdCase{"DISPL4", 0, -1}, IdCase{"DISPL0", 4, -1},
                             // The same kind is accepted again.
                             IdCase{"DISPL9", 9, 9}, IdCase{"DISPL11", 11, 11},
                             // No code: empty, lower case, short, other text.
                             IdCase{"", 99, -1}, IdCase{"displ0", 99, -1}, IdCase{"DISPL", 99, -1},
                             IdCase{"DISP", 99, -1}, IdCase{"xDISPL0", 99, -1}, IdCase{"DISPL10", 99, 1}));

TEST(Identification, TestOrderPutsLumoraBeforeDimmer)
{
    int n = 0;
    const auto* codes = identification::codes(&n);
    ASSERT_EQ(n, 11);
    int lumora = -1, dimmer = -1;
    for (int i = 0; i < n; ++i) {
        if (QLatin1String(codes[i].prefix) == QLatin1String("DISPL11")) lumora = i;
        if (QLatin1String(codes[i].prefix) == QLatin1String("DISPL1")) dimmer = i;
    }
    EXPECT_LT(lumora, dimmer);
}

TEST(Identification, RefusalControlsPerKindHeld)
{
    using identification::refusalControls;
    EXPECT_EQ(refusalControls(0).buttons, QStringList({"Command7", "Command8", "Command9"}));
    EXPECT_EQ(refusalControls(11).lists, QStringList({"Combo2"}));
    EXPECT_FALSE(refusalControls(0).buttons.contains("Command12"));
    EXPECT_EQ(refusalControls(2).lists, QStringList({"Combo35", "Combo36", "Combo37"}));
    EXPECT_EQ(refusalControls(3).lists, QStringList({"Combo35"}));
    EXPECT_EQ(refusalControls(5).buttons, QStringList({"Command14", "Command13", "Command4"}));
    EXPECT_EQ(refusalControls(9).buttons.size(), 6);
    EXPECT_TRUE(refusalControls(9).lists.isEmpty());
    EXPECT_EQ(refusalControls(7).lists, QStringList({"Combo3"}));
    EXPECT_TRUE(refusalControls(99).buttons.isEmpty());
}

TEST(Identification, RefusalMessageInBothLanguages)
{
    EXPECT_EQ(identification::refusalMessage(1), "De gevonden module is niet van het juiste type !");
    EXPECT_EQ(identification::refusalMessage(2), QString::fromUtf8("Le module trouvé n'est pas du bon type !"));
    EXPECT_TRUE(identification::refusalMessage(3).isEmpty());
}
