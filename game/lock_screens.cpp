// The two small modal screens of a map object's use: disarming a trap and
// picking a lock, each drawn over the game screen for a second or two.
#include <array>
#include <string>

#include "core/game_state.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/helpers_draw.h"
#include "core/inventory.h"
#include "core/item.h"
#include "core/message_log.h"
#include "core/resources.h"
#include "core/sound_engine.h"
#include "core/tinfo.h"
#include "game/object_use.h"
#include "interface/game_screen.h"
#include "interface/modal_exit.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/sound.h"
#include "rules/combat.h"
#include "rules/globals.h"
#include "rules/map_objects.h"

namespace {

// Frames of the trap image: idle, the random click shown while disarming, and the two results held
// at the end.
constexpr int Trap_Idle = 0, Trap_Click = 1, Trap_Failed = 2, Trap_Disarmed = 3;
// Number of tumblers drawn in the lock: a success drops all five, a failure one to four.
constexpr int Tumblers = 5;
// Index into NET_SKILL that sets how far the noise of picking a lock carries.
constexpr int SKILL_MOVE_SILENTLY = 13;

// The experience of a success against a chance: the harder, the more.
int Success_Experience(int chance) { return 100 - 2 * chance; }

// Draws an image and, when it loaded, a shadow frame one pixel short of its width and height.
void Frame_Image(const plat::ImagePtr& frame, int x, int y) {
    plat::Draw_Image(frame, static_cast<float>(x), static_cast<float>(y));
    if (frame) Draw_Shadow_Frame(x, y, frame->Width() - 1, frame->Height() - 1);
}

// Shows the trap in one frame for a while, beside its frame image, which
// no longer casts a shadow.
void Hold_Trap(const plat::ImagePtr& trap, const plat::ImagePtr& frame_image, int frame, int ms) {
    // Redraws the game screen under the trap on every frame until ms milliseconds have passed, so
    // the world stays visible behind the picture.
    const std::int64_t start = plat::Millisecs();
    while (plat::Millisecs() - start < ms) {
        Draw_Game_Screen();
        plat::Set_Color(255, 255, 255);
        plat::Draw_Image(trap, 52, 62, frame);
        plat::Draw_Image(frame_image, 32, 42);
        Sys->Xflip();
    }
}

// The highest item slot holding a lock pick, -1 when none.
int Pick_Slot() {
    // The scan runs from the last slot down, so the pick in the highest slot is the one used up
    // when a pick breaks.
    for (int slot = Inventory_Size - 1; slot >= 0; --slot)
        if (Slot_Item(slot).Item_Category == IC_LOCKPICK && !Slot_Is_Empty(slot)) return slot;
    return -1;
}

}  // namespace

// The roll and the chance are fixed before the animation, and the 1.5 seconds of clicks only show
// it. A roll equal to the chance fails here. Example: chance 30 and roll 12 succeed and give 100 -
// 60 = 40 experience; a chance of 50 or more gives none.
void Disarm_Screen(const std::shared_ptr<TTInfo>& info) {
    TEntity& p = *Player;
    const plat::ImagePtr trap = plat::Load_Anim_Image(GFX_Path + "Trap.png", 250, 99, 0, 4);
    const plat::ImagePtr frame = plat::Load_Image(GFX_Path + "Tumbler_Frame.png");
    const int roll = Rand(1, 100);
    const int chance = p.Ability_Disarm(info->Trap);
    Play_Sound("SFX_Disarm");
    // Nothing typed or clicked while it plays acts in the game after it.
    const TModal_Exit clean_exit;

    const std::int64_t start = plat::Millisecs();
    while (plat::Millisecs() - start < 1500) {
        // On average one frame in ten shows the click frame, plays its sound and pauses 75 ms.
        const bool click = Rand(1, 10) == 1;
        Draw_Game_Screen();
        plat::Set_Color(255, 255, 255);
        plat::Draw_Image(trap, 52, 62, click ? Trap_Click : Trap_Idle);
        if (click) Play_Sound("trap_click");
        Frame_Image(frame, 32, 42);
        Sys->Xflip();
        if (click) plat::Delay(75);
    }

    if (roll < chance) {
        Play_Sound("SFX_Disarm_Success");
        Add_Message("Neutralisé !!!", LOG_WHITE);
        if (Success_Experience(chance) > 0) p.Gain_Experience(Success_Experience(chance));
        Hold_Trap(trap, frame, Trap_Disarmed, 1200);
        // The trap object is removed only after the disarmed frame has been held for 1.2 seconds.
        Map_Object_Action(MAP_TRAP_REMOVED, 0, info);
    } else {
        Play_Sound("SFX_Disarm_Fail");
        Add_Message("ECHEC !", LOG_BLUE);
        plat::Play(Notice_Sound);
        Hold_Trap(trap, frame, Trap_Failed, 300);
    }
}

// Returns false only when the lock's trap went off during the picking. No pick, a failure and a
// success all return true.
bool Pick_Lock_Screen(const std::shared_ptr<TTInfo>& info) {
    TEntity& p = *Player;
    const int pick = Pick_Slot();
    // Without a pick nothing is rolled, no crime is marked and no noise is set.
    if (pick < 0) {
        Add_Message("Vous n'avez aucun crochet en votre possession.   ", LOG_YELLOW);
        plat::Play(Notice_Sound);
        return true;
    }
    // Nothing typed or clicked while it plays acts in the game after it.
    const TModal_Exit clean_exit;
    const plat::ImagePtr tumbler = plat::Load_Anim_Image(GFX_Path + "Tumbler_Anim.png", 50, 100, 0, 15);
    const plat::ImagePtr frame = plat::Load_Image(GFX_Path + "Tumbler_Frame.png");
    const int chance = p.Ability_PickLock(info->Lock);
    const int roll = Rand(1, 100);
    // Unlike disarming, a roll equal to the chance succeeds. Whether the pick breaks is decided up
    // front: a failure breaks it on 8 to 10 of a ten-sided roll.
    const bool success = roll <= chance;
    const int to_fall = success ? Tumblers : Rand(1, 4);
    const bool breaks = !success && Rand(1, 10) > 7;

    const plat::SoundPtr jiggle_sound = plat::Load_Sound("sound/sfx_tumbler_jiggle.wav", true);
    plat::Channel jiggle = plat::Play(jiggle_sound);
    std::array<bool, Tumblers> fallen{};
    std::array<int, Tumblers> offset{};
    const std::int64_t start = plat::Millisecs();
    std::int64_t last_fall = start, last_jiggle = start;
    const std::string chance_text = "Chance de réussite " + std::to_string(chance) + "%";
    bool went_off = false;
    // Each step k comes after the first second, then every 300 ms. Step k drops tumbler k while k
    // is below to_fall, and the loop ends after six steps.
    for (int k = 0; k < 6;) {
        const std::int64_t now = plat::Millisecs();
        Draw_Game_Screen();
        plat::Set_Color(255, 255, 255);
        for (int i = 0; i < Tumblers; ++i)
            plat::Draw_Image(tumbler, static_cast<float>(48 + 50 * i), 60,
                             fallen[static_cast<std::size_t>(i)] ? i + 10 : i + offset[static_cast<std::size_t>(i)]);
        Frame_Image(frame, 28, 40);
        plat::Set_Color(10, 10, 10);
        plat::Draw_Text(chance_text, 111, 62);
        plat::Set_Color(255, 255, 255);
        plat::Draw_Text(chance_text, 110, 61);
        // Every 100 ms each tumbler's frame offset is re-rolled to 0 or 5, which makes the
        // tumblers shake.
        if (now - last_jiggle >= 100) {
            for (int& o : offset) o = Rand(0, 1) * 5;
            last_jiggle = now;
        }
        if (now - start >= 1000 && now - last_fall >= 300) {
            if (k < to_fall) {
                fallen[static_cast<std::size_t>(k)] = true;
                Play_Sound("SFX_Tumbler_Fall");
                last_fall = now;
            }
            ++k;
            // When the pick breaks, last_fall moves only when a tumbler falls, so once none is
            // left to drop the remaining steps come one per frame.
            if (!breaks) last_fall = now;
        }
        Sys->Xflip();
        // If the lock is trapped, reaching step four sets the trap off and ends the screen,
        // whatever the roll, before any message, experience or unlock.
        if (k == 4 && info->Trap > 0) {
            Trigger_Trap(info, Player);
            went_off = true;
            break;
        }
    }
    jiggle.Stop();
    if (went_off) return false;

    if (!success) {
        Add_Message("Vous n'avez pas réussi à crocheter la serrure. Réessayez.   ", LOG_BLUE);
    } else {
        Play_Sound("SFX_Container_Open");
        Add_Message("Ouvert ! ", LOG_WHITE);
        if (Success_Experience(chance) > 0) p.Gain_Experience(Success_Experience(chance));
        Map_Object_Action(MAP_UNLOCK, 0, info);
    }
    if (breaks) {
        Add_Message("Le crochet est cassé!", LOG_YELLOW);
        Play_Sound("SFX_Lockpick");
        Use_Up_Item(pick);
    }
    // A crime, unless the lock's own script declared it none (-1).
    p.CommitedCrime = p.CommitedCrime == -1 ? 0 : 1;
    // Noise range falls by 13 for each Move Silently point: skill 2 gives 50 - 26 = 24.
    p.NoiseRange = 50 - 13 * p.NET_SKILL[SKILL_MOVE_SILENTLY];
    return true;
}
