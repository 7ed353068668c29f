#pragma once
// What lies in the saved-games folder Save_Dir (core/save_dir.h):
//   Save_Dir + "tmp/"        the cache of the game in progress ("savename",
//                            "char", and per map left ".map", ".ent", ".opq")
//   Save_Dir + "slot1/" ...  the ten saved games, each a copy of the cache
//                            ("slot1" is the quick save)
// and the file steps every writer of these folders shares: a file is
// written beside its old copy and renamed into place only once it is
// whole, and a folder is copied file by file with each copy checked.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {
class Stream;
}

inline constexpr int Save_Slot_Count = 10;
inline constexpr int Quick_Save_Slot = 1;

// Save_Dir + "tmp/".
std::string Cache_Dir();
// Save_Dir + "slot" + n + "/".
std::string Slot_Dir(int slot);
// The cache file of a map: Cache_Dir() + id + extension (".map" ...).
std::string Cache_Map_Path(std::string_view id, std::string_view extension);
// The pristine file of a map in the program's folder: "data/" + id + extension.
std::string Pristine_Map_Path(std::string_view id, std::string_view extension);

// Empties the cache folder: deletes it with everything inside and makes it
// again. A folder that cannot be deleted is the fatal error "ERROR 101:
// couldn't initialize cache directory.", one that cannot be made again
// "ERROR 102: ..."; both write the text to the standard error output and
// end the program.
void Reset_Cache_Dir();

// The steps of a save that change the disk, each announced to the step
// hook just before it happens: "write <path>" (a file's bytes), "copy
// <path>" (a file copied into a slot), "sync <path>" (a copy flushed to the
// disk) and "rename <path>" (a file or folder put in place at path). A hook that throws plat::StreamError makes that
// step fail as a full disk would; one that ends the process stops the save
// there as a kill or a power cut would. The tests set one; play never does.
void Set_Save_Step_Hook(std::function<void(const std::string& step)> hook);
void Save_Step(const std::string& step);

// Renames from to `to` (replacing a file or an empty folder), announced as
// "rename <to>". False when it fails.
bool Rename_Step(const std::string& from, const std::string& to);

// Writes a whole file through write(stream) into path + ".part", flushes it
// and renames it to path. Throws plat::StreamError when the file cannot be
// opened, a write or the flush fails, or the rename fails; path is then as
// it was and the ".part" file is gone. (The cache is emptied at every
// start, so its files need not reach the disk before a power cut: only a
// slot's copy is synced, by Sync_Folder_Files.)
void Write_File_Whole(const std::string& path, const std::function<void(plat::Stream&)>& write);

// One file of Write_Files_Whole: where it goes and what writes it.
struct TFile_Write {
    std::string Path;
    std::function<void(plat::Stream&)> Write;
};
// Files that belong together (a map's three files): each is written whole
// into its Path + ".part" in order, and only once all of them are written
// are they renamed into place. When one cannot be written, plat::StreamError
// is thrown, no Path has changed and every ".part" file is gone. (A rename
// that fails also throws, after the renames before it.)
void Write_Files_Whole(const std::vector<TFile_Write>& files);

// Copies every file of the folder from (one level, no subfolders) into the
// folder to, which must exist. False when the source cannot be listed or a
// copy fails.
bool Copy_Folder_Files(const std::string& from, const std::string& to);

// Asks for every file of the folder, then the folder itself, to be put on
// the disk (fsync), so that a power cut after a later rename keeps them.
// False when one cannot be.
bool Sync_Folder_Files(const std::string& folder);
