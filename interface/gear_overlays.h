#pragma once
// The gear shown on the player's map sprite: six overlay layers drawn over
// the body with the body's own frame numbers (interface/player_sprite.h
// draws them). Update_Gear_Overlays chooses each layer's kind from the worn
// slots of Inventory and the lit torch, and loads a kind's image only when
// the layer's kind changes.
//
// Each layer is an image and a kind; kind 0 means the layer is not drawn
// (its last image may stay loaded). All kinds start at 0, and the layers
// live for the whole run. The body (GFX_Player) and the cloak
// (GFX_OL_Cloak) are start-up images (core/resources.h) and need no kind.
#include <span>

#include "platform/image.h"

extern plat::ImagePtr Gear_Head;     // 27 frames a facing
extern int Gear_Head_Kind;           // 1 helmet, 2 mail coif, 3 mage's hat
extern plat::ImagePtr Gear_Torso;    // 27 frames a facing
extern int Gear_Torso_Kind;          // 1 leather jerkin, 2 leather hauberk, 3 mail, 4 plate
extern plat::ImagePtr Gear_Legs;     // 27 frames a facing
extern int Gear_Legs_Kind;           // 1 mail, 2 plate
extern plat::ImagePtr Gear_Boots;    // 27 frames a facing
extern int Gear_Boots_Kind;          // 1 heavy boots
extern plat::ImagePtr Gear_Weapon;   // 18 frames a facing for the bow, else 20
extern int Gear_Weapon_Kind;         // 1 bow, 2 dagger, 3 sword, 4 club, 5 mace,
                                     // 6 war staff, 7 spear, 8 axe
extern plat::ImagePtr Gear_Offhand;  // 20 frames a facing
extern int Gear_Offhand_Kind;        // 1 torch, 2 lit lantern, 3 dark lantern,
                                     // 4 shield, 5 great shield

constexpr int Gear_Weapon_Bow = 1;
constexpr int Gear_Offhand_Torch = 1;
constexpr int Gear_Offhand_Lantern = 2;

enum class Gear_Layer { Head, Torso, Legs, Boots, Weapon, Offhand };

// One overlay image: its name (after GFX_Path), its cells and the handle
// placed at the drawing position.
struct TGear_Image {
    const char* File;
    int Cell_W;
    int Cell_H;
    int Frames;
    float Handle_X;
    float Handle_Y;
};

// The images of a layer's kinds, kind 1 first.
std::span<const TGear_Image> Gear_Images(Gear_Layer layer);

// Chooses the six kinds again from the head (72), torso (75), weapon (76),
// legs (79), off-hand (82) and feet (83) slots and the player's lit torch
// (Player->Light bit 1, none without a player), and loads, as GFX_Path plus
// its name, the image of every layer whose kind changed to a kind above 0.
// An empty slot (or one never set) shows nothing; an image that cannot be
// loaded leaves its layer empty. Called after anything that may change the
// worn items or the torch. Always returns 0.
int Update_Gear_Overlays();
