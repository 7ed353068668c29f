#pragma once
// Files and folders through std::filesystem (never a shell).
//
// Paths are handed in as the game writes them ('/' separators, 8-bit text)
// and passed to the system byte for byte. Relative paths (the game's data
// folders "sound/", "music/", "data/") are resolved ignoring letter case by
// Resolve_Path, because the content names one file in several spellings
// ("SFX_Freeze" and "sfx_freeze").
#include <string>
#include <string_view>
#include <vector>

namespace plat {

enum class FileType { None, File, Folder };

FileType File_Type(std::string_view path);
// Creates one folder level; true when it exists afterwards as a folder.
bool Create_Folder(std::string_view path);
// Copies one file, replacing the target; false on any failure.
bool Copy_File(std::string_view from, std::string_view to);
// Renames or moves, replacing an existing file or empty folder; false on failure.
bool Rename_Path(std::string_view from, std::string_view to);
// Asks the system to put what it holds of a file (its bytes) or a folder
// (its names: files made, renamed or deleted in it) on the disk, as fsync
// does; false when that fails. A save syncs each file before the rename
// that puts it in place, and the folder after, so that a power cut keeps
// the old file or the new one.
bool Sync_Path(std::string_view path);
// Deletes a file or a folder with everything inside; true when nothing is left.
bool Delete_Path(std::string_view path);
// Names (not paths) of the entries of one folder, sorted by byte order;
// empty when it cannot be listed. "." and ".." are never listed.
std::vector<std::string> List_Folder(std::string_view path);
// Whether a folder can be opened for listing.
bool Folder_Readable(std::string_view path);

// The path to use for a relative game data path: the existing file whose
// path matches ignoring ASCII letter case, or the path unchanged when none
// (or when it is absolute). Walks the parts from the current folder; at each
// level an exact name wins, else the first equal one in byte order.
std::string Resolve_Path(std::string_view path);

// The one check for names that come from content, scripts or saved games
// and become part of a path (map ids, sound and music names, merchant keys):
// refuses empty names, "." and "..", any "/" or "\", and control
// characters (codes below 32 and 127). Other bytes, CP1252 letters
// included, are fine.
bool Is_Safe_Name(std::string_view name);
// The same for a relative path whose parts are each safe names joined by "/"
// (e.g. "sound/Heart.wav"); refuses absolute paths, empty parts ("a//b",
// "a/") and any ".." part.
bool Is_Safe_Relative_Path(std::string_view path);

}  // namespace plat
