#pragma once
// Main_Menu: the title screen between games. A night landscape scrolls by
// with a drifting firefly and a night ambience; four buttons, picked by the
// pointer's height alone: a new game (the screen fades to black, then the
// character editor makes the player), loading a saved game, the credits and
// quitting the program. It returns once a new game is set up or a saved
// game loaded; the caller (the start-up, the death screen, the options
// menu's quit) then carries on with that game.
//
// A new game is set up by the road the program's top installs with
// Set_New_Game_Setup (game/new_game.h's New_Game_Setup). When it fails the
// menu says so in a message box and carries on.
#include <array>
#include <functional>

namespace plat {
class Channel;
class Random;
}

// The version shown at the foot of the menu.
inline constexpr const char* Version_Text = "Version 1.06";

// The menu's moving parts, frame by frame.
struct TMain_Menu {
    float Backdrop_Offset = 0;
    float Foreground_Offset = 0;
    int Firefly_X = 0;
    int Firefly_Y = 0;
    int Firefly_Phase = 0;         // degrees
    std::array<float, 5> Glow{};   // buttons 1 to 4
    int Start_State = 0;           // 0 idle, 1 fading out, 2 open the editor
    float Fade_Alpha = 1;
    int Brightness = 255;
    float Zoom = 1;
    int Tint = 255;
    bool Credits = false;

    // Start state 1: one frame of the fade to black; the music, when it
    // plays, follows the brightness (brightness / 255). At brightness 0 the
    // state becomes 2.
    void Fade_Step(plat::Channel& music);
    // The firefly's phase moves on 2 degrees; near a zero of its sine
    // (|sin| below 0.05) it moves to a random point of the screen.
    void Firefly_Step(plat::Random& random);
    // The backdrop and foreground scroll left, wrapping at -800 and -1600.
    void Scroll_Step();
    // Each glow moves toward its button's hover: + 0.1 while hovered and
    // below 1, else - 0.04 while above 0.
    void Glow_Step(int hover);
    // Back to the idle menu at full brightness (after the editor).
    void Restore();
};

// The button at a pointer height: 1 new game (360..395), 2 load
// (400..435), 3 credits (440..475), 4 quit (480..515), bounds excluded;
// 0 elsewhere.
int Main_Menu_Hover(int y);

// Installs what sets up a new game once the character editor has made
// Player: true when the game can begin.
void Set_New_Game_Setup(std::function<bool()> setup);

// A game begins with nothing of the screens before it pending: a key typed
// there (or during a new game's opening, or while a saved game loads) would
// act at once in the game (an Escape opens the options), a button would act
// on the map. Drops every key and click, those still waiting unread too.
// Main_Menu calls it as it returns; so does the options menu's load.
void Hand_Over_To_The_Game();

// Runs the menu. Needs Sys, its screen and Pointer. Returns 0; quitting
// ends the program.
int Main_Menu();
