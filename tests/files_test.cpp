/*
 * Tests the platform file helpers against a temporary folder: case-blind path lookup, checks on
 * single names and relative paths, and folder and file operations. Each table-driven test streams
 * the asked name after a failed expectation so the failing case is named.
 */
#include <gtest/gtest.h>

#include "platform/files.h"
#include "temp_folder.h"

using namespace plat;

TEST(Files, ResolvePathIgnoresLetterCase) {
    TempFolder dir;
    dir.Write("sound/SFX_Freeze.wav", "a");
    dir.Write("Music/Track1.ogg", "b");
    // Both spellings exist at once, so an exact match and the choice among case-only matches are
    // each exercised.
    dir.Write("data/35.map", "c");
    dir.Write("data/35.MAP", "d");  // two spellings: the exact one wins
    dir.Enter();

    struct Case {
        const char* asked;
        const char* found;
    };
    const Case cases[] = {
        {"sound/SFX_Freeze.wav", "sound/SFX_Freeze.wav"},
        {"sound/sfx_freeze.wav", "sound/SFX_Freeze.wav"},
        {"SOUND/Sfx_Freeze.WAV", "sound/SFX_Freeze.wav"},
        {"music/track1.ogg", "Music/Track1.ogg"},
        {"data/35.MAP", "data/35.MAP"},
        {"data/35.map", "data/35.map"},
        {"DATA/35.Map", "data/35.MAP"},  // first in byte order
        {"sound", "sound"},
        {"Sound/", "sound/"},
        {"sound/missing.wav", "sound/missing.wav"},
        {"nofolder/sfx_freeze.wav", "nofolder/sfx_freeze.wav"},
        {"", ""},
    };
    // Each path component is matched without regard to case; a component with no match, and
    // everything after it, comes back as asked.
    for (const Case& c : cases) EXPECT_EQ(Resolve_Path(c.asked), c.found) << c.asked;

    // Absolute paths are taken as they are.
    const std::string abs = dir / "SOUND/sfx_freeze.wav";
    // Returned unchanged although the folder on disk is spelled "sound", so absolute paths skip
    // the lookup entirely.
    EXPECT_EQ(Resolve_Path(abs), abs);
}

TEST(Files, SafeNames) {
    struct Case {
        std::string_view name;
        bool name_ok;
        bool path_ok;
    };
    // A name must be one component; a path may join names with single slashes. Empty parts, ".",
    // "..", backslashes, control bytes, DEL and embedded NUL fail both checks, while "..hidden"
    // passes because only exact dot names are refused.
    const Case cases[] = {
        {"35", true, true},
        {"Heart.wav", true, true},
        {"Épée", true, true},
        {"..hidden", true, true},
        {"sound/Heart.wav", false, true},
        {"a/b", false, true},
        {"", false, false},
        {".", false, false},
        {"..", false, false},
        {"a\\b", false, false},
        {"x\x01", false, false},
        {"x\x7F", false, false},
        {std::string_view("a\0b", 3), false, false},
        {"../etc", false, false},
        {"sound/../../etc", false, false},
        {"/etc/passwd", false, false},
        {"sound//Heart.wav", false, false},
        {"sound/", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Is_Safe_Name(c.name), c.name_ok) << c.name;
        EXPECT_EQ(Is_Safe_Relative_Path(c.name), c.path_ok) << c.name;
    }
}

TEST(Files, FolderOperations) {
    TempFolder dir;
    const std::string slot = dir / "slot1";
    EXPECT_EQ(File_Type(slot), FileType::None);
    EXPECT_TRUE(Create_Folder(slot));
    EXPECT_TRUE(Create_Folder(slot));  // already there
    EXPECT_EQ(File_Type(slot), FileType::Folder);
    EXPECT_FALSE(Create_Folder(dir / "a/b"));  // one level only

    dir.Write("slot1/savename", "x");
    dir.Write("slot1/char", "yy");
    dir.Write("slot1/Zeta", "");
    dir.Write("slot1/sub/deep", "z");
    EXPECT_EQ(File_Type(slot + "/char"), FileType::File);
    // Names come in byte order, so upper-case "Zeta" precedes "char", and folders are listed
    // alongside files.
    EXPECT_EQ(List_Folder(slot), (std::vector<std::string>{"Zeta", "char", "savename", "sub"}));
    EXPECT_TRUE(List_Folder(dir / "none").empty());
    EXPECT_TRUE(Folder_Readable(slot));
    EXPECT_FALSE(Folder_Readable(dir / "none"));
    EXPECT_FALSE(Folder_Readable(slot + "/char"));

    // Copy replaces the target.
    EXPECT_TRUE(Copy_File(slot + "/char", slot + "/savename"));
    // The target held one byte, so a size of two shows it was overwritten with char's contents.
    EXPECT_EQ(std::filesystem::file_size(slot + "/savename"), 2u);
    EXPECT_FALSE(Copy_File(slot + "/none", slot + "/x"));
    // A folder as the source fails just as a missing one does.
    EXPECT_FALSE(Copy_File(slot + "/sub", slot + "/x"));

    // Rename replaces an existing file.
    EXPECT_TRUE(Rename_Path(slot + "/char", slot + "/savename"));
    EXPECT_EQ(File_Type(slot + "/char"), FileType::None);
    // The first rename removed the source, so renaming it again fails.
    EXPECT_FALSE(Rename_Path(slot + "/char", slot + "/c2"));

    EXPECT_TRUE(Delete_Path(slot));  // with everything inside
    EXPECT_EQ(File_Type(slot), FileType::None);
    EXPECT_TRUE(Delete_Path(slot));  // nothing left
}
