#pragma once
// The road into a new game, once the character editor has made the Player.
// Starts a new game with the Player the character editor made: map "35",
// the opening animation, the welcome lines, the class's starting items in
// the container at tile 17332. False when map "35" cannot be loaded; the
// caller then stays in the menu.
bool New_Game_Setup();

// The container of map "35" that receives the starting items.
inline constexpr int Start_Items_Tile = 17332;
