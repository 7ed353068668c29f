#pragma once
// Draw_Game_Screen: one whole frame of the game screen into the back buffer,
// without presenting it (the caller ends the frame with Sys->Xflip). The
// main loop calls it once per frame, and every modal loop shown over the
// game screen calls it before drawing its own window.
//
// Back to front: the ambient light and the light sources, the map's
// overlay, the ground with its decals and the grid, the player's shadow,
// then cell by cell and row by row down the screen the objects, trees,
// creatures, the player, wall decals, fire, tile effects and projectiles;
// the fog, the fades at the map's edges, the black veil, and the head-up
// display with the open windows. While it draws it picks what lies under
// the pointer, pixel-exactly: Hover_Tile (with Hover_Tile_X, Hover_Tile_Y,
// Hover_Layer) and Hover_Entity (interface/globals.h). It also writes each
// lit cell's BaseShader and Shader, each drawn creature's Lum, Pixel_X and
// Pixel_Y, and moves the animation counters, the view's slide and the fog.
//
// Cells off the map (or every cell before a map is loaded) are neither
// read nor drawn. Needs Sys; the player's light, shadow and sprite are left
// out while there is no Player.
//
// Files of this topic:
//   game_screen.h / .cpp   the frame's order of passes
//   view_frame.h           the view geometry and the state of one frame
//   view_lighting.cpp      ambient colour, light sources, lit colours
//   ground_pass.cpp        ground, water, ground decals, grid, floor picks
//   object_pass.cpp        objects, creatures, the player, decals, flames
//   view_fades.cpp         fog, the edge fades and the veil
//   local_sounds.cpp       the map's local sound loops near the player
// and what it calls of the topics that draw over the map: the player's
// sprite (player_sprite.h), the tile effects (tile_effects.h), the head-up
// display (hud.h) and the missiles (rules/projectiles.h), which move on
// once per frame tick as the frame is drawn. Always returns 0.
int Draw_Game_Screen();
