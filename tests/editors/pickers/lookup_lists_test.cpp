/*
 * Tests of how TargetKindLookup turns a letter into a module kind, and of the fixed PickerLists
 * texts whose order stored codes depend on. The lookup reads the master image's installation list
 * of 18 entries, with letters as character codes in cells 123 on and types in cells 141 on. An
 * entry holding 42 is empty. The lookup walks the entries in order: some types are skipped, one of
 * a known kind decides, and one whose kind the window does not offer yields Display.
 */
#include "editors/pickers/PickerLists.h"
#include "actions/TargetKindLookup.h"

#include "link/image/Table.h"

#include <gtest/gtest.h>

namespace {

// A master image whose installation list holds (letter, type) entries at
// the given positions; every other entry is empty (42).
Table masterWith(std::initializer_list<std::tuple<int, char, int>> entries)
{
    Table t(164);
    for (int i = 0; i < 18; ++i) {
        // 42 in both the letter and the type cell marks an empty entry.
        t.set(123 + i, Cell(42));
        t.set(141 + i, Cell(42));
    }
    for (auto [i, letter, type] : entries) {
        // The letter is stored as its character code, e.g. 'C' as 67.
        t.set(123 + i, Cell(int(letter)));
        t.set(141 + i, Cell(type));
    }
    return t;
}

using Found = TargetKindLookup::Found;
// The push button kinds serve as the full offer; the light program test passes a shorter list.
const std::vector<TargetKind>& all() { return PickerLists::pushButtonKinds(); }

}  // namespace

TEST(TargetKindLookup, InstallationListFirstEntryOfAKnownKindDecides)
{
    auto f = TargetKindLookup::inInstallationList(masterWith({{2, 'C', 1}}), "C", all());
    EXPECT_EQ(f.what, Found::What::Kind);
    EXPECT_EQ(f.kind, TargetKind::Dimmer);

    // An I.R. entry decides nothing; the alarm entry behind it does.
    f = TargetKindLookup::inInstallationList(masterWith({{0, 'C', 8}, {5, 'C', 5}}), "C", all());
    EXPECT_EQ(f.what, Found::What::Kind);
    EXPECT_EQ(f.kind, TargetKind::Alarm);

    // Two entries of one letter: the first wins.
    f = TargetKindLookup::inInstallationList(masterWith({{1, 'C', 0}, {4, 'C', 1}}), "C", all());
    EXPECT_EQ(f.kind, TargetKind::Relay);

    // Type 3 yields Display rather than a kind.
    f = TargetKindLookup::inInstallationList(masterWith({{3, 'E', 3}}), "E", all());
    EXPECT_EQ(f.what, Found::What::Display);

    // No entry holds "F", so the lookup finds nothing.
    f = TargetKindLookup::inInstallationList(masterWith({{3, 'E', 3}}), "F", all());
    EXPECT_EQ(f.what, Found::What::Unknown);

    f = TargetKindLookup::inInstallationList(masterWith({{6, 'D', 4}, {7, 'G', 11}}), "G", all());
    EXPECT_EQ(f.kind, TargetKind::Lumora);
    f = TargetKindLookup::inInstallationList(masterWith({{6, 'D', 4}, {7, 'G', 11}}), "D", all());
    EXPECT_EQ(f.kind, TargetKind::DcRelay);
}

TEST(TargetKindLookup, AKindTheWindowDoesNotOfferShowsAsDisplay)
{
    // The light program editor offers relay, dimmer, DC relay and Lumora only.
    const std::vector<TargetKind> light{TargetKind::Relay, TargetKind::Dimmer, TargetKind::DcRelay, TargetKind::Lumora};
    // Type 5 is not offered here and stops the search as Display before the relay entry; type 8
    // below is skipped instead.
    EXPECT_EQ(TargetKindLookup::inInstallationList(masterWith({{0, 'B', 5}, {1, 'B', 0}}), "B", light).what,
              Found::What::Display);
    EXPECT_EQ(TargetKindLookup::inInstallationList(masterWith({{0, 'B', 8}, {1, 'B', 0}}), "B", light).kind,
              TargetKind::Relay);
}

TEST(TargetKindLookup, EmptyOrUnloadedListFindsNothing)
{
    // A default Table holds empty cells, and a 10-cell table is too short for the list; both give
    // Unknown.
    EXPECT_EQ(TargetKindLookup::inInstallationList(Table(164), "A", all()).what, Found::What::Unknown);
    EXPECT_EQ(TargetKindLookup::inInstallationList(Table(164), "", all()).what, Found::What::Unknown);
    EXPECT_EQ(TargetKindLookup::inInstallationList(Table(10), "A", all()).what, Found::What::Unknown);
}

TEST(TargetKindLookup, OwnAddressKindByEditedModule)
{
    EXPECT_EQ(TargetKindLookup::ownAddressKind(0), TargetKind::Relay);
    EXPECT_EQ(TargetKindLookup::ownAddressKind(4), TargetKind::Relay);  // DC relay selects the relay entry
    EXPECT_EQ(TargetKindLookup::ownAddressKind(1), TargetKind::Dimmer);
    EXPECT_EQ(TargetKindLookup::ownAddressKind(11), TargetKind::Lumora);
    EXPECT_EQ(TargetKindLookup::ownAddressKind(5), TargetKind::Alarm);
    EXPECT_EQ(TargetKindLookup::ownAddressKind(6), TargetKind::Audio);
    EXPECT_EQ(TargetKindLookup::ownAddressKind(7), TargetKind::Simulation);
    // Types 8 and 9 have no own-address kind.
    EXPECT_FALSE(TargetKindLookup::ownAddressKind(8).has_value());
    EXPECT_FALSE(TargetKindLookup::ownAddressKind(9).has_value());
}

TEST(PickerLists, OrdersAndTextsThatTheStoredCodesRelyOn)
{
    const QStringList letters = PickerLists::targetLetters();
    ASSERT_EQ(letters.size(), 20);
    EXPECT_EQ(letters[0], "A");
    EXPECT_EQ(letters[17], "R");
    EXPECT_EQ(letters[18], "S");
    EXPECT_EQ(letters[19], "Z");
    // Passing false and true drops one of the 20 letters.
    EXPECT_EQ(PickerLists::targetLetters(false, true).size(), 19);

    EXPECT_EQ(PickerLists::kindTexts(all(), 1),
              QStringList({"Relaismodule", "Dimmodule", "Temp. module", "Relaismodule DC", "Alarmmodule",
                           "Audio interface", "Simulatiemodule", "Lumora dimmer"}));
    EXPECT_EQ(PickerLists::kindTexts(all(), 2),
              QStringList({"Module relais", "Module dim", "Module temp.", "Module relais DC", "Module alarme",
                           "Interface audio", "Module simulation", "Dimmer Lumora"}));
    // The final true gives "Module Lumora" where the kind list reads "Dimmer Lumora".
    EXPECT_EQ(PickerLists::kindText(TargetKind::Lumora, 2, true), "Module Lumora");

    // Passing true gives the dimmer form: the three switch words, then 10% to 90% in steps of 10,
    // 12 entries.
    const QStringList dim = PickerLists::switchActions(2, true);
    ASSERT_EQ(dim.size(), 12);
    EXPECT_EQ(dim[0], "OFF");
    EXPECT_EQ(dim[1], "ON");
    EXPECT_EQ(dim[2], "Toggle");
    EXPECT_EQ(dim[3], "10%");
    EXPECT_EQ(dim[11], "90%");

    const QStringList main = PickerLists::mainZoneFunctions(2);
    ASSERT_EQ(main.size(), 15);
    EXPECT_EQ(main[0], "Off");
    EXPECT_EQ(main[5], "Source +");
    EXPECT_EQ(main[9], "Bas -");
    EXPECT_EQ(main[10], "SOURCE..");
    EXPECT_EQ(main[14], "BAL..");
    EXPECT_EQ(PickerLists::secondZoneFunctions(1),
              QStringList({"Uit", "Aan", "Toggle", "Vol +", "Vol -", "VOL..", "BAL.."}));

    // Passing true pads to two digits; both ends are included, so 0 to 40 gives 41 entries.
    EXPECT_EQ(PickerLists::numbers(1, 99, true).front(), "01");
    EXPECT_EQ(PickerLists::numbers(1, 99, true).back(), "99");
    EXPECT_EQ(PickerLists::numbers(0, 40).size(), 41);

    const QStringList captions = PickerLists::temperatureCaptions(1);
    // The room captions start with 14 blanks before the degree sign.
    EXPECT_EQ(captions[0], QString(14, ' ') + QString::fromUtf8("°C in ruimte:"));
    EXPECT_EQ(captions[3], "Basis in alle ruimtes");
    EXPECT_EQ(PickerLists::temperatureCaptions(2)[2], QString(14, ' ') + QString::fromUtf8("°C ds toutes les pièces"));

    EXPECT_TRUE(PickerLists::isTypeListOwnText("Type module?"));
    // The match is exact: a blank before the question mark makes a different text.
    EXPECT_FALSE(PickerLists::isTypeListOwnText("Type module ?"));
    EXPECT_FALSE(PickerLists::isTypeListOwnText(""));
}
