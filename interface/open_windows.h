#pragma once
// The world model's door to the screens: what the rules open, show or close
// on the screen, defined in interface/.
#include <functional>
#include <string>

#include "rules/entity.h"

// ---- The windows that stay open over the game screen ------------------------
// The backpack, the equipment window, the character sheet, the spell book,
// the alchemy window and the container window (held in the Open_* globals
// of interface/globals.h).

// Closes each of them that is open, in that order, through its class's
// Close. True when at least one was open.
bool Close_Open_Windows();
// The same in the order a game ends them (the death screen, Reset_Session):
// the container, the spell book, the alchemy window, the character sheet,
// the backpack, the equipment window; their log lines and sounds follow.
bool Close_Windows_As_The_Game_Ends();
// The same as Close_Open_Windows for a game left for a loaded one: the
// alchemy window's items are forgotten with the game left behind (neither
// the backpack nor the pointer gets them); sounds as on any closing.
bool Close_Windows_Of_A_Game_Left();

// Closes the container window when it is open (TContainer::Close): a step,
// a bash, the player leaving its map (Load_Map) or set down on another tile
// of it (Move_Player_To) close it so.
void Close_Container();

// Whether the spell book is open and being dragged by its handle (its Bite).
bool Spell_Book_Dragged();

// The top-left corner of the backpack window into x, y; false (x, y kept)
// while it is closed.
bool Backpack_Corner(int& x, int& y);

// One frame of the game screen drawn (Draw_Game_Screen) and presented
// (Sys->Xflip, which counts the frame tick). Needs Sys.
void Present_Game_Frame();

// Replaces what Present_Game_Frame does (nullptr: draw and present again);
// measurements count the frames a rule shows without drawing them.
void Use_Game_Frame_Presenter(std::function<void()> presenter);

// ---- Modal screens a rule opens (each runs its own frame loop) --------------

// The death screen (interface/death_screen.cpp): closes the windows,
// silences the game and fades it out under the star field with the death
// tune and the epitaph of the player's faith, waits for a key or a click
// (taken from 2 seconds on), ends the game (Reset_Session) and runs the
// main menu. Returns 0 once the menu has started or loaded another game;
// the caller goes on with that one (a caller with a loop of its own sees
// Game_Serial changed and ends it).
int Death_Screen();

// The conversation with a person (interface/conversation.cpp); a person
// who may not talk, or has no dialogue tree, answers with a line in the log.
void Converse(const TEntityPtr& person);

// Shows entry n of the narrative texts (source 0) or of the book texts
// (source 1) in style 0 (automatic: a short text goes to the log, a long
// one to the large window), 1 (the note sheet) or 2 (the large window with
// a shadow), then runs the script the text carries (interface/text_entry.cpp).
// A narrative entry is shown once per game.
void Show_Text_Entry(int n, int source, int style);

// The trade screen with the merchant of a key (one of the ten merchants'
// lower-case keys; any other key opens and writes nothing); returns when
// the player leaves it (interface/trade_window.h).
void Trade_Window(const std::string& merchant);

// Merchant stocks that could not be written when the trade screen closed
// are kept in memory (interface/merchant_stock.h). The save writes them
// into the cache first (each one written is no longer kept); a game that
// ends or is replaced by a loaded one forgets them.
void Write_Kept_Merchant_Stocks();
void Forget_Kept_Merchant_Stocks();

// Shows the image GFX_Path + name centred over the game screen, fading in,
// until a key is typed or a mouse button pressed; a missing image shows
// nothing (interface/script_screens.cpp).
void Show_Script_Image(const std::string& name);

// Fades the map view to black (to 1: out) or back (to 0: in), one step of
// 0.02 a drawn frame (interface/script_screens.cpp). exact: the veil ends
// exactly at the target rather than at the first step past it. What the
// player pressed during its frames is forgotten as it ends
// (interface/modal_exit.h).
void Fade_Screen(float target, bool exact);

// ---- The story's endings (interface/story_endings.cpp) ----------------------
// Each plays its sequence and ends the program without saving.
[[noreturn]] void Dark_Ending();
[[noreturn]] void Good_Ending();
[[noreturn]] void Massacre_Ending();  // the box "Awesome" first
