/*
 * Reads and edits the simulation image's list of participating actions, with entry s in a pair of
 * cells: a target code and a number counted from 0. textsAtOpening and textsInPlace build the grid
 * texts from entryText. remove packs the list toward the start. entriesOf turns the edit frame's
 * choice into entries, and write puts them into empty entries.
 */
#include "editors/simulation/ParticipatingActions.h"

#include "link/image/ActionTriple.h"
#include "link/image/Table.h"

namespace ParticipatingActions {

namespace {

bool inRange(int entry) { return entry >= 0 && entry < EntryCount; }

// The number of a list text ("05", "5"), or -1 when it is none.
int numberOf(const std::string& text)
{
    // Only a non-empty text with a numeric value counts; "" and "x" both give -1.
    const Cell c(text);
    if (text.empty() || !c.hasNumericValue()) return -1;
    return c.toInt();
}

}  // namespace

bool isEmpty(const Table& sim, int entry)
{
    // isEmpty does no range check of its own, so callers pass an entry in 0..24.
    const Cell& target = sim.at(targetCell(entry));
    return target.isEmpty() || target == Empty;
}

std::string entryText(const Table& sim, int entry)
{
    if (!inRange(entry) || isEmpty(sim, entry)) return {};
    const Cell& target = sim.at(targetCell(entry));
    // A code that fails the target check, or is not numeric, still gets a visible text, so the
    // grid cell is not empty and can be double-clicked away.
    if (!ActionTarget::isValid(target) || !target.hasNumericValue()) return "***";
    std::string text(1, static_cast<char>(target.toInt()));
    // Adding 101 gives the number + 1 with a leading digit to cut off; the last two digits are
    // kept. For example, a stored 4 gives 105, then "05", so target 67 shows as "C05". A stored 98
    // gives 199, then "99".
    const std::string digits = std::to_string(sim.at(numberCell(entry)).toInt() + 101);
    text += digits.size() >= 2 ? digits.substr(digits.size() - 2) : digits;
    return text;
}

std::array<std::string, EntryCount> textsAtOpening(const Table& sim)
{
    std::array<std::string, EntryCount> texts{};
    // The loop stops at the first empty entry, so any entries after a gap stay blank in the grid.
    for (int s = 0; s < EntryCount && !isEmpty(sim, s); ++s) texts[static_cast<std::size_t>(s)] = entryText(sim, s);
    return texts;
}

std::array<std::string, EntryCount> textsInPlace(const Table& sim)
{
    std::array<std::string, EntryCount> texts{};
    for (int s = 0; s < EntryCount; ++s) texts[static_cast<std::size_t>(s)] = entryText(sim, s);
    return texts;
}

void remove(Table& sim, int entry)
{
    if (!inRange(entry)) return;
    // Each later entry is copied one place down, both cells of the pair, and the last pair is then
    // marked empty. For example, removing entry 3 of five filled entries leaves entries 0..3
    // filled and entry 4 empty.
    for (int i = entry; i < EntryCount - 1; ++i) {
        sim.set(targetCell(i), sim.at(targetCell(i + 1)));
        sim.set(numberCell(i), sim.at(numberCell(i + 1)));
    }
    sim.set(targetCell(EntryCount - 1), Cell(Empty));
    sim.set(numberCell(EntryCount - 1), Cell(Empty));
}

std::vector<Entry> entriesOf(const Addition& a)
{
    std::vector<Entry> out;
    // An empty letter or one longer than a single character gives no entries.
    if (a.letter.size() != 1) return out;
    const int letter = static_cast<unsigned char>(a.letter[0]);
    switch (a.kind) {
    case Addition::Kind::Mood:
    case Addition::Kind::Marendo: {
        const bool mood = a.kind == Addition::Kind::Mood;
        const int n = numberOf(a.number);
        if (letter != (mood ? ActionTarget::Mood : ActionTarget::Marendo)) return out;
        if (n < 1 || n > (mood ? 50 : 99)) return out;
        // The number is stored minus one, so mood "12" is stored as 11.
        out.push_back({letter, Cell(n - 1), 0});
        return out;
    }
    case Addition::Kind::Outputs:
        if (letter < ActionTarget::FirstAddress || letter > ActionTarget::LastAddress) return out;
        // Only outputs 1..outputCount are looked at, and never more than 12. With outputCount 4
        // and outputs 2 and 3 ticked, the entries are (letter, "1", 2) and (letter, "2", 3).
        for (int k = 1; k <= a.outputCount && k <= 12; ++k)
            if (a.outputs[static_cast<std::size_t>(k - 1)]) out.push_back({letter, Cell(std::to_string(k - 1)), k});
        return out;
    }
    return out;
}

std::vector<int> write(Table& sim, int start, const std::vector<Entry>& entries)
{
    std::vector<int> places;
    int s = start < 0 ? 0 : start;
    for (const Entry& e : entries) {
        while (s < EntryCount && !isEmpty(sim, s)) ++s;
        // Once the list is full, the remaining entries are left out of `places`. Callers can tell
        // them apart by comparing its size with `entries`.
        if (s >= EntryCount) break;
        sim.set(targetCell(s), Cell(e.target));
        sim.set(numberCell(s), e.number);
        places.push_back(s);
        ++s;
    }
    return places;
}

}  // namespace ParticipatingActions
