// PENDING: stand-ins for what the windows call in topics not in the game
// yet (see windows_pending.h). The topic named on each line replaces it.
#include "interface/windows_pending.h"

#include "interface/spell_selector.h"

void Pending_Spell_Selector_Create() {}                                     // spell book
void Pending_Spell_Selector_Close() {}                                      // spell book
void Pending_Spell_Selector_Do_Functions() {}                               // spell book

// The windows' drawing, called by the game screen on their shells.
void TSpell_Selector::Draw_Window() {}                                      // spell book
