/*
 * Builds the option set that the shared action picker takes when it serves the mood editor. Each
 * behaviour flag is set for that case, and each of the picker's controls is bound to a mood editor
 * object name so the picker can find it by name. A fresh value is returned on every call.
 */
#include "editors/moods/MoodPickerOptions.h"

ActionPickerOptions moodPickerOptions()
{
    ActionPickerOptions o;
    o.lumoraAsModule = true;
    o.offerMood = false;
    o.lookup = KindLookup::InstallationList;
    o.hasApply = false;
    o.plainCaptions = true;
    o.twoDigitNumbers = true;
    o.letterTypingClearsType = true;
    o.allOutputsSwitch = true;
    o.marendoGroup = true;
    o.temperatureModeEnablesLists = false;
    ActionPickerNames& n = o.names;
    n.frame = "MoodActionPicker";
    n.letterLabel = "MoodLetterLabel", n.typeLabel = "MoodTypeLabel";  // Label35 heads both lists
    n.letterList = "Combo32", n.typeList = "Combo49";
    n.numberLabel = "Label23", n.numberList = "Combo33";
    n.actionLabel = "Label36", n.actionList = "Combo34";
    n.secondCodeList = "Combo4";
    n.temperatureFrame = "Frame20";
    // The four temperature options and the four temperature lists are given in the same order.
    n.temperatureOptions = {"Option15", "Option16", "Option17", "Option18"};
    n.temperatureLists = {"Combo50", "Combo51", "Combo52", "Combo53"};
    return o;
}
