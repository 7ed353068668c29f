#pragma once
// The player's portrait as the character sheet and the conversation show
// it: GFX_Path + Portrait + ".png", or for portrait 7 the custom picture
// "mypic.png" of the program's folder when it exists and is 60 x 60 pixels
// (else GFX_Path + "0.png").
#include "platform/image.h"

plat::ImagePtr Load_Player_Portrait(int portrait);
