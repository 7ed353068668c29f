/*
 * Runs the in-game options menu as a modal loop drawn over the game screen, with a second loop for
 * the option list nested behind its first button. TOptions_Window holds the loaded images, the
 * window's centred position, the buttons' glow levels and a ring of the last 20 frame times, all
 * shared by both loops. Each pass of either loop redraws the game screen, then the window, reads
 * the pointer, acts on a click and flips the screen. The option list's rules live in the exported
 * helpers, apart from the drawing.
 */
#include "game/options_menu.h"

#include <numeric>

#include "core/game_state.h"
#include "core/globals.h"
#include "core/helpers_draw.h"
#include "core/inventory.h"
#include "core/message_log.h"
#include "core/render_window.h"
#include "core/resources.h"
#include "core/saved_games.h"
#include "game/hud_button_clicks.h"
#include "interface/game_screen.h"
#include "interface/globals.h"
#include "interface/main_menu.h"
#include "interface/message_box.h"
#include "interface/modal_exit.h"
#include "interface/pointer.h"
#include "interface/save_load_screens.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "rules/globals.h"

namespace {

constexpr int Button_Count = 5;
constexpr int Label_Frames = 10;  // 0..4 the buttons, 5..9 lit
// Added to a label's frame to get its lit copy; button 2 is frame 1, lit at frame 6.
constexpr int Lit = 5;
// The fifth button's label doubles as the option list's close button.
constexpr int Close_Frame = 4;
constexpr int Idle_Ticks = 60;  // after a creature's last action
constexpr int Option_Rows = 8;
// Changing this row plays a footstep at the new volume instead of the click sound.
constexpr int Footstep_Row = 7;

// Numbered from 1 so that 0 from Button_At means no button; each equals its label frame plus 1.
enum { BUTTON_LIST = 1, BUTTON_SAVE, BUTTON_LOAD, BUTTON_QUIT, BUTTON_CLOSE };

// Rows 5, 6 and 7 hold volumes in percent; every other row is an on/off switch.
bool Is_Volume(int option) { return option >= 5 && option <= 7; }

struct TOptions_Window {
    plat::ImagePtr Window = plat::Load_Image(GFX_Path + "Option_Menu.png");
    plat::ImagePtr Labels = plat::Load_Anim_Image(GFX_Path + "OptionsText.png", 178, 44, 0, Label_Frames);
    // W and H are the size minus 1, or 0 when the image failed to load; a 301-pixel-wide window
    // gives W 300 and Left 250.
    int W = Window ? Window->Width() - 1 : 0;
    int H = Window ? Window->Height() - 1 : 0;
    int Left = 400 - W / 2;
    int Top = 300 - H / 2;
    // Indexed by button number 1 to 5; slot 0 is never used.
    std::array<float, Button_Count + 1> Glow{};
    // Frame times in milliseconds, written only by the option list's loop; the zeros pull the
    // figure down until 20 frames have been timed.
    std::array<int, 20> Ring{};
    int Ring_Index = 0;

    float Label_X() const { return static_cast<float>(Left + 150 - (Labels ? Labels->Width() / 2 : 0)); }
    float Button_Y(int b) const { return static_cast<float>(Top + 35 + 40 * b); }
    // Strict bounds: the window's edge columns count as outside.
    bool Across(int x) const { return Left < x && x < Left + W; }

    void Draw_Window() const {
        plat::Set_Blend(plat::Blend::Alpha);
        plat::Set_Alpha(1);
        plat::Set_Scale(1, 1);
        plat::Set_Color(255, 255, 255);
        plat::Draw_Image(Window, static_cast<float>(Left), static_cast<float>(Top));
        Draw_Shadow_Frame(Left, Top, W, H);
    }
    // Each button answers over 35 pixels from its y, both ends excluded, leaving 5-pixel gaps that
    // answer 0; with Top 100, y 176 is button 1 and y 212 is nothing.
    int Button_At(int x, int y) const {
        if (!Across(x)) return 0;
        for (int b = 1; b <= Button_Count; ++b) {
            const int from = Top + 35 + 40 * b;
            if (from < y && y < from + 35) return b;
        }
        return 0;
    }
};

// Drawn last in each pass so the pointer sits above the window and labels.
void Draw_Pointer() {
    plat::Set_Color(255, 255, 255);
    plat::Set_Alpha(1);
    plat::Draw_Image(Pointer->GFX[9], static_cast<float>(Pointer->X), static_cast<float>(Pointer->Y));
}

// A glow moves toward its hover: + 0.1 while hovered and below 1, else down
// by `fall` while above 0.
void Glow_Toward(float& glow, bool hovered, float fall) {
    // Rising by 0.1 takes about 10 frames; falling by 0.04 takes about 25, and the close button's
    // 0.05 about 20.
    if (hovered) {
        if (glow < 1) glow += 0.1f;
    } else if (glow > 0) {
        glow -= fall;
    }
}

void Preview_Footstep() {
    // The volume is set between cueing and resuming, so the preview is heard at the new level; a
    // value of 70 gives 0.7.
    Footstep_Channel = plat::Cue(Footstep_Sound[0]);
    Footstep_Channel.Set_Volume(static_cast<float>(Sys->GameOption[Footstep_Row]) * 0.01f);
    Footstep_Channel.Resume();
}

// Writes the new value back into GameOption first, so the volume adjustments and the preview read
// the changed value.
void Change_Option(int row, bool right_button) {
    TSystem& sys = *Sys;
    int& value = sys.GameOption[static_cast<std::size_t>(row)];
    value = Option_After_Click(row, value, right_button);
    if (row == 5) sys.Adjust_Music_Volume();
    if (row == 6) sys.Adjust_Atmosphere_Volume();
    if (row == Footstep_Row)
        Preview_Footstep();
    else
        plat::Play(Click_Sound);
}

// Rows are 18 pixels apart from Top + 60; labels start at x 50 and values end at x 247,
// right-aligned by their text width.
void Draw_Rows(const TOptions_Window& win, int hover) {
    plat::Set_Font(Font);
    for (int k = 1; k <= Option_Rows; ++k) {
        if (k == hover)
            plat::Set_Color(80, 255, 80);
        else
            plat::Set_Color(255, 255, 255);
        const float y = static_cast<float>(win.Top + 60 + 18 * (k - 1));
        plat::Draw_Text(Sys->OptionText[static_cast<std::size_t>(k)], static_cast<float>(win.Left + 50), y);
        const std::string value = Option_Value_Text(k, Sys->GameOption[static_cast<std::size_t>(k)]);
        plat::Draw_Text(value, static_cast<float>(win.Left + 247 - plat::Text_Width(value)), y);
    }
    // Reset so that later drawing is not tinted by the hover colour.
    plat::Set_Color(255, 255, 255);
}

void Draw_Performance(const TOptions_Window& win) {
    // Above 12 ms red, above 8 amber, otherwise grey.
    const int figure = Performance_Figure(win.Ring);
    if (figure > 12)
        plat::Set_Color(255, 0, 0);
    else if (figure > 8)
        plat::Set_Color(200, 150, 0);
    else
        plat::Set_Color(180, 180, 180);
    plat::Set_Font(Font);
    // The x comes from a fixed sample string, so the line does not shift as the figure changes.
    const float x = static_cast<float>(400 - plat::Text_Width("Performances : 5 (Plus basse est mieux)") / 2);
    plat::Draw_Text("Performances " + std::to_string(figure) + "  (Bas est mieux)  ", x,
                    static_cast<float>(win.Top + 35));
    plat::Set_Color(255, 255, 255);
}

// The option list's own loop, until its close button is clicked.
void Run_Option_List(TOptions_Window& win) {
    bool open = true;
    float close_glow = 0;
    while (open) {
        const auto t0 = plat::Millisecs();
        // The index moves before the write, so each frame fills the next of the 20 slots in turn.
        win.Ring_Index = (win.Ring_Index + 1) % static_cast<int>(win.Ring.size());
        Pointer->UpdatePointer();
        Draw_Game_Screen();

        win.Draw_Window();
        plat::Set_Color(0, 0, 0);
        plat::Set_Alpha(0.8f);
        // The dark panel covers the same 180 pixels from Top + 60 that Options_List_At reads as
        // rows.
        plat::Draw_Rect(static_cast<float>(win.Left + 45), static_cast<float>(win.Top + 60), 210, 180);
        plat::Set_Alpha(1);
        plat::Set_Color(255, 255, 255);

        const int at = Options_List_At(win.Left, win.Top, win.W, Pointer->X, Pointer->Y);
        Draw_Rows(win, at);
        if (Pointer->M2 == 1) {
            // OPTIONS_CLOSE is -1, so a click on close never reaches Change_Option.
            if (at == OPTIONS_CLOSE) open = false;
            if (at >= 1) Change_Option(at, true);
        }
        if (Pointer->M1 == 1) {
            if (at == OPTIONS_CLOSE) open = false;
            if (at >= 1) Change_Option(at, false);
        }
        Apply_Render_Window(*Sys);

        plat::Set_Color(255, 255, 255);
        const float close_y = static_cast<float>(win.Top + 255);
        plat::Draw_Image(win.Labels, win.Label_X(), close_y, Close_Frame);
        Glow_Toward(close_glow, at == OPTIONS_CLOSE, 0.05f);
        plat::Set_Alpha(close_glow);
        plat::Draw_Image(win.Labels, win.Label_X(), close_y, Close_Frame + Lit);
        Draw_Pointer();

        // The time spans from the start of the pass to the pointer's drawing; the figure's own
        // text and the flip are not counted.
        win.Ring[static_cast<std::size_t>(win.Ring_Index)] = static_cast<int>(plat::Millisecs() - t0);
        Draw_Performance(win);
        Sys->Xflip();
    }
}

// Whether the menu may open in this frame; an item on the pointer refuses
// it for good (the flag is cleared).
bool Menu_May_Open() {
    TSystem& sys = *Sys;
    // Until the player is idle and 60 ticks have passed since LastEntTick the flag stays set, so
    // the main loop asks again next frame.
    if (Player->Action != ACTION_IDLE || sys.TGTicks < sys.LastEntTick + Idle_Ticks) return false;
    if (!Held_Item) return true;
    Add_Message("Vous devez lâcher les objets que vous tenez pour accéder au menu Options.    ", LOG_YELLOW);
    plat::Play(Notice_Sound);
    // The key and click that asked for the menu are dropped so the game does not read them too.
    plat::Flush_Keys();
    Pointer->ClearMouse();
    // Cleared so the menu stays closed until requested again.
    sys.WINDOW_OPTIONS = 0;
    return false;
}

}  // namespace

std::string Option_Value_Text(int option, int value) {
    // Example: option 6 with value 40 shows "40%".
    if (Is_Volume(option)) return std::to_string(value) + "%";
    if (option == 2) return value > 0 ? "Bas" : "Haut";
    return value > 0 ? "Oui" : "No";
}

int Option_After_Click(int option, int value, bool right_button) {
    // A switch turns 0 into 1 and any other value into 0.
    if (!Is_Volume(option)) return value == 0 ? 1 : 0;
    // Steps of 10: 90 becomes 100 with the right button, and 100 stays 100; 0 stays 0 with the
    // left.
    if (right_button) return value < 100 ? value + 10 : value;
    return value > 0 ? value - 10 : value;
}

int Options_List_At(int left, int top, int w, int x, int y) {
    if (!(left < x && x < left + w)) return OPTIONS_NOTHING;
    if (top + 60 < y && y < top + 240) {
        // With top 100, y 170 gives (170 - 142) / 18 = 1, row 1; y 178 gives row 2. Row 9, from
        // top + 204, and anything lower clamped to it answer nothing.
        int row = (y - top - 42) / 18;
        if (row < 1) row = 1;
        if (row > 9) row = 9;
        return row == 9 ? OPTIONS_NOTHING : row;
    }
    if (top + 255 < y && y < top + 290) return OPTIONS_CLOSE;
    return OPTIONS_NOTHING;
}

int Performance_Figure(const std::array<int, 20>& ring) {
    // Integer division truncates: nineteen 10s and one 15 sum to 205, giving 10.
    return std::accumulate(ring.begin(), ring.end(), 0) / static_cast<int>(ring.size());
}

void Options_Menu() {
    if (!Menu_May_Open()) return;
    TSystem& sys = *Sys;
    // Captured so the loop can tell when the head-up display's button replaced the game.
    const int game = Game_Serial;
    TOptions_Window win;
    Pointer->ClearMouse();
    plat::Play(Click_Sound);
    plat::Flush_Keys();
    // Every way out (Esc, its close button, the head-up display's button, a
    // save or a load) forgets the key or click it ended on: the same pass of
    // the main loop reads the map clicks next.
    const TModal_Exit clean_exit;

    while (sys.WINDOW_OPTIONS != 0) {
        Pointer->UpdatePointer();
        Draw_Game_Screen();
        Do_Hud_Button();
        if (Game_Serial != game) return;  // a death while camping: another game runs now

        win.Draw_Window();
        for (int b = 1; b <= Button_Count; ++b) plat::Draw_Image(win.Labels, win.Label_X(), win.Button_Y(b), b - 1);
        const int hover = win.Button_At(Pointer->X, Pointer->Y);
        for (int b = 1; b <= Button_Count; ++b) {
            float& glow = win.Glow[static_cast<std::size_t>(b)];
            Glow_Toward(glow, b == hover, 0.04f);
            plat::Set_Alpha(glow);
            plat::Draw_Image(win.Labels, win.Label_X(), win.Button_Y(b), b - 1 + Lit);
        }
        Draw_Pointer();
        // The rest of the pass still runs; the loop ends at its next check.
        if (plat::Key_Down(plat::Key::Escape)) sys.WINDOW_OPTIONS = 0;

        if (Pointer->M1 == 1 && hover != 0) {
            if (hover == BUTTON_LIST) {
                // Buttons 1 to 4 are unlit on return from the list; the list button then also
                // reaches the click sound below.
                for (int b = 1; b < BUTTON_CLOSE; ++b) win.Glow[static_cast<std::size_t>(b)] = 0;
                plat::Play(Click_Sound);
                Pointer->ClearMouse();
                Run_Option_List(win);
            }
            plat::Play(Click_Sound);
            if (hover == BUTTON_SAVE) {
                Save_Game(0);
                return;
            }
            if (hover == BUTTON_LOAD) {
                // The loaded game starts with nothing typed during the load.
                if (Load_Game() == 1) Hand_Over_To_The_Game();
                return;
            }
            // Message_Box answers 1 for "OK".
            if (hover == BUTTON_QUIT &&
                Message_Box("Voulez-vous quitter la partie ? N'oubliez pas de la sauvegarder.     ", "OK", "Non") ==
                    1) {
                sys.WINDOW_OPTIONS = 0;
                sys.Stop_Sound();
                Reset_Session();
                Main_Menu();
                // The menu's frame ends over the new or loaded game, and
                // what was typed or held meanwhile is dropped below.
                sys.WINDOW_OPTIONS = 0;
            }
            if (hover == BUTTON_CLOSE) sys.WINDOW_OPTIONS = 0;
        }
        sys.Xflip();
    }
    // Leaves the bare game screen drawn, without the window, for the next flip.
    Draw_Game_Screen();
}
