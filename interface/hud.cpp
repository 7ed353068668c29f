#include "interface/hud.h"

#include "platform/draw.h"
#include "platform/screen.h"

void Draw_Hud_And_Panels() {
    plat::Set_Viewport(0, 0, plat::Screen_Width(), plat::Screen_Height());
}
