#pragma once
// PENDING: the windows that are not in the game yet. The main loop opens,
// runs and closes them, and interface/open_windows.cpp closes them, through
// these stand-ins, defined in windows_pending.cpp to do nothing. The topic
// that builds a window's class replaces its lines (named on each line of the
// .cpp) with the class's own operations and deletes them here. The trade
// window's stand-in, Trade_Window, is declared in interface/open_windows.h
// (the script keyword "init_trade" opens it) and defined with these.

// The character, spell book, alchemy and container windows: each operation
// of the window's class (Create, Close, Do_Functions) in place of the class
// that does not have it yet. (Their drawing, Draw_Window and Draw_Container,
// is declared on the classes' shells and defined empty in
// windows_pending.cpp.)
void Pending_Backpack_Create();                   // TInventory::Create
void Pending_Backpack_Close();                    // TInventory::Close
void Pending_Stats_Create();                      // TStats::Create
void Pending_Stats_Close();                       // TStats::Close
void Pending_Paperdoll_Create(float x, float y);  // TPaperdoll::Create
void Pending_Paperdoll_Close();                   // TPaperdoll::Close
void Pending_Spell_Selector_Create();             // TSpell_Selector::Create
void Pending_Spell_Selector_Close();              // TSpell_Selector::Close
void Pending_Spell_Selector_Do_Functions();       // TSpell_Selector::Do_Functions
void Pending_Mixer_Create();                      // TMixer::Create
void Pending_Mixer_Close();                       // TMixer::Close
void Pending_Mixer_Do_Functions();                // TMixer::Do_Functions
void Pending_Container_Close();                   // TContainer::Close
void Pending_Container_Do_Functions();            // TContainer::Do_Functions

// Head-up display buttons: acts on a click of this frame on a button (the
// main loop, and the options menu, which keeps them live).
void Do_Hud_Button();
