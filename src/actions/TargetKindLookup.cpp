/*
 * Finds the TargetKind of a picked address letter. It either scans the master's installation list
 * in a module image, or, for the edited module's own address, uses the edited module's type code.
 * The result of the list scan also says whether the user must pick the kind or the target is shown
 * as a display.
 */
#include "actions/TargetKindLookup.h"

#include "link/image/ModuleType.h"
#include "link/image/Table.h"

#include <algorithm>

namespace TargetKindLookup {

Found inInstallationList(const Table& moduleImage, const std::string& letter, const std::vector<TargetKind>& offered)
{
    Found found;
    if (letter.empty()) return found;
    // The letter's first character is compared as an unsigned value with the stored codes, so "A"
    // matches a cell holding 65.
    const int code = static_cast<unsigned char>(letter.front());
    for (int i = 0; i < InstallationEntries; ++i) {
        const Cell& letterCell = moduleImage.at(InstallationLetterCell + i);
        const Cell& typeCell = moduleImage.at(InstallationTypeCell + i);
        // Entries whose letter cell is empty, not numeric or another letter's code are passed
        // over.
        if (letterCell.isEmpty() || !letterCell.hasNumericValue() || letterCell.toInt() != code) continue;
        if (typeCell.isEmpty() || !typeCell.hasNumericValue()) continue;
        const int type = typeCell.toInt();
        // A display entry ends the search at once, even if a later entry holds the same letter.
        if (type == ModuleType::Display) {
            found.what = Found::What::Display;
            return found;
        }
        const auto kind = targetKindOfTypeCode(type);
        if (!kind) continue;  // I.R. module, master, empty entry: decides nothing
        // A kind missing from the window's offered list is treated like a display, so the window
        // shows "---" instead of a kind it cannot select.
        if (std::find(offered.begin(), offered.end(), *kind) == offered.end()) {
            found.what = Found::What::Display;
            return found;
        }
        found.what = Found::What::Kind;
        found.kind = *kind;
        return found;
    }
    // No entry decided, so the result stays Unknown and the user picks the kind.
    return found;
}

std::optional<TargetKind> ownAddressKind(int editedModuleTypeCode)
{
    switch (editedModuleTypeCode) {
    case ModuleType::Relay:
    // A DC relay module's own address is offered under the relay entry, not the DC relay one.
    case ModuleType::DcRelay: return TargetKind::Relay;
    case ModuleType::Dimmer: return TargetKind::Dimmer;
    case ModuleType::Lumora: return TargetKind::Lumora;
    case ModuleType::Alarm: return TargetKind::Alarm;
    case ModuleType::Audio: return TargetKind::Audio;
    case ModuleType::Simulation: return TargetKind::Simulation;
    default: return std::nullopt;
    }
}

}  // namespace TargetKindLookup
