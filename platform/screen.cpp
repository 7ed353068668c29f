// The window, its renderer and the back buffer; presenting and pacing.
#include "platform/screen.h"

#include <cmath>
#include <cstring>

#include "platform/clock.h"
#include "platform/input.h"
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
    (void)surface_renderer.release();
    (void)back_surface.release();
    (void)back_buffer.release();
    (void)renderer.release();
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

RendererPtr Create_Renderer(SDL_Window* window, int choice, bool vsync) {
    const Uint32 vsync_flag = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    const Uint32 base = SDL_RENDERER_TARGETTEXTURE;
    SDL_Renderer* r = nullptr;
    if (Headless()) {
        const int sw = Driver_Index("software");
        r = SDL_CreateRenderer(window, sw, base);
    } else if (choice == 1) {
        r = SDL_CreateRenderer(window, -1, base | SDL_RENDERER_ACCELERATED | vsync_flag);
    } else if (choice == 2) {
        const int gl = Driver_Index("opengl");
        if (gl >= 0) r = SDL_CreateRenderer(window, gl, base | vsync_flag);
    }
    // Whatever SDL can give: its default, then the software renderer.
    if (!r) r = SDL_CreateRenderer(window, -1, base | vsync_flag);
    if (!r) r = SDL_CreateRenderer(window, Driver_Index("software"), base);
    return RendererPtr(r);
}

void Destroy_Screen() {
    auto& s = Screen();
    // The renderer takes its textures with it: mark them gone first.
    ++detail::Renderer_Generation();
    s.surface_renderer.reset();
    s.back_surface.reset();
    s.back_buffer.reset();
    s.renderer.reset();
    s.window.reset();
    s.width = 0;
    s.height = 0;
}

// A hardware renderer draws into a target texture of its own.
bool Make_Target_Back_Buffer(const ScreenMode& mode) {
    auto& s = Screen();
    s.back_buffer.reset(SDL_CreateTexture(s.renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                          mode.width, mode.height));
    return s.back_buffer && SDL_SetRenderTarget(s.renderer.get(), s.back_buffer.get()) == 0;
}

// The software renderer draws into a surface of ours, which the straight
// copies can reach too; Flip uploads it to a streaming texture.
bool Make_Software_Back_Buffer(const ScreenMode& mode) {
    auto& s = Screen();
    s.back_surface.reset(SDL_CreateRGBSurfaceWithFormat(0, mode.width, mode.height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!s.back_surface) return false;
    s.surface_renderer.reset(SDL_CreateSoftwareRenderer(s.back_surface.get()));
    s.back_buffer.reset(SDL_CreateTexture(s.renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                          mode.width, mode.height));
    return s.surface_renderer && s.back_buffer;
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
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
        s.video_started = true;
    }
    Destroy_Screen();

    const std::string title = Cp1252_To_Utf8(s.title);
    const Uint32 window_flags = SDL_WINDOW_SHOWN;
    SDL_Window* window = nullptr;
    bool fullscreen = mode.fullscreen;
    if (fullscreen) {
        window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  mode.width, mode.height, window_flags | SDL_WINDOW_FULLSCREEN_DESKTOP);
        if (!window) fullscreen = false;
    }
    if (!window)
        window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  mode.width, mode.height, window_flags);
    if (!window) return false;
    s.window.reset(window);

    s.renderer = Create_Renderer(window, mode.renderer, fullscreen);
    if (!s.renderer) {
        Destroy_Screen();
        return false;
    }
    ++detail::Renderer_Generation();

    SDL_RendererInfo info{};
    SDL_GetRendererInfo(s.renderer.get(), &info);
    // Only a full screen on a hardware renderer waits for the vertical
    // blank; the software renderer may claim it but cannot keep to it.
    s.vsync = fullscreen && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 &&
              (info.flags & SDL_RENDERER_SOFTWARE) == 0;
    // 0 means no limit (the software renderer).
    int side = 16384;
    if (info.max_texture_width > 0 && info.max_texture_width < side) side = info.max_texture_width;
    if (info.max_texture_height > 0 && info.max_texture_height < side) side = info.max_texture_height;
    s.max_texture_side = side;

    // The back buffer is drawn to the window scaled to fit, with bars
    // keeping its shape; SDL also scales mouse events back by the same rule.
    SDL_RenderSetLogicalSize(s.renderer.get(), mode.width, mode.height);
    bool made = (info.flags & SDL_RENDERER_SOFTWARE) != 0 && Make_Software_Back_Buffer(mode);
    if (!made) {
        s.surface_renderer.reset();
        s.back_surface.reset();
        made = Make_Target_Back_Buffer(mode);
    }
    if (!made) {
        Destroy_Screen();
        return false;
    }
    SDL_SetTextureScaleMode(s.back_buffer.get(), SDL_ScaleModeLinear);
    s.width = mode.width;
    s.height = mode.height;
    s.frame_ms = 1000.0 / (mode.refresh_hz > 0 ? mode.refresh_hz : 60);
    s.pacing_started = false;

    detail::Reset_Clip();
    SDL_Renderer* drawing = s.Drawing();
    SDL_SetRenderDrawBlendMode(drawing, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(drawing, 0, 0, 0, 255);
    SDL_RenderClear(drawing);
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

bool Screen_Is_Open() { return Screen().renderer != nullptr; }
int Screen_Width() { return Screen().width; }
int Screen_Height() { return Screen().height; }
SDL_Window* Screen_Window() { return Screen().window.get(); }

std::string Renderer_Name() {
    auto& s = Screen();
    if (!s.renderer) return {};
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(s.renderer.get(), &info) != 0 || !info.name) return {};
    return info.name;
}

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
    if (s.renderer) {
        SDL_Renderer* r = s.renderer.get();
        if (s.back_surface) {
            SDL_RenderFlush(s.surface_renderer.get());
            SDL_UpdateTexture(s.back_buffer.get(), nullptr, s.back_surface->pixels, s.back_surface->pitch);
        } else {
            SDL_SetRenderTarget(r, nullptr);
        }
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        SDL_RenderCopy(r, s.back_buffer.get(), nullptr, nullptr);
        if (!s.vsync) Pace();
        SDL_RenderPresent(r);
        if (!s.back_surface) {
            SDL_SetRenderTarget(r, s.back_buffer.get());
            detail::Apply_Clip();
        }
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
    // The same fit as SDL's logical size: the whole back buffer visible,
    // centred, with bars on the two sides that are too long.
    const double want = static_cast<double>(s.width) / s.height;
    const double real = static_cast<double>(ww) / wh;
    double scale = 1, off_x = 0, off_y = 0;
    if (std::fabs(want - real) < 0.0001) {
        scale = static_cast<double>(ww) / s.width;
    } else if (want > real) {
        scale = static_cast<double>(ww) / s.width;
        off_y = (wh - std::floor(s.height * scale)) / 2;
    } else {
        scale = static_cast<double>(wh) / s.height;
        off_x = (ww - std::floor(s.width * scale)) / 2;
    }
    return {static_cast<int>(std::floor((window_x - std::floor(off_x)) / scale)),
            static_cast<int>(std::floor((window_y - std::floor(off_y)) / scale))};
}

}  // namespace plat
