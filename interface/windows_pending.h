#pragma once
// PENDING: what the windows call in topics that are not in the game yet.
// The main loop opens, runs and closes the windows that are not built yet,
// and interface/open_windows.cpp closes them, through these stand-ins,
// defined in windows_pending.cpp to do nothing. The topic named on each
// line replaces its stand-in with its own operation and deletes it here.

// The spell book window: each operation of the window's class
// (Create, Close, Do_Functions) in place of the class that does not have it
// yet. (Its drawing, Draw_Window, is declared on the class's shell and
// defined empty in windows_pending.cpp.)
void Pending_Spell_Selector_Create();             // TSpell_Selector::Create
void Pending_Spell_Selector_Close();              // TSpell_Selector::Close
void Pending_Spell_Selector_Do_Functions();       // TSpell_Selector::Do_Functions
