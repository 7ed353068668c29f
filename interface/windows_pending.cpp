// PENDING: stand-ins for the windows not in the game yet (see
// windows_pending.h). The topic named on each line replaces it.
#include "interface/windows_pending.h"

#include <string>

#include "core/pending_calls.h"
#include "interface/container_window.h"
#include "interface/inventory_window.h"
#include "interface/open_windows.h"
#include "interface/mixer_window.h"
#include "interface/paperdoll_window.h"
#include "interface/spell_selector.h"
#include "interface/stats_window.h"

void Pending_Backpack_Create() {}                                           // character windows
void Pending_Backpack_Close() {}                                            // character windows
void Pending_Stats_Create() {}                                              // character windows
void Pending_Stats_Close() {}                                               // character windows
void Pending_Paperdoll_Create(float x, float y) {                            // character windows
    Report_Pending_Call("TPaperdoll::Create " + std::to_string(static_cast<int>(x)) + " " +
                        std::to_string(static_cast<int>(y)));
}
void Pending_Paperdoll_Close() {}                                           // character windows
void Pending_Spell_Selector_Create() {}                                     // spell book
void Pending_Spell_Selector_Close() {}                                      // spell book
void Pending_Spell_Selector_Do_Functions() {}                               // spell book
void Pending_Mixer_Create() { Report_Pending_Call("TMixer::Create"); }     // alchemy window
void Pending_Mixer_Close() {}                                               // alchemy window
void Pending_Mixer_Do_Functions() {}                                        // alchemy window
void Pending_Container_Close() { Report_Pending_Call("TContainer::Close"); }  // container window
void Pending_Container_Do_Functions() {}                                    // container window
void Do_Hud_Button() {}                                                      // HUD buttons
// Declared in interface/open_windows.h, where the rules reach it.
void Trade_Window(const std::string&) {}                                    // trade window

// The windows' drawing, called by the game screen on their shells.
void TInventory::Draw_Window() {}                                           // character windows
void TStats::Draw_Window() {}                                               // character windows
void TPaperdoll::Draw_Window() {}                                           // character windows
void TSpell_Selector::Draw_Window() {}                                      // spell book
void TMixer::Draw_Window() {}                                               // alchemy window
void TContainer::Draw_Container() {}                                        // container window
