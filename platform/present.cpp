// Presenting: the finished back buffer handed to the window with one copy,
// scaled with bars when the window is of another size; mouse events mapped
// back to back-buffer pixels when no renderer does it.
#include "platform/present.h"

#include <cmath>
#include <cstring>

#include "platform/render_context.h"
#include "platform/screen.h"

namespace plat::detail {

namespace {

// Copies h rows of w pixels (4 bytes each) between two pitches.
void Copy_Rows(const void* from, int from_pitch, void* to, int to_pitch, int w, int h) {
    const auto* src = static_cast<const std::uint8_t*>(from);
    auto* dst = static_cast<std::uint8_t*>(to);
    const std::size_t row = static_cast<std::size_t>(w) * 4;
    if (from_pitch == to_pitch && static_cast<std::size_t>(from_pitch) == row) {
        std::memcpy(dst, src, row * static_cast<std::size_t>(h));
        return;
    }
    for (int y = 0; y < h; ++y, src += from_pitch, dst += to_pitch) std::memcpy(dst, src, row);
}

// Black on what the picture leaves of the window: at most two bars.
void Fill_Bars(SDL_Surface* window, const SDL_Rect& place) {
    const Uint32 black = SDL_MapRGB(window->format, 0, 0, 0);
    const SDL_Rect bars[] = {
        {0, 0, window->w, place.y},
        {0, place.y + place.h, window->w, window->h - place.y - place.h},
        {0, place.y, place.x, place.h},
        {place.x + place.w, place.y, window->w - place.x - place.w, place.h},
    };
    for (const auto& bar : bars)
        if (bar.w > 0 && bar.h > 0) SDL_FillRect(window, &bar, black);
}

// The back buffer into the window's own surface, scaled smoothly when the
// window is of another size (a full screen).
void Present_To_Window_Surface(SDL_Surface* back) {
    auto& s = Screen();
    SDL_Surface* window = SDL_GetWindowSurface(s.window.get());
    if (!window) return;
    if (window->w == back->w && window->h == back->h && window->format->BytesPerPixel == 4) {
        if (SDL_MUSTLOCK(window)) SDL_LockSurface(window);
        Copy_Rows(back->pixels, back->pitch, window->pixels, window->pitch, back->w, back->h);
        if (SDL_MUSTLOCK(window)) SDL_UnlockSurface(window);
        return;
    }
    const WindowFit fit = Fit_In_Window(back->w, back->h, window->w, window->h);
    Fill_Bars(window, fit.place);
    SDL_Rect place = fit.place;
    if (window->format->BytesPerPixel == 4) {
        // The same pixels seen in the window's own layout (the alpha byte
        // lands in the unused one), so that SDL scales without converting.
        SurfacePtr view(SDL_CreateRGBSurfaceWithFormatFrom(back->pixels, back->w, back->h, 32, back->pitch,
                                                           window->format->format));
        if (view && SDL_SoftStretchLinear(view.get(), nullptr, window, &place) == 0) return;
    }
    SDL_BlitScaled(back, nullptr, window, &place);
}

// The back buffer into the renderer's streaming texture, drawn over the
// window by the renderer's logical size (bars cleared only when there are).
void Present_To_Renderer(SDL_Surface* back) {
    auto& s = Screen();
    SDL_Renderer* r = s.renderer.get();
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(s.upload.get(), nullptr, &pixels, &pitch) == 0) {
        Copy_Rows(back->pixels, back->pitch, pixels, pitch, back->w, back->h);
        SDL_UnlockTexture(s.upload.get());
    }
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(r, &ow, &oh);
    const WindowFit fit = Fit_In_Window(back->w, back->h, ow, oh);
    if (fit.place.x != 0 || fit.place.y != 0 || fit.place.w != ow || fit.place.h != oh) {
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
    }
    SDL_RenderCopy(r, s.upload.get(), nullptr, nullptr);
}

int Map_Mouse_Event(void*, SDL_Event* e) {
    auto& s = Screen();
    if (!s.window || s.renderer) return 0;
    const Uint32 id = SDL_GetWindowID(s.window.get());
    auto map = [](Sint32& x, Sint32& y) {
        const ScreenPoint p = Window_To_Screen(x, y);
        x = p.x;
        y = p.y;
    };
    switch (e->type) {
        case SDL_MOUSEMOTION:
            if (e->motion.windowID == id) map(e->motion.x, e->motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e->button.windowID == id) map(e->button.x, e->button.y);
            break;
        case SDL_MOUSEWHEEL:
            if (e->wheel.windowID == id) map(e->wheel.mouseX, e->wheel.mouseY);
            break;
        default:
            break;
    }
    return 0;
}

}  // namespace

WindowFit Fit_In_Window(int back_w, int back_h, int window_w, int window_h) {
    if (back_w <= 0 || back_h <= 0 || window_w <= 0 || window_h <= 0) return {{0, 0, window_w, window_h}, 1};
    // The fit of SDL's logical size, so that both ways of presenting agree.
    const double want = static_cast<double>(back_w) / back_h;
    const double real = static_cast<double>(window_w) / window_h;
    if (std::fabs(want - real) < 0.0001) return {{0, 0, window_w, window_h}, static_cast<double>(window_w) / back_w};
    if (want > real) {
        const double scale = static_cast<double>(window_w) / back_w;
        const int h = static_cast<int>(std::floor(back_h * scale));
        return {{0, (window_h - h) / 2, window_w, h}, scale};
    }
    const double scale = static_cast<double>(window_h) / back_h;
    const int w = static_cast<int>(std::floor(back_w * scale));
    return {{(window_w - w) / 2, 0, w, window_h}, scale};
}

bool Draws_In_Software(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) return false;
    if ((info.flags & SDL_RENDERER_SOFTWARE) != 0) return true;
    if (!info.name || std::strncmp(info.name, "opengl", 6) != 0) return false;
    // The OpenGL renderers leave their context current: ask it who draws.
    using GetString = const unsigned char* (*)(unsigned int);
    const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!get_string) return false;
    constexpr unsigned int kGlRenderer = 0x1F01;
    const auto* name = reinterpret_cast<const char*>(get_string(kGlRenderer));
    if (!name) return false;
    for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast", "SwiftShader"})
        if (std::strstr(name, soft)) return true;
    return false;
}

void Present_Back_Buffer() {
    auto& s = Screen();
    SDL_Surface* back = s.back_surface.get();
    if (!back || !s.window) return;
    Settle_Back_Buffer();
    if (s.renderer) Present_To_Renderer(back);
    else Present_To_Window_Surface(back);
}

void Show_Presented() {
    auto& s = Screen();
    if (s.renderer) SDL_RenderPresent(s.renderer.get());
    else if (s.window) SDL_UpdateWindowSurface(s.window.get());
}

void Map_Mouse_Events(bool on) {
    SDL_DelEventWatch(Map_Mouse_Event, nullptr);
    if (on) SDL_AddEventWatch(Map_Mouse_Event, nullptr);
}

}  // namespace plat::detail
