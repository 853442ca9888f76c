/*
 * Turns a selected action cell into a LabelUpdate for a window's description label. A master's
 * windows go through DescribeCellByList, which handles "S" and "Z" itself and passes address
 * letters "A".."R" to DescribeActionByList. That function looks the letter up in the ModuleImage's
 * installation list with FindModuleKind, then picks the describer from the found type code and the
 * window's ListDescription. The four ListDescription factories hold the differences between
 * windows. The push-button grid of other modules uses DescribePushButtonCell, which describes only
 * actions on the module's own address and asks for the kind otherwise.
 */
#include "actions/ActionDescription.h"

#include "link/image/ModuleType.h"

#include <algorithm>

namespace InstallationList {

std::optional<int> FindModuleKind(const Table& moduleImage, QChar letter)
{
    // The list stores letters as numbers, so the letter is compared by its character code; e.g.
    // 'C' is compared as 67.
    const int code = letter.unicode();
    // Entries are scanned in order and the first match returns, so a letter listed twice gives the
    // kind of its first entry.
    for (int i = 0; i < EntryCount; ++i) {
        const Cell& c = moduleImage.at(FirstLetterCell + i);
        if (!c.isEmpty() && c.hasNumericValue() && c.toInt() == code) return moduleImage.number(FirstKindCell + i);
    }
    return std::nullopt;
}

}  // namespace InstallationList

ListDescription ListDescription::pushButtons()
{
    ListDescription d;
    d.describedKinds = {ModuleType::Relay, ModuleType::Dimmer, ModuleType::Temperature, ModuleType::DcRelay,
                        ModuleType::Alarm, ModuleType::Audio,  ModuleType::Simulation,  ModuleType::Lumora};
    return d;
}

ListDescription ListDescription::moods()
{
    // Starts from the push-button set so the described kinds stay the same and only the two flags
    // change.
    ListDescription d = pushButtons();
    d.describeMoods = false;
    d.missingLetterHighNumber = LabelUpdate::Effect::Keep;
    return d;
}

ListDescription ListDescription::timePrograms()
{
    ListDescription d;
    d.describedKinds = {ModuleType::Relay, ModuleType::Dimmer, ModuleType::Temperature, ModuleType::DcRelay,
                        ModuleType::Alarm, ModuleType::Audio,  ModuleType::Lumora};
    return d;
}

ListDescription ListDescription::lightPrograms()
{
    ListDescription d;
    d.describedKinds = {ModuleType::Relay, ModuleType::Dimmer, ModuleType::DcRelay, ModuleType::Lumora};
    d.audioValueSettings = false;
    d.missingLetterHighNumber = LabelUpdate::Effect::Keep;
    return d;
}

LabelUpdate DescribeActionByList(const QString& codeText, int lang, const Table& moduleImage,
                                 const ListDescription& member)
{
    if (!IsDescribableCodeText(codeText)) return LabelUpdate::keep();
    // Characters 2 and 3 give the number; e.g. "B1701" gives 17 and takes the high-number branch
    // below.
    const int n = codeText.mid(1, 2).toInt();
    const auto kind = InstallationList::FindModuleKind(moduleImage, codeText[0]);
    // Numbers of 17 and more are described only as audio value settings; a listed letter of any
    // other kind keeps the label.
    if (n >= 17) {
        if (!kind) return {member.missingLetterHighNumber, {}};
        if (*kind == ModuleType::Audio && member.audioValueSettings)
            return LabelUpdate::from(DescribeAudioAction(codeText, lang));
        return LabelUpdate::keep();
    }
    if (!kind) return {member.missingLetter, {}};
    const auto& kinds = member.describedKinds;
    // A kind that this window does not describe keeps the label rather than clearing it.
    if (std::find(kinds.begin(), kinds.end(), *kind) == kinds.end()) return LabelUpdate::keep();
    const auto described = DescribedKindOfModuleType(*kind);
    // Type codes that DescribedKindOfModuleType does not map, such as the master's, keep the
    // label.
    if (!described) return LabelUpdate::keep();
    return LabelUpdate::from(DescribeAction(*described, codeText, lang));
}

LabelUpdate DescribeCellByList(const QString& t, int lang, const Table& moduleImage, const ListDescription& member)
{
    if (t.isEmpty()) return LabelUpdate::clear();
    const QChar l = t[0];
    if (l == QLatin1Char('S'))
        return member.describeMoods ? LabelUpdate::from(DescribeMoodAction(t, lang)) : LabelUpdate::clear();
    if (l == QLatin1Char('Z')) return LabelUpdate::from(DescribeMarendoAction(t, lang));
    // Letters before "A" or after "R" (after "S" has been handled) name no module in the list and
    // clear the label.
    if (l < QLatin1Char('A') || l > QLatin1Char('R')) return LabelUpdate::clear();
    return DescribeActionByList(t, lang, moduleImage, member);
}

AddressSelector AddressSelectorOf(int code)
{
    switch (code) {
    case ModuleType::Relay:
    case ModuleType::Dimmer:
    case ModuleType::DcRelay:
    case ModuleType::Lumora: return AddressSelector::Combo2;
    case ModuleType::Temperature:
    case ModuleType::Display: return AddressSelector::Combo35;
    case ModuleType::Alarm: return AddressSelector::Combo5;
    case ModuleType::Audio:
    case ModuleType::Simulation:
    case ModuleType::Ir: return AddressSelector::Combo3;
    default: return AddressSelector::None;
    }
}

LabelUpdate DescribePushButtonCell(int column, const QString& t, int moduleTypeCode, const QString& ownAddress,
                                   int lang, const Table& moduleImage)
{
    // Column 0 clears whatever the cell holds.
    if (column == 0) return LabelUpdate::clear();
    // An empty text gives a null QChar, so the "S" and "Z" tests fail and the emptiness test below
    // clears the label.
    const QChar l = t.isEmpty() ? QChar() : t[0];
    if (l == QLatin1Char('S')) return LabelUpdate::from(DescribeMoodAction(t, lang));
    if (l == QLatin1Char('Z')) return LabelUpdate::from(DescribeMarendoAction(t, lang));
    if (t.isEmpty() || l == QLatin1Char('*')) return LabelUpdate::clear();
    if (moduleTypeCode == ModuleType::Master)
        return DescribeActionByList(t, lang, moduleImage, ListDescription::pushButtons());
    // The I.R. module has no describer of its own: its own letter goes to the chooser too.
    const auto own = DescribedKindOfModuleType(moduleTypeCode);
    // The address is compared as a one-letter string; e.g. cell "C0101" on a relay module whose
    // address list shows "C" is described as a relay output, while "D0101" asks for the kind.
    if (own && QString(l) == ownAddress) return LabelUpdate::from(DescribeAction(*own, t, lang));
    return LabelUpdate::askKind();
}
