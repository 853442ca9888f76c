/*
 * Turns the picks of a program entry into the cells of a stored entry. The action part is chosen
 * in order: a picked module kind goes through moduleAction by kind, else a type text equal to the
 * mood word gives a mood action, else "Marendo" gives a Marendo action; each yields three cells or
 * nothing. EncodeTimeProgram and EncodeLightProgram put their own leading cells before those
 * three, and any missing or out-of-range pick makes the whole result empty.
 */
#include "editors/programs/ProgramEncoding.h"

#include "actions/ButtonFunctionEncoder.h"
#include "editors/programs/ProgramTexts.h"
#include "texts/Texts.h"

namespace programs {

namespace {

Cell twoDigitCell(int n) { return Cell(twoDigits(n).toStdString()); }

// A negative position is refused even when picked() reports true.
bool picked(const ListPick& p) { return p.picked() && p.position >= 0; }

bool isMood(const ProgramPicks& p, int lang) { return p.typeText == say(lang, "Sfeer", "Contexte"); }
bool isMarendo(const ProgramPicks& p) { return p.typeText == QLatin1String("Marendo"); }

// The target of a module kind: an address letter "A".."R" (the mood and
// Marendo targets have their own rows).
std::optional<Cell> moduleLetter(const FunctionPicks& a)
{
    // Only a single letter from "A" to "R" is a module target; it is stored as its character code,
    // so "A" becomes 65.
    if (a.letter.size() != 1 || a.letter[0] < 'A' || a.letter[0] > 'R') return std::nullopt;
    return Cell(int(a.letter[0]));
}

// An action list position as stored for switch-and-level lists: 0..2 as a
// two-digit text, 3..11 as the level (position - 2) x 10.
Cell switchOrLevel(int position) { return position <= 2 ? twoDigitCell(position) : Cell((position - 2) * 10); }

std::optional<ActionTriple> outputAction(const FunctionPicks& a, bool levels)
{
    const auto letter = moduleLetter(a);
    if (!letter || !picked(a.number) || !picked(a.action)) return std::nullopt;
    return ActionTriple{*letter, twoDigitCell(a.number.position),
                        levels ? switchOrLevel(a.action.position) : twoDigitCell(a.action.position)};
}

std::optional<int> numberOf(const ListPick& p)
{
    const Cell c(p.text);
    // The picked text itself is read as the number, not its list position; a text that is not
    // numeric gives nothing.
    if (!p.picked() || !c.hasNumericValue()) return std::nullopt;
    return c.toInt();
}

std::optional<ActionTriple> temperatureAction(const FunctionPicks& a)
{
    const auto letter = moduleLetter(a);
    if (!letter) return std::nullopt;
    const auto& o = a.temperatureOptions;
    // The first checked temperature option decides the form of the triple; with none checked, no
    // action is made.
    if (o[0]) {
        const auto t = numberOf(a.roomTemperatureValue);
        if (!t || !picked(a.roomTemperatureRoom)) return std::nullopt;
        return ActionTriple{*letter, twoDigitCell(a.roomTemperatureRoom.position), twoDigitCell(*t)};
    }
    if (o[1]) {
        if (!picked(a.roomBaseRoom)) return std::nullopt;
        return ActionTriple{*letter, twoDigitCell(a.roomBaseRoom.position), Cell("99")};
    }
    if (o[2]) {
        const auto t = numberOf(a.allRoomsTemperatureValue);
        if (!t) return std::nullopt;
        return ActionTriple{*letter, Cell("8"), twoDigitCell(*t)};
    }
    if (o[3]) return ActionTriple{*letter, Cell("8"), Cell("99")};
    return std::nullopt;
}

// The action of a module kind, as the type list's position names it.
std::optional<ActionTriple> moduleAction(const FunctionPicks& a)
{
    if (!a.kind) return std::nullopt;
    switch (*a.kind) {
    case TargetKind::Relay:
    case TargetKind::DcRelay:
    case TargetKind::Alarm: return outputAction(a, false);
    case TargetKind::Dimmer:
    case TargetKind::Lumora: return outputAction(a, true);
    case TargetKind::Temperature: return temperatureAction(a);
    case TargetKind::Audio:
        // Audio needs a valid module letter here; the rest of the triple comes from
        // ButtonFunctionEncoder.
        if (!moduleLetter(a)) return std::nullopt;
        return ButtonFunctionEncoder::EncodeAudioAction(a);
    case TargetKind::Simulation: return std::nullopt;
    }
    return std::nullopt;
}

std::optional<ActionTriple> moodAction(const ProgramPicks& p)
{
    if (!picked(p.action.action)) return std::nullopt;
    return ActionTriple{Cell(83), twoDigitCell(p.action.action.position), Cell("02")};
}

std::optional<ActionTriple> marendoAction(const ProgramPicks& p)
{
    const FunctionPicks& a = p.action;
    // Only the "Z" letter with both codes picked yields a Marendo action; both codes are stored by
    // their list positions.
    if (a.letter != "Z" || !picked(a.number) || !picked(a.secondCode)) return std::nullopt;
    return ActionTriple{Cell(90), twoDigitCell(a.number.position), twoDigitCell(a.secondCode.position)};
}

// The action of any target the window offers.
std::optional<ActionTriple> programAction(const ProgramPicks& p, int lang)
{
    // A picked kind takes precedence over the type text, so the mood and Marendo checks apply only
    // when no kind is set.
    if (p.action.kind) return moduleAction(p.action);
    if (isMood(p, lang)) return moodAction(p);
    if (isMarendo(p)) return marendoAction(p);
    return std::nullopt;
}

void append(Entry& e, const ActionTriple& a)
{
    e.push_back(a.target);
    e.push_back(a.number);
    e.push_back(a.value);
}

}  // namespace

std::optional<Entry> EncodeTimeProgram(const ProgramPicks& p, int lang)
{
    const auto time = parseTimeText(p.timeText);
    if (!time) return std::nullopt;
    int dayCode = 0;
    std::optional<DateParts> date;
    // A day name of the language gives its code and three zero date cells; otherwise a parsed date
    // sets day code 8 and fills day, month and year; a text that is neither makes no entry.
    if (const auto code = dayCodeOfName(p.dayText, lang)) {
        dayCode = *code;
    } else if ((date = parseDateText(p.dayText))) {
        dayCode = 8;
    } else {
        return std::nullopt;
    }
    const auto action = programAction(p, lang);
    if (!action) return std::nullopt;

    Entry e{twoDigitCell(time->hour), twoDigitCell(time->minute), Cell(dayCode)};
    if (date) {
        e.push_back(twoDigitCell(date->day));
        e.push_back(twoDigitCell(date->month));
        e.push_back(twoDigitCell(date->year));
    } else {
        e.insert(e.end(), {Cell(0), Cell(0), Cell(0)});
    }
    append(e, *action);
    return e;
}

std::optional<Entry> EncodeLightProgram(const ProgramPicks& p, int lang)
{
    // Only direction 0 or 1 is accepted; an empty direction, as left when neither option is
    // checked, rejects the entry.
    if (!p.direction || (*p.direction != 0 && *p.direction != 1)) return std::nullopt;
    // indexOf gives -1 for a text not in the list, so the level becomes 0 and is refused; the text
    // at index 6 becomes level 7, stored as "07".
    const int level = lightLevels().indexOf(p.levelText) + 1;
    if (level < 1) return std::nullopt;
    // Only relay, dimmer, DC relay and Lumora kinds are allowed; with no kind picked, the mood and
    // Marendo paths still apply.
    if (p.action.kind) {
        const TargetKind k = *p.action.kind;
        if (k != TargetKind::Relay && k != TargetKind::Dimmer && k != TargetKind::DcRelay && k != TargetKind::Lumora)
            return std::nullopt;
    }
    const auto action = programAction(p, lang);
    if (!action) return std::nullopt;
    Entry e{Cell(*p.direction), twoDigitCell(level)};
    append(e, *action);
    return e;
}

}  // namespace programs
