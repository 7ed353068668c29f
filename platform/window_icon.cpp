#include "platform/window_icon.h"

#include <SDL.h>

#include "platform/screen.h"
#include "platform/sdl_handles.h"

namespace plat {
namespace {

// The icon and the window it went on (window IDs are never reused).
struct PutIcon {
    Uint32 window_id = 0;
    PixmapPtr icon;
};

PutIcon& Last_Icon() {
    static PutIcon last;
    return last;
}

}  // namespace

void Put_Window_Icon(const Pixmap& icon) {
    SDL_Window* window = Screen_Window();
    if (!window || icon.Width() <= 0 || icon.Height() <= 0) return;
    auto copy = std::make_shared<Pixmap>(icon);
    // SDL reads the pixels while it converts them for the window; the
    // surface only borrows them.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(copy->Pixels().data()), copy->Width(), copy->Height(), 32,
        copy->Width() * 4, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) return;
    SDL_SetWindowIcon(window, surface.get());
    Last_Icon() = {SDL_GetWindowID(window), std::move(copy)};
}

PixmapPtr Window_Icon() {
    SDL_Window* window = Screen_Window();
    const PutIcon& last = Last_Icon();
    if (!window || SDL_GetWindowID(window) != last.window_id) return nullptr;
    return last.icon;
}

}  // namespace plat
