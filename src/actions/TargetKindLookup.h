#pragma once

#include "actions/TargetKind.h"

#include <optional>
#include <string>
#include <vector>

class Table;

// Where the pickers find the kind of a picked target letter by themselves.
namespace TargetKindLookup {

// The master's list of installed modules inside its ModuleImage: entry i
// (0..17) holds the address letter's code in cell 123+i (42 when empty) and
// the module type code in cell 141+i.
constexpr int InstallationLetterCell = 123;
constexpr int InstallationTypeCell = 141;
constexpr int InstallationEntries = 18;

struct Found {
    enum class What {
        Unknown,  // the user picks the kind
        Kind,     // `kind` is known
        Display,  // a module the window offers no kind for: shown as "---"
    };
    What what = What::Unknown;
    TargetKind kind = TargetKind::Relay;
};

// Looks the letter up in the installation list: the first entry, in the
// order 0..17, with the letter's code and a module type code of 0..7 or 11
// decides. Its kind is returned when `offered` holds it; a display module,
// or a kind the window does not offer, gives Display. Entries of other type
// codes (I.R., master, empty) are passed over.
Found inInstallationList(const Table& moduleImage, const std::string& letter, const std::vector<TargetKind>& offered);

// The kind selected when the letter is the edited module's own address, by
// the edited module's type code: relay and DC relay give the relay entry,
// dimmer, Lumora, alarm, audio interface and simulation their own; none for
// the I.R. module, the master and the rest.
std::optional<TargetKind> ownAddressKind(int editedModuleTypeCode);

}  // namespace TargetKindLookup
