#include "core/save_dir.h"

#include <algorithm>

#include "core/cache_files.h"
#include "core/globals.h"
#include "platform/files.h"
#include "platform/system.h"

std::string Choose_Save_Dir() {
    const std::string documents = plat::Documents_Folder();
    const std::string base = plat::Folder_Readable(documents) ? documents : plat::Program_Folder();
    std::string dir = base + "/" + Save_Dir_Name + "/";
    std::replace(dir.begin(), dir.end(), '\\', '/');
    return dir;
}

void Prepare_Save_Dir() {
    Save_Dir = Choose_Save_Dir();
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
