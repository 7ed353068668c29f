#pragma once
// The head-up display drawn over the map view at the end of every game
// screen frame: the compass (still inside the map view's viewport), then
// the viewport back to the whole screen, the side and bottom panels, the
// day dial, the belt, the ten buttons with their glows, the level-up
// notice, the torch count, the readied spell, the bars and their texts,
// the paralysis warning, the status lines, the message log, the side
// panel's automap or quick-travel list, the trade panels and the open
// windows in their order. The container window, once drawn, clears
// Hover_Tile and Hover_Entity.
//
// Not drawn yet: the panels, the buttons and the log; for now it puts the
// viewport back to the whole screen and draws the open windows.
void Draw_Hud_And_Panels();
