#pragma once
// Options_Menu: the in-game menu window over the running game screen, five
// buttons (the option list, save, load, quit to the main menu, close).
// Behind the first one a second modal loop lists the eight player options
// (Sys->GameOption 1 to 8, labels Sys->OptionText) with their values,
// changed by clicks, and a live figure of the time a frame takes to draw.
//
// The main loop calls it once per frame while Sys->WINDOW_OPTIONS is set;
// it opens only once the player is idle and no creature has acted for 60
// frame ticks (until then the flag waits), and never while an item is held
// on the pointer (a log line, the refusal sound, the flag cleared).
// Esc, the close button or the head-up display's options button clear the
// flag and end it; the save and load buttons end it with the flag as their
// screen left it (the main loop reopens it while set); the quit button,
// once confirmed, ends the game and runs the main menu. It also ends at
// once when the game it opened over is gone (Game_Serial moved on).
//
// Layout: "Option_Menu.png" centred on (400, 300); the labels of
// "OptionsText.png" (cells of 178 x 44: frames 0 to 4 the five buttons,
// 5 to 9 lit) centred on its x 150 at y 75, 115, 155, 195, 235.
#include <array>
#include <string>

void Options_Menu();

// ---- The option list's rules ------------------------------------------------

// The value shown for an option 1 to 8: "Oui"/"No" for the switches (grid,
// compass, day phases, combat music), "Bas"/"Haut" for the graphic details,
// value + "%" for the three volumes.
std::string Option_Value_Text(int option, int value);
// An option's value after a click: switches toggle on either button;
// volumes go + 10 with the right button while below 100 and - 10 with the
// left while above 0.
int Option_After_Click(int option, int value, bool right_button);

// What the list answers at a screen point, with the window at (left, top)
// and its width - 1 in w: rows 1 to 8, the close button, or nothing.
inline constexpr int OPTIONS_NOTHING = 0;
inline constexpr int OPTIONS_CLOSE = -1;
int Options_List_At(int left, int top, int w, int x, int y);

// The performance figure: the mean of the ring's draw times, truncated.
int Performance_Figure(const std::array<int, 20>& ring);
