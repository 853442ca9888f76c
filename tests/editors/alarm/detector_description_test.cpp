/*
 * Tests the pure description logic, which turns an action code and a language number into a label
 * update and a flag saying whether the description timer restarts. OfClickedCode handles a plain
 * click on a code. AsChosenKind handles the sentence once a module kind has been picked.
 * ChooserKinds fixes the order in which the chooser offers the six kinds.
 */
#include "editors/alarm/DetectorDescription.h"

#include <gtest/gtest.h>

using namespace DetectorDescription;

TEST(DetectorDescription, MoodsAndMarendoCodesAreDescribedAtOnce)
{
    // Language 1 gives the Dutch sentence and 2 the French one; a mood code is described at once
    // and restarts the timer.
    Outcome o = OfClickedCode("S0502", 1);
    EXPECT_EQ(o.update, LabelUpdate::write("Sfeer 05"));
    EXPECT_TRUE(o.restartTimer);
    EXPECT_EQ(OfClickedCode("S0502", 2).update, LabelUpdate::write("Contexte 05"));
    // A Z code gets the same sentence in both languages, with the code itself repeated in it.
    for (int lang : {1, 2}) EXPECT_EQ(OfClickedCode("Z0102", lang).update, LabelUpdate::write("Marendo code: Z0102"));
}

TEST(DetectorDescription, NoActionEmptiesTheLineWithoutTimer)
{
    // "***" and the empty text both count as no action: the label is cleared and no restart is
    // asked, so a running count goes on.
    for (const char* t : {"***", ""}) {
        const Outcome o = OfClickedCode(t, 1);
        EXPECT_EQ(o.update, LabelUpdate::clear()) << t;
        EXPECT_FALSE(o.restartTimer) << t;
    }
}

TEST(DetectorDescription, AModuleLetterAlwaysAsksItsKind)
{
    // A module letter never gets a sentence from the click alone, whatever its digits; the click
    // only asks for the kind, and no timer starts until the kind is chosen.
    for (const char* t : {"A0301", "C0999", "R1234"}) {
        const Outcome o = OfClickedCode(t, 1);
        EXPECT_EQ(o.update, LabelUpdate::askKind()) << t;
        EXPECT_FALSE(o.restartTimer);
    }
}

TEST(DetectorDescription, TheChosenKindsSentence)
{
    struct Case {
        DescribedKind kind;
        const char* code;
        int lang;
        const char* sentence;  // nullptr: none
    } cases[] = {
        {DescribedKind::Relay, "A0301", 1, "Relaismodule 'A':  Uitgang 03 aan"},
        {DescribedKind::Dimmer, "B0250", 2, "Module dim 'B':  Sortie 02 sur 50%"},
        {DescribedKind::Relay, "B0250", 1, nullptr},
        {DescribedKind::Temperature, "C0999", 1, "Temp. module 'C':  Basistemperatuur in alle ruimtes"},
        {DescribedKind::Temperature, "C0321", 1, "Temp. module 'C':  21°C in ruimte 03"},
        {DescribedKind::Audio, "D3505", 1, "Audio interface 'D':  Hoofdzone 3 volume op 05"},
        {DescribedKind::Audio, "D3521", 1, "Audio interface 'D':  Nevenzone 3 volume op 5"},
        {DescribedKind::Audio, "D0316", 1, "Audio interface 'D':  Nevenzone 03 uit"},
        {DescribedKind::DcRelay, "E0102", 2, "Module relais DC 'E':  Sortie 01 toggle"},
        {DescribedKind::Lumora, "F0810", 1, "Lumora module 'F':  Uitgang 08 op 10%"},
    };
    // Every chosen kind restarts the timer, also when no sentence fits, as for B0250 read as a
    // relay.
    for (const Case& c : cases) {
        const Outcome o = AsChosenKind(c.kind, c.code, c.lang);
        EXPECT_TRUE(o.restartTimer) << c.code;
        // A case without a sentence expects keep(), not clear(): the line goes on showing what it
        // showed.
        const LabelUpdate expected = c.sentence ? LabelUpdate::write(QString::fromUtf8(c.sentence))
                                                : LabelUpdate::keep();
        EXPECT_EQ(o.update, expected) << c.code;
    }
}

TEST(DetectorDescription, TheChooserOffersSixKindsInItsOrder)
{
    // The chooser's kind order differs from the enum's use elsewhere: DcRelay comes before Audio,
    // and Lumora is last.
    EXPECT_EQ(ChooserKinds[0], DescribedKind::Relay);
    EXPECT_EQ(ChooserKinds[1], DescribedKind::Dimmer);
    EXPECT_EQ(ChooserKinds[2], DescribedKind::Temperature);
    EXPECT_EQ(ChooserKinds[3], DescribedKind::DcRelay);
    EXPECT_EQ(ChooserKinds[4], DescribedKind::Audio);
    EXPECT_EQ(ChooserKinds[5], DescribedKind::Lumora);
}
