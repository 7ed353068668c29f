#pragma once
// The head-up display drawn over the map view at the end of every game
// screen frame, in this order: the compass (still inside the map view's
// viewport), then the viewport back to the whole screen, the side and
// bottom panels, the day dial, the belt, the ten buttons with their glows,
// the level-up notice, the torch count, the readied spell, the lit torch,
// the bars and their texts, the paralysis warning, the status lines, the
// message log, the side panel's automap or quick-travel list, and the open
// windows in their order (the trade screen's panels among them). The
// container window, once drawn, clears Hover_Tile and Hover_Entity.
//
// Drawing moves what the display animates: HUD_Flash fades and the glow
// stars turn (interface/globals.h), and Log_Scroll eases toward
// Log_Scroll_Target (core/message_log.h), so both move only while the game
// screen is drawn.
//
// Files of this topic:
//   hud.h / hud.cpp       the order of the steps; compass, panels, day dial,
//                         the windows
//   hud_parts.h           the steps, for the files below
//   hud_buttons.cpp       belt, buttons and glows, level-up notice, torch
//                         count, readied spell, lit torch
//   hud_bars.cpp          the four bars and their texts, the paralysis
//                         warning, the status lines
//   log_view.cpp          the message log and its scrolling
//   side_panel.cpp        the automap with its dots, the quick-travel list
//   trade_panels.cpp      the trade screen's two grids (merchant.h)
#include <string>
#include <vector>

#include "platform/image.h"

class TEntity;

// Draws the whole display. Needs Sys; the player's parts (torch count,
// readied spell, bars, status lines, automap, trade grids) are left out
// while there is no Player.
void Draw_Hud_And_Panels();

// The status lines in the order they are listed (the display shows the
// first five): the player's running effects 1 to 26 by name, his
// penalties and states, then his ailments.
std::vector<std::string> Status_Lines(const TEntity& player);

// The paralysis warning ("Warning_Paralyzed.png"): none until the first
// frame that needs it reads it, shown from the frame after; kept for the run.
extern plat::ImagePtr Paralysed_Image;
