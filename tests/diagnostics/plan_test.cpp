/*
 * Checks how planDiagnostics and planAlarmDiagnostics turn an Opening into a Plan. An Opening
 * holds the module kind, language, versions and address. A Plan holds the shown pages and their
 * captions, the window title, the kind list entry and the info text. Language 1 gives Dutch texts
 * and language 2 French ones, and a relay-family version from eight on leaves only the line status
 * page. The per-kind third page, the output counts and the PC clock texts are checked as well.
 */
#include "diagnostics/DiagnosticsPlan.h"
#include "diagnostics/PcClockTexts.h"
#include "link/image/ModuleType.h"

#include <gtest/gtest.h>

namespace {

using diagnostics::Opening;
using diagnostics::Plan;

// Defaults to Dutch, no version (an empty Cell) and address "C".
Opening opening(int type, int language = 1, Cell version = Cell(), QString address = "C")
{
    Opening o;
    o.typeCode = type;
    o.language = language;
    o.moduleVersion = version;
    o.address = std::move(address);
    return o;
}

// The captions of the shown pages in page order; hidden pages are skipped.
QStringList shownPages(const Plan& p)
{
    QStringList pages;
    for (const auto& b : p.pages)
        if (b.shown) pages << b.caption;
    return pages;
}

TEST(DiagnosticsPlan, RelayFamilyBeforeVersionEightHasThreePages)
{
    // Version 79 is below eight, so all three relay pages are shown and the info text stays plain.
    const Plan p = diagnostics::planDiagnostics(opening(ModuleType::Relay, 1, Cell(79)));
    EXPECT_EQ(shownPages(p), (QStringList{"Lijnstatus", "Drukknoppen", "Uitgangen"}));
    EXPECT_EQ(p.info, "Diagnose");
    EXPECT_FALSE(p.infoHighlighted);
    EXPECT_EQ(p.title, "Relaismodule KM2697 <adres = C>");
    EXPECT_EQ(p.kindListEntry, "KM2697/KM3697");
}

TEST(DiagnosticsPlan, RelayFamilyFromVersionEightIsSentToTheMakersTool)
{
    for (int type : {ModuleType::Relay, ModuleType::DcRelay, ModuleType::Dimmer, ModuleType::Lumora}) {
        // From 80 on, each relay-family kind keeps only the line status page and highlights the
        // notice.
        const Plan p = diagnostics::planDiagnostics(opening(type, 1, Cell(80)));
        EXPECT_EQ(shownPages(p), QStringList{"Lijnstatus"}) << type;
        EXPECT_EQ(p.info, "Gebruik de Brisken voor diagnose van knoppen en uitgangen aub!");
        EXPECT_TRUE(p.infoHighlighted);
    }
    // A version held as the text "85" counts from eight just as a number does.
    const Plan fr = diagnostics::planDiagnostics(opening(ModuleType::Dimmer, 2, Cell("85")));
    EXPECT_EQ(shownPages(fr), QStringList{"Status de la ligne"});
    EXPECT_EQ(fr.info, "Utilisez le Brisken pour le diagnose des boutons poussoirs et les sorties svp!");
    // No version yet (a module opened from a file): every page.
    EXPECT_EQ(shownPages(diagnostics::planDiagnostics(opening(ModuleType::Lumora))).size(), 3);
}

TEST(DiagnosticsPlan, MasterHasFourPagesWhateverTheVersion)
{
    // The master ignores the version: 80 still gives all four pages.
    const Plan p = diagnostics::planDiagnostics(opening(ModuleType::Master, 1, Cell(80)));
    EXPECT_EQ(shownPages(p), (QStringList{"Lijnstatus", "Drukknoppen", "Lichtsensor", "Klok"}));
    EXPECT_EQ(p.title, "Mastermodule KM2514");
    EXPECT_EQ(p.kindListEntry, "KM2514");
    const Plan fr = diagnostics::planDiagnostics(opening(ModuleType::Master, 2));
    EXPECT_EQ(shownPages(fr),
              (QStringList{"Status de la ligne", "Boutons poussoirs", "Capteur de luminosité", "Horloge"}));
    EXPECT_EQ(fr.title, "Module master KM2514");
}

TEST(DiagnosticsPlan, TitlesByKindAndLanguage)
{
    struct Case {
        int type, language;
        const char* address;
        const char* title;
        const char* entry;
    } cases[] = {
        {ModuleType::DcRelay, 1, "B", "Relaismodule DC KM2695 <adres = B>", "KM2695/KM3739"},
        {ModuleType::DcRelay, 2, "B", "Module relais DC KM2695 <adresse = B>", "KM2695/KM3739"},
        {ModuleType::Dimmer, 1, "R", "Dimmodule KM27XX <adres = R>", "KM27XX/KM3734"},
        {ModuleType::Dimmer, 2, "R", "Module dim KM27XX <adresse = R>", "KM27XX/KM3734"},
        {ModuleType::Lumora, 1, "A", "Lumora module KM2687 <adres = A>", "KM2687"},
        {ModuleType::Lumora, 2, "A", "Module Lumora KM2687 <adresse = A>", "KM2687"},
        {ModuleType::Relay, 2, "", "Module relais KM2697 <adresse = >", "KM2697/KM3697"},
        {ModuleType::Temperature, 1, "C", "Diagnose", ""},
    };
    // An empty address still leaves the brackets in the title. A kind without diagnostics, here
    // the temperature module, gets "Diagnose" and no list entry.
    for (const Case& c : cases) {
        const Plan p = diagnostics::planDiagnostics(opening(c.type, c.language, Cell(), c.address));
        EXPECT_EQ(p.title, c.title);
        EXPECT_EQ(p.kindListEntry, c.entry) << c.title;
    }
}

TEST(DiagnosticsPlan, AlarmHasThreePagesAndItsSettingsFromVersionSixFive)
{
    // The alarm plan goes by alarmVersion, not moduleVersion: 64 leaves out the detector settings
    // and 65 brings them.
    Opening o = opening(ModuleType::Alarm, 1, Cell(80), "D");
    o.alarmVersion = Cell(64);
    Plan p = diagnostics::planAlarmDiagnostics(o);
    EXPECT_EQ(shownPages(p), (QStringList{"Lijnstatus", "Drukknoppen", "Detectoren"}));
    EXPECT_EQ(p.title, "Alarm KM2584 <adres = D>");
    EXPECT_EQ(p.kindListEntry, "KM2584");
    EXPECT_FALSE(p.detectorSettings);
    o.alarmVersion = Cell(65);
    o.language = 2;
    p = diagnostics::planAlarmDiagnostics(o);
    EXPECT_TRUE(p.detectorSettings);
    EXPECT_EQ(p.title, "Module alarmr KM2584 <adresse = D>");
    EXPECT_EQ(shownPages(p), (QStringList{"Status de la ligne", "Boutons poussoirs", "Détecteurs"}));
}

TEST(DiagnosticsPlan, ThirdPageAndOutputButtonsByKind)
{
    using diagnostics::ThirdPage;
    // The third page follows the kind: the light sensor for the master, the detectors for the
    // alarm and the outputs for the relay family.
    EXPECT_EQ(diagnostics::thirdPage(ModuleType::Master), ThirdPage::LightSensor);
    EXPECT_EQ(diagnostics::thirdPage(ModuleType::Alarm), ThirdPage::Detectors);
    for (int type : {ModuleType::Relay, ModuleType::DcRelay, ModuleType::Dimmer, ModuleType::Lumora})
        EXPECT_EQ(diagnostics::thirdPage(type), ThirdPage::Outputs);
    // Twelve outputs for both relay kinds, four for the dimmer and eight for the Lumora module.
    EXPECT_EQ(diagnostics::outputCount(ModuleType::Relay), 12);
    EXPECT_EQ(diagnostics::outputCount(ModuleType::DcRelay), 12);
    EXPECT_EQ(diagnostics::outputCount(ModuleType::Dimmer), 4);
    EXPECT_EQ(diagnostics::outputCount(ModuleType::Lumora), 8);
}

TEST(PcClockTexts, TimeDateAndWeekday)
{
    EXPECT_EQ(diagnostics::pcTimeText(QTime(9, 5, 7)), "09:05:07");
    EXPECT_EQ(diagnostics::pcHourMinuteText(QTime(9, 5, 7)), "09:05");
    EXPECT_EQ(diagnostics::pcDateText(QDate(2014, 2, 2)), "02-02-2014");
    // The weekday text counts Sunday as 1, so Saturday 2014-02-08 gives 7.
    EXPECT_EQ(diagnostics::pcWeekdayText(QDate(2014, 2, 2)), "1");
    EXPECT_EQ(diagnostics::pcWeekdayText(QDate(2014, 2, 8)), "7");
}

}  // namespace
