// PENDING: stand-ins for what the windows call in topics not in the game
// yet (see windows_pending.h). The topic named on each line replaces it.
#include "interface/windows_pending.h"

#include "core/pending_calls.h"
#include "interface/mixer_window.h"

void Pending_Mixer_Create() { Report_Pending_Call("TMixer::Create"); }     // alchemy window
void Pending_Mixer_Close() {}                                               // alchemy window
void Pending_Mixer_Do_Functions() {}                                        // alchemy window

// The windows' drawing, called by the game screen on their shells.
void TMixer::Draw_Window() {}                                               // alchemy window
