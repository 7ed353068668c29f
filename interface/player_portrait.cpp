/*
 * Loads the portrait image for a number; number 7 tries the custom picture first and falls back to
 * portrait 0 when it is missing, fails to load or is not 60 x 60.
 */
#include "interface/player_portrait.h"

#include <string>

#include "core/resources.h"
#include "platform/files.h"

namespace {

constexpr int kCustomPortrait = 7;
constexpr int kPortraitSize = 60;

}  // namespace

plat::ImagePtr Load_Player_Portrait(int portrait) {
    if (portrait != kCustomPortrait) return plat::Load_Image(GFX_Path + std::to_string(portrait) + ".png");
    if (plat::File_Type("mypic.png") == plat::FileType::File) {
        plat::ImagePtr custom = plat::Load_Image("mypic.png");
        if (custom && custom->Width() == kPortraitSize && custom->Height() == kPortraitSize) return custom;
    }
    return plat::Load_Image(GFX_Path + "0.png");
}
