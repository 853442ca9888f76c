/*
 * Gives each MainControl the object name of its control in the main window, spelled as the
 * enumerator itself.
 */
#include "link/dispatch/LinkView.h"

const char* objectName(MainControl control)
{
    // The switch lists every enumerator with no default, so a compiler's switch warning can point
    // out a new enumerator left without a name.
    switch (control) {
    case MainControl::Combo1: return "Combo1";
    case MainControl::Combo2: return "Combo2";
    case MainControl::Combo3: return "Combo3";
    case MainControl::Combo4: return "Combo4";
    case MainControl::Combo5: return "Combo5";
    case MainControl::Combo35: return "Combo35";
    case MainControl::Combo36: return "Combo36";
    case MainControl::Combo37: return "Combo37";
    case MainControl::Label3: return "Label3";
    case MainControl::Label5: return "Label5";
    case MainControl::Label6: return "Label6";
    case MainControl::Label34: return "Label34";
    case MainControl::Command3: return "Command3";
    case MainControl::Command4: return "Command4";
    case MainControl::Command7: return "Command7";
    case MainControl::Command8: return "Command8";
    case MainControl::Command9: return "Command9";
    case MainControl::Command10: return "Command10";
    case MainControl::Command11: return "Command11";
    case MainControl::Command12: return "Command12";
    case MainControl::Command13: return "Command13";
    case MainControl::Command14: return "Command14";
    case MainControl::Command15: return "Command15";
    case MainControl::Command16: return "Command16";
    case MainControl::Command17: return "Command17";
    case MainControl::Command20: return "Command20";
    case MainControl::Command21: return "Command21";
    case MainControl::Command38: return "Command38";
    case MainControl::Command39: return "Command39";
    case MainControl::Command40: return "Command40";
    case MainControl::Frame1: return "Frame1";
    case MainControl::Frame2: return "Frame2";
    }
    // A value the switch does not cover, such as one made by a cast, returns an empty name rather
    // than a null pointer.
    return "";
}
