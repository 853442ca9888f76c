#pragma once

#include "actions/TargetKind.h"

#include <QString>
#include <array>
#include <vector>

// Where a picker learns the kind of a picked module letter by itself.
enum class KindLookup {
    None,                          // always left to the user
    InstallationList,              // the master's list of installed modules (editors of the master)
    InstallationListOrOwnAddress,  // the list when the edited module is the master, else its own address
    OwnAddressIsNoTarget,          // the edited module's own letter gets no kind ("---"); others left to the user
};

// The object names of one set of picker controls. The defaults are the push
// button editor's 1st function; form8Second() gives the 2nd function's.
struct ActionPickerNames {
    QString frame = "Frame6";
    QString letterLabel = "Label6", letterList = "Combo4";
    QString typeLabel = "Label7", typeList = "Combo5";
    QString numberLabel = "Label8", numberList = "Combo6";
    QString actionLabel = "Label9", actionList = "Combo7";
    QString secondCodeList = "Combo19";
    std::array<QString, 4> temperatureOptions{"Option1", "Option2", "Option3", "Option4"};
    // RoomTemperature temperature and room, RoomBaseTemperature room, AllRoomsTemperature temperature.
    std::array<QString, 4> temperatureLists{"Combo12", "Combo13", "Combo38", "Combo39"};
    QString audioFrame = "Frame1", mainZoneOption = "Option5", secondZoneOption = "Option6";
    QString audioLabel = "Label1", zoneList = "Combo1", functionList = "Combo2", valueList = "Combo15";
    QString simulationFrame = "Frame9", simulationOn = "Option20", simulationOff = "Option21";
    // The temperature pickers' group (no name when empty).
    QString temperatureFrame;
    // Only with ActionPickerOptions::allOutputsSwitch.
    QString allOutputsBox = "Check1";
    // Only with ActionPickerOptions::marendoGroup: the group of the two code
    // lists (the second one is secondCodeList), and its heading.
    QString marendoFrame = "Frame2", firstCodeList = "Combo3", marendoLabel = "Label2";
    // Only with ActionPickerOptions::outputBoxes: the caption over the boxes
    // and the boxes of outputs 1..12, named outputBox with the number
    // firstOutputBox .. firstOutputBox + 11 ("Check5".."Check16").
    QString outputCaption = "Label12", outputBox = "Check%1";
    int firstOutputBox = 5;

    static ActionPickerNames form8First() { return {}; }
    static ActionPickerNames form8Second()
    {
        ActionPickerNames n;
        n.frame = "Frame7";
        n.letterLabel = "Label43", n.letterList = "Combo8";
        n.typeLabel = "Label44", n.typeList = "Combo9";
        n.numberLabel = "Label45", n.numberList = "Combo10";
        n.actionLabel = "Label46", n.actionList = "Combo11";
        n.secondCodeList = "Combo20";
        n.temperatureOptions = {"Option7", "Option8", "Option9", "Option10"};
        n.temperatureLists = {"Combo40", "Combo41", "Combo42", "Combo43"};
        n.audioFrame = "Frame2", n.mainZoneOption = "Option11", n.secondZoneOption = "Option12";
        n.audioLabel = "Label2", n.zoneList = "Combo16", n.functionList = "Combo17", n.valueList = "Combo18";
        n.simulationFrame = "Frame10", n.simulationOn = "Option22", n.simulationOff = "Option23";
        return n;
    }
};

// The differences between the windows that pick an action. The defaults are
// the push-button editor's 1st function.
struct ActionPickerOptions {
    // The type list, in order: the position of a kind is what the list holds.
    std::vector<TargetKind> kinds{TargetKind::Relay, TargetKind::Dimmer, TargetKind::Temperature, TargetKind::DcRelay,
                                  TargetKind::Alarm, TargetKind::Audio,  TargetKind::Simulation,  TargetKind::Lumora};
    bool lumoraAsModule = false;  // "Lumora module"/"Module Lumora" instead of "Lumora dimmer"/"Dimmer Lumora"
    bool offerMood = true;        // "S" in the letter list
    bool offerMarendo = true;     // "Z" in the letter list
    KindLookup lookup = KindLookup::InstallationListOrOwnAddress;
    bool hasApply = true;  // value picks enable an apply button
    // The 2nd function of the push-button editor: typed letters empty the
    // letter only, a letter pick keeps the action text, hiding the value
    // pickers keeps the temperature lists' enabled state, and the Lumora kind
    // offers the three switch actions before an output is picked.
    bool secondFunction = false;
    bool plainCaptions = false;      // "Uitgang", "Functie", "Detector" without colon
    bool twoDigitNumbers = false;    // relay and alarm numbers "01".."12", moods "01".."50"
    bool blankInPrompt = false;      // "Module type ?" / "Type module ?"
    bool moodsInActionList = false;  // moods go into the action list (number list hidden)
    // Typed text in the letter list empties the letter and the type list and
    // disables the type list (the editors without a second function),
    // instead of emptying the letter and the action text.
    bool letterTypingClearsType = false;
    // A box under the number list ("Alle uitgangen"/"Alle detectoren") for
    // relay, DC relay, dimmer, Lumora and alarm targets: ticked, the action
    // is meant for every output or detector, so the number list is disabled
    // (and a Lumora target offers the three switch actions only).
    bool allOutputsSwitch = false;
    // "Z" shows a group of its own with the two code lists, which keep their
    // entries (fillMarendoCodes) and are emptied at each "Z", instead of
    // filling the number list and the second code list.
    bool marendoGroup = false;
    // A temperature option enables the lists of its mode and disables the
    // others; false: the four lists are enabled with their group and an
    // option changes none of them.
    bool temperatureModeEnablesLists = true;
    // The type list holds list entries only: every other text written into
    // it (typed, the prompt, "Sfeer", "Marendo") is emptied at once, and the
    // pickers of the kind picked before stay as they are (the I.R. editor).
    bool typeListTakesEntriesOnly = false;
    // A pick in the number list refills the Lumora action list for that
    // output, and typed text there empties it; false: the number list is a
    // plain value list (its pick runs nothing, typing only empties it).
    bool lumoraActionsFollowOutput = true;
    // One header label ("Module             Type") over the letter and the
    // type list together; the type list's own label is not shown.
    bool oneTargetHeader = false;
    // Hiding the temperature pickers (another kind, a letter without a kind)
    // leaves the enabled state that the last temperature mode gave the lists.
    bool temperatureListsKeepState = false;
    // A tick box per output in place of the number and action lists (the
    // simulation module's participating actions): a kind pick shows the
    // boxes of the kind's outputs (relay and DC relay 12, dimmer 4, Lumora
    // 8), all unticked; a mood shows the number list alone.
    bool outputBoxes = false;
    // A module letter pick only opens the type list: the kind picked
    // before, its pickers and their picks stay until a kind is picked.
    bool letterPickOpensTypeListOnly = false;
    // The type list's prompt is the empty text, and only the mood and
    // Marendo words stand in it as its own texts.
    bool emptyTypePrompt = false;

    ActionPickerNames names;

    static ActionPickerOptions form8First() { return {}; }
    // The master's time and light program editors (their kinds and names
    // are the window's): no apply button, kinds from the installation list,
    // "Lumora module", captions without colon, two-digit relay, detector and
    // mood numbers, the moods in the action list, "Module type ?", typed
    // letters empty the kind, one header over letter and type, the Marendo
    // codes in a group, temperature lists that keep their state.
    static ActionPickerOptions programEditors()
    {
        ActionPickerOptions o;
        o.lumoraAsModule = true;
        o.lookup = KindLookup::InstallationList;
        o.hasApply = false;
        o.plainCaptions = true;
        o.twoDigitNumbers = true;
        o.blankInPrompt = true;
        o.moodsInActionList = true;
        o.letterTypingClearsType = true;
        o.oneTargetHeader = true;
        o.marendoGroup = true;
        o.temperatureListsKeepState = true;
        return o;
    }
    static ActionPickerOptions form8Second()
    {
        ActionPickerOptions o;
        o.secondFunction = true;
        o.names = ActionPickerNames::form8Second();
        return o;
    }
    // The simulation module's participating actions: a module letter
    // ("A".."R") or "S", the four module kinds with a tick box per output,
    // moods "01".."50"; the kind is always left to the user. The names stay
    // the defaults: the window gives its own.
    static ActionPickerOptions participatingActions()
    {
        ActionPickerOptions o;
        o.kinds = {TargetKind::Relay, TargetKind::Dimmer, TargetKind::DcRelay, TargetKind::Lumora};
        o.lumoraAsModule = true;
        o.offerMarendo = false;
        o.lookup = KindLookup::None;
        o.hasApply = false;
        o.twoDigitNumbers = true;
        o.letterTypingClearsType = true;
        o.outputBoxes = true;
        o.letterPickOpensTypeListOnly = true;
        o.emptyTypePrompt = true;
        return o;
    }
};
