#pragma once
// The map view's render window (Sys->RendXmin .. RendYmax, in view columns
// and rows) follows the graphic-details option, GameOption[2]: full detail
// draws columns 1 to 14 and rows -2 to 43; the lower detail (option set)
// draws columns 2 to 13 and rows 2 to 39, clipped to the view's frame.
//
// Wherever option 2 takes a value the window follows it at once through
// this one function: the start-up, the options list, a load, a new game and
// the end of a game (Begin_Game_Afresh, core/saved_games.h).
class TSystem;

void Apply_Render_Window(TSystem& sys);
