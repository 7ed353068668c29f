#pragma once
// Tile effects: particles anchored to a map tile (blood, sparks, smoke,
// spell lights, floating damage numbers...), kept in FX_List
// (interface/globals.h) and drawn by the game screen's object pass at their
// tile's cell, so walls and creatures in front cover them. They age only
// while their cell is drawn. Random draws come from plat::Visual_Random().
#include <string>

#include "interface/tile_effect_list.h"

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
