#pragma once
// The road into a new game, once the character editor has made the Player.
// Starts a new game with the Player the character editor made: map "35",
// the opening animation, the welcome lines, the class's starting items in
// the container at tile 17332; the options menu closed and Game_Serial
// moved on. False when map "35" cannot be loaded; the main menu then says
// so and stays. The start-up installs it as the main menu's new game.
bool New_Game_Setup();

// The container of map "35" that receives the starting items.
inline constexpr int Start_Items_Tile = 17332;
