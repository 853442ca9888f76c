/*
 * Turns a kind code, a pending command code, a direction and a language into a PanelPlan of plain
 * values that the main window carries out. kIdentities holds each kind's model, names, picture and
 * frame captions in both languages. kindIdentity picks a row and adds the manual button captions,
 * and openedKindIdentity changes a few of them for a module file that was read. planModulePanel
 * fills in the identity. It then either takes the send status from sendStatus, or sets the read's
 * bar maximum and hands over to loadCases, which picks a diagnostics row, a block window or a
 * plain load.
 */
#include "app/panels/PanelPlan.h"

#include "texts/Texts.h"
#include "link/image/ModuleKinds.h"
#include "link/image/ModuleType.h"
#include "link/senders/SendStatus.h"

namespace panels {

namespace {

// The identity of each kind as its panel shows it.
struct IdentityRow {
    int type;
    const char* model;
    const char* nameNl;
    const char* nameFr;
    const char* bitmap;
    const char* frameNl;
    const char* frameFr;
};

// The lookup is a linear scan that stops at the first row with the wanted type, so a kind code
// missing here gets no identity and no panel texts.
constexpr IdentityRow kIdentities[] = {
    {ModuleType::Relay, "KM2697/KM3697", "Relaismodule", "Module relais", "relais.bmp",
     "Relaismodule:", "Module relais:"},
    {ModuleType::DcRelay, "KM2695/KM3739", "Relaismodule DC", "Module relais DC", "relais DC.bmp",
     "Relaismodule:", "Module relais:"},
    {ModuleType::Dimmer, "KM27XX/KM3734", "Dimmodule", "Module dimmer", "dimmer.bmp", "Dimmodule:", "Module dimmer:"},
    {ModuleType::Lumora, "KM2687", "Lumora module", "Module Lumora", "lumora.bmp", "Lumora module:", "Module Lumora:"},
    {ModuleType::Temperature, "KM2564", "Temperatuurmodule", "Module température", "temp.bmp",
     "Temperatuurmodule:", "Module température:"},
    {ModuleType::Display, "KM281X", "LCD module", "Module LCD", "lcd.bmp", "LCD controller:", "LCD controller:"},
    {ModuleType::Alarm, "KM2584", "Alarmmodule", "Module alarme", "alarm.bmp", "Alarmmodule:", "Module alarme:"},
    {ModuleType::Audio, "KM2494", "Audio interface", "Interface audio", "audio.bmp",
     "Audio interface:", "Interface audio:"},
    {ModuleType::Simulation, "KM2524", "Simulatiemodule", "Module simulation", "simu.bmp",
     "Simulatiemodule:", "Module simulation:"},
    {ModuleType::Ir, "KM2504", "I.R. module", "Module I.R.", "ir.bmp", "I.R. module:", "Module I.R.:"},
    {ModuleType::Master, "KM2514", "Mastermodule", "Module master", "master.bmp", "Mastermodule:", "Module master:"},
};

}  // namespace

std::optional<KindIdentity> kindIdentity(int type, int lang)
{
    for (const IdentityRow& r : kIdentities) {
        if (r.type != type) continue;
        KindIdentity k{QString::fromUtf8(r.model),
                       say(lang, r.nameNl, r.nameFr),
                       QString::fromUtf8(r.bitmap),
                       say(lang, r.frameNl, r.frameFr),
                       {}};
        // The dimmer gets three manual buttons and no Command5; every other kind in the table gets
        // only Command5. Buttons left empty are hidden.
        if (type == ModuleType::Dimmer) {
            k.manuals.command31 = say(lang, "Meer info...", "Plus de données...");
            k.manuals.command32 = say(lang, "Meer info...", "Plus de données");
            // The kind list's choice of the dimmer family entry shows it.
            k.manuals.command19 = QString::fromLatin1(DimmerSheets[2].caption);
        } else {
            k.manuals.command5 = say(lang, "Meer info...", "Plus de données...");
        }
        return k;
    }
    return std::nullopt;
}

// Starts from the identification's texts and overrides only the DC relay's and the display's frame
// captions and the dimmer's name and three sheet buttons. Command19 needs no clearing, since
// kindIdentity sets it for the dimmer alone.
std::optional<KindIdentity> openedKindIdentity(int type, int lang)
{
    std::optional<KindIdentity> k = kindIdentity(type, lang);
    if (!k) return k;
    switch (type) {
    case ModuleType::DcRelay: k->frameCaption = say(lang, "Relaismodule DC:", "Module relais DC:"); break;
    case ModuleType::Display: k->frameCaption = say(lang, "LCD module:", "Module LCD:"); break;
    case ModuleType::Dimmer:
        k->name = say(lang, "Dimmodule", "Module dim");
        // The kind list's captions of the first two sheets, the same in
        // both languages, and one of the reader's own for the third.
        k->manuals.command31 = QString::fromLatin1(DimmerSheets[0].caption);
        k->manuals.command32 = QString::fromLatin1(DimmerSheets[1].caption);
        k->manuals.command19 = QStringLiteral("Info KM2734");
        break;
    default: break;
    }
    return k;
}

// Alarm, the three Frame5 kinds and the two Frame22 kinds are named here; every other code, an
// unknown one included, falls to Frame2.
PanelFrame panelFrameOf(int type)
{
    switch (type) {
    case ModuleType::Alarm: return PanelFrame::Frame4;
    case ModuleType::Audio:
    case ModuleType::Simulation:
    case ModuleType::Ir: return PanelFrame::Frame5;
    case ModuleType::Temperature:
    case ModuleType::Display: return PanelFrame::Frame22;
    default: return PanelFrame::Frame2;
    }
}

namespace {

QString loadText(int lang) { return say(lang, "Inladen van de gegevens...", "Chargement des données..."); }
QString diagText(int lang) { return say(lang, "Diagnose", "Diagnostics"); }

// A send: the status and bar of the send under way.
void sendSteps(PanelPlan& p, const QString& cmd, int lang)
{
    // sendStatus decides, per kind and command, whether a text and a bar maximum are given;
    // whatever it leaves out stays empty in the plan.
    const SendStatus s = sendStatus(p.typeCode, cmd, lang);
    if (s.setsText) p.status = s.text;
    if (s.setsMaximum) p.barMaximum = s.maximum;
}

// A diagnostics row: main status "Diagnose", the diagnostics window's status
// and bar, the main bar hidden.
void diagRow(PanelPlan& p, int lang, QString diag, std::optional<int> diagMax)
{
    // A bar maximum already set by planModulePanel, such as 164 for the relay family, stays in the
    // plan; hideBar is what keeps the main bar out of sight.
    p.hideBar = true;
    p.status = diagText(lang);
    p.diagStatus = std::move(diag);
    p.diagBarMaximum = diagMax;
}

// Each matching command returns at once with its own plan; any command that matches nothing for
// the kind falls through to the plain load at the end.
void loadCases(PanelPlan& p, const QString& cmd, int lang)
{
    using namespace ModuleType;
    const int t = p.typeCode;
    const auto lineScan = say(lang, "Scanning ingangslijn...", "Scanning ligne d'entrée...");
    const auto buttonTest = say(lang, "Drukknoppen test...", "Test boutons poussoir...");

    if (isRelayFamily(t) || t == Alarm) {
        // Example: a relay-family kind reading T80100 already has bar maximum 164. Here the main
        // bar is hidden, the main status says Diagnose, and the diagnostics window shows the line
        // scan with bar maximum 11.
        if (cmd == "T80100") return diagRow(p, lang, lineScan, 11);
        if (cmd == "T80200") return diagRow(p, lang, buttonTest, std::nullopt);
        if (t == Alarm && (cmd == "T80300" || cmd == "T80400"))
            return diagRow(p, lang, say(lang, "Detectoren test...", "Test detecteurs..."), std::nullopt);
        // For the relay family, T80400 matches nothing here and becomes a plain load.
        if (t != Alarm && cmd == "T80300")
            return diagRow(p, lang, say(lang, "Uitgangen test...", "Test sorties..."), std::nullopt);
    } else if (t == Temperature) {
        // Temperature blocks hide the main bar and show their progress in the temperature window,
        // with a maximum and a status given per command.
        auto block = [&](int max, QString status) {
            p.hideBar = true;
            p.status = say(lang, "Temperatuurmodule", "Module température");
            p.window = BlockWindow::Temperature;
            p.windowBarMaximum = max;
            p.windowStatus = std::move(status);
        };
        if (cmd == "T81000") return block(146, loadText(lang));
        if (cmd == "T82000") return block(1008, loadText(lang));
        if (cmd == "T83000") return block(8, say(lang, "Opvragen temperaturen...", "Demander les températures..."));
    } else if (t == Display) {
        auto page = [&](QString status) {
            p.hideBar = true;
            p.status = say(lang, "Display module", "Module Display");
            p.window = BlockWindow::DisplayPage;
            p.windowBarMaximum = 1020;
            p.windowStatus = std::move(status);
        };
        if (cmd == "T81000") return page(say(lang, "Inladen LCD Display 1...", "Chargement LCD Display 1..."));
        if (cmd == "T83000") return page(say(lang, "Inladen LCD Display 2...", "Chargement LCD Display 2..."));
        // Unlike the pages, the weekday names keep the main bar with maximum 21 and leave the
        // window's bar maximum at 0.
        if (cmd == "T85000") {
            p.status = loadText(lang);
            p.barMaximum = 21;  // the bar stays shown
            p.window = BlockWindow::WeekdayNames;
            return;
        }
        // Any other display command, T80000 among them, gets bar maximum 4 here, since
        // planModulePanel sets none for the display; it then goes on to the plain load.
        p.barMaximum = 4;
    } else if (t == Master) {
        // Master blocks use the main bar with maximum 1000, open no window, and return before the
        // plain load.
        auto block = [&](QString status) {
            p.barMaximum = 1000;
            p.status = std::move(status);
        };
        if (cmd == "T81000") return block(say(lang, "Inladen van sferen...", "Chargement des contextes..."));
        if (cmd == "T82000") return block(say(lang, "Inladen tijprogrammaties...", "Chargement prog. temps..."));
        if (cmd == "T83000") return block(say(lang, "Inladen lichtprogrammaties...", "Chargement prog. luminosité..."));
        if (cmd == "T80100") return diagRow(p, lang, lineScan, 11);
        if (cmd == "T80200") return diagRow(p, lang, buttonTest, std::nullopt);
        if (cmd == "T80500")
            return diagRow(p, lang, say(lang, "Scannen lichtsensor...", "Scanning capteur de luminosité..."), 11);
        // The module scan sets no diagnostics status, only the hidden bar and its own status;
        // planModulePanel has already left out its identity.
        if (cmd == "T80400") {
            p.hideBar = true;
            p.status = say(lang, "Scanning van de modules...", "Scanning des modules...");
            return;
        }
        if (cmd == "T80300") return diagRow(p, lang, say(lang, "Opvragen klok...", "Demander horloge..."), 2);
    }
    // Plain load.
    p.plainLoad = true;
    p.status = loadText(lang);
}

}  // namespace

// Only operationMode 1 is a send; any other value plans a read. The identity is worked out first
// in both cases. A send then takes its status from sendStatus and returns, while a read gets its
// bar maximum here and the rest from loadCases.
PanelPlan planModulePanel(int type, const QString& cmd, int operationMode, int lang)
{
    using namespace ModuleType;
    PanelPlan p;
    p.typeCode = type;
    p.send = operationMode == 1;
    // The master's module scan (T80400) is the one case without an identity, so kind stays empty.
    p.identity = !(type == Master && cmd == "T80400");
    if (p.identity) p.kind = kindIdentity(type, lang);
    if (p.send) {
        sendSteps(p, cmd, lang);
        return p;
    }
    if (isRelayFamily(type)) {
        // The relay family takes maximum 164 for every command, diagnostics included, even where
        // loadCases then hides the bar.
        p.barMaximum = 164;
    } else if (cmd == "T80000") {
        switch (type) {
        case Alarm: p.barMaximum = 294; break;
        case Audio: p.barMaximum = 213; break;
        case Simulation: p.barMaximum = 185; break;
        case Ir: p.barMaximum = 509; break;
        case Temperature: p.barMaximum = 4; break;
        case Master: p.barMaximum = 164; break;
        default: break;
        }
    }
    loadCases(p, cmd, lang);
    return p;
}

}  // namespace panels
