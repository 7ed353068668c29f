/*
 * Runs the game one frame at a time: Main_Loop repeats Main_Loop_Pass, which reads input, moves
 * the actors and the open windows on, sends clicks and keys to their handlers, then draws. The
 * slot under the pointer is worked out once per pass, after the pointer update, and that same
 * value goes to the clicks and to the drawing of the frame.
 */
#include "game/main_loop.h"

#include "game/clicks.h"
#include "game/developer_mode.h"
#include "core/game_state.h"
#include "core/globals.h"
#include "game/main_loop_draw.h"
#include "game/main_loop_keys.h"
#include "game/hud_button_clicks.h"
#include "game/options_menu.h"
#include "core/sound_engine.h"
#include "interface/globals.h"
#include "interface/container_window.h"
#include "interface/open_windows.h"
#include "interface/spell_selector.h"
#include "interface/inventory_window.h"
#include "interface/mixer_window.h"
#include "interface/pointer.h"
#include "platform/input.h"
#include "rules/creature_turn.h"
#include "rules/globals.h"
#include "rules/player_step.h"
#include "rules/timelines.h"

namespace {

// Geometry of the backpack grid: 42-pixel cells, 7 columns, target slots 1 to 69; worn and belt
// slots start at focus 71.
constexpr int Backpack_Cell = 42;    // pixels a side
constexpr int Backpack_Columns = 7;
constexpr int Backpack_Last_Slot = 69;
constexpr int First_Worn_Slot = 71;

// "1" to "9" choose quick-spell slots 0 to 8, "0" slot 9.
void Choose_Quick_Spell(int key) {
    // Example: '3' picks slot 2. Any other key leaves the choice unchanged.
    if (key >= '1' && key <= '9') Sys->SelectQuickSpell = key - '1';
    if (key == '0') Sys->SelectQuickSpell = 9;
}

}  // namespace

int Hovered_Item_Slot(const TPointer& pointer) {
    if (pointer.Focus >= First_Worn_Slot) return pointer.Focus;
    if (pointer.Focus != FOCUS_BACKPACK || !Open_Inventory) return 0;
    // Integer division turns pixels into cells: 100 px right of and 50 px below the corner give
    // column 2 and row 1, so slot 1 + 2 + 7 = 10.
    const int column = (pointer.X - Open_Inventory->x) / Backpack_Cell;
    const int row = (pointer.Y - Open_Inventory->y) / Backpack_Cell;
    const int slot = 1 + column + Backpack_Columns * row;
    return slot > Backpack_Last_Slot ? 0 : slot;
}

void Main_Loop_Pass() {
    TSystem& sys = *Sys;

    if (Player->Current_HP < 1) Death_Screen();

    sys.KeyPress = plat::Get_Char();
    Choose_Quick_Spell(sys.KeyPress);

    Update_Actors();
    if (sys.STAGE == 2) Update_NPCs_Turn();

    Pointer->UpdatePointer();
    sys.SoundEngine_Update();
    Update_Music_Fades();

    // Taken after UpdatePointer so it matches the pointer drawn at the end of this pass.
    const int hovered_slot = Hovered_Item_Slot(*Pointer);

    if (sys.WINDOW_OPTIONS != 0) Options_Menu();
    if (Open_Container) Open_Container->Do_Functions();
    if (Open_Spell_Selector) Open_Spell_Selector->Do_Functions();
    if (Open_Mixer) Open_Mixer->Do_Functions();

    if (sys.STAGE == 1 && !Player_Paralysed()) Do_Map_And_Slot_Clicks(hovered_slot);
    if (sys.ConstWalk != 0) Player_Step();

    if (!Player_Paralysed()) Do_Letter_Keys();
    Do_Wait_Key();
    Do_Escape_Key();
    Do_Function_Keys();
    Do_Developer_Keys();
    Do_Enter_Key();
    Do_Hud_Button();

    Draw_Main_Frame(hovered_slot);
}

void Main_Loop() {
    for (;;) Main_Loop_Pass();
}
