/*
 * Ctrl+Shift+D flips DEVHELP, and only with it at 1 do the function keys, the arrows, R, the
 * backquote console and O's slow motion act. Do_Developer_Keys tests keys as held rather than
 * pressed, so an action repeats on every pass while its key stays down. The script console takes
 * over the loop, drawing the game screen under the typed line until Enter or Esc.
 * Draw_Developer_Overlay prints the positions, clock, memory, map and light values as text lines.
 */
#include "game/developer_mode.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "core/cache_files.h"
#include "core/game_state.h"
#include "core/globals.h"
#include "core/grid.h"
#include "core/level.h"
#include "interface/message_box.h"
#include "core/message_log.h"
#include "core/rounds.h"
#include "core/tile.h"
#include "interface/game_screen.h"
#include "interface/modal_exit.h"
#include "interface/pointer.h"
#include "interface/globals.h"
#include "platform/clock.h"
#include "platform/draw.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/memory.h"
#include "rules/globals.h"
#include "rules/script.h"

namespace {

using plat::Key;

constexpr int Key_Backspace = 8;
constexpr int Key_Enter = 13;
constexpr int Key_Escape = 27;
constexpr int Master_Skill = 20;

bool Held(Key key) { return plat::Key_Down(key); }

bool Chord_Held() { return Held(Key::LControl) && Held(Key::LShift) && Held(Key::D); }

// F10: every spell the table holds known, every skill at 20.
void Master_Everything() {
    TEntity& player = *Player;
    // The count is capped at Entity_Spells - 1 so the index stays inside the player's spell array;
    // index 0 is never set.
    const int spells = std::min(Spell_Count, Entity_Spells - 1);
    for (int n = 1; n <= spells; ++n) player.Spell[static_cast<std::size_t>(n)] = 1;
    for (int n = 1; n < Entity_Skills; ++n) player.SKILL[static_cast<std::size_t>(n)] = Master_Skill;
    Add_Message("Les sorts sont appris vous êtes maître de toutes les compétences !", LOG_WHITE);
    player.Update_Stats();
    plat::Flush_Keys();
}

// An arrow: the view moves a column or two rows; the player's cell loses its
// barrier so he can be moved through walls.
void Move_View(int columns, int rows) {
    if (TTile* cell = Get_Tile(Player->Tile)) cell->Barrier = 0;
    View_X += columns;
    View_Y += rows;
    // The 10 ms pause paces a held arrow key.
    plat::Delay(10);
}

// R: after asking, forgets the current map's cached copy and the quest,
// narrative and meeting records, and enters the map again where the player
// stands.
void Reset_Current_Map() {
    if (Message_Box("Réinitialiser ?", "Oui", "No") != 1) return;
    const std::string id = Map_File;
    // The three cached files of the current map are deleted, and the player's tile becomes the
    // entry point before the map is loaded again.
    for (const char* extension : {".map", ".ent", ".opq"}) plat::Delete_Path(Cache_Map_Path(id, extension));
    Entry_Point = Player->Tile;
    if (!Load_Map(id, 0)) return;  // a map that could not be entered again resets no quest or story record
    Sys->Clear_Story_Records();
    Advance_Turn(1);
}

// to_chars gives the shortest round-trip text, so 0.5f prints as 0.5; 32 chars hold any float.
std::string Real_Text(float value) {
    std::array<char, 32> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
    return std::string(text.data(), result.ptr);
}

void Overlay_Line(const std::string& text, int x, int y) {
    plat::Draw_Text(text, static_cast<float>(x), static_cast<float>(y));
}

}  // namespace

void Do_Developer_Keys() {
    TSystem& sys = *Sys;
    if (Chord_Held()) {
        plat::Flush_Keys();
        // DEVHELP flips between 0 and 1, and any other value becomes 0.
        sys.DEVHELP = sys.DEVHELP != 0 ? 0 : 1;
    }
    if (sys.DEVHELP != 1) return;
    TEntity& player = *Player;
    // Held keys act on every pass: holding F6 for 10 passes gives 200 gold.
    if (Held(Key::F4)) player.Trauma(1, 0, 0);
    if (Held(Key::F5)) player.Gain_Experience(50);
    if (Held(Key::F6)) player.Gold += 20;
    if (Held(Key::F10)) Master_Everything();
    if (Held(Key::F11)) {
        player.Current_HP = player.MAX_HP;
        player.Current_MP = player.MAX_MP;
    }
    if (Held(Key::Left)) Move_View(-1, 0);
    if (Held(Key::Up)) Move_View(0, -2);
    if (Held(Key::Right)) Move_View(1, 0);
    if (Held(Key::Down)) Move_View(0, 2);
    if (Held(Key::R)) Reset_Current_Map();
    if (Held(Key::Backquote)) Script_Console();
}

std::string Script_Console() {
    plat::Flush_Keys();
    // Its Enter or Esc, and any click made while it was up, stay behind.
    const TModal_Exit clean_exit;
    std::string text;
    bool run = false;
    for (;;) {
        Draw_Game_Screen();
        const int key = plat::Get_Text_Char();
        if (key == Key_Enter) {
            run = true;
            break;
        }
        if (key == Key_Escape) break;
        // Only codes 32 to 122, space through 'z', are typed.
        if (key >= 32 && key <= 122) {
            text += static_cast<char>(key);
        } else if (key == Key_Backspace && !text.empty()) {
            text.pop_back();
        }
        plat::Draw_Text(text + "_", 0, 0);
        Sys->Xflip();
    }
    // The typed text runs as a script at the player's tile only on Enter with a non-empty line.
    // Esc or an empty line returns "".
    if (run && !text.empty()) {
        Run_Script(text, Player->Tile, 0, 1);
    } else {
        text.clear();
    }
    return text;
}

void Draw_Developer_Overlay() {
    const TSystem& sys = *Sys;
    const TEntity& player = *Player;
    const int pointer_tile = Pointer->Tile;
    Overlay_Line("DIST: " + std::to_string(Tile_Distance(player.Tile, pointer_tile)), 0, 20);
    Overlay_Line("Tours Total: " + std::to_string(sys.TGTurns) + " - Day Cycle (Mod 1440): " +
                     std::to_string(sys.Cycle),
                 20, 35);
    Overlay_Line("GMH_X,Y: " + std::to_string(View_X) + "," + std::to_string(View_Y), 20, 50);
    Overlay_Line("Joueur X,Y  " + std::to_string(player.X) + "," + std::to_string(player.Y), 20, 65);
    // The pointer tile is split by 100, so tile 4217 shows as 17,42.
    Overlay_Line("Map_Mouse_X,Y: " + std::to_string(pointer_tile % 100) + "," +
                     std::to_string(pointer_tile / 100),
                 20, 80);
    // Integer division by 1024 drops the remainder.
    Overlay_Line("Alloc_Mem: " + std::to_string(plat::Memory_In_Use() / 1024) + "kb", 20, 95);
    Overlay_Line("Map Filename: " + Map_File + " - Map Name: " + Map_Name, 20, 110);
    Overlay_Line("RGBF: " + std::to_string(player.LightR) + "|" + std::to_string(player.LightG) + "|" +
                     std::to_string(player.LightB) + "|" + Real_Text(player.Light_Falloff),
                 20, 125);
    Overlay_Line("BitDepth: " + std::to_string(sys.BitDepth) + ", RefeshRate: " + std::to_string(sys.RefreshHz),
                 20, 140);
}

void Developer_Slow_Motion() {
    // Each call with O held adds 75 ms.
    if (Sys->DEVHELP == 1 && Held(Key::O)) plat::Delay(75);
}
