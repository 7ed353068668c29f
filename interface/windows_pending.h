#pragma once
// PENDING: the windows that are not in the game yet. The main loop opens,
// runs and closes them, and interface/open_windows.cpp closes them, through
// these stand-ins, defined in windows_pending.cpp to do nothing. The topic
// that builds a window's class replaces its lines (named on each line of the
// .cpp) with the class's own operations and deletes them here.

// The character, alchemy and container windows: each operation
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
void Pending_Mixer_Create();                      // TMixer::Create
void Pending_Mixer_Close();                       // TMixer::Close
void Pending_Mixer_Do_Functions();                // TMixer::Do_Functions
void Pending_Container_Close();                   // TContainer::Close
void Pending_Container_Do_Functions();            // TContainer::Do_Functions
