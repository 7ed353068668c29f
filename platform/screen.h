#pragma once
// The screen: one window with its renderer and a back buffer that every
// drawing call paints into (see draw.h). The back buffer keeps its pixels
// until it is cleared; Flip shows it.
//
// The back buffer is as large as the screen asked for (800 x 600 for the
// game). A full screen is the desktop's own mode with the back buffer
// scaled to fit (no video-mode change); a window is exactly that size.
// Mouse events arrive in back-buffer coordinates whatever the window's size.
#include <functional>
#include <string>
#include <string_view>

struct SDL_Window;

namespace plat {

struct ScreenMode {
    int width = 800;
    int height = 600;
    bool fullscreen = false;
    // 1: SDL's default accelerated driver; 2: SDL's "opengl" driver;
    // anything else: SDL's default. Headless (dummy video) always uses
    // the "software" renderer.
    int renderer = 0;
    // Pace of Flip in a window; 0 or below paces at 60. A full screen
    // waits for the vertical blank instead (when the driver offers it).
    int refresh_hz = 60;
};

// Opens (or reopens, replacing the earlier one) the screen. Starts SDL's
// video once. Falls back to a window, then to any renderer, when the mode
// asked for cannot be had; false when no screen could be opened at all.
// Images and fonts loaded earlier stay valid: they move to the new renderer
// on their next draw.
bool Open_Screen(const ScreenMode& mode);
// Closes the window and stops SDL's video. Safe when nothing is open.
void Close_Screen();
bool Screen_Is_Open();

int Screen_Width();   // the back buffer's size; 0 when closed
int Screen_Height();
// Name of the SDL renderer in use ("software", "opengl", ...); empty when closed.
std::string Renderer_Name();
// The window, for window services (icon, input focus); nullptr when closed.
SDL_Window* Screen_Window();

// Shows or hides the system's mouse pointer over the window (the game
// draws its own).
void Show_System_Pointer(bool shown);

// Window title in CP1252; kept for windows opened later.
void Set_Window_Title(std::string_view title);

// Presents the back buffer (the back buffer is left as it was), paces the
// loop (vertical blank in full screen; in a window a timer at the refresh
// rate, through plat::Current_Clock(); the timer also under a replaced
// clock, which the vertical blank would not move on), then polls input
// (plat::Poll_Input) and finally calls the flip hook. Without a screen only
// the last two.
void Flip();
// Called at the end of every Flip (tests stop endless loops from it by
// throwing); an empty function removes it.
void Set_Flip_Hook(std::function<void()> hook);

// A point of the window (e.g. SDL_GetMouseState) in back-buffer
// coordinates, following the full screen's scaling and bars. Points on
// the bars map outside 0..width-1 / 0..height-1.
struct ScreenPoint {
    int x = 0;
    int y = 0;
};
ScreenPoint Window_To_Screen(int window_x, int window_y);

}  // namespace plat
