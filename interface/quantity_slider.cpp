/*
 * Runs the quantity slider as its own loop: each pass reads the value from the knob offset k,
 * updates the pointer, redraws the game screen with the box, the mode's text, the bar, the buttons
 * and the value, and flips. The value is taken before this pass moves k, so it lags the knob by
 * one pass. A tick plays whenever the value changes.
 */
#include "interface/quantity_slider.h"

#include <algorithm>
#include <string>

#include "core/game_state.h"
#include "core/globals.h"
#include "core/helpers_draw.h"
#include "core/item.h"
#include "core/resources.h"
#include "core/sound_engine.h"
#include "interface/game_screen.h"
#include "interface/globals.h"
#include "interface/modal_button.h"
#include "interface/modal_exit.h"
#include "interface/pointer.h"
#include "platform/audio.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "platform/sound.h"

namespace {

constexpr int kBoxX = 240;
constexpr int kBoxY = 190;
constexpr int kBarX = 285;
constexpr int kBarLength = 230;

void Draw_Centred(const std::string& text, int x, int y) {
    plat::Draw_Text(text, static_cast<float>(x - plat::Text_Width(text) / 2), static_cast<float>(y));
}

void Draw_Mode_Text(const TItem* item, int unit_price, int mode) {
    // With no item, as in mode 3, the name is empty.
    const std::string name = item ? item->Description : std::string();
    plat::Set_Font(Font);
    plat::Set_Color(255, 255, 255);
    switch (mode) {
        case 1:
            plat::Draw_Text("J'en propose " + std::to_string(unit_price) + " or pour chacun d'eux. Combien", 260, 213);
            plat::Draw_Text("Vendez-vous ?   ", 260, 230);
            break;
        case 2:
            plat::Draw_Text("Le prix à l'unité est de " + std::to_string(unit_price) + " or. Combien de  ", 260, 213);
            plat::Draw_Text(name + " voulez-vous ?", 260, 230);
            break;
        case 3:
            Draw_Centred("Déplacez le curseur à la bonne goupille.", 400, 211);
            Draw_Centred("Tapez OK pour terminer.", 400, 227);
            break;
        case 4:
            Draw_Centred("Combien de " + name + "s to pick up.", 400, 211);
            Draw_Centred("Tapez OK pour terminer.", 400, 227);
            break;
        default:
            break;
    }
}

}  // namespace

int Slider_Value(int maximum, int k) {
    // Scales k linearly and truncates: with a maximum of 10, k 115 gives 5 and k 230 gives 10;
    // with 200, k 1 gives 0.87, shown as 0.
    return static_cast<int>(static_cast<float>(maximum) * (static_cast<float>(k) / 230.0f));
}

int Ask_Quantity(const std::shared_ptr<TItem>& item, int unit_price, int mode) {
    // The keys are flushed on every way out, Esc and the buttons included,
    // not only after O or S: an Esc left waiting would open the options
    // menu in the game's next pass.
    const TModal_Exit clean_exit;
    const plat::ImagePtr window = plat::Load_Image(GFX_Path + "msg_window.png");
    const plat::ImagePtr sheet = Load_Button_Sheet();
    const plat::ImagePtr knob = plat::Load_Image(GFX_Path + "slider_knob.png");
    // Centring the handle puts the knob's middle at kBarX + k.
    if (knob) knob->Set_Handle(static_cast<float>(knob->Width() / 2), static_cast<float>(knob->Height() / 2));
    const plat::FontPtr big = plat::Load_Font("incbin::incbin/f1.ttf", 18, true);
    const plat::SoundPtr tick = plat::Load_Sound("Sound/click2.wav", false);

    // An item with Quantity 0 makes every knob position read 0.
    const int maximum = item ? item->Quantity : 200;
    int k = 0;
    int last_value = 0;
    bool dragging = false;
    bool sound_played = false;
    TModalButton ok{277, 355, "OK"};
    TModalButton leave{405, 355, "Sortir"};
    // The click that opened the slider may still be held: it counts only
    // once released, or its release would answer for the player.
    bool opening_press = Pointer->M1 != 0 || plat::Mouse_Down(plat::MouseButton::Left);

    for (;;) {
        const int value = Slider_Value(maximum, k);
        Pointer->UpdatePointer();
        // The opening press is dropped from the first pass where M1 reads up; until then m1 stays
        // 0, so it can hit neither the knob nor a button.
        if (Pointer->M1 == 0) opening_press = false;
        const int m1 = opening_press ? 0 : Pointer->M1;
        if (value != last_value) plat::Play(tick);
        last_value = value;

        Draw_Game_Screen();
        plat::Set_Blend(plat::Blend::Mask);
        plat::Set_Color(255, 255, 255);
        plat::Draw_Image(window, kBoxX, kBoxY);
        if (window) {
            plat::Set_Blend(plat::Blend::Alpha);
            Draw_Shadow_Frame(kBoxX, kBoxY, window->Width() - 1, window->Height() - 1);
            plat::Set_Blend(plat::Blend::Mask);
        }
        Draw_Mode_Text(item.get(), unit_price, mode);

        plat::Set_Color(5, 5, 5);
        plat::Draw_Rect(kBarX, 295, kBarLength, 10);
        plat::Set_Color(255, 255, 255);
        plat::Draw_Image(knob, static_cast<float>(kBarX + k), 298);

        const int x = Pointer->X;
        const int y = Pointer->Y;
        if (m1 != 0) {
            // The knob's hit box spans 15 pixels either side of kBarX + k and of y 298.
            const bool on_knob = 270 + k < x && x < 300 + k && 283 < y && y < 313;
            if (on_knob) {
                // Once grabbed, dragging stays on until release, so the knob follows the pointer
                // off its hit box.
                dragging = true;
            } else if (ok.Over(x, y) || leave.Over(x, y)) {
                TModalButton& hit = ok.Over(x, y) ? ok : leave;
                hit.Pressed = true;
                // sound_played limits the press sound to once per press; it resets only on
                // release.
                if (!sound_played) Play_Sound("SFX_Key_Punch");
                sound_played = true;
            } else {
                ok.Pressed = false;
                leave.Pressed = false;
            }
            if (dragging) k = x - kBarX;
        }
        // Dragging past either end holds k at 0 or 230.
        k = std::clamp(k, 0, kBarLength);

        plat::Set_Font(Font);
        ok.Draw(sheet);
        leave.Draw(sheet);

        // Keys are read as held, so O or S returns on the first pass they are seen down.
        if (plat::Key_Down(plat::Key::O)) {
            Play_Sound("SFX_Key_Punch");
            return value;
        }
        if (plat::Key_Down(plat::Key::S)) {
            Play_Sound("SFX_Key_Punch");
            return 0;
        }
        // On release a pressed button answers: OK with the value, Sortir with 0.
        if (m1 == 0) {
            if (ok.Pressed) return value;
            if (leave.Pressed) return 0;
            ok.Pressed = false;
            leave.Pressed = false;
            sound_played = false;
            dragging = false;
        }

        if (mode == 1 || mode == 2) {
            // The total is value times unit_price: 7 at 12 gold shows 84.
            const std::string cost = "Coût total " + std::to_string(value * unit_price) + " or";
            plat::Set_Font(Font);
            plat::Set_Color(5, 5, 5);
            Draw_Centred(cost, 401, 325);
            plat::Set_Color(255, 200, 80);
            Draw_Centred(cost, 400, 324);
        }
        plat::Set_Font(big);
        plat::Set_Color(5, 5, 5);
        // A dark copy one pixel right and down shadows the number.
        Draw_Centred(std::to_string(value), 400, 254);
        plat::Set_Color(255, 255, 255);
        Draw_Centred(std::to_string(value), 399, 253);
        plat::Set_Font(Font);

        plat::Draw_Image(Pointer->GFX[9], static_cast<float>(x), static_cast<float>(y));
        Sys->Xflip();
        // Esc is tested after the flip, so this pass's picture shows before 0 is returned.
        if (plat::Key_Down(plat::Key::Escape)) return 0;
    }
}
