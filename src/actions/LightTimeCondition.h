#pragma once

#include "link/image/Table.h"

#include <QString>
#include <optional>

// The condition of light level and time of day that an alarm detector's
// trigger action, and a simulation module, obey. Six cells of an image:
//
//   light threshold  1..50 ("darker than"), 60 = no light condition
//   period 1 from    0..23  } a period not in use holds from 0, to 25;
//   period 1 to      1..24  } an entered one has from below to
//   period 2 from    0..23  } period 2 is only in use with period 1
//   period 2 to      1..24  }
//   combination      1 = AND, 0 = OR: how light and time combine
//
// No condition at all is 60, 0, 25, 0, 25, 1. The editors keep the
// combination at AND whenever they take away the light or the time
// condition, and offer OR only while both are present.
//
// How a window uses it (the alarm detector editor and the simulation
// module's window both do):
//   - make a Condition on its image and its cells (Cells::alarmDetector(d)
//     or Cells::simulation()) and write every edit through it at once (a
//     ConditionView only reads);
//   - on a pick in a period's From or To list, ask FromHourPicked or
//     ToHourPicked what to do, giving the other list's text through
//     ToFieldHour or FromFieldHour (a text that holds no valid hour counts
//     as an empty field, so no period such as 8 to 25 is ever stored);
//   - after each change of its four check boxes, enable the controls as
//     EnablingFor says.
// What a window shows on opening and how it treats typed text are its own.
namespace LightTimeCondition {

constexpr int NoLight = 60;
constexpr int UnusedFrom = 0;
constexpr int UnusedTo = 25;
constexpr int DayEnd = 24;  // the To hour stored when only a From hour is picked
constexpr int And = 1;
constexpr int Or = 0;

constexpr int FirstLightLevel = 1, LastLightLevel = 50;
constexpr int FirstFromHour = 0, LastFromHour = 23;
constexpr int FirstToHour = 1, LastToHour = 24;

// Periods are numbered 0 (period 1) and 1 (period 2).
constexpr int PeriodCount = 2;

// Where the six cells of one record lie in an image.
struct Cells {
    int light = 0;
    int from[PeriodCount] = {0, 0};
    int to[PeriodCount] = {0, 0};
    int combination = 0;

    // Detector d (0..11) of an alarm module: 221 + 5d .. 225 + 5d, and 281 + d.
    static Cells alarmDetector(int d);
    // The simulation module: 125 .. 130.
    static Cells simulation();
};

// The record of one detector or module as it stands in its image.
class ConditionView {
public:
    ConditionView(const Table& image, Cells cells) : image_(image), cells_(cells) {}

    const Cells& cells() const { return cells_; }

    const Cell& light() const { return image_.at(cells_.light); }
    const Cell& from(int period) const { return image_.at(cells_.from[period]); }
    const Cell& to(int period) const { return image_.at(cells_.to[period]); }
    const Cell& combination() const { return image_.at(cells_.combination); }

    // True when the light threshold is 60.
    bool lightAbsent() const;
    // True when the period holds the pair (0, 25).
    bool periodAbsent(int period) const;
    // True when the period's To hour is 25, whatever its From hour.
    bool periodToUnused(int period) const;
    // 60, 0, 25, 0, 25 and a combination of 1, or of 0 or 1 when
    // `eitherCombination` (as the alarm detector editor shows it).
    bool isNoCondition(bool eitherCombination = false) const;

private:
    const Table& image_;
    Cells cells_;
};

// The record, read and written in its image. Values the program sets
// itself are stored as numbers; the setters for picked values take the
// cell as the caller stores it (the list text).
class Condition : public ConditionView {
public:
    Condition(Table& image, Cells cells) : ConditionView(image, cells), image_(image) {}

    // 60, 0, 25, 0, 25, 1.
    void writeNoCondition();
    // Light threshold 60.
    void clearLight();
    // The period's pair (0, 25).
    void clearPeriod(int period);
    // Both periods (0, 25).
    void clearPeriods();

    void setLight(const Cell& level);
    void setFrom(int period, const Cell& hour);
    void setTo(int period, const Cell& hour);
    void setCombination(int andOr);

private:
    Table& image_;
};

// The hour a period's list shows, for the rules below: none for an empty
// text, a text that is no number, or a number outside the list's hours
// (0..23 for a From list, 1..24 for a To list).
std::optional<int> FromFieldHour(const QString& text);
std::optional<int> ToFieldHour(const QString& text);

// A From hour was picked while the To list shows `toField`.
enum class FromPick {
    StoreFrom,           // the From cell takes the pick
    StoreFromAndDayEnd,  // the To list is empty: the From cell takes the pick, the To cell 24
    ClearPeriod,         // the To hour is at or before the pick: the period is taken away
};
FromPick FromHourPicked(int from, std::optional<int> toField);

// A To hour was picked while the From list shows `fromField`.
enum class ToPick {
    Drop,         // no From hour: the To list is emptied
    StoreDayEnd,  // at or before the From hour: the To list is emptied, the To cell 24
    StoreTo,      // the To cell takes the pick
};
ToPick ToHourPicked(std::optional<int> fromField, int to);

// The ticked state of the four boxes of the condition.
struct Boxes {
    bool noCondition = false;     // "Geen conditie"
    bool noLight = false;         // "Geen" under "Licht:"
    bool noTime = false;          // "Geen" under "Tijd:": no period at all
    bool noSecondPeriod = false;  // "Geen" beside "Periode 2"
};

// Which controls of the condition can be used with these boxes ticked.
// "No condition" itself is always usable.
struct Enabling {
    bool lightAndTimeFrames = false;  // the frames with the three "Geen" boxes
    bool lightList = false;           // threshold list and its caption
    bool firstPeriod = false;         // period 1's lists and captions
    bool secondPeriod = false;        // period 2's lists and captions
    bool combination = false;         // AND / OR

    bool operator==(const Enabling&) const = default;
};
Enabling EnablingFor(const Boxes& boxes);

}  // namespace LightTimeCondition
