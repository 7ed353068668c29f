#pragma once
// The saved-games folder: "Quorvane Varn 1 Saved Games/" in the user's
// documents folder, or, when that cannot be listed, in the game's own data
// folder (~/.local/share/quorvane), or, when that cannot be made either, in
// the program's folder; with the slot folders "slot1" to "slot10" and the
// cache folder "tmp".
#include <string>

inline constexpr const char* Save_Dir_Name = "Quorvane Varn 1 Saved Games";

// The folder the saved games go to, ending in "/", for a program in
// `program` (its folder, no trailing '/'). A saved-games folder in the
// program's folder (where earlier versions put it without a documents
// folder) is moved to the chosen one first, unless that has one already;
// when it cannot be moved, it stays and is the one chosen.
std::string Choose_Save_Dir(const std::string& program);

// Sets Save_Dir and makes the folders: a new saved-games folder gets its ten
// slot folders; "tmp" is made when missing. A folder that cannot be made
// shows a serious message and ends the program.
void Prepare_Save_Dir();
