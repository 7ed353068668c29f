// PENDING: stand-ins for the windows not in the game yet (see
// windows_pending.h). The topic named on each line replaces it.
#include "interface/windows_pending.h"

void Pending_Backpack_Create() {}                                           // character windows
void Pending_Backpack_Close() {}                                            // character windows
void Pending_Stats_Create() {}                                              // character windows
void Pending_Stats_Close() {}                                               // character windows
void Pending_Paperdoll_Create(float, float) {}                              // character windows
void Pending_Paperdoll_Close() {}                                           // character windows
void Pending_Spell_Selector_Create() {}                                     // spell book
void Pending_Spell_Selector_Close() {}                                      // spell book
void Pending_Spell_Selector_Do_Functions() {}                               // spell book
void Pending_Mixer_Close() {}                                               // alchemy window
void Pending_Mixer_Do_Functions() {}                                        // alchemy window
void Pending_Container_Close() {}                                           // container window
void Pending_Container_Do_Functions() {}                                    // container window
void Do_Hud_Button() {}                                                      // HUD buttons
