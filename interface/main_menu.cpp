/*
 * Runs the title menu: a scrolling night landscape with a firefly, four buttons that glow under
 * the pointer, the credits, and a fade that hands the start of a new game to the character editor.
 * Run_Menu drives one stay in the menu frame by frame through the TMain_Menu steps, and returns
 * once a save loads or the editor has prepared a game. Main_Menu then runs the setup stored by
 * Set_New_Game_Setup, and shows the menu again when that setup fails.
 */
#include "interface/main_menu.h"

#include <cmath>
#include <string>

#include "core/game_state.h"
#include "core/globals.h"
#include "core/level.h"
#include "core/resources.h"
#include "core/sound_engine.h"
#include "interface/character_editor.h"
#include "interface/globals.h"
#include "interface/message_box.h"
#include "interface/pointer.h"
#include "interface/save_load_screens.h"
#include "platform/audio.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "platform/system.h"

namespace {

constexpr int Button_Count = 4;
constexpr int Button_Frames = 10;  // 0..3 the buttons, 5..8 lit
constexpr int Lit_Frame = 5;
// Indexed by button 1 to 4, with index 0 unused. These are the buttons' centres, because Load
// centres the strip's handle.
constexpr float Button_Y[Button_Count + 1] = {0, 380, 420, 460, 500};

enum Menu_Outcome { MENU_NEW_GAME, MENU_LOADED };

// The new-game setup lives in this function's static. Set_New_Game_Setup stores it and Main_Menu
// calls it after the editor; an empty one counts as a failure.
std::function<bool()>& New_Game_Road() {
    static std::function<bool()> road;
    return road;
}

double Sin_Degrees(double degrees) { return std::sin(degrees * 3.14159265358979323846 / 180.0); }

struct TMenu_Images {
    plat::ImagePtr Title, Buttons, Backdrop, Foreground, Firefly, Credits;

    void Load() {
        Title = plat::Load_Image(GFX_Path + "quorvane.png");
        if (Title) Title->Centre_Handle();
        // A strip of ten 360 × 36 frames. The centred handle makes the x 400 used in Draw_Buttons
        // the middle of each button.
        Buttons = plat::Load_Anim_Image(GFX_Path + "mainmenu.png", 360, 36, 0, Button_Frames);
        if (Buttons) Buttons->Centre_Handle();
        Backdrop = plat::Load_Image(GFX_Path + "menu_backdrop.png");
        Foreground = plat::Load_Image(GFX_Path + "menu_foreground.png");
        Firefly = plat::Load_Image(GFX_Path + "menu_firefly.png");
        Credits = plat::Load_Image(GFX_Path + "credits.png");
    }
};

void Draw_Landscape(const TMain_Menu& menu, const TMenu_Images& images) {
    plat::Cls();
    plat::Set_Alpha(1);
    plat::Set_Scale(1, 1);
    plat::Set_Color(menu.Brightness, menu.Brightness, menu.Brightness);
    // Two copies 800 apart, with Scroll_Step wrapping the offset at -800, keep the backdrop
    // seamless. Both copies are dimmed by Brightness during the fade.
    plat::Draw_Image(images.Backdrop, menu.Backdrop_Offset, 0);
    plat::Draw_Image(images.Backdrop, menu.Backdrop_Offset + 800, 0);

    plat::Set_Blend(plat::Blend::Light);
    // Drawn with the light blend at alpha |sin(phase)|, so the firefly pulses twice per 360
    // degrees of phase. Its place drifts with the two scroll offsets.
    plat::Set_Alpha(static_cast<float>(std::fabs(Sin_Degrees(menu.Firefly_Phase))));
    const double x = menu.Firefly_X + menu.Backdrop_Offset + 30 * Sin_Degrees(menu.Backdrop_Offset);
    const double y = menu.Firefly_Y + 20 * Sin_Degrees(menu.Foreground_Offset);
    plat::Draw_Image(images.Firefly, static_cast<float>(x), static_cast<float>(y));

    plat::Set_Blend(plat::Blend::Alpha);
    plat::Set_Alpha(1);
    // The foreground is drawn at double scale. Its two copies 1600 apart match the -1600 wrap in
    // Scroll_Step.
    plat::Set_Scale(2, 2);
    plat::Draw_Image(images.Foreground, menu.Foreground_Offset, 0);
    plat::Draw_Image(images.Foreground, menu.Foreground_Offset + 1600, 0);
}

void Draw_Buttons(const TMain_Menu& menu, int hover, const TMenu_Images& images) {
    plat::Set_Scale(1, 1);
    plat::Set_Alpha(menu.Fade_Alpha);
    // The new game button's plain frame disappears once its fade begins; buttons 2 to 4 always
    // keep theirs.
    if (menu.Start_State == 0) plat::Draw_Image(images.Buttons, 400, Button_Y[1], 0);
    for (int b = 2; b <= Button_Count; ++b) plat::Draw_Image(images.Buttons, 400, Button_Y[b], b - 1);
    plat::Set_Color(255, 255, 255);
    for (int b = 1; b <= Button_Count; ++b) {
        // Each lit frame is drawn over its plain frame, with that button's Glow as alpha.
        plat::Set_Alpha(menu.Glow[static_cast<std::size_t>(b)]);
        if (b == 1 && hover == 1) {
            // The chosen new game swells and darkens with the fade; its
            // tint stays for the rest of the frame.
            plat::Set_Scale(menu.Zoom, menu.Zoom);
            plat::Set_Color(menu.Tint, menu.Tint, menu.Tint);
        }
        plat::Draw_Image(images.Buttons, 400, Button_Y[b], b - 1 + Lit_Frame);
        plat::Set_Scale(1, 1);
    }
    // The title, the version text and the pointer all take Fade_Alpha, so they vanish with the
    // fade.
    plat::Set_Alpha(menu.Fade_Alpha);
    plat::Draw_Image(images.Title, 400, 190);
    plat::Set_Color(65, 80, 85);
    plat::Set_Font(Font);
    plat::Draw_Text(Version_Text, static_cast<float>(400 - plat::Text_Width(Version_Text) / 2), 580);
    plat::Set_Color(255, 255, 255);
    plat::Draw_Image(Pointer->GFX[9], static_cast<float>(Pointer->X), static_cast<float>(Pointer->Y));
}

void Quit_Program() {
    plat::Close_Screen();
    plat::End_Program(0);
}

// One stay in the menu, from its entry to a character made by the editor or
// a saved game loaded.
Menu_Outcome Run_Menu() {
    TSystem& sys = *Sys;
    Quick_Start = 0;
    plat::Flush_Keys();
    sys.AtMainMenu = 1;
    sys.Game_Prepared = 0;
    if (Heartbeat_Channel.Playing()) Heartbeat_Channel.Pause();
    TMenu_Images images;
    images.Load();
    plat::Channel ambience = plat::Play(plat::Load_Sound("sound/atmos_night.wav", true));
    Pointer->ClearMouse();
    plat::Set_Font(Font);
    plat::Set_Scale(1, 1);
    plat::Set_Blend(plat::Blend::Alpha);
    plat::Set_Alpha(1);
    plat::Set_Rotation(0);
    plat::Set_Color(255, 255, 255);

    TMain_Menu menu;
    // Game_Prepared is set to 0 above and is not set to 1 in this loop. The loop leaves when it is
    // 1 after the editor returns, while a loaded save returns from inside.
    while (sys.Game_Prepared != 1) {
        // Start_State 0 waits for a choice, 1 fades and 2 opens the editor. During the fade the
        // pointer is no longer updated.
        if (menu.Start_State == 0) Pointer->UpdatePointer();
        if (menu.Start_State == 1) menu.Fade_Step(sys.Music_Channel);
        menu.Firefly_Step(plat::Visual_Random());
        Draw_Landscape(menu, images);
        menu.Scroll_Step();

        int hover = 0;
        plat::Set_Scale(1, 1);
        if (!menu.Credits) {
            // While the credits show, hover stays 0, so a click only closes them.
            hover = Main_Menu_Hover(Pointer->Y);
            menu.Glow_Step(hover);
            Draw_Buttons(menu, hover, images);
        } else {
            plat::Draw_Image(images.Credits, 200, 0);
            if (plat::Get_Char() != 0) menu.Credits = false;
        }

        if (Pointer->M1 == 1) {
            Pointer->ClearMouse();
            menu.Credits = false;
            // Hover 1 starts the fade only from state 0, so further clicks on it during the fade
            // do nothing.
            if (hover == 1 && menu.Start_State == 0) {
                menu.Start_State = 1;
                Play_Sound("SFX_Chimes");
            } else if (hover == 2 && Load_Game() == 1) {
                sys.AtMainMenu = 0;
                ambience.Stop();
                return MENU_LOADED;
            } else if (hover == 3) {
                menu.Credits = true;
                // Keys are flushed so that only a key pressed after the credits open closes them.
                plat::Flush_Keys();
            } else if (hover == 4) {
                Quit_Program();
            }
        }
        if (Pointer->M2 == 1) menu.Credits = false;

        if (menu.Start_State == 2) {
            ambience.Pause();
            // The editor starts clean: an Escape typed on the menu would ask
            // to leave it, letters would go into the name.
            plat::Flush_Keys();
            Pointer->ClearMouse();
            Character_Editor(EDITOR_CREATION);
            // Restore resets only the fade fields. If the editor prepared no game, the ambience
            // resumes and the menu is live again.
            menu.Restore();
            if (sys.Game_Prepared == 0) ambience.Resume();
        }
        sys.Xflip();
    }
    ambience.Stop();
    return MENU_NEW_GAME;
}

}  // namespace

// At one step a frame, Brightness takes 255 frames to go from 255 to 0, while the buttons are gone
// after 100. Tint drops by 5 a frame from Brightness 50 and reaches 0 on the same frame that
// Start_State becomes 2. The music's volume follows Brightness / 255.
void TMain_Menu::Fade_Step(plat::Channel& music) {
    Fade_Alpha -= 0.01f;
    Brightness -= 1;
    Zoom += 0.0005f;
    if (music.Playing()) music.Set_Volume(static_cast<float>(Brightness) / 255.0f);
    if (Brightness < 51) Tint -= 5;
    if (Brightness <= 0) Start_State = 2;
}

void TMain_Menu::Firefly_Step(plat::Random& random) {
    Firefly_Phase += 2;
    // The firefly moves only while |sin| < 0.05, that is within about 3 degrees of a multiple of
    // 180, when it is nearly invisible.
    if (std::fabs(Sin_Degrees(Firefly_Phase)) < 0.05) {
        Firefly_X = random.Int(1, 800);
        Firefly_Y = random.Int(1, 600);
    }
}

void TMain_Menu::Scroll_Step() {
    Backdrop_Offset = Backdrop_Offset <= -800 ? 0 : Backdrop_Offset - 0.2f;
    Foreground_Offset = Foreground_Offset <= -1600 ? 0 : Foreground_Offset - 0.5f;
}

void TMain_Menu::Glow_Step(int hover) {
    for (int b = 1; b <= Button_Count; ++b) {
        float& glow = Glow[static_cast<std::size_t>(b)];
        if (b == hover) {
            // The hovered button brightens by 0.1 a frame, about ten frames to full; the others
            // dim by 0.04 a frame, about twenty-five frames.
            if (glow < 1) glow += 0.1f;
        } else if (glow > 0) {
            glow -= 0.04f;
        }
    }
}

void TMain_Menu::Restore() {
    Start_State = 0;
    Fade_Alpha = 1;
    Brightness = 255;
    Tint = 255;
    Zoom = 1;
}

int Main_Menu_Hover(int y) {
    for (int b = 1; b <= Button_Count; ++b) {
        // Each band runs from 19 above a button's centre to 14 below it. For example, y 420 gives
        // b 2 (400 < 420 < 435), and y 395 lies in no band and gives 0.
        const int top = 320 + 40 * b;
        if (y > top && y < top + 35) return b;
    }
    return 0;
}

// What still waits unread in the queue goes too: the last poll came before
// the load or after the opening's last frame.
void Hand_Over_To_The_Game() {
    plat::Drain_Input();
    Pointer->ClearMouse();
}

void Set_New_Game_Setup(std::function<bool()> setup) { New_Game_Road() = std::move(setup); }

int Main_Menu() {
    for (;;) {
        if (Run_Menu() == MENU_LOADED) {
            Hand_Over_To_The_Game();
            return 0;
        }
        const auto& setup = New_Game_Road();
        // Only a setup that returns true counts as a success, and only then is AtMainMenu cleared
        // for a new game.
        if (setup && setup()) {
            Sys->AtMainMenu = 0;
            Hand_Over_To_The_Game();
            return 0;
        }
        // The box names the file the level change could not use.
        std::string why = "La nouvelle partie n'a pas pu commencer : la première carte est introuvable ou "
                          "illisible. ";
        // Map_Load_Failure is appended after a bar only when it is not empty.
        if (!Map_Load_Failure.empty()) why += "|" + Map_Load_Failure;
        // Once the box is closed, the loop shows the menu again.
        Message_Box(why, "OK", "XXX");
    }
}
