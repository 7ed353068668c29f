#include "interface/window_opening.h"

#include "platform/draw.h"

void TWindow_Opening::Start_Opening(float centre_x, float centre_y, float x_step, float y_step) {
    X1 = X2 = centre_x;
    Y1 = Y2 = centre_y;
    XStep = x_step;
    YStep = y_step;
    PopUpLoop = 0;
}

bool TWindow_Opening::Draw_Opening_Frame() {
    if (PopUpLoop >= Frames) return false;
    plat::Set_Color(255, 255, 255);
    plat::Draw_Rect(X1, Y1, X2 - X1, Y2 - Y1, false);
    X1 -= XStep;
    Y1 -= YStep;
    X2 += XStep;
    Y2 += YStep;
    ++PopUpLoop;
    return true;
}
