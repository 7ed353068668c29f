// The player's condition: healing, mana, the heartbeat at low health and
// gold.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/globals.h"
#include "core/message_log.h"
#include "core/sound_engine.h"
#include "interface/globals.h"
#include "rules/entity.h"

namespace {

// Hit points at or below which the heartbeat is heard: 15, or half the
// maximum (at least 1) for a maximum below 30.
int Heartbeat_Threshold(int max_hp) {
    // Worked values: a maximum of 40 gives 15, a maximum of 20 gives 10, and a maximum of 1 gives
    // max(1, 0) = 1.
    if (max_hp >= 30) return 15;
    return std::max(1, max_hp / 2);
}

}  // namespace

// At full health it returns at once, with no effects and no heartbeat update. Otherwise it tops up
// to MAX_HP and reports only what was gained. For example, 95/100 healed by 10 logs "+5". The
// heartbeat is updated even when silent.
int TEntity::Heal(int hp, int silent) {
    if (Current_HP >= MAX_HP) return 0;
    const int gained = std::min(hp, MAX_HP - Current_HP);
    Current_HP = std::min(MAX_HP, Current_HP + hp);
    if (silent == 0) {
        Spawn_Effect("Éclairs bleus", Tile, 0);
        Spawn_Effect("Feu !", Tile, 4);
        Add_Message("+" + std::to_string(gained) + " de vie (" + std::to_string(Current_HP) + "/" +
                        std::to_string(MAX_HP) + ")",
                    LOG_GREEN);
    }
    AdjHeartBeat();
    return 0;
}

// Restore always shows its effects and log line, and it leaves the heartbeat alone.
int TEntity::Restore(int mp) {
    if (Current_MP >= MAX_MP) return 0;
    const int gained = std::min(mp, MAX_MP - Current_MP);
    Current_MP = std::min(MAX_MP, Current_MP + mp);
    Spawn_Effect("Feu !", Tile, 3);
    Spawn_Effect("Éclairs verts ", Tile, 0);
    Add_Message("+" + std::to_string(gained) + " Points Mana (" + std::to_string(Current_MP) + "/" +
                    std::to_string(MAX_MP) + ")",
                LOG_GREEN);
    return 0;
}

int TEntity::AdjHeartBeat() {
    const int threshold = Heartbeat_Threshold(MAX_HP);
    if (Current_HP <= threshold) {
        // g counts the hit points below the threshold, plus one. With a threshold of 15 and 5 HP,
        // g is 11, which gives volume 0.25 + 11 × 0.6 / 15 = 0.69 and rate 1.1 + 11 × 1.4 / 15 ≈
        // 2.13.
        const float g = static_cast<float>(threshold - Current_HP + 1);
        const float t = static_cast<float>(threshold);
        Heartbeat_Channel.Set_Volume(std::min(1.0f, 0.25f + g * 0.6f / t));
        Heartbeat_Channel.Set_Rate(1.1f + g * 1.4f / t);
        Heartbeat_Channel.Resume();
    } else if (Heartbeat_Channel.Playing()) {
        Heartbeat_Channel.Pause();
    }
    return 0;
}

int TEntity::GoldTransaction(int amount) {
    if (amount != 0) {
        const bool removal = amount < 0;
        // A removal takes at most what is held.
        const long long asked = std::llabs(static_cast<long long>(amount));
        // With 30 gold, an amount of -50 removes 30. A negative purse counts as 0, so nothing is
        // removed and nothing is logged.
        const int a = static_cast<int>(removal ? std::min<long long>(asked, std::max(Gold, 0)) : asked);
        if (a > 0) {
            Gold = removal ? Gold - a : Gold + a;
            Play_Sound("SFX_Coins");
            const std::string coins = a == 1 ? " pièce d'or a été" : " pièces d'or ont été";
            const std::string way = removal ? " retirée(s) " : " mise(s) ";
            Add_Message(std::to_string(a) + coins + way + Name + " dans le sac ", LOG_BLUE);
        }
    }
    // The backpack flash is set on every call, including an amount of 0.
    HUD_Flash[HUD_FLASH_BACKPACK] = 1.0f;
    return 0;
}
