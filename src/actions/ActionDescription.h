#pragma once

#include "actions/Describers.h"
#include "link/image/Table.h"

#include <QString>
#include <optional>
#include <vector>

// What describing a selected action does to a window's description label.
// Windows differ in when they clear the label, when they leave it alone and
// when they ask the user for the target's kind; these decisions are made
// here as pure functions and the window only applies the result.
struct LabelUpdate {
    enum class Effect {
        Keep,     // no sentence: the label keeps what it showed
        Clear,    // the label becomes empty
        Write,    // the label shows `sentence`
        AskKind,  // the target's kind is unknown: ask the user (type chooser)
    };
    Effect effect = Effect::Keep;
    QString sentence;

    static LabelUpdate keep() { return {}; }
    static LabelUpdate clear() { return {Effect::Clear, {}}; }
    static LabelUpdate write(const QString& s) { return {Effect::Write, s}; }
    static LabelUpdate askKind() { return {Effect::AskKind, {}}; }
    // Write the sentence, or keep the label when there is none.
    static LabelUpdate from(const Sentence& s) { return s ? write(*s) : keep(); }

    // The label's text after the update (AskKind clears it, as the chooser
    // opens with an empty description).
    QString applyTo(const QString& current) const
    {
        switch (effect) {
        case Effect::Keep: return current;
        case Effect::Write: return sentence;
        case Effect::Clear:
        case Effect::AskKind: return {};
        }
        return current;
    }
    bool operator==(const LabelUpdate&) const = default;
};

// The master's list of installed modules inside its ModuleImage: entry i
// (0..17) has the letter code in cell 123+i (42 when empty) and the module
// type code in cell 141+i.
namespace InstallationList {
constexpr int EntryCount = 18;
constexpr int FirstLetterCell = 123;
constexpr int FirstKindCell = 141;

// The type code of the first entry that holds the letter; gaps (42) are
// passed over. Nothing when no entry holds it.
std::optional<int> FindModuleKind(const Table& moduleImage, QChar letter);
}  // namespace InstallationList

// One window's way of describing actions through the installation list.
// The sentences are always the family's; these are the window's differences.
struct ListDescription {
    // Type codes whose sentences are used for numbers up to 16.
    std::vector<int> describedKinds;
    // Numbers of 17 and more on a letter that the list names as an audio
    // interface get the audio value sentences.
    bool audioValueSettings = true;
    // "S" texts get the mood sentence; otherwise they clear the label.
    bool describeMoods = true;
    // What a letter missing from the list does, for numbers up to 16 and
    // for numbers of 17 and more.
    LabelUpdate::Effect missingLetter = LabelUpdate::Effect::Clear;
    LabelUpdate::Effect missingLetterHighNumber = LabelUpdate::Effect::Clear;

    // The push-button editor of a master module.
    static ListDescription pushButtons();
    // The master's mood editor: no mood sentences, a missing letter with a
    // high number keeps the label.
    static ListDescription moods();
    // The time program editor: no display and simulation sentences.
    static ListDescription timePrograms();
    // The light program editor: relay, dimmer, DC relay and Lumora only.
    static ListDescription lightPrograms();
};

// Describes a code text that begins with an address letter "A".."R" by the
// kind that the installation list gives that letter.
LabelUpdate DescribeActionByList(const QString& codeText, int languageCode, const Table& moduleImage,
                                 const ListDescription& member);

// The whole description of one action cell of a master's window: an empty
// cell or one that names no target clears the label, "S" and "Z" are
// described without the list, address letters through it.
LabelUpdate DescribeCellByList(const QString& cellText, int languageCode, const Table& moduleImage,
                               const ListDescription& member);

// The module's own address list on the main window, by module kind: the
// text of that list is the edited module's own address letter.
enum class AddressSelector {
    None,     // the master and unknown kinds: no address of their own
    Combo2,   // relay, dimmer, DC relay, Lumora
    Combo3,   // audio interface, simulation, I.R.
    Combo5,   // alarm
    Combo35,  // temperature, display
};
AddressSelector AddressSelectorOf(int moduleTypeCode);

// The description of a selected cell of the push-button grid:
//  column 0 clears; "S" and "Z" are described on every kind; an empty cell
//  or "***" clears; a master describes through its installation list; an
//  action on the module's own address is described as that module's kind
//  (not for an I.R. module, which has no describer); any other letter asks
//  the user for the target's kind.
// `ownAddress` is the text of the kind's address list on the main window.
LabelUpdate DescribePushButtonCell(int column, const QString& cellText, int moduleTypeCode, const QString& ownAddress,
                                   int languageCode, const Table& moduleImage);
