#pragma once

#include "link/image/Cell.h"

#include <QString>
#include <array>

// How the diagnostics window (Form5) is dressed when it opens, worked out
// from the module held alone: which page buttons it offers with which
// captions, its title, the message in the empty page area, whether the
// detector page has its settings part, and which page the third button
// shows.
namespace diagnostics {

// What the opening reads of the main window and the store.
struct Opening {
    int typeCode = 99;   // ModuleTypeCode
    int language = 1;    // LanguageCode
    Cell moduleVersion;  // ModuleVersion: relay family, 80 is 8.0
    Cell alarmVersion;   // AlarmImage cell 148: 65 is 6.5
    QString address;     // text of the kind's address list (Combo2, or Combo5 for the alarm)
};

// The page that Command4 shows, by the kind held when it is pressed.
enum class ThirdPage { Outputs, LightSensor, Detectors };

struct PageButton {
    bool shown = false;
    QString caption;
};

struct Plan {
    QString kindListEntry;            // written into the main kind list; empty: left
    std::array<PageButton, 4> pages;  // Command2, Command3, Command4, Command5
    QString title;
    QString info;                   // Label3
    bool infoHighlighted = false;   // light green: the maker's own tool is needed
    bool detectorSettings = false;  // the detector page's settings part and "Update"
};

// Relay, DC relay, dimmer, Lumora and master modules (Command12).
Plan planDiagnostics(const Opening& opening);
// The alarm module (its panel's Command3).
Plan planAlarmDiagnostics(const Opening& opening);

// The page of Command4 and, for the output test, how many output buttons it shows.
ThirdPage thirdPage(int typeCode);
int outputCount(int typeCode);

// The relay family from version 8.0 on is tested with the maker's own tool.
bool testedWithMakersTool(const Cell& moduleVersion);

}  // namespace diagnostics
