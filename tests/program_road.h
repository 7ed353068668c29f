#pragma once
// A player who takes the program's road from the start-up into a game, for
// the tests and benchmarks that run Main_Program: the launcher's launch
// button (after its display choice, for a window), Space through the
// intro, the main menu's new game (or its load of the quick save), a preset
// key in the character editor, a typed key on the death screen. Installed as the flip hook, it chooses each frame the
// input of the next frame from what the program shows now (a poll takes
// one scripted frame per flip).
#include <functional>
#include <vector>

#include "core/game_state.h"
#include "core/globals.h"
#include "interface/globals.h"
#include "platform/input_script.h"
#include "platform/screen.h"
#include "rules/globals.h"

class TRoad_Player {
public:
    plat::Key Preset = plat::Key::F1;  // the character taken in the editor
    bool Load_Quick_Save = false;      // the menu's load of slot 1 instead of a new game
    bool Windowed = false;             // the launcher's display choice clicked first
    // What is held in the game, by its frame from 1 (nothing when unset).
    std::function<plat::InputFrame(int game_frame)> In_Game_Input;
    int Flips = 0;
    int Game_Frames = 0;  // frames of the game in progress so far
    int Menu_Frames = 0;  // frames of this visit to the menu so far

    // What the screen shows now.
    static bool In_Launcher() { return !Sys; }
    static bool In_Editor() { return Sys && Sys->WINDOW_CHARED != 0; }
    static bool In_Menu() { return Sys && Sys->AtMainMenu != 0 && !In_Editor(); }
    static bool In_Death_Screen() { return Sys && Player && Sys->AtMainMenu == 0 && !Star_List.empty(); }
    static bool In_Intro() { return Sys && !Player && Sys->AtMainMenu == 0; }
    static bool In_Game() { return Sys && Player && Sys->AtMainMenu == 0 && Star_List.empty() && !In_Editor(); }

    // The options menu's quit, a frame an entry: the pointer over the quit
    // button ("Option_Menu.png" puts the window's top at 146), its click,
    // then "OK" to the question by its hot key.
    static std::vector<plat::InputFrame> Options_Quit() {
        return {{.x = 400, .y = 361}, {.x = 400, .y = 361, .left = true}, {}, {.text = u8"o"}};
    }

    // The input of the next frame.
    plat::InputFrame Next() {
        ++Flips;
        const bool press = Flips % 2 == 0;  // a click every other frame
        Menu_Frames = In_Menu() ? Menu_Frames + 1 : 0;
        Game_Frames = In_Game() ? Game_Frames + 1 : 0;
        if (In_Launcher() && Windowed && Flips <= 3) return {.x = 160, .y = 340, .left = Flips == 2};
        if (In_Launcher()) return {.x = 100, .y = 400, .left = Flips > 1 && press};
        if (In_Editor()) return {.keys = {Preset}, .repeats = {Preset}};
        if (In_Menu() && Load_Quick_Save) {
            // "Charger" once, then slot 1 on the load screen.
            if (Menu_Frames <= 4) return {.x = 400, .y = 410, .left = Menu_Frames == 4};
            return {.x = 400, .y = 205, .left = press};
        }
        if (In_Menu()) return {.x = 400, .y = 370, .left = press};
        if (In_Death_Screen()) return {.text = u8"x"};
        if (In_Intro()) return {.keys = {plat::Key::Space}, .repeats = {plat::Key::Space}};
        if (In_Game() && In_Game_Input) return In_Game_Input(Game_Frames);
        return {};
    }

    // Installs itself as the flip hook; `also` runs after it at each flip.
    void Install(std::function<void()> also = {}) {
        plat::Set_Input_Script({Next()});
        plat::Set_Flip_Hook([this, also] {
            plat::Set_Input_Script({Next()});
            if (also) also();
        });
    }
};
