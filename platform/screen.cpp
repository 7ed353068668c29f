// The window, its renderer and the back buffer; presenting and pacing.
#include "platform/screen.h"

#include <cmath>
#include <cstring>

#include "platform/clock.h"
#include "platform/input.h"
#include "platform/present.h"
#include "platform/render_context.h"
#include "platform/text.h"

namespace plat {

namespace detail {

std::uint64_t& Renderer_Generation() {
    static std::uint64_t generation = 1;
    return generation;
}

ScreenContext::~ScreenContext() {
    // At program end SDL may already be shut down: the window and renderer
    // go with the process instead of being destroyed here.
    ++Renderer_Generation();
    (void)upload.release();
    (void)renderer.release();
    (void)surface_renderer.release();
    (void)back_surface.release();
    (void)window.release();
}

ScreenContext& Screen() {
    static ScreenContext screen;
    return screen;
}

}  // namespace detail

namespace {

using detail::Screen;

bool Headless() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0);
}

int Driver_Index(const char* name) {
    const int n = SDL_GetNumRenderDrivers();
    for (int i = 0; i < n; ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::strcmp(info.name, name) == 0) return i;
    }
    return -1;
}

// An accelerated renderer for presenting, as the configuration chooses;
// nullptr when there is none or it would only draw on the processor.
RendererPtr Accelerated_Renderer(SDL_Window* window, int choice, bool vsync) {
    const Uint32 vsync_flag = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    SDL_Renderer* r = nullptr;
    if (choice == 2) {
        const int gl = Driver_Index("opengl");
        if (gl >= 0) r = SDL_CreateRenderer(window, gl, SDL_RENDERER_ACCELERATED | vsync_flag);
    }
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | vsync_flag);
    RendererPtr renderer(r);
    if (renderer && detail::Draws_In_Software(renderer.get())) renderer.reset();
    return renderer;
}

void Destroy_Screen() {
    auto& s = Screen();
    // The drawing renderer takes its textures with it: mark them gone first.
    ++detail::Renderer_Generation();
    detail::Map_Mouse_Events(false);
    s.upload.reset();
    s.renderer.reset();
    s.surface_renderer.reset();
    s.back_surface.reset();
    s.owed_clear = {};
    s.window.reset();
    s.renderer_name.clear();
    s.width = 0;
    s.height = 0;
}

// The back buffer, and SDL's software renderer drawing into it.
bool Make_Back_Buffer(const ScreenMode& mode) {
    auto& s = Screen();
    s.back_surface.reset(SDL_CreateRGBSurfaceWithFormat(0, mode.width, mode.height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!s.back_surface) return false;
    s.surface_renderer.reset(SDL_CreateSoftwareRenderer(s.back_surface.get()));
    if (!s.surface_renderer) return false;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(s.surface_renderer.get(), &info);
    // 0 means no limit.
    int side = 16384;
    if (info.max_texture_width > 0 && info.max_texture_width < side) side = info.max_texture_width;
    if (info.max_texture_height > 0 && info.max_texture_height < side) side = info.max_texture_height;
    s.max_texture_side = side;
    return true;
}

// How the frame reaches the window: through an accelerated renderer's
// streaming texture when there is a graphics card to draw it, else straight
// into the window's own surface.
bool Make_Presenting(const ScreenMode& mode, bool fullscreen) {
    auto& s = Screen();
    if (!Headless()) s.renderer = Accelerated_Renderer(s.window.get(), mode.renderer, fullscreen);
    if (s.renderer) {
        s.upload.reset(SDL_CreateTexture(s.renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                         mode.width, mode.height));
        if (!s.upload) s.renderer.reset();
    }
    if (s.renderer) {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(s.renderer.get(), &info);
        s.renderer_name = info.name ? info.name : "";
        // Only a full screen waits for the vertical blank.
        s.vsync = fullscreen && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        SDL_SetTextureScaleMode(s.upload.get(), SDL_ScaleModeLinear);
        // The frame is opaque: its alpha byte, which blending leaves a shade
        // under 255 (and SDL's versions differ in), is not shown.
        SDL_SetTextureBlendMode(s.upload.get(), SDL_BLENDMODE_NONE);
        // Scaled to fit with bars keeping its shape; SDL also scales mouse
        // events back by the same rule.
        SDL_RenderSetLogicalSize(s.renderer.get(), mode.width, mode.height);
        return true;
    }
    if (!SDL_GetWindowSurface(s.window.get())) return false;
    s.renderer_name = "software";
    s.vsync = false;
    detail::Map_Mouse_Events(true);
    return true;
}

// Waits for the next frame's turn on the clock. The turn moves on by one
// frame each time; a loop that fell more than a frame behind starts afresh
// rather than hurrying to catch up.
void Pace() {
    auto& s = Screen();
    Clock& clock = Current_Clock();
    double now = static_cast<double>(clock.Millisecs());
    if (!s.pacing_started || now - s.next_due_ms > s.frame_ms) {
        s.pacing_started = true;
        s.next_due_ms = now;
    }
    if (s.next_due_ms > now) clock.Sleep(static_cast<int>(std::ceil(s.next_due_ms - now)));
    s.next_due_ms += s.frame_ms;
}

}  // namespace

bool Open_Screen(const ScreenMode& mode) {
    auto& s = Screen();
    if (mode.width <= 0 || mode.height <= 0) return false;
    if (!s.video_started) {
        // A window's own surface is shown straight by the display server,
        // not through an OpenGL texture SDL would make for it.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
        s.video_started = true;
    }
    Destroy_Screen();

    const std::string title = Cp1252_To_Utf8(s.title);
    const Uint32 window_flags = SDL_WINDOW_SHOWN;
    SDL_Window* window = nullptr;
    bool fullscreen = mode.fullscreen;
    SDL_Rect desktop{0, 0, 0, 0};
    if (fullscreen && SDL_GetDisplayBounds(0, &desktop) == 0) {
        // Made as large as the desktop in the first place: a window manager
        // makes it a full screen, and without one it covers the screen all
        // the same (SDL alone would leave it at the back buffer's size while
        // drawing as if it covered the screen).
        window = SDL_CreateWindow(title.c_str(), desktop.x, desktop.y, desktop.w, desktop.h,
                                  window_flags | SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    if (!window) fullscreen = false;
    if (!window)
        window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  mode.width, mode.height, window_flags);
    if (!window) return false;
    s.window.reset(window);

    ++detail::Renderer_Generation();
    if (!Make_Back_Buffer(mode) || !Make_Presenting(mode, fullscreen)) {
        Destroy_Screen();
        return false;
    }
    s.width = mode.width;
    s.height = mode.height;
    s.frame_ms = 1000.0 / (mode.refresh_hz > 0 ? mode.refresh_hz : 60);
    s.pacing_started = false;

    detail::Reset_Clip();
    SDL_FillRect(s.back_surface.get(), nullptr, SDL_MapRGBA(s.back_surface->format, 0, 0, 0, 255));
    return true;
}

void Close_Screen() {
    auto& s = Screen();
    Destroy_Screen();
    if (s.video_started) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        s.video_started = false;
    }
}

bool Screen_Is_Open() { return Screen().back_surface != nullptr; }
int Screen_Width() { return Screen().width; }
int Screen_Height() { return Screen().height; }
SDL_Window* Screen_Window() { return Screen().window.get(); }

std::string Renderer_Name() { return Screen().renderer_name; }

void Set_Window_Title(std::string_view title) {
    auto& s = Screen();
    s.title.assign(title);
    if (s.window) SDL_SetWindowTitle(s.window.get(), Cp1252_To_Utf8(title).c_str());
}

void Show_System_Pointer(bool shown) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

void Flip() {
    auto& s = Screen();
    if (s.back_surface) {
        detail::Present_Back_Buffer();
        // A full screen's vertical blank waits in real time, unseen by a
        // replaced clock (a test's or a replay's): that clock is paced all
        // the same, so a frame moves it on by one frame on any display.
        if (!s.vsync || !Real_Clock_In_Use()) Pace();
        detail::Show_Presented();
    }
    Poll_Input();
    if (s.flip_hook) s.flip_hook();
}

void Set_Flip_Hook(std::function<void()> hook) { Screen().flip_hook = std::move(hook); }

ScreenPoint Window_To_Screen(int window_x, int window_y) {
    auto& s = Screen();
    if (!s.window || s.width <= 0 || s.height <= 0) return {window_x, window_y};
    int ww = 0, wh = 0;
    SDL_GetWindowSize(s.window.get(), &ww, &wh);
    if (ww <= 0 || wh <= 0) return {window_x, window_y};
    const detail::WindowFit fit = detail::Fit_In_Window(s.width, s.height, ww, wh);
    return {static_cast<int>(std::floor((window_x - fit.place.x) / fit.scale)),
            static_cast<int>(std::floor((window_y - fit.place.y) / fit.scale))};
}

}  // namespace plat
