#pragma once
// The benchmarks run one after another in one process, and a benchmark's
// function runs several times while the library settles its iteration
// count: each must start from the process as a program has it when it
// starts, and leave it so. What a run leaves would steer the next: the road
// player (../program_road.h) reads the screen from the game's globals, so a
// game left in them (Sys, the player) makes a later start-up's launcher
// look like a game in progress, and the launcher waits for ever for the
// click it never gets; a flip hook, an input script, a virtual clock, a
// fixed seed, an open screen or a silent audio left behind change what a
// later figure measures.
//
// Restore_Fresh_Process puts all of that back; a Fresh_Process object does
// it when it is made and again when it goes (the program benchmarks hold one
// through Bench_Program_Folder), and the benchmarks' main does it after
// every benchmark (bench_main.cpp).
#include "../draw_state.h"
#include "../world_reset.h"
#include "core/game_state.h"
#include "core/globals.h"
#include "core/inventory.h"
#include "interface/globals.h"
#include "interface/main_menu.h"
#include "interface/open_windows.h"
#include "interface/pointer.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "platform/input_script.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "platform/stream.h"
#include "platform/system.h"

inline void Restore_Fresh_Process() {
    // The hooks, the scripted input and the clock.
    plat::Set_Flip_Hook({});
    plat::Set_Input_Script_End_Hook({});
    plat::Clear_Input_Script();
    plat::Set_End_Hook({});
    plat::Set_Start_Hook({});
    plat::Fix_Start_Seed(std::nullopt);
    plat::Use_Clock(nullptr);
    Use_Game_Frame_Presenter(nullptr);
    Set_New_Game_Setup({});
    // The game: no world, no player, no game state, no window, pointer or
    // stars, no sound cached with the audio of another run.
    Open_Inventory.reset();
    Open_Stats.reset();
    Open_Paperdoll.reset();
    Open_Container.reset();
    Open_Mixer.reset();
    Open_Spell_Selector.reset();
    Journal_Open = 0;
    Held_Item.reset();
    Star_List.clear();
    FX_List.clear();
    Pointer.reset();
    Forget_Kept_Merchant_Stocks();
    Reset_World_Globals();
    Sound_Cache.clear();
    // The platform: no packs, no sound, no screen, nothing held.
    plat::Clear_Stream_Factories();
    plat::Close_Audio();
    plat::Use_Silent_Audio(false);
    plat::Close_Screen();
    plat::Flush_Keys();
    plat::Flush_Mouse();
    plat::Clear_Close_Request();
    Reset_Draw_State();
}

class Fresh_Process {
public:
    Fresh_Process() { Restore_Fresh_Process(); }
    ~Fresh_Process() { Restore_Fresh_Process(); }
    Fresh_Process(const Fresh_Process&) = delete;
    Fresh_Process& operator=(const Fresh_Process&) = delete;
};
