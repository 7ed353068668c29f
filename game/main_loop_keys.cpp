/*
 * Handles the keyboard steps of a main-loop pass. The letter keys open or close the character,
 * spell and journal windows, or start camping and the torch. Space passes a round, Escape stops
 * walking and closes windows or opens the options, the held function keys show tips, save or the
 * shortcuts sheet, and Enter acts as a weapon-swap click. Each step reads Sys->KeyPress,
 * Sys->CntlKey or the input layer and changes shared state in Sys, Player and Pointer rather than
 * returning a result. Show_Keyboard_Shortcuts runs its own draw loop until a key or button ends
 * it.
 */
#include "game/main_loop_keys.h"

#include <string>

#include "core/game_state.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/helpers_draw.h"
#include "core/inventory.h"
#include "core/item.h"
#include "game/camp.h"
#include "core/message_log.h"
#include "interface/modal_exit.h"
#include "interface/open_windows.h"
#include "core/resources.h"
#include "core/rounds.h"
#include "interface/game_screen.h"
#include "interface/globals.h"
#include "interface/inventory_window.h"
#include "interface/journal.h"
#include "interface/paperdoll_window.h"
#include "interface/spell_selector.h"
#include "interface/stats_window.h"
#include "interface/pointer.h"
#include "interface/save_load_screens.h"
#include "interface/tips.h"
#include "platform/audio.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/input.h"
#include "rules/globals.h"

namespace {

constexpr int Effect_Paralysed = 18;
// A wait needs TGTicks above SkipTurn + 10: after a wait at tick 100, the next can come at tick
// 111 at the earliest.
constexpr int Wait_Interval = 10;  // ticks that must pass beyond the last wait
constexpr int Key_Enter = 13;
constexpr int Key_Escape = 27;
constexpr int Focus_Weapon_Swap = 18;
constexpr int Cntl_F1 = 112;
constexpr int Cntl_F2 = 113;
constexpr int Cntl_F3 = 114;
constexpr float Paperdoll_X = 15;
constexpr float Paperdoll_Y = 20;

void Play_Notice() { plat::Play(Notice_Sound); }

// x: all three character windows open one after another, or those open close.
void Toggle_Character_Windows() {
    // Any one of the three windows already open makes x a closing key for those open.
    if (!Open_Inventory && !Open_Stats && !Open_Paperdoll) {
        TInventory::Create();
        // A frame is presented after each creation, so the windows appear one after another rather
        // than all at once.
        Present_Game_Frame();
        TStats::Create();
        Present_Game_Frame();
        TPaperdoll::Create(Paperdoll_X, Paperdoll_Y);
        Present_Game_Frame();
        return;
    }
    if (Open_Inventory) TInventory::Close();
    if (Open_Stats) TStats::Close();
    if (Open_Paperdoll) TPaperdoll::Close();
}

}  // namespace

bool Player_Paralysed() { return Player->Effect[Effect_Paralysed] != 0; }

void Do_Letter_Keys() {
    switch (Sys->KeyPress) {
        case 'w':
            Sys->ConstWalk = Sys->ConstWalk != 0 ? 0 : 1;
            break;
        case 'x':
            Toggle_Character_Windows();
            break;
        case 'i':
            if (Open_Inventory) TInventory::Close(); else TInventory::Create();
            break;
        case 's':
            if (Open_Stats) TStats::Close(); else TStats::Create();
            break;
        case 'e':
            if (Open_Paperdoll) TPaperdoll::Close(); else TPaperdoll::Create(Paperdoll_X, Paperdoll_Y);
            break;
        case 'm':
            if (Open_Spell_Selector) TSpell_Selector::Close(); else TSpell_Selector::Create();
            break;
        case 'j':
            Show_Journal();
            break;
        case 'c':
            Camp();
            break;
        case 't':
            Torch_Key();
            break;
        default:
            break;
    }
}

void Do_Wait_Key() {
    TSystem& sys = *Sys;
    // SkipTurn is stamped and walking stopped whenever Space acts, even outside the player phase,
    // so the interval also holds there.
    if (!plat::Key_Down(plat::Key::Space) || sys.TGTicks <= sys.SkipTurn + Wait_Interval) return;
    sys.SkipTurn = sys.TGTicks;
    sys.ConstWalk = 0;
    // Only STAGE 1 with an idle player ends a round; AreaCheck runs before End_Round, so the
    // player's surroundings are checked before the round closes.
    if (sys.STAGE == 1 && Player->Action == ACTION_IDLE) {
        Player->ActionLastTurn = ACTION_IDLE;
        Player->AreaCheck();
        End_Round();
        // A paralysed player still ends the round, but without the log line.
        if (!Player_Paralysed()) Add_Message("Vous décidez de rester passif un moment...   ", LOG_WHITE);
    }
    // Space itself stays down while held: it waits again 11 ticks on.
    plat::Flush_Keys(plat::Key::Space);
}

void Do_Escape_Key() {
    TSystem& sys = *Sys;
    if (sys.KeyPress != Key_Escape) return;
    // All three stops are tried, so one press can stop walking, close windows and close the
    // options together; only when none applied do the options open.
    bool stopped = false;
    if (sys.ConstWalk != 0) {
        sys.ConstWalk = 0;
        stopped = true;
    }
    if (Close_Open_Windows()) stopped = true;
    if (sys.WINDOW_OPTIONS != 0) {
        sys.WINDOW_OPTIONS = 0;
        stopped = true;
    }
    if (!stopped) sys.WINDOW_OPTIONS = 1;
    plat::Flush_Keys();
}

void Do_Function_Keys() {
    switch (Sys->CntlKey) {
        case Cntl_F1:
            Show_Tips();
            break;
        case Cntl_F2:
            Save_Game(1);
            break;
        case Cntl_F3:
            Show_Keyboard_Shortcuts();
            break;
        default:
            break;
    }
}

void Do_Enter_Key() {
    if (Sys->KeyPress != Key_Enter) return;
    // Sets the pointer as if the left button had just been pressed on focus 18, for the pass's
    // later button handling to take.
    Pointer->M1 = 1;
    Pointer->Focus = Focus_Weapon_Swap;
}

Torch_Outcome Toggle_Torch() {
    TEntity& player = *Player;
    const TItemPtr& off_hand = Inventory[SLOT_OFF_HAND];
    // Checked first: without torches, nothing about the off hand is said.
    if (player.Torches < 1) {
        Play_Notice();
        return Torch_Refused_None_Left;
    }
    // An off-hand item with an empty Description counts as a free hand.
    if (off_hand && !off_hand->Description.empty()) {
        if (off_hand->Description == "Lampe")
            Add_Message("Impossible d'équiper une torche avec une lampe   ", LOG_YELLOW);
        else
            Add_Message("Impossible d'équiper une torche avec un bouclier", LOG_YELLOW);
        Play_Notice();
        return Torch_Refused_Off_Hand;
    }
    // The torch bit of the player's light decides whether this call lights the torch or puts it
    // out.
    if (Bit_Test(player.Light, LIGHT_TORCH) != 0)
        player.TorchOff();
    else
        player.TorchOn();
    return Torch_Toggled;
}

void Torch_Key() {
    // The outcome is not used here: the log line and sound have already been given inside
    // Toggle_Torch.
    Toggle_Torch();
    plat::Flush_Keys();
}

void Show_Keyboard_Shortcuts() {
    // Only a press made while it is shown ends it: a button held as it opens
    // (the player walking) reads as up until pressed again.
    Forget_Modal_Input();
    // Lives until the function returns, so whatever it does on destruction happens after the loop
    // breaks.
    const TModal_Exit clean_exit;
    const plat::ImagePtr sheet = plat::Load_Image(GFX_Path + "keyboard_shortcuts.png");
    Add_Message("Raccourcis... Appuyez sur une touche pour continuer.   ", LOG_WHITE);
    // A 300x200 sheet is drawn at (250, 200), centred on (400, 300).
    const int width = sheet ? sheet->Width() : 0;
    const int height = sheet ? sheet->Height() : 0;
    const int x = 400 - width / 2;
    const int y = 300 - height / 2;
    // Each pass redraws the game screen under the sheet and presents it before reading input, so
    // the sheet is on screen before a key can end it.
    for (;;) {
        plat::Cls();
        Pointer->UpdatePointer();
        Draw_Game_Screen();
        // A near-black box under the sheet; the colour goes back to white before the image so the
        // sheet is drawn untinted.
        plat::Set_Color(1, 1, 1);
        plat::Draw_Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                        static_cast<float>(height));
        plat::Set_Color(255, 255, 255);
        plat::Draw_Image(sheet, static_cast<float>(x), static_cast<float>(y));
        Draw_Shadow_Frame(x, y, width - 1, height - 1);
        Sys->Xflip();
        // Both inputs are read on every pass, before the test, so neither read is skipped when the
        // other already ends the loop.
        const bool typed = plat::Get_Char() != 0;
        const bool f3_again = plat::Key_Hit(plat::Key::F3) > 0;
        if (typed || f3_again || Pointer->M1 != 0 || Pointer->M2 != 0) break;
    }
}
