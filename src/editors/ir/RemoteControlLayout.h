#pragma once

#include <array>

// Where the keys lie on our drawing of the remote control (remote.png, drawn
// by resources/pictures/draw_module_pictures.cpp from this same table), in
// pixels of the picture. The I.R. key editor lays its click areas over
// these places, so the drawing and the click areas cannot drift apart.
namespace RemoteControlLayout {

constexpr int Width = 200;
constexpr int Height = 440;

struct KeyPlace {
    int x, y, w, h;
    const char* caption;  // what the key shows
};

// Index = the key: 0..9 the digits, 10 ON/OFF, 11 CH+, 12 CH-.
constexpr std::array<KeyPlace, 13> Keys{{
    {78, 340, 44, 34, "0"},
    {28, 190, 44, 34, "1"},
    {78, 190, 44, 34, "2"},
    {128, 190, 44, 34, "3"},
    {28, 240, 44, 34, "4"},
    {78, 240, 44, 34, "5"},
    {128, 240, 44, 34, "6"},
    {28, 290, 44, 34, "7"},
    {78, 290, 44, 34, "8"},
    {128, 290, 44, 34, "9"},
    {74, 56, 52, 40, "ON/OFF"},
    {120, 118, 52, 40, "CH+"},
    {28, 118, 52, 40, "CH-"},
}};

}  // namespace RemoteControlLayout
