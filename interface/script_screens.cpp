// The full-screen displays the script keywords run in frame loops of their
// own: a picture shown until a key or a click, and the fades of the map
// view to black and back.
#include <string>

#include "core/game_state.h"
#include "core/globals.h"
#include "core/helpers_draw.h"
#include "core/resources.h"
#include "interface/game_screen.h"
#include "interface/globals.h"
#include "interface/modal_exit.h"
#include "interface/open_windows.h"
#include "interface/pointer.h"
#include "platform/draw.h"
#include "platform/input.h"

void Show_Script_Image(const std::string& name) {
    const plat::ImagePtr image = plat::Load_Image(GFX_Path + name);
    if (!image) return;
    // The key or the press that ends it is not read again by the game.
    const TModal_Exit clean_exit;
    const int width = image->Width();
    const int height = image->Height();
    const float left = static_cast<float>(400 - width / 2);
    const float top = static_cast<float>(300 - height / 2);
    const std::string prompt = "Une touche pour continuer.";
    float alpha = 0;
    bool done = false;
    while (!done) {
        Pointer->UpdatePointer();
        Draw_Game_Screen();
        plat::Set_Color(255, 255, 255);
        if (alpha < 1.0f) {
            plat::Set_Blend(plat::Blend::Alpha);
            plat::Set_Alpha(alpha);
            plat::Draw_Image(image, left, top);
            alpha += 0.1f;
        } else {
            plat::Set_Blend(plat::Blend::Mask);
            plat::Set_Alpha(1);
            plat::Draw_Image(image, left, top);
            plat::Set_Font(Font);
            const float x = static_cast<float>(400 - plat::Text_Width(prompt) / 2);
            const float y = top + static_cast<float>(height - 15);
            plat::Set_Color(5, 5, 5);
            plat::Draw_Text(prompt, x - 1, y);
            plat::Set_Color(255, 255, 255);
            plat::Draw_Text(prompt, x, y);
            plat::Set_Blend(plat::Blend::Alpha);
            Draw_Shadow_Frame(static_cast<int>(left), static_cast<int>(top), width - 1, height - 1);
        }
        plat::Set_Blend(plat::Blend::Mask);
        plat::Set_Alpha(1);
        done = plat::Get_Char() != 0 || Pointer->M1 == 1 || Pointer->M2 == 1;
        Sys->Xflip();
    }
}

void Fade_Screen(float target, bool exact) {
    const bool out = target > Sys->ScreenFade;
    const auto short_of_target = [out, target] {
        return out ? Sys->ScreenFade < target : Sys->ScreenFade > target;
    };
    if (short_of_target()) {
        // The fade's frames are not the player's: what he presses meanwhile
        // is forgotten as it ends.
        const TModal_Exit clean_exit;
        while (short_of_target()) {
            Draw_Game_Screen();
            Sys->Xflip();
            Sys->ScreenFade += out ? 0.02f : -0.02f;
        }
    }
    if (exact) Sys->ScreenFade = target;
}
