#pragma once
// The saved-games folder: "Quorvane Varn 1 Saved Games/" in the user's
// documents folder (or in the program's folder when the documents folder
// cannot be listed), with the slot folders "slot1" to "slot10" and the
// cache folder "tmp".
#include <string>

inline constexpr const char* Save_Dir_Name = "Quorvane Varn 1 Saved Games";

// The folder the saved games go to, ending in "/".
std::string Choose_Save_Dir();

// Sets Save_Dir and makes the folders: a new saved-games folder gets its ten
// slot folders; "tmp" is made when missing. A folder that cannot be made
// shows a serious message and ends the program.
void Prepare_Save_Dir();
