/*
 * Builds the lists of control object names that a send disables, enables or hides for each module
 * kind. The lists are assembled from the same pieces: the menus and kind list, the kind's panel
 * controls, and the send and connect buttons. A control added to one piece therefore reaches every
 * list built from it.
 */
#include "link/senders/SendControls.h"

#include "link/image/ModuleType.h"

namespace SendControls {

QStringList menusAndKindList() { return {"bestand", "taal", "settings", "Info", "Combo1"}; }

QStringList panelDisabledAtStart(int kind)
{
    switch (kind) {
    case ModuleType::Alarm: return {"Command14", "Command13", "Command4", "Command3", "Combo2"};
    case ModuleType::Audio:
    case ModuleType::Simulation:
    case ModuleType::Ir: return {"Command15", "Command16", "Command17", "Combo2"};
    case ModuleType::Temperature:
        return {"Command38", "Command39", "Command40", "Combo35", "Combo36", "Combo37", "Combo2"};
    case ModuleType::Display: return {"Command38", "Command39", "Command40", "Combo35"};
    case ModuleType::Master:
        return {"Command20", "Command7", "Command8", "Command9", "Command10", "Command11", "Command12", "Combo2"};
    // Every kind not listed above uses this panel, the relay family among them.
    default: return {"Command7", "Command8", "Command9", "Command12", "Combo2"};
    }
}

QStringList disabledAtStart(int kind)
{
    return menusAndKindList() + panelDisabledAtStart(kind) + QStringList{"Command2", "Command1"};
}

QStringList hiddenAtStart() { return {"Frame11"}; }

QStringList enabledAtEnd(int kind)
{
    QStringList panel;
    switch (kind) {
    case ModuleType::Alarm: panel = {"Command14", "Command13", "Command4", "Command3"}; break;
    case ModuleType::Audio:
    case ModuleType::Simulation:
    case ModuleType::Ir: panel = {"Command15", "Command16", "Command17"}; break;
    case ModuleType::Temperature:
        panel = {"Command38", "Command39", "Command40", "Combo35", "Combo36", "Combo37"};
        break;
    case ModuleType::Display: panel = {"Command38", "Command39", "Command40", "Combo35"}; break;
    case ModuleType::Master:
        panel = {"Command20", "Command7", "Command8", "Command9", "Command10", "Command11", "Command12"};
        break;
    default: panel = {"Command7", "Command8", "Command9", "Command12", "Combo2"}; break;
    }
    // Unlike disabledAtStart, this leaves out Command2, so the send button stays disabled. Combo2
    // comes back only for the kinds of the default branch.
    return QStringList{"Command1"} + panel + menusAndKindList();
}

// The same list as at the start, the send button included.
QStringList enabledAfterFailure(int kind) { return disabledAtStart(kind); }

}  // namespace SendControls
