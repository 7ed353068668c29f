#pragma once
// The boxes of the worn slots 71..84 and the belt slots 85..92, each 42 x 42
// pixels from (X, Y). Rows 0..13 (the worn slots) are relative to the
// equipment window's top-left corner; rows 14..21 (the belt) are screen
// positions. Used by the pointer, the equipment window and the trade screen.
#include <array>

struct TSlot_Box {
    int X;
    int Y;
    int Slot;
};

inline constexpr int Slot_Box_Size = 42;

inline constexpr std::array<TSlot_Box, 22> Slot_Layout{{
    {35, 31, 71},   {90, 31, 72},   {147, 52, 73},  {35, 85, 74},   {90, 109, 75},
    {28, 168, 76},  {90, 158, 77},  {158, 168, 78}, {90, 202, 79},  {18, 232, 80},
    {160, 232, 81}, {160, 276, 82}, {88, 318, 83},  {18, 276, 84},
    {587, 482, 85}, {639, 482, 86}, {692, 482, 87}, {744, 482, 88},
    {587, 537, 89}, {639, 537, 90}, {692, 537, 91}, {744, 537, 92},
}};

// Whether a row is a belt box, placed on the screen rather than in the window.
inline constexpr bool Slot_Box_Is_Belt(const TSlot_Box& box) { return box.Slot >= 85; }
