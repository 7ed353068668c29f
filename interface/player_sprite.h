#pragma once
// The player's sprite on the map: the body and the gear layers
// (interface/gear_overlays.h) at (260 + Sys->RendXOffset, 234), or the
// bedroll while he rests, and the flame of the flame spell. Drawn by the
// game screen's object pass when it reaches the player's cell; needs Sys
// and Player.
//
// Every layer shows the body's frame, Player->Frame (0..26), of his facing
// (1..8): frame + (facing - 1) x 27 on the body, cloak, head, torso, legs
// and boots, x 20 on the hand layers, x 18 on the bow (whose frames 13 and
// 14 also stand for the body's 18 and 19). Lit by the colour of his cell,
// at alpha 0.3 while he is invisible and 0.6 under chameleon skin; a torch
// or a lit lantern is drawn unlit. Layers from the back: body (gone at
// -5 hit points or fewer), head, torso, legs, boots, then, facing south to
// north-west (5..8), weapon, cloak, off hand, and facing north to
// south-east (1..4), off hand, cloak, weapon. The weapon is left out while
// casting and from the body's frame 23 on; the off hand too, and while
// shooting the bow. The blend mode is alpha blending and the alpha 1
// afterwards.
void Draw_Player_Sprite();
