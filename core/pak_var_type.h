#pragma once
// The kind of a resource (TPakItem.VarType) told by its file name's
// extension. Shared with the pack writer tool, so it depends on nothing.
#include <string_view>

enum : int {
    PAK_OTHER = 0,
    PAK_TEXT = 1,
    PAK_IMAGE = 2,
    PAK_FONT = 3,
    PAK_SOUND = 4,
};

// By the lower-cased text after the last "." of the name, when no "/"
// follows it: "txt" text; "png", "jpg", "tga", "bmp" image; "ttf" font;
// "wav", "ogg" sound; anything else (and no extension) other.
int Pak_Var_Type(std::string_view name);
