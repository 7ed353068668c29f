/*
 * Shows the death screen. Death_Screen closes the windows, silences the sound, starts the death
 * music and a star field, then loops: the game under a darkening veil, the stars, the epitaph for
 * the player's Axiom, and a prompt. The loop ends on a key or a click once Death_Takes_Input
 * allows input. TDeath_Fades::Step raises the three fade levels from the elapsed milliseconds.
 * Afterwards the stars are removed, the session is reset, and the main menu takes over.
 */
#include "interface/death_screen.h"

#include <array>

#include "core/game_state.h"
#include "core/globals.h"
#include "core/resources.h"
#include "core/saved_games.h"
#include "core/sound_engine.h"
#include "interface/game_screen.h"
#include "interface/globals.h"
#include "interface/main_menu.h"
#include "interface/open_windows.h"
#include "interface/pointer.h"
#include "interface/star_field.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "rules/globals.h"

namespace {

constexpr int Death_Stars = 250;
constexpr int Dying_Frame = 19;

struct TEpitaph {
    const char* Axiom;
    const char* Image;
};
constexpr std::array<TEpitaph, 5> Epitaphs = {{
    {"Athéiste", "DeathText1.png"},
    {"Druide", "DeathText2.png"},
    {"Vertueux", "DeathText3.png"},
    {"Nefarious", "DeathText4.png"},
    {"Agnostic", "DeathText5.png"},
}};

void Start_Death_Music() {
    // Needs Sys; the death track takes music slot 0.
    TSystem& sys = *Sys;
    sys.Music_Track[0] = plat::Load_Sound("music/death.ogg", false);
    sys.Music_Track_Name[0] = "Death Track";
    sys.Music_Channel = plat::Cue(sys.Music_Track[0]);
    sys.Music_Channel.Resume();
}

// The game screen under the veil, while it still shows.
void Draw_Game_Under_Veil(const TDeath_Fades& fades, int t) {
    plat::Cls();
    plat::Set_Blend(plat::Blend::Alpha);
    plat::Set_Scale(1, 1);
    plat::Set_Rotation(0);
    // Once Death_Shows_Game says no, the frame is only cleared to black.
    if (!Death_Shows_Game(t)) return;
    Draw_Game_Screen();
    plat::Set_Blend(plat::Blend::Alpha);
    plat::Set_Color(0, 0, 0);
    plat::Set_Alpha(fades.Veil);
    plat::Draw_Rect(0, 0, 800, 600);
}

// The stars, the epitaph and the prompt, in this frame's fades.
void Draw_Night(const TDeath_Fades& fades, const plat::ImagePtr& epitaph) {
    plat::Set_Alpha(fades.Veil);
    TPointStar::DrawStarField();

    plat::Set_Color(255, 255, 255);
    plat::Set_Alpha(fades.Epitaph);
    if (epitaph)
        plat::Draw_Image(epitaph, static_cast<float>(400 - epitaph->Width() / 2),
                         static_cast<float>(300 - epitaph->Height() / 2));
    plat::Set_Alpha(fades.Prompt);
    plat::Set_Font(Font);
    const char* const prompt = "Une touche pour continuer.";
    plat::Draw_Text(prompt, static_cast<float>(400 - plat::Text_Width(prompt) / 2), 583);
    plat::Set_Alpha(1);
}

}  // namespace

// The fades rise per frame, not per millisecond. The veil gains 0.007 and reaches 1 after about
// 143 frames. The epitaph rises only between 2.5 and 10 seconds, so it reaches 1 only if more than
// 333 frames fall in that span. The prompt starts after 10 seconds.
void TDeath_Fades::Step(int t) {
    Veil += 0.007f;
    if (Veil > 1) Veil = 1;
    if (t > 2500 && t < 10000) {
        Epitaph += 0.003f;
        if (Epitaph > 1) Epitaph = 1;
    }
    if (t > 10000) Prompt += 0.01f;
}

std::string Epitaph_Image(const std::string& axiom) {
    // An Axiom with no entry gives an empty name, and Death_Screen then loads no epitaph image.
    for (const TEpitaph& e : Epitaphs)
        if (axiom == e.Axiom) return e.Image;
    return {};
}

int Death_Screen() {
    TSystem& sys = *Sys;
    Play_Sound("SFX_Hurt3");
    Close_Windows_As_The_Game_Ends();
    Heartbeat_Channel.Pause();
    sys.Stop_Sound();

    const std::string epitaph_name = Player ? Epitaph_Image(Player->Axiom) : std::string();
    const plat::ImagePtr epitaph = epitaph_name.empty() ? nullptr : plat::Load_Image(GFX_Path + epitaph_name);
    TPointStar::Add(Death_Stars);
    Pointer->ClearMouse();
    plat::Flush_Keys();
    Start_Death_Music();
    // Timing starts after loading, so the fades begin with the first frame.
    const auto start = plat::Millisecs();
    if (Player) Player->Frame = Dying_Frame;

    TDeath_Fades fades;
    bool done = false;
    while (!done) {
        const int t = static_cast<int>(plat::Millisecs() - start);
        Draw_Game_Under_Veil(fades, t);
        fades.Step(t);
        Draw_Night(fades, epitaph);
        // Keys and clicks before Death_Takes_Input allows them are ignored; keys pressed earlier
        // were already flushed.
        if (Death_Takes_Input(t)) {
            Pointer->UpdatePointer();
            if (plat::Get_Char() != 0 || Pointer->M1 != 0 || Pointer->M2 != 0) done = true;
        }
        sys.Xflip();
    }

    TPointStar::Kill();
    // Returns 0 only after Main_Menu returns.
    Reset_Session();
    Main_Menu();
    return 0;
}
