#pragma once

#include "actions/TargetKind.h"

#include <array>
#include <optional>
#include <string>

// One list pick as the encoders see it: the list's text (empty = not
// picked) and its selected position (-1 = none).
struct ListPick {
    std::string text;
    int position = -1;

    bool picked() const { return !text.empty(); }
};

// What a temperature action sets, in the order of its four options.
enum class TemperatureMode {
    RoomTemperature = 0,
    RoomBaseTemperature = 1,
    AllRoomsTemperature = 2,
    AllRoomsBaseTemperature = 3,
};

enum class AudioZone { None, Main, Second };

// Everything a function's pickers hold at the moment Apply reads them. The
// widgets fill it; the encoders read nothing else.
struct FunctionPicks {
    std::string letter;              // "A".."R", "S", "Z" or empty
    std::optional<TargetKind> kind;  // the type list's pick, none when no entry is selected

    ListPick number;      // output, detector, mood or first code
    ListPick action;      // action or level
    ListPick secondCode;  // second Marendo code

    std::array<bool, 4> temperatureOptions{};  // set state of the four mode options, in mode order
    ListPick roomTemperatureValue;             // RoomTemperature: temperature "0".."40"
    ListPick roomTemperatureRoom;              // RoomTemperature: room "1".."8"
    ListPick roomBaseRoom;                     // RoomBaseTemperature: room "1".."8"
    ListPick allRoomsTemperatureValue;         // AllRoomsTemperature: temperature "0".."40"

    AudioZone zoneOption = AudioZone::None;
    ListPick audioZone;      // "1".."16"
    ListPick audioFunction;  // position in the zone's function list
    ListPick audioValue;     // "1".."4" or "1".."16"

    bool simulationOn = false;
    bool simulationOff = false;
};
