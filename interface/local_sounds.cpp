// The map's local sound loops (a fountain, a forge...): a visible cell whose
// Tile_Code is 30 to 38 keeps loop Tile_Code - 29 going and sets its volume
// and pan by its distance from the player. Every such cell sets them anew,
// so the last one drawn decides. A loop starts only once the player acts;
// a finished one starts again, a paused one waits.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "interface/view_frame.h"
#include "rules/globals.h"

void Update_Local_Sound(const TTile& cell, int column, int row) {
    const int k = cell.Tile_Code - First_Local_Loop_Code + 1;
    // Codes past the loops are no loop.
    if (k < 1 || k > Local_Loop_Count || !Player) return;
    plat::Channel& channel = Sys->LocalSound_Channel[static_cast<std::size_t>(k)];
    if (!channel) {
        if (Player->Action > ACTION_IDLE) Sys->TriggerLocalSound(k);
        return;
    }
    if (channel.Finished()) Sys->TriggerLocalSound(k);
    plat::Channel& now = Sys->LocalSound_Channel[static_cast<std::size_t>(k)];
    if (!now.Playing()) return;
    const int dx = std::abs(Player->X - column);
    const int dy = static_cast<int>(static_cast<float>(std::abs(Player->Y - row)) * 0.5f);
    const float v = static_cast<float>(Sys->GameOption[6]) * 0.01f;
    const float volume = v - v * static_cast<float>(std::sqrt(static_cast<double>(dx * dx + dy * dy))) / 9.0f;
    now.Set_Volume(std::max(volume, 0.0f));
    now.Set_Pan(static_cast<float>(column - Player->X) * 0.14f);
}
