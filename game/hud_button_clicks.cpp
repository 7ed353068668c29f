/*
 * Turns a left click of this frame on a head-up display button into its action: Do_Hud_Button
 * reads the pointer's focus, then either hands the click to a small helper or toggles a window or
 * a Sys flag. The helpers share the message log, the notice sound and the pointer. A refused click
 * plays the notice and writes a yellow or green message; the backpack and level-up buttons also
 * call ClearMouse.
 */
#include "game/hud_button_clicks.h"

#include <string>
#include <utility>

#include "core/game_state.h"
#include "core/globals.h"
#include "core/inventory.h"
#include "core/item.h"
#include "core/message_log.h"
#include "core/resources.h"
#include "core/rounds.h"
#include "core/sound_engine.h"
#include "game/camp.h"
#include "game/main_loop_keys.h"
#include "game/quick_travel.h"
#include "interface/gear_overlays.h"
#include "interface/character_editor.h"
#include "interface/globals.h"
#include "interface/inventory_window.h"
#include "interface/journal.h"
#include "interface/paperdoll_window.h"
#include "interface/pointer.h"
#include "interface/spell_selector.h"
#include "interface/stats_window.h"
#include "platform/audio.h"
#include "platform/draw.h"
#include "rules/globals.h"

namespace {

// Pointer focus values of the ten top-right buttons, 12 to 21, each with its own case in
// Do_Hud_Button's switch.
constexpr int Focus_Torch = 12;
constexpr int Focus_Backpack = 13;
constexpr int Focus_Equipment = 14;
constexpr int Focus_Sheet = 15;
constexpr int Focus_Journal = 16;
constexpr int Focus_Spell_Book = 17;
constexpr int Focus_Weapon_Swap = 18;
constexpr int Focus_Level_Up = 19;
constexpr int Focus_Camp = 20;
constexpr int Focus_Options = 21;
// Rows of the quick-travel list: foci from FOCUS_TRAVEL_FIRST up to seven past it are travel rows.
constexpr int Travel_Rows = 8;
constexpr int Skill_Bow = 20;
// Corner of the paperdoll window when the equipment button opens it.
constexpr float Paperdoll_X = 15;
constexpr float Paperdoll_Y = 20;

bool Options_Shown() { return Sys->WINDOW_OPTIONS != 0; }
void Play_Notice() { plat::Play(Notice_Sound); }

// The torch button: as the torch key, but a click without torches and a
// click that lights or puts out the torch both spend the round.
void Torch_Button() {
    // The round is kept only when Toggle_Torch refuses because of the off hand; every other result
    // ends it.
    if (Toggle_Torch() != Torch_Refused_Off_Hand) End_Round();
}

void Backpack_Button() {
    // A paralysed player can neither open nor close the backpack, and ClearMouse is called on the
    // press.
    if (Player_Paralysed()) {
        Play_Notice();
        Add_Message("Paralysé, vous ne pouvez pas voir votre inventaire.  ", LOG_YELLOW);
        Pointer->ClearMouse();
        return;
    }
    // With the options shown the window stays as it is, yet the click sound still plays.
    if (!Options_Shown()) {
        if (Open_Inventory) TInventory::Close(); else TInventory::Create();
    }
    plat::Play(Click_Sound);
}

// The weapon and the second weapon change places, unless a bow would come
// into the hands while the off hand holds something.
void Weapon_Swap_Button() {
    // Skill 20 marks a bow. Only the weapon coming into the hands is tested, so a bow can still be
    // swapped out while the off hand is full.
    if (!Slot_Is_Empty(SLOT_OFF_HAND) && Slot_Item(SLOT_SECOND_WEAPON).Skill_Req == Skill_Bow) {
        Add_Message("Vous essayez d'utiliser une arme à deux mains alors que vous tenez un bouclier. Vous devez le déséquiper.", LOG_YELLOW);
        Play_Notice();
        return;
    }
    Play_Sound("SFX_Stash");
    // Empty slots swap too, so swapping with no second weapon leaves the hands empty and gives the
    // bare-hands message.
    std::swap(Inventory[SLOT_WEAPON], Inventory[SLOT_SECOND_WEAPON]);
    if (Slot_Is_Empty(SLOT_WEAPON))
        Add_Message("Vous vous battez à mains nues.    ", LOG_GREEN);
    else
        Add_Message("Arme principale changée en " + Slot_Item(SLOT_WEAPON).Description + ".", LOG_GREEN);
    // Stats and the worn-gear overlays are recomputed after the swap, so they match the weapon now
    // held.
    Player->Update_Stats();
    Update_Gear_Overlays();
}

void Level_Up_Button() {
    // The editor opens only when Level() is above the level already taken; otherwise the click is
    // refused with a notice.
    if (Player->Level() > Player->Current_Level) {
        Character_Editor(EDITOR_LEVEL_UP);
        return;
    }
    Play_Notice();
    Add_Message("Cette icône clignotera quand vous aurez suffisamment d'expérience pour monter de niveau. ", LOG_GREEN);
    Pointer->ClearMouse();
}

}  // namespace

void Do_Hud_Button() {
    // The font is set on every call, whether or not there is a click.
    plat::Set_Font(Font);
    // Only the first frame of a press (M1 equal to 1) acts.
    if (Pointer->M1 != 1) return;
    const int focus = Pointer->Focus;
    switch (focus) {
        case Focus_Torch:
            Torch_Button();
            break;
        case Focus_Backpack:
            Backpack_Button();
            break;
        case Focus_Equipment:
            if (Open_Paperdoll) TPaperdoll::Close(); else TPaperdoll::Create(Paperdoll_X, Paperdoll_Y);
            break;
        case Focus_Sheet:
            if (Options_Shown()) break;
            if (Open_Stats) TStats::Close(); else TStats::Create();
            break;
        case Focus_Journal:
            if (!Options_Shown()) Show_Journal();
            break;
        case Focus_Spell_Book:
            if (Open_Spell_Selector) TSpell_Selector::Close(); else TSpell_Selector::Create();
            break;
        case Focus_Weapon_Swap:
            Weapon_Swap_Button();
            break;
        case Focus_Level_Up:
            Level_Up_Button();
            break;
        case Focus_Camp:
            if (Options_Shown()) Play_Notice(); else Camp();
            break;
        case Focus_Options:
            // The options flag and the side-panel flag each flip between 0 and 1.
            Sys->WINDOW_OPTIONS = Options_Shown() ? 0 : 1;
            break;
        case FOCUS_SIDE_PANEL:
            Sys->QTMenu = Sys->QTMenu != 0 ? 0 : 1;
            break;
        default:
            // Any other focus acts only inside the travel rows' range, and the index handed to
            // Quick_Travel is counted from FOCUS_SIDE_PANEL.
            if (focus >= FOCUS_TRAVEL_FIRST && focus < FOCUS_TRAVEL_FIRST + Travel_Rows)
                Quick_Travel(focus - FOCUS_SIDE_PANEL);
            break;
    }
}
