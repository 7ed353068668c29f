#pragma once
// Puts the drawing state back as a new program has it: colour, alpha,
// blend, scale, rotation, font, clear colour, straight copies allowed.
// Shared by the test fixtures and the benchmarks' fresh process.
#include "platform/blit_fast.h"
#include "platform/draw.h"

inline void Reset_Draw_State() {
    plat::detail::Allow_Straight_Copies(true);
    plat::Set_Color(255, 255, 255);
    plat::Set_Alpha(1);
    plat::Set_Blend(plat::Blend::Mask);
    plat::Set_Scale(1, 1);
    plat::Set_Rotation(0);
    plat::Set_Font(nullptr);
    plat::Set_Cls_Color(0, 0, 0);
}
