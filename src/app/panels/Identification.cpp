/*
 * Matches a module's identification line against a fixed table of prefixes and type codes. It also
 * gives the controls and the message used when a line is refused. acceptedKind walks kCodes in
 * order and returns the first prefix match that fits the held kind. refusalControls and
 * refusalMessage depend only on their argument.
 */
#include "app/panels/Identification.h"

#include "link/image/ModuleType.h"

namespace identification {

namespace {
const Code kCodes[] = {
    {"DISPL0", ModuleType::Relay},       {"DISPL11", ModuleType::Lumora}, {"DISPL1", ModuleType::Dimmer},
    {"DISPL2", ModuleType::Temperature}, {"DISPL3", ModuleType::Display}, {"DISPL9", ModuleType::Master},
    {"DISPL4", ModuleType::DcRelay},     {"DISPL5", ModuleType::Alarm},   {"DISPL6", ModuleType::Audio},
    {"DISPL7", ModuleType::Simulation},  {"DISPL8", ModuleType::Ir},
};
}  // namespace

const Code* codes(int* count)
{
    // count may be null, and the table size is then not reported.
    if (count) *count = static_cast<int>(std::size(kCodes));
    return kCodes;
}

std::optional<int> acceptedKind(const QString& line, int heldTypeCode)
{
    for (const Code& c : kCodes) {
        const QLatin1String prefix(c.prefix);
        if (!line.startsWith(prefix, Qt::CaseSensitive)) continue;
        // A prefix match of another kind does not end the search. For "DISPL11" with a dimmer
        // held, the DISPL11 entry fails, then DISPL1 matches and the line is accepted as a dimmer.
        if (heldTypeCode == ModuleType::None || heldTypeCode == c.typeCode) return c.typeCode;
    }
    return std::nullopt;
}

RefusalControls refusalControls(int held)
{
    switch (held) {
    case ModuleType::Relay:
    case ModuleType::Dimmer:
    case ModuleType::DcRelay:
    case ModuleType::Lumora: return {{"Command7", "Command8", "Command9"}, {"Combo2"}};
    case ModuleType::Temperature: return {{"Command38", "Command39"}, {"Combo35", "Combo36", "Combo37"}};
    case ModuleType::Display: return {{"Command38", "Command39"}, {"Combo35"}};
    case ModuleType::Alarm: return {{"Command14", "Command13", "Command4"}, {"Combo5", "Combo4"}};
    case ModuleType::Master: return {{"Command7", "Command8", "Command9", "Command10", "Command11", "Command20"}, {}};
    case ModuleType::Audio:
    case ModuleType::Simulation:
    case ModuleType::Ir: return {{"Command15", "Command16", "Command17"}, {"Combo3"}};
    // Any other held code, including None, gives no controls.
    default: return {};
    }
}

QString refusalMessage(int languageCode)
{
    if (languageCode == 1) return QStringLiteral("De gevonden module is niet van het juiste type !");
    if (languageCode == 2) return QString::fromUtf8("Le module trouvé n'est pas du bon type !");
    return {};
}

}  // namespace identification
