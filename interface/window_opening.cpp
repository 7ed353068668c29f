/*
 * Runs the shared opening animation. Start_Opening collapses the outline to a point and resets the
 * count, then each Draw_Opening_Frame call draws the outline and widens every side by its step
 * until ten frames are counted.
 */
#include "interface/window_opening.h"

#include "platform/draw.h"

void TWindow_Opening::Start_Opening(float centre_x, float centre_y, float x_step, float y_step) {
    X1 = X2 = centre_x;
    Y1 = Y2 = centre_y;
    XStep = x_step;
    YStep = y_step;
    PopUpLoop = 0;
}

bool TWindow_Opening::Draw_Opening_Frame(Outline outline) {
    if (PopUpLoop >= Frames) return false;
    plat::Set_Color(255, 255, 255);
    if (outline == Outline::Rect) {
        plat::Draw_Rect(X1, Y1, X2 - X1, Y2 - Y1, false);
    } else {
        plat::Draw_Line(X1, Y1, X2, Y1);
        plat::Draw_Line(X2, Y1, X2, Y2);
        plat::Draw_Line(X2, Y2, X1, Y2);
        plat::Draw_Line(X1, Y2, X1, Y1);
    }
    // Growth comes after drawing, so the first frame draws the bare point.
    X1 -= XStep;
    Y1 -= YStep;
    X2 += XStep;
    Y2 += YStep;
    ++PopUpLoop;
    return true;
}
