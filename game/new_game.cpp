// New_Game_Setup: the first map, the opening, the welcome and the class's
// starting items.
#include "game/new_game.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_state.h"
#include "core/globals.h"
#include "core/item.h"
#include "core/level.h"
#include "core/level_change.h"
#include "interface/gear_overlays.h"
#include "core/rounds.h"
#include "core/sound_engine.h"
#include "core/message_log.h"
#include "core/opening.h"
#include "interface/open_windows.h"
#include "core/saved_games.h"
#include "platform/clock.h"
#include "platform/draw.h"
#include "rules/globals.h"

namespace {

constexpr const char* First_Map = "35";

// What each class finds in the starting container: place 5, and place 6
// for the archer's arrows. A quantity or rarity of 0 leaves the forged one.
struct TStart_Item {
    int Place;
    const char* Name;
    int Quantity;
    int Rarity;
};
struct TClass_Start {
    std::string_view Class;
    std::array<TStart_Item, 2> Items;  // an empty name: nothing
};
constexpr std::array<TClass_Start, 5> Class_Start = {{
    {"Soldat", {{{5, "Épée courte", 0, 0}, {6, "", 0, 0}}}},
    {"Paria", {{{5, "Crochet", 3, 0}, {6, "", 0, 0}}}},
    {"Prêtre", {{{5, "Parchemin Bouillir", 0, 1}, {6, "", 0, 0}}}},
    {"Magicien", {{{5, "Parchemin Flammes", 0, 1}, {6, "", 0, 0}}}},
    {"Archer", {{{5, "Arc court en if", 0, 0}, {6, "Flèch", 40, 0}}}},
}};

void Fill_Starting_Items() {
    const auto chest = TTInfo::Get(Start_Items_Tile);
    if (!chest) return;
    chest->Item[5] = std::make_shared<TItem>();
    chest->Item[6] = std::make_shared<TItem>();
    for (const TClass_Start& start : Class_Start) {
        if (start.Class != Player->Class) continue;
        for (const TStart_Item& s : start.Items) {
            if (*s.Name == '\0') continue;
            TItemPtr item = TItem::Forge_Item(s.Name, 0);
            if (!item) continue;
            if (s.Quantity != 0) item->Quantity = s.Quantity;
            if (s.Rarity != 0) item->Rarity = s.Rarity;
            chest->Item[static_cast<std::size_t>(s.Place)] = std::move(item);
        }
    }
}

void Welcome() {
    for (int i = 0; i < 3; ++i) Add_Message(" ", 4);
    Add_Message("Bienvenue dans Quorvane: Varn I !", 4);
    Add_Message("", 4);
    Add_Message("F1 pour obtenir des conseils sur le jeu. F3 pour les raccourcis du clavier.", 4);
    Add_Message("", 4);
    Add_Message("Réveil...  . ", 5);
}

// The first map is entered before the new game's clock is set, by the hour
// of the game before: its ambience loop and its cells' shade, and so the
// shadows the player hides in, are taken again from this game's morning.
void Take_The_Morning() {
    Sys->Load_Atmosphere();
    Shade_Map_Cells();
    Player->Check_HideInShadow();
}

}  // namespace

bool New_Game_Setup() {
    if (!Sys || !Player) return false;
    plat::Set_Cls_Color(0, 0, 0);
    plat::Cls();
    Sys->Xflip();
    // The records are cleared once the first map is in: a map that cannot
    // be loaded leaves everything as it was. The log is emptied first so
    // that what the map's files lacked can be told after the welcome.
    Message_List.clear();
    if (!Load_Map(First_Map, 0)) return false;
    std::vector<std::string> damage;
    for (const TTextLine& line : Message_List)
        if (line.style == LOG_RED) damage.push_back(line.TextLine);
    ++Game_Serial;
    Sys->Clear_Story_Records();
    // Nothing of a game played before comes along: its phase, its view, its
    // open menus (the list in core/saved_games.h).
    Begin_Game_Afresh();

    Player->Facing = 4;
    Player->Frame = 11;
    Player->Action = ACTION_IDLE;
    Update_Gear_Overlays();

    // The clock and the hour it gives: the morning of the first day.
    Sys->TGTicks = 0;
    Sys->TGTurns = 0;
    Sys->TGDays = 0;
    Sys->Cycle = 0;
    Sys->DayPhase = 0;
    Sys->MilliStart = static_cast<int>(plat::Millisecs());
    Message_List.clear();

    Sys->Pause_Sound();
    Play_Opening_Animation();
    Sys->Resume_Sound();
    Play_Sound("SFX_Chimes");

    Welcome();
    for (auto line = damage.rbegin(); line != damage.rend(); ++line) Add_Message(*line, LOG_RED);
    Fill_Starting_Items();
    if (Player->Axiom == "Vertueux") Player->Spell[1] = 1;

    Close_Open_Windows();
    Player->Update_Stats();
    Sys->Update_Map_Color();
    Advance_Turn(1);
    Take_The_Morning();
    Player->AreaCheck();
    return true;
}
