/*
 * Sorts a resource name into one of the PAK_ kinds by the lower-cased text after its last dot.
 */
#include "core/pak_var_type.h"

#include <string>

#include "platform/text.h"

int Pak_Var_Type(std::string_view name) {
    const auto dot = name.rfind('.');
    // A '/' after the last dot puts that dot in a folder name, so "dir.v2/readme" is other.
    if (dot == std::string_view::npos || name.find('/', dot) != std::string_view::npos)
        return PAK_OTHER;
    const std::string ext = plat::Lower_Ascii(name.substr(dot + 1));
    if (ext == "txt") return PAK_TEXT;
    if (ext == "png" || ext == "jpg" || ext == "tga" || ext == "bmp") return PAK_IMAGE;
    if (ext == "ttf") return PAK_FONT;
    if (ext == "wav" || ext == "ogg") return PAK_SOUND;
    return PAK_OTHER;
}
