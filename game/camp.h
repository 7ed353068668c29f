#pragma once
// Camping: the player rests in a tent while turns pass one a frame,
// regenerating, with an hourglass over the view, until Esc or a mouse
// button is held, he is hurt to death or an ambush wakes him.
#include <string>

// Rests, after the refusals (no room east of the player, wet ground, a
// moving creature in view) and the question. Acts only with the player
// idle. Returns 0.
int Camp();

// The ambush that ends a rest: creatures of a kind chosen by the player's
// level placed around him (a creature without a free tile in sight is left
// out), then the waking line. Used by Camp; open for the tests.
void Camp_Ambush();

// Whether no ambush ever comes on a map (its countdown is held at 10).
bool Map_Without_Ambush(const std::string& map);
