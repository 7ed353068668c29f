/*
 * Runs the container window. Create loads the chest or rock image into a new TContainer held in
 * Open_Container, and fills the object first when its place 0 holds an item of category 0.
 * Do_Functions reads the pointer each frame and hands the click to Close, Xfer_Item or
 * Put_Held_Item. Draw_Container paints the same slot grid that Do_Functions hit-tests. All of them
 * work on the shared Target_Info and its Item places, and a taken item always leaves a fresh empty
 * TItem in its place. Close clears both Target_Info and Open_Container, so Do_Functions holds its
 * own reference and rechecks Target_Info after transfers.
 */
#include "interface/container_window.h"

#include <memory>
#include <string>
#include <string_view>

#include "core/game_state.h"
#include "core/game_state_access.h"
#include "core/globals.h"
#include "core/helpers_draw.h"
#include "core/inventory.h"
#include "core/item.h"
#include "core/level.h"
#include "core/loot.h"
#include "core/message_log.h"
#include "core/resources.h"
#include "core/rounds.h"
#include "core/sound_engine.h"
#include "core/tile.h"
#include "interface/globals.h"
#include "interface/item_info.h"
#include "interface/modal_exit.h"
#include "interface/open_windows.h"
#include "interface/pointer.h"
#include "interface/screen_fx.h"
#include "interface/tile_effects.h"
#include "platform/audio.h"
#include "platform/draw.h"
#include "rules/globals.h"
#include "rules/script.h"

namespace {

constexpr int Kind_Rock = 2;
constexpr int Slot_Columns = 4;
constexpr int Grid_X = 23, Grid_Y = 14;   // the slot grid inside the window
constexpr int Buttons_X = 196;            // the close box and take-all button lie right of this
constexpr int Close_Bottom = 19;
constexpr int Take_All_Bottom = 39;

constexpr int Code_Owned_Chest = 3;
constexpr int Effect_Paralysed = 18;
constexpr int Burst_Icon_Flight = 9;
constexpr int Last_Backpack_Target = 69;  // cell 70 is never filled

// The alembic: a container on one tile of one map that reacts to four
// reagents lying in it together.
constexpr std::string_view Alembic_Map = "14_basement";
constexpr int Alembic_Tile = 4215;
constexpr int Alembic_Spark_Tile = 4316;
constexpr int Alembic_Quest = 26;
constexpr int Alembic_Quest_State = 2;
constexpr std::array<std::string_view, 4> Alembic_Reagents{" Brome ", "  Ambre  ", "Ectoplasm", "Mercure"};
constexpr std::string_view Alembic_Effect = "Éclairs bleus";
constexpr std::string_view Alembic_Sound = "sfx_magic_activate";
constexpr std::string_view Alembic_Text = "Le portail à proximité crépite d'énergie alors que le contenu de l'alambic s'active, s'écoulant dans un tube de condensation jusqu'au sol.  ";

constexpr std::string_view Torch_Stored = "Torche rangée dans le sac";
constexpr std::string_view Stash_Sound = "SFX_Stash";
constexpr std::string_view Backpack_Full = "Votre sac est plein !  ";
constexpr std::string_view Unknown_Stored = "Objet inconnu rangé dans le sac.";
constexpr std::string_view Stored = " dans votre sac.";

// A place holds an item only when the pointer is set and the item has a description; a place
// emptied here holds a default TItem, which fails this test.
bool Holds(const TItemPtr& item) { return item && !item->Description.empty(); }

// Whether the player may act on item slots now (what the main loop asks of
// clicks on his own slots): the player phase, not paralysed, idle.
bool Player_May_Act() {
    return Sys && Player && Sys->STAGE == 1 && Player->Effect[Effect_Paralysed] == 0 && Player->Action == ACTION_IDLE;
}

// Callers must check Target_Info first and keep slot inside its Item array.
TItemPtr& Place(int slot) { return Target_Info->Item[static_cast<std::size_t>(slot)]; }

// The first free backpack cell 1 to 69, 0 when all are taken.
int Free_Backpack_Cell() {
    for (int n = 1; n <= Last_Backpack_Target; ++n)
        if (!Holds(Inventory[static_cast<std::size_t>(n)])) return n;
    return 0;
}

// Acts only on the alembic tile of its map, and only when each of the four reagent descriptions
// matches some place, in any order and with other items present. Do_Functions reaches this only
// after a click that was not on the close box or the take-all button, while the player may act.
void Check_Alembic() {
    if (!Target_Info || Map_File != Alembic_Map || Target_Info->Tile != Alembic_Tile) return;
    for (std::string_view reagent : Alembic_Reagents) {
        bool found = false;
        for (const TItemPtr& item : Target_Info->Item) found = found || (item && item->Description == reagent);
        // One reagent with no matching place ends the check with no effect.
        if (!found) return;
    }
    Set_Quest_State(Alembic_Quest, Alembic_Quest_State);
    Spawn_Effect(std::string(Alembic_Effect), Alembic_Spark_Tile, 0);
    Play_Sound_At(std::string(Alembic_Sound), Alembic_Spark_Tile);
    // Places get fresh empty items rather than null, so Place and Holds keep working on them.
    for (TItemPtr& item : Target_Info->Item) item = std::make_shared<TItem>();
    Add_Message(Alembic_Text, LOG_WHITE);
}

}  // namespace

// The window keeps its default position, so SLOTx and SLOTy come out as 342 + 23 = 365 and 61 + 14
// = 75. Any kind other than Kind_Rock gets the chest image, and a failed load leaves WIDE and HIGH
// at 0.
void TContainer::Create(int kind) {
    auto w = std::make_shared<TContainer>();
    w->Container_Window = plat::Load_Image(GFX_Path + std::string(kind == Kind_Rock ? "container_rock.png" : "container_chest.png"));
    w->WIDE = w->Container_Window ? w->Container_Window->Width() - 1 : 0;
    w->HIGH = w->Container_Window ? w->Container_Window->Height() - 1 : 0;
    w->SLOTx = w->x + Grid_X;
    w->SLOTy = w->y + Grid_Y;
    Open_Container = std::move(w);
    // An empty place 0 skips the filling, whatever the other places hold.
    if (Target_Info && Holds(Target_Info->Item[0]) && Target_Info->Item[0]->Item_Category == 0) Fill_Container();
}

// The sound plays and both globals are cleared in every case, even when Target_Info is already
// null.
void TContainer::Close() {
    if (Target_Info && Target_Info->Remove_if_Empty == 1) {
        bool empty = true;
        for (const TItemPtr& item : Target_Info->Item) empty = empty && !Holds(item);
        if (empty) {
            const int tile = Target_Info->Tile;
            // Removes by tile, so every info record on that tile goes, and the tile's code and
            // object are then zeroed.
            TInfo_List.remove_if([tile](const std::shared_ptr<TTInfo>& o) { return o->Tile == tile; });
            if (TTile* cell = Get_Tile(tile)) {
                cell->Tile_Code = 0;
                cell->Obj = 0;
            }
        }
    }
    Play_Sound("SFX_CloseWin");
    Target_Info.reset();
    Open_Container.reset();
}

// A missing Target_Info or Player, a slot outside 0 to 7, or an empty place changes nothing.
int TContainer::Xfer_Item(int mode, int slot) {
    if (!Target_Info || slot < 0 || slot >= Slots || !Player) return 0;
    TItemPtr& place = Place(slot);
    if (!Holds(place)) return 0;
    TEntity& p = *Player;
    if (mode == 1) {
        // All slot centres are refreshed before one is used: slot 5 is column 1, row 1, so its
        // centre is SLOTx + 21 + 42 by SLOTy + 21 + 42.
        for (int i = 0; i < Slots; ++i) {
            Sx[static_cast<std::size_t>(i)] = SLOTx + Cell / 2 + Cell * (i % Slot_Columns);
            Sy[static_cast<std::size_t>(i)] = SLOTy + Cell / 2 + Cell * (i / Slot_Columns);
        }
        const int sx = Sx[static_cast<std::size_t>(slot)], sy = Sy[static_cast<std::size_t>(slot)];
        if (place->Item_Category == IC_GOLD) {
            TScreenFX::Create(Burst_Icon_Flight, sx, sy, slot);
            p.GoldTransaction(place->Value);
            place = std::make_shared<TItem>();
            HUD_Flash[HUD_FLASH_BACKPACK] = 1.0f;
        } else if (place->Item_Category == IC_TORCH) {
            TScreenFX::Create(Burst_Icon_Flight, sx, sy, slot);
            // A stack of torches is as many torches.
            p.Torches += std::max(1, place->Quantity);
            place = std::make_shared<TItem>();
            HUD_Flash[HUD_FLASH_TORCH] = 1.0f;
            Add_Message(Torch_Stored, LOG_BLUE);
            Play_Sound(std::string(Stash_Sound));
        } else {
            // A full backpack refuses before anything changes: the item stays, no flight effect is
            // shown, and the early return also skips the stats and crime steps below.
            const int cell = Free_Backpack_Cell();
            if (cell == 0) {
                Add_Message(Backpack_Full, LOG_YELLOW);
                plat::Play(Notice_Sound);
                return 0;
            }
            TScreenFX::Create(Burst_Icon_Flight, sx, sy, slot);
            // The object itself moves to the backpack cell; the place is refilled only after it
            // has been taken out.
            TItemPtr item = std::move(place);
            place = std::make_shared<TItem>();
            Play_Item_Sound(*item);
            // The item is named in the log only when Ability_ID of its Rarity is nonzero.
            if (p.Ability_ID(item->Rarity) == 0) Add_Message(Unknown_Stored, LOG_BLUE);
            else Add_Message(item->Description + std::string(Stored), LOG_BLUE);
            Inventory[static_cast<std::size_t>(cell)] = std::move(item);
            HUD_Flash[HUD_FLASH_BACKPACK] = 1.0f;
        }
    } else {
        // Do_Functions chooses this mode only when no item is held.
        Held_Item = std::move(place);
        place = std::make_shared<TItem>();
    }
    p.Update_Stats();
    const TTile* cell = Get_Tile(Target_Info->Tile);
    // Only a tile coded as an owned chest runs the script and marks the crime.
    if (cell && cell->Tile_Code == Code_Owned_Chest) {
        // The script may declare the taking no crime (CommitedCrime -1).
        const std::shared_ptr<TTInfo> chest = Target_Info;
        if (!chest->Script.empty()) Run_Script(chest->Script, chest->Tile, 0, 1);
        // A -1 left by the script becomes 0, and any other value becomes 1.
        p.CommitedCrime = p.CommitedCrime == -1 ? 0 : 1;
        p.ActionLastTurn = 1;
    }
    return 0;
}

// Icons use the same centre formula as Xfer_Item, so the flight effect starts where the icon was
// drawn. The item panel is drawn last, in the normal font, and only while Item_Pointer names a
// slot.
void TContainer::Draw_Container() {
    plat::Set_Color(255, 255, 255);
    plat::Set_Alpha(1);
    plat::Set_Font(Font_Small);
    plat::Draw_Image(Container_Window, static_cast<float>(x), static_cast<float>(y));
    Draw_Shadow_Frame(x, y, WIDE, HIGH);
    if (Target_Info)
        for (int i = 0; i < Slots; ++i) {
            const TItemPtr& item = Place(i);
            if (Holds(item))
                item->DrawIcon(SLOTx + Cell / 2 + Cell * (i % Slot_Columns), SLOTy + Cell / 2 + Cell * (i / Slot_Columns));
        }
    plat::Set_Font(Font);
    if (Item_Pointer < No_Slot && Target_Info) Draw_Item_Info(Place(Item_Pointer), 0);
}

void TContainer::Do_Functions() {
    // Closing destroys the window: hold it until the step ends.
    const std::shared_ptr<TContainer> self = Open_Container;
    // Reset every step, so the item panel disappears as soon as the pointer leaves the grid or the
    // window loses focus.
    Item_Pointer = No_Slot;
    if (!Pointer || Pointer->Focus != FOCUS_CONTAINER) return;
    const int px = Pointer->X, py = Pointer->Y;
    // Borders are excluded. A pointer at SLOTx + 50, SLOTy + 60 gives row 60 / 42 = 1 and column
    // 50 / 42 = 1, so slot 1 * 4 + 1 = 5.
    if (SLOTx < px && px < SLOTx + Cell * Slot_Columns && SLOTy < py && py < SLOTy + Cell * 2)
        Item_Pointer = (py - SLOTy) / Cell * Slot_Columns + (px - SLOTx) / Cell;
    // Hovering alone only sets Item_Pointer; acting needs a first-button press.
    if (Pointer->M1 != 1) return;

    // Tested before Player_May_Act, so the window can be closed while the player is paralysed or
    // busy.
    if (px > x + Buttons_X && py < y + Close_Bottom) {
        Close();
        Pointer->ClearMouse();
        return;
    }
    if (!Player_May_Act() || !Target_Info) return;

    if (px > x + Buttons_X && y + Close_Bottom < py && py < y + Take_All_Bottom) {
        // The frames of the taking are not the player's: his click, and what
        // he presses meanwhile, are forgotten as it ends.
        const TModal_Exit clean_exit;
        // Target_Info is rechecked at each place because a chest's script may have closed the
        // window. Every place, empty or not, gets one presented frame.
        for (int i = 0; i < Slots; ++i) {
            if (Target_Info && Holds(Place(i))) Xfer_Item(1, i);
            Present_Game_Frame();
        }
        // An owned chest's script may have set the player down elsewhere,
        // which closed the window already.
        Close_Container();
        // The whole take-all costs one round, not one per item.
        End_Round();
        return;
    }

    if (Item_Pointer < No_Slot) {
        TItemPtr& place = Place(Item_Pointer);
        if (!Held_Item) {
            if (Holds(place)) {
                const int category = place->Item_Category;
                // Gold and torches always go to the purse and the torch count. Other items go to
                // the backpack while the inventory window is closed, and onto the pointer while it
                // is open.
                const bool to_backpack = category == IC_GOLD || category == IC_TORCH || !Open_Inventory;
                Xfer_Item(to_backpack ? 1 : 2, Item_Pointer);
                // A round passes only when something was taken; clicking an empty place with
                // nothing held does nothing.
                End_Round();
            }
        } else {
            // The backpack's put-down: a merged stack keeps the lower Rarity here too, so no known item turns unknown.
            Put_Held_Item(place);
        }
    }
    // Runs after the click is handled, so an item put down in this step already counts toward the
    // reagents.
    Check_Alembic();
}
