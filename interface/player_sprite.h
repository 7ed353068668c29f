#pragma once
// The player's sprite on the map: the body and the gear layers (head,
// torso, legs, boots, weapon, cloak, off hand) at (260 + Sys->RendXOffset,
// 234), or the bedroll while he rests, and the flame of the flame spell.
// Drawn by the game screen's object pass when it reaches the player's cell.
//
// Not drawn yet.
void Draw_Player_Sprite();
