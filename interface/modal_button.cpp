/*
 * Tracks and draws one modal-screen button, and loads the two-frame sheet its pictures come from.
 * A screen calls Follow once a frame to learn whether the button acted, and Draw with the sheet
 * from Load_Button_Sheet.
 */
#include "interface/modal_button.h"

#include "core/resources.h"
#include "core/sound_engine.h"
#include "platform/draw.h"

bool TModalButton::Over(int x, int y) const {
    const int top = Y + Hover_Shift;
    // The strict comparisons leave the border out: with X = 100 only x from 101 to 217 is over the
    // button.
    return X < x && x < X + 118 && top < y && y < top + 30;
}

bool TModalButton::Follow(int m1, int x, int y) {
    if (m1 != 0) {
        const bool over = Over(x, y);
        // The sound plays only on the frame the button becomes pressed, not on every frame it
        // stays pressed.
        if (over && !Pressed) Play_Sound("SFX_Key_Punch");
        Pressed = over;
        return false;
    }
    // Sliding off before release cancels the press, so the button does not act.
    const bool acts = Pressed;
    Pressed = false;
    return acts;
}

void TModalButton::Draw(const plat::ImagePtr& sheet) const {
    const int shift = Pressed ? 1 : 0;
    plat::Draw_Image(sheet, static_cast<float>(X), static_cast<float>(Y), shift);
    // 59 is half the 118-pixel width, which centres the label on the button.
    const int left = X + 59 + shift + Label_Shift - plat::Text_Width(Label) / 2;
    const int top = Y + 8 + shift + Label_Shift;
    plat::Draw_Text(Label, static_cast<float>(left), static_cast<float>(top));
    if (Label.empty()) return;
    const int underline = Y + 7 + plat::Text_Height() + shift + Label_Shift;
    plat::Draw_Line(static_cast<float>(left), static_cast<float>(underline),
                    static_cast<float>(left + plat::Text_Width(Label.substr(0, 1))),
                    static_cast<float>(underline));
}

plat::ImagePtr Load_Button_Sheet() {
    return plat::Load_Anim_Image(GFX_Path + "Buttons.png", 118, 30, 0, 2);
}
