#pragma once
// Inside the drawing layer only (screen.cpp, draw.cpp, image.cpp, font.cpp,
// pixmap.cpp, blit_fast.cpp): the open screen, the drawing state, and the
// textures and pixels that images and fonts hand to it. Game code uses
// screen.h and draw.h instead.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/blit_fast.h"
#include "platform/draw.h"
#include "platform/sdl_handles.h"

namespace plat::detail {

// Raised each time a renderer is made or destroyed. SDL frees a renderer's
// textures with it, so a texture made under an older generation is gone.
std::uint64_t& Renderer_Generation();

// Owns a texture of the renderer that was current when it was made; once
// that renderer is gone there is nothing left to free.
struct LiveTextureDeleter {
    std::uint64_t generation = 0;
    void operator()(SDL_Texture* t) const {
        if (t && generation == Renderer_Generation()) SDL_DestroyTexture(t);
    }
};
using LiveTexturePtr = std::unique_ptr<SDL_Texture, LiveTextureDeleter>;

// A static ARGB texture of the drawing renderer, blank; nullptr without one.
LiveTexturePtr Make_Texture(int width, int height);

// The screen. The back buffer is always a surface of our own: the straight
// copies of blit_fast.h draw into it, and SDL's software renderer of its own
// draws what they do not (turned pictures). Flip hands it on with a single
// copy: into the window's own surface when there is no graphics card to
// gain from, else into a streaming texture of an accelerated renderer.
struct ScreenContext {
    WindowPtr window;
    SurfacePtr back_surface;       // the back buffer's pixels
    RendererPtr surface_renderer;  // SDL's software renderer on back_surface
    RendererPtr renderer;          // accelerated presenting only, else nullptr
    TexturePtr upload;             // the renderer's streaming copy of the frame
    OwedClear owed_clear;          // the back buffer's clear not done yet
    std::string renderer_name;     // what presents: "software", "opengl", ...
    int width = 0;
    int height = 0;
    int max_texture_side = 16384;  // the drawing renderer's largest texture
    bool vsync = false;
    double frame_ms = 1000.0 / 60.0;
    double next_due_ms = 0;
    bool pacing_started = false;
    bool video_started = false;
    std::string title;
    std::function<void()> flip_hook;

    ScreenContext() = default;
    ScreenContext(const ScreenContext&) = delete;
    ScreenContext& operator=(const ScreenContext&) = delete;
    ~ScreenContext();

    // The renderer that draws into the back buffer; nullptr when closed.
    SDL_Renderer* Drawing() const { return surface_renderer.get(); }
};
ScreenContext& Screen();

// The drawing state, with the values handed to SDL worked out once when
// it changes, so that a draw call only passes them on.
struct DrawState {
    Rgb color;
    float alpha = 1;
    Blend blend = Blend::Mask;
    float scale_x = 1;
    float scale_y = 1;
    float rotation = 0;
    FontPtr font;
    Rgb cls_color{0, 0, 0};

    bool clipped = false;     // a viewport smaller than the screen
    bool clip_empty = false;  // a viewport with nothing inside: draw nothing
    SDL_Rect clip{0, 0, 0, 0};

    // Derived: colour and alpha modulation and SDL's blend mode.
    Uint8 mod_r = 255, mod_g = 255, mod_b = 255, mod_a = 255;
    SDL_BlendMode sdl_blend = SDL_BLENDMODE_BLEND;
};
DrawState& State();
// Works out the derived values after colour, alpha or blend changed.
void Update_Modulation();
// Hands the viewport to the renderer (it is lost when the target changes).
void Apply_Clip();
// Resets the viewport to the whole screen of the given size.
void Reset_Clip();

// The textures of an image: its frames laid out in pages of at most
// kPageSide square (a larger frame gets a page of its own, up to the
// renderer's limit), made on the first draw under each renderer.
constexpr int kPageSide = 4096;
struct ImageTextures {
    std::uint64_t generation = 0;
    int columns = 1;         // frames across a page
    int frames_per_page = 1;
    std::vector<LiveTexturePtr> pages;

    // The spans of every row of every frame (blit_fast.h), frame after
    // frame, and whether every pixel has alpha 0 or 255 (masked) or 255
    // (opaque), worked out on the first straight copy.
    std::vector<RowSpan> spans;
    bool masked = false;
    bool opaque = false;

    // The texture holding a frame and the frame's place in it; nullptr
    // without a renderer. The frame must be in range.
    static SDL_Texture* Frame(const Image& image, int frame, SDL_Rect& src);
    // The frame's pixels with the spans of its rows. The frame must be in range.
    static PixelRect Pixels(const Image& image, int frame);
    // The pixel at (x, y) from the frame's top-left corner in the page the
    // frame lies in (blank between frames), false outside the page.
    static bool Texel(const void* image, int frame, int x, int y, std::uint32_t& out);
};

// The glyph sheet of a font on the renderer, made on first use.
struct FontTexture {
    std::uint64_t generation = 0;
    LiveTexturePtr texture;

    static SDL_Texture* Get(const ImageFont& font);
    // The whole sheet's pixels in memory.
    static PixelRect Sheet(const ImageFont& font);
    // The sheet's pixel at (x, y), false outside it.
    static bool Texel(const void* font, int, int x, int y, std::uint32_t& out);
};

// The renderer when drawing can happen (a screen is open and the viewport
// is not empty), else nullptr.
inline SDL_Renderer* Drawing_Renderer() {
    if (State().clip_empty) return nullptr;
    return Screen().Drawing();
}

}  // namespace plat::detail
