/*
 * Draws the player's sprite on the map for one frame. Draw_Player_Sprite sets the cell colour and
 * the opacity once, then stacks the body and gear layers through Draw_Layer, which turns a facing
 * and frame into a sheet index. Colour and alpha stay set between layers, so Draw_Offhand puts the
 * cell colour back after a light.
 */
#include "interface/player_sprite.h"

#include <algorithm>

#include "core/game_state.h"
#include "core/globals.h"
#include "core/grid.h"
#include "core/helpers.h"
#include "core/inventory.h"
#include "core/item.h"
#include "core/resources.h"
#include "core/tile.h"
#include "interface/gear_overlays.h"
#include "interface/globals.h"
#include "platform/draw.h"
#include "rules/entity.h"
#include "rules/globals.h"

namespace {

constexpr int kInvisibleEffect = 11;
constexpr int kChameleonEffect = 22;
constexpr int kBedrollLeft = 78;   // object sheet A frames
constexpr int kBedrollRight = 79;
constexpr int kLastHandFrame = 22; // hand layers end before the body's frame 23

constexpr int kBodyFrames = 27;    // a facing's frames on the body-sized layers
constexpr int kHandFrames = 20;
constexpr int kBowFrames = 18;

// Splits a 0xRRGGBB value into its channels; 0xFF8040 gives 255, 128, 64.
void Set_Colour(int rgb) { plat::Set_Color((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// The lit colour of the player's cell (white before a map is there).
int Cell_Colour(const TEntity& player) {
    // The tile is clamped into 0..Map_Size - 1 so an out-of-range index still reads a cell; a null
    // cell gives white.
    const TTile* cell = Get_Tile(std::clamp(player.Tile, 0, Map_Size - 1));
    return cell ? cell->Shader : 0xFFFFFF;
}

float Opacity(const TEntity& player) {
    // Chameleon is tested first, so with both effects the sprite is drawn at 0.6.
    if (player.Effect[kChameleonEffect] != 0) return 0.6f;
    if (player.Effect[kInvisibleEffect] != 0) return 0.3f;
    return 1.0f;
}

struct Place {
    float X;
    float Y;
    int Facing;
    int Frame;
};

void Draw_Layer(const plat::ImagePtr& image, const Place& at, int frames_per_facing) {
    // Facings start at 1: facing 3, frame 4 on a 27-frame layer reads sheet frame 4 + 2 x 27 = 58.
    plat::Draw_Image(image, at.X, at.Y, at.Frame + (at.Facing - 1) * frames_per_facing);
}

void Draw_Weapon(const TEntity& player, const Place& at) {
    if (Gear_Weapon_Kind <= 0 || player.Action == ACTION_CAST || at.Frame > kLastHandFrame) return;
    if (Gear_Weapon_Kind == Gear_Weapon_Bow) {
        // The bow has no hurt frames: the body's 18 and 19 show its 13 and 14.
        int frame = at.Frame + (at.Facing - 1) * kBowFrames;
        // Frame 18 facing 2 gives 18 + 18 - 5 = 31, the bow's frame 13 of that facing.
        if (at.Frame == 18 || at.Frame == 19) frame -= 5;
        plat::Draw_Image(Gear_Weapon, at.X, at.Y, frame);
    } else {
        Draw_Layer(Gear_Weapon, at, kHandFrames);
    }
}

void Draw_Cloak(const Place& at) {
    const TItemPtr& cloak = Inventory[SLOT_CLOAK];
    // A cloak item with an empty Description draws no cloak.
    if (cloak && !cloak->Description.empty()) Draw_Layer(GFX_OL_Cloak, at, kBodyFrames);
}

void Draw_Offhand(const TEntity& player, const Place& at, int colour) {
    if (Gear_Offhand_Kind <= 0 || player.Action == ACTION_CAST || player.Action == ACTION_BOW ||
        at.Frame > kLastHandFrame)
        return;
    // A flame gives its own light.
    const bool glows = Gear_Offhand_Kind == Gear_Offhand_Torch || Gear_Offhand_Kind == Gear_Offhand_Lantern;
    // The colour is global; it returns to the cell colour right after, so later layers stay lit.
    if (glows) plat::Set_Color(255, 255, 255);
    Draw_Layer(Gear_Offhand, at, kHandFrames);
    if (glows) Set_Colour(colour);
}

// The flame spell's fire over his head, added in red.
void Draw_Spell_Flame(const TEntity& player) {
    if (Bit_Test(player.Light, LIGHT_MAGIC_FLAME) == 0) return;
    plat::Set_Color(255, 0, 0);
    plat::Set_Blend(plat::Blend::Light);
    plat::Draw_Image(GFX_Torch_Flame, static_cast<float>(286 + Sys->RendXOffset), 207.0f, Torch_Frame);
    plat::Set_Blend(plat::Blend::Alpha);
}

}  // namespace

void Draw_Player_Sprite() {
    if (!Player || !Sys) return;
    const TEntity& player = *Player;
    const int colour = Cell_Colour(player);
    const float x = static_cast<float>(260 + Sys->RendXOffset);
    Set_Colour(colour);
    plat::Set_Alpha(Opacity(player));

    if (player.Action == ACTION_REST) {
        plat::Draw_Image(GFX_Tileset_Obj_A, x, 208.0f, kBedrollLeft);
        plat::Draw_Image(GFX_Tileset_Obj_A, x + 52.0f, 208.0f, kBedrollRight);
    } else {
        const Place at{x, 234.0f, player.Facing, player.Frame};
        // At -5 hit points or fewer only the body is left out; the gear layers still draw.
        if (player.Current_HP > -5) Draw_Layer(GFX_Player, at, kBodyFrames);
        if (Gear_Head_Kind > 0) Draw_Layer(Gear_Head, at, kBodyFrames);
        if (Gear_Torso_Kind > 0) Draw_Layer(Gear_Torso, at, kBodyFrames);
        if (Gear_Legs_Kind > 0) Draw_Layer(Gear_Legs, at, kBodyFrames);
        if (Gear_Boots_Kind > 0) Draw_Layer(Gear_Boots, at, kBodyFrames);
        // Later draws lie on top, so facings 5..8 end with the off hand and facings 1..4 with the
        // weapon.
        if (player.Facing >= 5) {
            Draw_Weapon(player, at);
            Draw_Cloak(at);
            Draw_Offhand(player, at, colour);
        } else {
            Draw_Offhand(player, at, colour);
            Draw_Cloak(at);
            Draw_Weapon(player, at);
        }
    }
    // Alpha is reset first, so the flame draws opaque even while invisible.
    plat::Set_Alpha(1);
    Draw_Spell_Flame(player);
    plat::Set_Blend(plat::Blend::Alpha);
}
