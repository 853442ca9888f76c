/*
 * Checks the describers that turn a five-character action code (module letter, two digits, two
 * digits) into a Dutch or French sentence, and the label updates built on them. The sentence table
 * calls DescribeAction directly with a given module kind. The later tests go through
 * DescribePushButtonCell and DescribeCellByList. These take the kind either from an installation
 * list held in a 164-cell Table or from the edited module's own kind and letter. They return a
 * LabelUpdate whose effect (write, keep, clear or ask for a kind) applyTo turns into the new label
 * text.
 */
#include "actions/ActionDescription.h"
#include "actions/Describers.h"
#include "link/image/ModuleType.h"

#include <gtest/gtest.h>

namespace {

using K = DescribedKind;

// One row of the sentence table: a code text, the kind to describe it as, and the sentence
// expected in each language.
struct SentenceCase {
    const char* code;
    K kind;
    const char* dutch;   // nullptr: no sentence
    const char* french;  // nullptr: no sentence
};

// Builds the QString from UTF-8 so that expectations with accents or symbols, such as Détecteur
// and °C, compare as written.
QString u(const char* s) { return QString::fromUtf8(s); }

// Walks every row in language 1 (Dutch) and 2 (French). The rows show the value rules per kind.
// Relays take only 00, 01 and 02, so A0303 and B0250 give nothing. Dimmers read 01 as on and 02 as
// toggle but 03 and up as a percentage, so C0403 gives 03%. Alarms and simulation take only 00 and
// 01. Displays give nothing. Audio numbers above 96 give nothing.
TEST(Describers, SentenceTable)
{
    // Temperature rows read value 99 as base temperature and number 09 as all rooms, so C0999
    // combines both. Moods ignore the value, so S0500 and S0502 read alike. Marendo echoes the
    // whole code. Mood and Marendo each answer only to their own letter, S or Z.
    const SentenceCase cases[] = {
        // output modules
        {"C0101", K::Relay, "Relaismodule 'C':  Uitgang 01 aan", "Module relais 'C':  Sortie 01 On"},
        {"A1202", K::Relay, "Relaismodule 'A':  Uitgang 12 toggle", "Module relais 'A':  Sortie 12 toggle"},
        {"A0300", K::Relay, "Relaismodule 'A':  Uitgang 03 uit", "Module relais 'A':  Sortie 03 Off"},
        {"A1501", K::Relay, "Relaismodule 'A':  Uitgang 15 aan", "Module relais 'A':  Sortie 15 On"},
        {"A0303", K::Relay, nullptr, nullptr},
        {"B0250", K::Relay, nullptr, nullptr},
        {"S0502", K::Relay, "Relaismodule 'S':  Uitgang 05 toggle", "Module relais 'S':  Sortie 05 toggle"},
        {"B0301", K::DcRelay, "Relaismodule DC 'B':  Uitgang 03 aan", "Module relais DC 'B':  Sortie 03 On"},
        {"B0303", K::DcRelay, nullptr, nullptr},
        {"C0490", K::Dimmer, "Dimmodule 'C':  Uitgang 04 op 90%", "Module dim 'C':  Sortie 04 sur 90%"},
        {"D0101", K::Dimmer, "Dimmodule 'D':  Uitgang 01 aan", "Module dim 'D':  Sortie 01 On"},
        {"C0403", K::Dimmer, "Dimmodule 'C':  Uitgang 04 op 03%", "Module dim 'C':  Sortie 04 sur 03%"},
        {"C0402", K::Dimmer, "Dimmodule 'C':  Uitgang 04 toggle", "Module dim 'C':  Sortie 04 toggle"},
        {"D0603", K::Lumora, "Lumora module 'D':  Uitgang 06 op 03%", "Module Lumora 'D':  Sortie 06 sur 03%"},
        {"E0250", K::Lumora, "Lumora module 'E':  Uitgang 02 op 50%", "Module Lumora 'E':  Sortie 02 sur 50%"},
        {"E0700", K::Alarm, "Alarmmodule 'E':  Detector 07 uit", "Module alarme 'E':  Détecteur 07 Off"},
        {"E0701", K::Alarm, "Alarmmodule 'E':  Detector 07 aan", "Module alarme 'E':  Détecteur 07 On"},
        {"E0702", K::Alarm, nullptr, nullptr},
        {"F0101", K::Simulation, "Simulatiemodule 'F':  Simulatie aan", "Module simulation 'F':  Simulation On"},
        {"F0100", K::Simulation, "Simulatiemodule 'F':  Simulatie uit", "Module simulation 'F':  Simulation Off"},
        {"F0102", K::Simulation, nullptr, nullptr},
        {"H0101", K::Display, nullptr, nullptr},
        // audio interface
        {"A0300", K::Audio, "Audio interface 'A':  Hoofdzone 03 uit", "Interface audio 'A':  Zone principale 03 Off"},
        {"A1605", K::Audio, "Audio interface 'A':  Hoofdzone 16 bron +",
         "Interface audio 'A':  Zone principale 16 source +"},
        {"A0309", K::Audio, "Audio interface 'A':  Hoofdzone 03 bass -",
         "Interface audio 'A':  Zone principale 03 bass -"},
        {"A0318", K::Audio, "Audio interface 'A':  Nevenzone 03 toggle",
         "Interface audio 'A':  Zone secondaire 03 toggle"},
        {"A0320", K::Audio, "Audio interface 'A':  Nevenzone 03 volume -",
         "Interface audio 'A':  Zone secondaire 03 volume -"},
        {"A1902", K::Audio, "Audio interface 'A':  Hoofdzone 3 op bron 02",
         "Interface audio 'A':  Zone principale 3 sur source 02"},
        {"A3505", K::Audio, "Audio interface 'A':  Hoofdzone 3 volume op 05",
         "Interface audio 'A':  Zone principale 3 volume sur 05"},
        {"A3521", K::Audio, "Audio interface 'A':  Nevenzone 3 volume op 5",
         "Interface audio 'A':  Zone secondaire 3 volume sur 5"},
        {"A5112", K::Audio, "Audio interface 'A':  Hoofdzone 3 trebble op 12",
         "Interface audio 'A':  Zone principale 3 trebble sur 12"},
        {"A6708", K::Audio, "Audio interface 'A':  Hoofdzone 3 bass op 08",
         "Interface audio 'A':  Zone principale 3 bass sur 08"},
        {"A8309", K::Audio, "Audio interface 'A':  Hoofdzone 3 balance op 09",
         "Interface audio 'A':  Zone principale 3 balance sur 09"},
        {"A8325", K::Audio, "Audio interface 'A':  Nevenzone 3 balance op 9",
         "Interface audio 'A':  Zone secondaire 3 balance sur 9"},
        {"A1600", K::Audio, "Audio interface 'A':  Hoofdzone 16 uit", "Interface audio 'A':  Zone principale 16 Off"},
        {"A1700", K::Audio, "Audio interface 'A':  Hoofdzone 1 op bron 00",
         "Interface audio 'A':  Zone principale 1 sur source 00"},
        {"A1925", K::Audio, "Audio interface 'A':  Hoofdzone 3 op bron 25",
         "Interface audio 'A':  Zone principale 3 sur source 25"},
        {"A3516", K::Audio, "Audio interface 'A':  Hoofdzone 3 volume op 16",
         "Interface audio 'A':  Zone principale 3 volume sur 16"},
        {"A3517", K::Audio, "Audio interface 'A':  Nevenzone 3 volume op 1",
         "Interface audio 'A':  Zone secondaire 3 volume sur 1"},
        {"A9601", K::Audio, "Audio interface 'A':  Hoofdzone 16 balance op 01",
         "Interface audio 'A':  Zone principale 16 balance sur 01"},
        {"A0312", K::Audio, nullptr, nullptr},
        {"A0321", K::Audio, nullptr, nullptr},
        {"A9701", K::Audio, nullptr, nullptr},
        {"A9999", K::Audio, nullptr, nullptr},
        // temperature, mood, Marendo
        {"C0999", K::Temperature, "Temp. module 'C':  Basistemperatuur in alle ruimtes",
         "Module temp 'C':  Température de base dans tous les pièces"},
        {"C0921", K::Temperature, "Temp. module 'C':  21°C in alle ruimtes",
         "Module temp 'C':  21°C dans tous les pièces"},
        {"C0399", K::Temperature, "Temp. module 'C':  Basistemperatuur in ruimte 03",
         "Module temp 'C':  Température de base dans pièce 03"},
        {"C0305", K::Temperature, "Temp. module 'C':  05°C in ruimte 03", "Module temp 'C':  05°C dans pièce 03"},
        {"S0502", K::Mood, "Sfeer 05", "Contexte 05"},
        {"S0500", K::Mood, "Sfeer 05", "Contexte 05"},
        {"A0502", K::Mood, nullptr, nullptr},
        {"Z0512", K::Marendo, "Marendo code: Z0512", "Marendo code: Z0512"},
        {"Z9901", K::Marendo, "Marendo code: Z9901", "Marendo code: Z9901"},
        {"S0512", K::Marendo, nullptr, nullptr},
        // texts that are no code text
        {"***", K::Relay, nullptr, nullptr},
        {"", K::Dimmer, nullptr, nullptr},
        {"Nummer: 7", K::Relay, nullptr, nullptr},
        {"A03x1", K::Relay, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        for (int lang : {1, 2}) {
            const char* want = lang == 1 ? c.dutch : c.french;
            const Sentence got = DescribeAction(c.kind, u(c.code), lang);
            if (want) {
                // ASSERT_TRUE leaves the test on failure, so the dereference on the next line is
                // only reached when got holds a value.
                ASSERT_TRUE(got.has_value()) << c.code << " lang " << lang;
                EXPECT_EQ(*got, u(want)) << c.code << " lang " << lang;
            } else {
                // The streamed message is only evaluated when the expectation fails, which is
                // exactly when got holds a sentence to print.
                EXPECT_FALSE(got.has_value()) << c.code << " lang " << lang << ": " << got->toStdString();
            }
        }
        // Any other language code gives no sentence at all.
        EXPECT_FALSE(DescribeAction(c.kind, u(c.code), 0).has_value()) << c.code;
        EXPECT_FALSE(DescribeAction(c.kind, u(c.code), 3).has_value()) << c.code;
    }
}

// The master of the installation-list examples: A relay, B dimmer, a gap,
// D audio, F simulation, G Lumora, H display, I I.R., B again as a relay.
Table masterImage()
{
    // Every letter and kind cell of the list first gets the filler 42. An index not set below,
    // here 2, keeps that filler.
    Table t(164);
    for (int i = 0; i < InstallationList::EntryCount; ++i) {
        t.set(InstallationList::FirstLetterCell + i, 42);
        t.set(InstallationList::FirstKindCell + i, 42);
    }
    // Each entry puts a letter's character code and a module kind code at the same index of the
    // two cell runs.
    const struct {
        int i;
        char letter;
        int kind;
    } entries[] = {{0, 'A', 0},  {1, 'B', 1}, {3, 'D', 6}, {4, 'F', 7},
                   {5, 'G', 11}, {6, 'H', 3}, {7, 'I', 8}, {8, 'B', 0}};
    for (const auto& e : entries) {
        t.set(InstallationList::FirstLetterCell + e.i, static_cast<int>(e.letter));
        t.set(InstallationList::FirstKindCell + e.i, e.kind);
    }
    return t;
}

// One list case: the code, the effect expected from DescribePushButtonCell, and the sentence per
// language, read only when that effect is Write.
struct ListCase {
    const char* code;
    LabelUpdate::Effect effect;
    const char* dutch;
    const char* french;
};

// Describes cells for a Master module, whose letters are resolved through masterImage. B stands at
// index 1 as a dimmer and at index 8 as a relay, and B0250 comes out as a dimmer, so the earlier
// entry decides. A letter missing from the list clears the label. A listed letter whose code has
// no sentence keeps the old label. A high number clears only when its letter is missing.
TEST(Describers, MasterDescribesByInstallationList)
{
    using E = LabelUpdate::Effect;
    const Table image = masterImage();
    const ListCase cases[] = {
        {"A0301", E::Write, "Relaismodule 'A':  Uitgang 03 aan", "Module relais 'A':  Sortie 03 On"},
        {"B0250", E::Write, "Dimmodule 'B':  Uitgang 02 op 50%", "Module dim 'B':  Sortie 02 sur 50%"},
        {"B0101", E::Write, "Dimmodule 'B':  Uitgang 01 aan", "Module dim 'B':  Sortie 01 On"},
        {"D0103", E::Write, "Audio interface 'D':  Hoofdzone 01 volume +",
         "Interface audio 'D':  Zone principale 01 volume +"},
        {"D2003", E::Write, "Audio interface 'D':  Hoofdzone 4 op bron 03",
         "Interface audio 'D':  Zone principale 4 sur source 03"},
        {"F0101", E::Write, "Simulatiemodule 'F':  Simulatie aan", "Module simulation 'F':  Simulation On"},
        {"G0250", E::Write, "Lumora module 'G':  Uitgang 02 op 50%", "Module Lumora 'G':  Sortie 02 sur 50%"},
        {"H0101", E::Keep, nullptr, nullptr},   // display
        {"I0101", E::Keep, nullptr, nullptr},   // I.R.
        {"C0101", E::Clear, nullptr, nullptr},  // not in the list
        {"A2001", E::Keep, nullptr, nullptr},   // high number on a relay
        {"A0305", E::Keep, nullptr, nullptr},   // relay value without a sentence
        {"C2001", E::Clear, nullptr, nullptr},  // high number, letter missing: emptied as well
        {"D9701", E::Keep, nullptr, nullptr},   // no audio block above 96
    };
    for (const auto& c : cases) {
        for (int lang : {1, 2}) {
            // Column 1, the Master kind and an empty own-letter text, so only image decides the
            // kind.
            const LabelUpdate got = DescribePushButtonCell(1, u(c.code), ModuleType::Master, QString(), lang, image);
            EXPECT_EQ(got.effect, c.effect) << c.code;
            if (c.effect == E::Write) {
                EXPECT_EQ(got.sentence, u(lang == 1 ? c.dutch : c.french)) << c.code;
            }
        }
    }
    // While the list is empty every letter with a number up to 16 empties the line.
    Table empty(164);
    // Every letter and kind cell gets the filler, so no letter is listed and even the valid relay
    // code A0301 clears.
    empty.fill(InstallationList::FirstLetterCell, InstallationList::FirstKindCell + 17, 42);
    EXPECT_EQ(DescribePushButtonCell(2, u("A0301"), ModuleType::Master, {}, 1, empty).effect, E::Clear);
}

// Dispatch for modules other than Master, over an all-default table. The kind is the edited
// module's own and the letter comes from the own text. A code whose letter differs from own asks
// for a kind, as does any code when own is empty. An I.R. module asks even for its own letter. A
// display keeps its own codes. S and Z codes are written whatever the module. Non-code text
// clears, in column 0 as well.
TEST(Describers, PushButtonCellDispatch)
{
    using E = LabelUpdate::Effect;
    const Table none(164);
    struct Case {
        int column;
        const char* text;
        int kind;
        const char* own;
        E effect;
        const char* sentence;
    } cases[] = {
        {1, "C0101", ModuleType::Relay, "C", E::Write, "Relaismodule 'C':  Uitgang 01 aan"},
        {1, "D0101", ModuleType::Relay, "C", E::AskKind, nullptr},
        {2, "E0250", ModuleType::Lumora, "E", E::Write, "Lumora module 'E':  Uitgang 02 op 50%"},
        {1, "B0101", ModuleType::Ir, "B", E::AskKind, nullptr},  // I.R.: even its own letter
        {1, "C0101", ModuleType::Display, "C", E::Keep, nullptr},
        {1, "D0101", ModuleType::Display, "C", E::AskKind, nullptr},
        {1, "S0502", ModuleType::Ir, "B", E::Write, "Sfeer 05"},
        {1, "Z0512", ModuleType::Alarm, "A", E::Write, "Marendo code: Z0512"},
        {1, "***", ModuleType::Relay, "C", E::Clear, nullptr},
        {1, "", ModuleType::Relay, "C", E::Clear, nullptr},
        {0, "Nummer: 7", ModuleType::Relay, "C", E::Clear, nullptr},
        {1, "A0701", ModuleType::Alarm, "A", E::Write, "Alarmmodule 'A':  Detector 07 aan"},
        {1, "F0100", ModuleType::Simulation, "F", E::Write, "Simulatiemodule 'F':  Simulatie uit"},
        {1, "C0921", ModuleType::Temperature, "C", E::Write, "Temp. module 'C':  21°C in alle ruimtes"},
        {1, "C0101", ModuleType::Relay, "", E::AskKind, nullptr},  // empty address list
    };
    for (const auto& c : cases) {
        // Language 1 only; the sentence is compared just for the rows that give one.
        const LabelUpdate got = DescribePushButtonCell(c.column, u(c.text), c.kind, u(c.own), 1, none);
        EXPECT_EQ(got.effect, c.effect) << c.text << " kind " << c.kind;
        if (c.sentence) {
            EXPECT_EQ(got.sentence, u(c.sentence)) << c.text;
        }
    }
}

// DescribeCellByList with the ListDescription presets of other editors, over the same masterImage.
// The presets differ from the Master push-button rules and from each other in which letters and
// number ranges they describe, keep or clear.
TEST(Describers, OtherWindowsDescribeByListWithTheirDifferences)
{
    using E = LabelUpdate::Effect;
    const Table image = masterImage();
    // Mood editor: "S" clears, a missing letter with a high number keeps.
    EXPECT_EQ(DescribeCellByList(u("S0502"), 1, image, ListDescription::moods()).effect, E::Clear);
    EXPECT_EQ(DescribeCellByList(u("C2001"), 1, image, ListDescription::moods()).effect, E::Keep);
    EXPECT_EQ(DescribeCellByList(u("F0101"), 1, image, ListDescription::moods()).effect, E::Write);
    // Time programs: no simulation sentences, mood sentences kept.
    EXPECT_EQ(DescribeCellByList(u("F0101"), 1, image, ListDescription::timePrograms()).effect, E::Keep);
    // Language 2, so the mood sentence comes back in French.
    EXPECT_EQ(DescribeCellByList(u("S0702"), 2, image, ListDescription::timePrograms()).sentence, u("Contexte 07"));
    // Light programs: no audio at all, high numbers keep.
    EXPECT_EQ(DescribeCellByList(u("D0103"), 1, image, ListDescription::lightPrograms()).effect, E::Keep);
    EXPECT_EQ(DescribeCellByList(u("D2003"), 1, image, ListDescription::lightPrograms()).effect, E::Keep);
    EXPECT_EQ(DescribeCellByList(u("G0210"), 1, image, ListDescription::lightPrograms()).sentence,
              u("Lumora module 'G':  Uitgang 02 op 10%"));
    EXPECT_EQ(DescribeCellByList(u(""), 1, image, ListDescription::lightPrograms()).effect, E::Clear);
    EXPECT_EQ(DescribeCellByList(u("***"), 1, image, ListDescription::lightPrograms()).effect, E::Clear);
}

// applyTo turns each effect into the new label. Keep returns the old text, clear and askKind both
// give an empty string, and write returns its sentence.
TEST(Describers, LabelUpdateApplies)
{
    EXPECT_EQ(LabelUpdate::keep().applyTo(u("old")), u("old"));
    EXPECT_EQ(LabelUpdate::clear().applyTo(u("old")), QString());
    EXPECT_EQ(LabelUpdate::askKind().applyTo(u("old")), QString());
    EXPECT_EQ(LabelUpdate::write(u("new")).applyTo(u("old")), u("new"));
}

}  // namespace
