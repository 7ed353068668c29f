#include "core/save_dir.h"

#include <algorithm>
#include <utility>

#include "core/cache_files.h"
#include "core/globals.h"
#include "platform/files.h"
#include "platform/system.h"

std::string Choose_Save_Dir(const std::string& program) {
    const std::string documents = plat::Documents_Folder();
    std::string base = program;
    if (plat::Folder_Readable(documents)) {
        base = documents;
    } else if (std::string data = plat::Data_Folder(); !data.empty()) {
        base = std::move(data);
    }
    // Saved games an earlier version kept in the program's folder move out
    // of reach of a rebuild, once, unless the new place has saved games of
    // its own; they stay where they are when they cannot be moved.
    const std::string old_dir = program + "/" + Save_Dir_Name;
    const std::string new_dir = base + "/" + Save_Dir_Name;
    if (base != program && plat::File_Type(old_dir) == plat::FileType::Folder &&
        plat::File_Type(new_dir) == plat::FileType::None && !plat::Rename_Path(old_dir, new_dir))
        base = program;
    std::string dir = base + "/" + Save_Dir_Name + "/";
    std::replace(dir.begin(), dir.end(), '\\', '/');
    return dir;
}

void Prepare_Save_Dir() {
    Save_Dir = Choose_Save_Dir(plat::Program_Folder());
    if (!plat::Folder_Readable(Save_Dir)) {
        if (!plat::Create_Folder(Save_Dir)) {
            plat::Message_Box("Error", "Error: Unable to create Saved Games directory in " + Save_Dir, true);
            plat::End_Program(1);
        }
        // Slot folders come only with a new saved-games folder.
        for (int n = 1; n <= Save_Slot_Count; ++n) {
            if (!plat::Create_Folder(Slot_Dir(n))) {
                plat::Message_Box("Error",
                                  "Error: Unable to create Saved Games SLOT" + std::to_string(n) + " directory.",
                                  true);
                plat::End_Program(1);
            }
        }
    }
    if (!plat::Folder_Readable(Save_Dir + "tmp")) plat::Create_Folder(Save_Dir + "tmp");
}
