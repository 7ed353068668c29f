#pragma once
// Tile effects: particles anchored to a map tile (blood, sparks, smoke,
// spell lights, floating damage numbers...), kept in FX_List
// (interface/globals.h) and drawn by the game screen's object pass at their
// tile's cell, so walls and creatures in front cover them. They age only
// while their cell is drawn. Random draws come from plat::Visual_Random().
#include <string>

class Tfx {
public:
    int Tile = 0;             // the tile it belongs to
    int Bitmap = 0;           // element of FX_Image
    std::string text;         // when not empty, drawn as digits instead of the image
    int Age = 0, Birth = 0, Death = 0;
    int Glow = 0;             // 0: alpha blending, never brighter than its cell; else additive, full colour
    float FX_OriginX = 0, FX_OriginY = 0;  // offset from its cell
    float Xspeed = 0, Yspeed = 0;          // pixels per frame
    float alpha = 0, Alpha_Tick = 0;
    float Rotation = 0, Rotation_Tick = 0; // degrees
    float Scale = 0, Scale_Tick = 0;
    float Gravity = 0;        // added to Yspeed every frame
    int cR = 0, cG = 0, cB = 0;

    // A new effect: alpha 1, scale 1, white, every other field 0.
    static Tfx NewFX();
};

// Starts the named effect at a tile (names compared exactly, blanks
// included). A tile more than 8 columns or 17 rows from the player is
// ignored; effects left out of that range are dropped first. An unknown name
// is reported in the message log. variant picks a colour, image or length
// for the effects that have them ("Flotte ": the number shown).
int Spawn_Effect(const std::string& name, int tile, int variant);

// The tile effects of one map cell: each effect on the tile moves, fades
// and is drawn at the cell's screen position (x, y), and leaves the list
// when it has aged out. Called by the game screen's object pass for a cell
// whose Flag bit 1 is set; clears that bit when FX_List is empty.
void Step_Tile_Effects(int tile, int x, int y);
