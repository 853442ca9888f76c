/*
 * Builds the plan for a just-read file's panel from a module kind code and a language code. The
 * plan holds the frame to show and its caption, the labels and buttons with their captions, the
 * lists to fill from the store, and the control names to show, hide or disable. Each case fills
 * only the controls its kind uses, and OpenedModulePanel's applyPlan carries the plan out by
 * object name. The default case also takes the relay family and any code that names no kind.
 */
#include "app/panels/OpenedPanelPlan.h"

#include "texts/Texts.h"
#include "link/image/ModuleType.h"

namespace OpenedPanelPlan {

Plan forKind(int t, int lang)
{
    using namespace ModuleType;
    Plan p;
    // Every kind gets the same frame caption.
    p.frameCaption = say(lang, "Module gegevens:", "Données module:");
    const QString address = say(lang, "Adres module:", "Adresse module:");
    const QString pushButtons = say(lang, "Drukknoppen", "Boutons poussoirs");
    const QString secondTime = say(lang, "Tijd 2de functie", "Temps 2ème fonction");

    switch (t) {
    case Temperature:
    case Display:
        p.frame = "Frame22";
        p.labels = {{"Label37", address}};
        p.lists = {"Combo35"};
        // Temperature adds the room and tolerance labels and lists, and hides the Command40 button
        // and the Label34 label.
        if (t == Temperature) {
            p.labels.push_back({"Label38", say(lang, "Aantal ruimtes", "Nombre de pièces")});
            p.labels.push_back({"Label39", say(lang, "Tolerantie", "Tolérance")});
            p.lists << "Combo36"
                    << "Combo37";
            p.shown = {"Line7"};
            p.buttons = {
                {"Command38", say(lang, "ID nummers en uitgangen kleppen", "Numéros ID et sorties des vannes")},
                {"Command39",
                 say(lang, "Instellingen periodes en temperaturen", "Paramétrage périodes et températures")}};
            p.hidden = {"Command40", "Label34"};
        } else {
            p.buttons = {{"Command38", say(lang, "LCD Scherm N°1", "Ecran LCD N°1")},
                         {"Command39", say(lang, "LCD Scherm N°2", "Ecran LCD N°2")},
                         {"Command40", say(lang, "Algemene gegevens", "Données génerales")}};
            p.hidden = {"Label38", "Label39", "Combo36", "Combo37", "Line7", "Label34"};
        }
        return p;
    case Alarm:
        p.frame = "Frame4";
        p.labels = {{"Label8", address}, {"Label7", say(lang, "Aantal detectoren:", "Nombre détecteurs:")}};
        p.lists = {"Combo5", "Combo4"};
        p.buttons = {{"Command14", pushButtons},
                     {"Command13", secondTime},
                     {"Command4", say(lang, "Detectoren", "Détecteurs")}};
        // The alarm panel keeps Command3 and Label3 out of view.
        p.hidden = {"Command3", "Label3"};
        return p;
    case Audio:
    case Simulation:
    case Ir:
        p.frame = "Frame5";
        p.labels = {{"Label9", address}};
        p.lists = {"Combo3"};
        p.buttons = {{"Command15", pushButtons},
                     {"Command16", secondTime},
                     {"Command17", t == Audio        ? say(lang, "Audio instellingen", "Instelling audio")
                                   : t == Simulation ? say(lang, "Simulatie instellingen", "Configuration simulation")
                                                     : say(lang, "IR instellingen", "Configuration IR")}};
        p.hidden = {"Command18", "Label6"};
        return p;
    case Master:
        // The master has no labels or lists: its address controls, rules, Command12 and Label5 are
        // hidden, and Command21 in Frame11 is disabled.
        p.frame = "Frame2";
        p.buttons = {{"Command7", pushButtons},
                     {"Command8", secondTime},
                     {"Command9", say(lang, "Sferen", "Contextes")},
                     {"Command10", say(lang, "Tijd programmaties", "Programmation temps")},
                     {"Command11", say(lang, "Licht programmaties", "Programmation luminosité")},
                     {"Command20", say(lang, "Configuratie", "Configuration")}};
        p.hidden = {"Label4", "Combo2", "Line2", "Line3", "Command12", "Label5"};
        p.disabled = {"Command21"};
        return p;
    default:
        // The relay family, and a code of no kind, which reads as one.
        p.frame = "Frame2";
        p.labels = {{"Label4", address}};
        p.lists = {"Combo2"};
        p.shown = {"Line2", "Line3"};
        p.buttons = {{"Command7", pushButtons},
                     {"Command8", secondTime},
                     {"Command9", t == Dimmer || t == Lumora
                                      ? say(lang, "Beginwaarde dim-kanalen", "Valeur début des sorties")
                                      : say(lang, "Functie van de uitgangen", "Fonction des sorties")}};
        // The master-only buttons are hidden so that a relay file shown after a master file does
        // not keep them visible.
        p.hidden = {"Command10", "Command11", "Command20", "Command12", "Label5"};
        return p;
    }
}

}  // namespace OpenedPanelPlan
