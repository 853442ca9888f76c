/*
 * Works out how the diagnostics window is dressed for the module held. planDiagnostics serves the
 * relay, DC relay, dimmer, Lumora and master kinds, and planAlarmDiagnostics serves the alarm.
 * Both start from common(), which sets the title and info to the plain "Diagnose"/"Diagnostics"
 * caption, sets the settings flag from the alarm version cell and shows the first two page
 * buttons. Each kind's own steps then add the third (and, outside the relay family, fourth) page,
 * the kind list entry and a title with the address. thirdPage and outputCount are asked again by
 * the window when Command4 is pressed, with the type code held at that moment.
 */
#include "diagnostics/DiagnosticsPlan.h"

#include "diagnostics/DetectorSettings.h"
#include "link/image/ModuleType.h"
#include "texts/Texts.h"

namespace diagnostics {

namespace {

// Compared with the whole number in the module version cell, so 80 and every higher value count.
constexpr int FirstVersionForMakersTool = 80;

PageButton shown(const QString& caption) { return PageButton{true, caption}; }

QString loadTitle(int lang) { return say(lang, "Diagnose", "Diagnostics"); }

// Caption and address in one title, for example in Dutch "Relaismodule KM2697 <adres = " followed
// by the address and ">".
QString withAddress(int lang, const char* dutch, const char* french, const QString& address)
{
    return say(lang, dutch, french) + say(lang, " <adres = ", " <adresse = ") + address + QLatin1Char('>');
}

Plan common(const Opening& o)
{
    Plan p;
    p.title = loadTitle(o.language);
    p.info = loadTitle(o.language);
    // Read from the alarm version cell whatever the kind, so any plan can carry the flag.
    p.detectorSettings = detectors::hasSettings(o.alarmVersion);
    p.pages[0] = shown(say(o.language, "Lijnstatus", "Status de la ligne"));
    p.pages[1] = shown(say(o.language, "Drukknoppen", "Boutons poussoirs"));
    return p;
}

}  // namespace

bool testedWithMakersTool(const Cell& moduleVersion)
{
    // An empty or non-numeric cell counts as older, so the push button and output pages stay
    // offered.
    return moduleVersion.hasNumericValue() && moduleVersion.toInt() >= FirstVersionForMakersTool;
}

Plan planDiagnostics(const Opening& o)
{
    const int lang = o.language;
    Plan p = common(o);
    switch (o.typeCode) {
    case ModuleType::Relay: p.kindListEntry = QStringLiteral("KM2697/KM3697"); break;
    case ModuleType::Dimmer: p.kindListEntry = QStringLiteral("KM27XX/KM3734"); break;
    case ModuleType::Lumora: p.kindListEntry = QStringLiteral("KM2687"); break;
    case ModuleType::DcRelay: p.kindListEntry = QStringLiteral("KM2695/KM3739"); break;
    case ModuleType::Master: p.kindListEntry = QStringLiteral("KM2514"); break;
    default: break;
    }

    if (ModuleType::isRelayFamily(o.typeCode)) {
        p.pages[2] = shown(say(lang, "Uitgangen", "Sorties"));
        // The third page is first given its caption and then hidden, so the plan still names it;
        // info becomes the highlighted request to use the maker's tool.
        if (testedWithMakersTool(o.moduleVersion)) {
            p.pages[1].shown = false;
            p.pages[2].shown = false;
            p.info = say(lang, "Gebruik de Brisken voor diagnose van knoppen en uitgangen aub!",
                         "Utilisez le Brisken pour le diagnose des boutons poussoirs et les sorties svp!");
            p.infoHighlighted = true;
        }
    } else {
        // Kinds outside the relay family get the light sensor page on Command4 and the clock page
        // on Command5.
        p.pages[2] = shown(say(lang, "Lichtsensor", "Capteur de luminosité"));
        p.pages[3] = shown(say(lang, "Klok", "Horloge"));
    }

    switch (o.typeCode) {
    case ModuleType::Relay:
        p.title = withAddress(lang, "Relaismodule KM2697", "Module relais KM2697", o.address);
        break;
    case ModuleType::DcRelay:
        p.title = withAddress(lang, "Relaismodule DC KM2695", "Module relais DC KM2695", o.address);
        break;
    case ModuleType::Dimmer: p.title = withAddress(lang, "Dimmodule KM27XX", "Module dim KM27XX", o.address); break;
    case ModuleType::Lumora:
        p.title = withAddress(lang, "Lumora module KM2687", "Module Lumora KM2687", o.address);
        break;
    // The master's title carries no address.
    case ModuleType::Master: p.title = say(lang, "Mastermodule KM2514", "Module master KM2514"); break;
    // Any other type code keeps the plain title from common().
    default: break;
    }
    return p;
}

Plan planAlarmDiagnostics(const Opening& o)
{
    const int lang = o.language;
    Plan p = common(o);
    p.pages[2] = shown(say(lang, "Detectoren", "Détecteurs"));
    // Only the alarm type code sets the kind entry and an addressed title; with any other code the
    // detector page is still offered under the plain title.
    if (o.typeCode == ModuleType::Alarm) {
        p.kindListEntry = QStringLiteral("KM2584");
        p.title = withAddress(lang, "Alarm KM2584", "Module alarmr KM2584", o.address);
    }
    return p;
}

// Any kind other than master and alarm gets the output page.
ThirdPage thirdPage(int typeCode)
{
    switch (typeCode) {
    case ModuleType::Master: return ThirdPage::LightSensor;
    case ModuleType::Alarm: return ThirdPage::Detectors;
    default: return ThirdPage::Outputs;
    }
}

// The window shows output buttons 0..count-1, so a dimmer shows 4, a Lumora 8 and every other kind
// 12.
int outputCount(int typeCode)
{
    switch (typeCode) {
    case ModuleType::Dimmer: return 4;
    case ModuleType::Lumora: return 8;
    default: return 12;
    }
}

}  // namespace diagnostics
