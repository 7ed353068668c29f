// The drawing state and the drawing calls: primitives, images and text.
// Pictures drawn pixel for pixel on a software screen go straight into the
// back buffer (blit_fast.h); everything else goes through the renderer.
#include "platform/draw.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/render_context.h"

namespace plat {

namespace detail {

DrawState& State() {
    static DrawState state;
    return state;
}

void Update_Modulation() {
    auto& s = State();
    const auto a = static_cast<Uint8>(std::lround(s.alpha * 255.0f));
    s.mod_r = static_cast<Uint8>(s.color.r);
    s.mod_g = static_cast<Uint8>(s.color.g);
    s.mod_b = static_cast<Uint8>(s.color.b);
    s.mod_a = 255;
    switch (s.blend) {
        case Blend::Mask:
            s.sdl_blend = SDL_BLENDMODE_BLEND;
            break;
        case Blend::Solid:
            s.sdl_blend = SDL_BLENDMODE_NONE;
            break;
        case Blend::Alpha:
            s.sdl_blend = SDL_BLENDMODE_BLEND;
            s.mod_a = a;
            break;
        case Blend::Light:
            s.sdl_blend = SDL_BLENDMODE_ADD;
            s.mod_a = a;
            break;
        case Blend::Shade: {
            // Multiplying by the colour drawn toward white by (1 - alpha)
            // is the same on every renderer; SDL's own alpha in this mode
            // is not.
            s.sdl_blend = SDL_BLENDMODE_MUL;
            auto toward_white = [&](int c) {
                return static_cast<Uint8>(std::lround(255.0f - (255.0f - static_cast<float>(c)) * s.alpha));
            };
            s.mod_r = toward_white(s.color.r);
            s.mod_g = toward_white(s.color.g);
            s.mod_b = toward_white(s.color.b);
            break;
        }
    }
}

void Apply_Clip() {
    auto& s = State();
    SDL_Renderer* r = Screen().Drawing();
    if (!r) return;
    SDL_RenderSetClipRect(r, s.clipped && !s.clip_empty ? &s.clip : nullptr);
}

void Reset_Clip() {
    auto& s = State();
    s.clipped = false;
    s.clip_empty = false;
    s.clip = SDL_Rect{0, 0, Screen().width, Screen().height};
    Apply_Clip();
}

LiveTexturePtr Make_Texture(int width, int height) {
    SDL_Renderer* r = Screen().Drawing();
    if (!r || width <= 0 || height <= 0) return LiveTexturePtr(nullptr, {Renderer_Generation()});
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (t) SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    return LiveTexturePtr(t, {Renderer_Generation()});
}

}  // namespace detail

namespace {

using detail::State;

int Clamp255(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

void Apply_To_Texture(SDL_Texture* t) {
    const auto& s = State();
    SDL_SetTextureColorMod(t, s.mod_r, s.mod_g, s.mod_b);
    SDL_SetTextureAlphaMod(t, s.mod_a);
    SDL_SetTextureBlendMode(t, s.sdl_blend);
}

void Apply_To_Renderer(SDL_Renderer* r) {
    const auto& s = State();
    SDL_SetRenderDrawColor(r, s.mod_r, s.mod_g, s.mod_b, s.mod_a);
    SDL_SetRenderDrawBlendMode(r, s.sdl_blend);
}

// The pixel a position falls in; far-off (or not-a-number) positions are
// held well off the screen rather than overflowing.
int Pixel_Of(float v) {
    constexpr float kFar = 1e9f;
    if (!(v > -kFar)) return -static_cast<int>(kFar);
    if (v > kFar) return static_cast<int>(kFar);
    return static_cast<int>(std::floor(v));
}

// Whether a picture is drawn pixel for pixel: no scaling and, for images
// (`rotate`), no turning.
bool Unscaled(bool rotate) {
    const auto& s = State();
    return s.scale_x == 1 && s.scale_y == 1 && !(rotate && s.rotation != 0);
}

// Where a picture lands: `src` of a picture whose point (ox, oy), counted
// from src's top-left corner, goes on (x, y); scaled (mirrored about that
// point for a negative factor) and, when `rotate`, turned about it.
struct Placement {
    bool unscaled = false;  // pixel for pixel: `corner` is the top-left pixel
    SDL_Point corner{0, 0};
    bool empty = false;     // scaled to nothing
    SDL_FRect to{0, 0, 0, 0};
    SDL_FPoint centre{0, 0};
    bool mirror_x = false, mirror_y = false;
    bool turned = false;
};

Placement Place(const SDL_Rect& src, float x, float y, float ox, float oy, bool rotate) {
    const auto& s = State();
    Placement p;
    p.turned = rotate && s.rotation != 0;
    if (Unscaled(rotate)) {
        p.unscaled = true;
        p.corner = SDL_Point{Pixel_Of(x - ox), Pixel_Of(y - oy)};
        return p;
    }
    if (s.scale_x == 0 || s.scale_y == 0) {
        p.empty = true;
        return p;
    }
    const float ax = std::fabs(s.scale_x);
    const float ay = std::fabs(s.scale_y);
    const float px = (s.scale_x > 0 ? ox : static_cast<float>(src.w) - ox) * ax;
    const float py = (s.scale_y > 0 ? oy : static_cast<float>(src.h) - oy) * ay;
    p.to = SDL_FRect{x - px, y - py, static_cast<float>(src.w) * ax, static_cast<float>(src.h) * ay};
    p.centre = SDL_FPoint{px, py};
    p.mirror_x = s.scale_x < 0;
    p.mirror_y = s.scale_y < 0;
    return p;
}

// Draws the pixels as placed: straight into the back buffer unless the
// straight copies are off. `texture(src)`, called only when the
// renderer draws, gives the texture holding the same pixels and sets their
// rectangle in it.
template <typename Texture>
void Draw_Placed(const Placement& p, const detail::PixelRect& pixels, Texture texture) {
    if (p.empty) return;
    if (detail::Can_Blit_Pixels()) {
        if (p.turned) detail::Blit_Turned(pixels, p.to, p.centre, State().rotation, p.mirror_x, p.mirror_y);
        else if (p.unscaled) detail::Blit_Pixels(pixels, p.corner.x, p.corner.y);
        else detail::Blit_Scaled(pixels, p.to, p.mirror_x, p.mirror_y);
        return;
    }
    SDL_Renderer* r = detail::Drawing_Renderer();
    SDL_Rect src{0, 0, pixels.w, pixels.h};
    SDL_Texture* t = texture(src);
    if (!r || !t) return;
    Apply_To_Texture(t);
    if (p.unscaled) {
        const SDL_Rect dst{p.corner.x, p.corner.y, src.w, src.h};
        SDL_RenderCopy(r, t, &src, &dst);
        return;
    }
    int flip = SDL_FLIP_NONE;
    if (p.mirror_x) flip |= SDL_FLIP_HORIZONTAL;
    if (p.mirror_y) flip |= SDL_FLIP_VERTICAL;
    SDL_RenderCopyExF(r, t, &src, &p.to, p.turned ? State().rotation : 0.0, &p.centre,
                      static_cast<SDL_RendererFlip>(flip));
}

// Text glyph by glyph, each glyph's corner placed as a picture's.
void Draw_Glyphs(const ImageFont& font, std::string_view text, float x, float y) {
    const detail::PixelRect sheet = detail::FontTexture::Sheet(font);
    auto texture = [&font](SDL_Rect&) { return detail::FontTexture::Get(font); };
    int pen = 0;
    for (unsigned char c : text) {
        const auto& g = font.Glyph_Of(c);
        if (g.w > 0) {
            detail::PixelRect glyph = sheet;
            glyph.pixels += static_cast<std::ptrdiff_t>(g.y) * sheet.pitch + g.x;
            glyph.w = g.w;
            glyph.h = g.h;
            glyph.texel_x = g.x;
            glyph.texel_y = g.y;
            const SDL_Rect src{g.x, g.y, g.w, g.h};
            const float ox = -static_cast<float>(pen + g.left), oy = -static_cast<float>(g.top);
            Draw_Placed(Place(src, x, y, ox, oy, false), glyph, [&](SDL_Rect& in_sheet) {
                in_sheet = src;
                return texture(in_sheet);
            });
        }
        pen += g.advance;
    }
}

void Fill(SDL_Renderer* r, int x, int y, int w, int h) {
    if (w <= 0 || h <= 0) return;
    if (detail::Can_Blit_Pixels()) return detail::Fill_Pixels(x, y, w, h);
    const SDL_Rect rect{x, y, w, h};
    SDL_RenderFillRect(r, &rect);
}

// Points of a sloping line, kept between calls so that drawing allocates
// only when a longer line than ever before comes.
std::vector<SDL_Point>& Line_Points() {
    static std::vector<SDL_Point> points;
    return points;
}

}  // namespace

void Set_Color(int r, int g, int b) {
    State().color = Rgb{Clamp255(r), Clamp255(g), Clamp255(b)};
    detail::Update_Modulation();
}
Rgb Get_Color() { return State().color; }

void Set_Alpha(float alpha) {
    State().alpha = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f);
    detail::Update_Modulation();
}
float Get_Alpha() { return State().alpha; }

void Set_Blend(Blend mode) {
    State().blend = mode;
    detail::Update_Modulation();
}
Blend Get_Blend() { return State().blend; }

void Set_Scale(float x, float y) {
    State().scale_x = x;
    State().scale_y = y;
}

void Set_Rotation(float degrees) { State().rotation = degrees; }

void Set_Viewport(int x, int y, int width, int height) {
    auto& s = State();
    const int sw = detail::Screen().width;
    const int sh = detail::Screen().height;
    const long x0 = std::max<long>(x, 0);
    const long y0 = std::max<long>(y, 0);
    const long x1 = std::min<long>(static_cast<long>(x) + width, sw);
    const long y1 = std::min<long>(static_cast<long>(y) + height, sh);
    s.clip_empty = x1 <= x0 || y1 <= y0;
    s.clipped = !(x0 == 0 && y0 == 0 && x1 == sw && y1 == sh);
    s.clip = s.clip_empty ? SDL_Rect{0, 0, 0, 0}
                          : SDL_Rect{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
                                     static_cast<int>(y1 - y0)};
    detail::Apply_Clip();
}

void Set_Font(const FontPtr& font) { State().font = font; }

const FontPtr& Get_Font() {
    auto& s = State();
    return s.font ? s.font : Default_Font();
}

void Set_Cls_Color(int r, int g, int b) { State().cls_color = Rgb{Clamp255(r), Clamp255(g), Clamp255(b)}; }

void Cls() {
    SDL_Renderer* r = detail::Screen().Drawing();
    if (!r) return;
    const auto& c = State().cls_color;
    if (detail::Fill_Back_Buffer(0xFF000000u | static_cast<std::uint32_t>(c.r) << 16 |
                                 static_cast<std::uint32_t>(c.g) << 8 | static_cast<std::uint32_t>(c.b)))
        return;
    SDL_SetRenderDrawColor(r, static_cast<Uint8>(c.r), static_cast<Uint8>(c.g), static_cast<Uint8>(c.b), 255);
    SDL_RenderClear(r);
}

void Plot(float x, float y) {
    SDL_Renderer* r = detail::Drawing_Renderer();
    if (!r) return;
    const SDL_Point point{Pixel_Of(x), Pixel_Of(y)};
    if (detail::Can_Blit_Pixels()) return detail::Plot_Pixels(&point, 1);
    Apply_To_Renderer(r);
    SDL_RenderDrawPoint(r, point.x, point.y);
}

namespace {

// Cuts the segment to the rectangle (Liang-Barsky, in double so that far-off
// end points neither overflow nor make a walk of billions of pixels); false
// when nothing of it is inside.
bool Clip_Segment(const SDL_Rect& box, double& x1, double& y1, double& x2, double& y2) {
    const double dx = x2 - x1, dy = y2 - y1;
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - box.x, box.x + box.w - 1 - x1, y1 - box.y, box.y + box.h - 1 - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    x2 = x1 + t1 * dx;
    y2 = y1 + t1 * dy;
    x1 = x1 + t0 * dx;
    y1 = y1 + t0 * dy;
    return true;
}

}  // namespace

void Draw_Line(float x1f, float y1f, float x2f, float y2f) {
    SDL_Renderer* r = detail::Drawing_Renderer();
    if (!r) return;
    Apply_To_Renderer(r);
    double fx1 = Pixel_Of(x1f), fy1 = Pixel_Of(y1f), fx2 = Pixel_Of(x2f), fy2 = Pixel_Of(y2f);
    // Only the part on the screen is walked (the viewport clips the rest).
    const SDL_Rect screen{0, 0, detail::Screen().width, detail::Screen().height};
    if (!Clip_Segment(screen, fx1, fy1, fx2, fy2)) return;
    const int x1 = static_cast<int>(std::lround(fx1)), y1 = static_cast<int>(std::lround(fy1));
    const int x2 = static_cast<int>(std::lround(fx2)), y2 = static_cast<int>(std::lround(fy2));
    // Straight lines as one-pixel rectangles; every pixel is drawn exactly
    // once, so a translucent line has no darker dots.
    if (y1 == y2) return Fill(r, std::min(x1, x2), y1, std::abs(x2 - x1) + 1, 1);
    if (x1 == x2) return Fill(r, x1, std::min(y1, y2), 1, std::abs(y2 - y1) + 1);
    auto& pts = Line_Points();
    pts.clear();
    const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    for (int x = x1, y = y1;;) {
        pts.push_back(SDL_Point{x, y});
        if (x == x2 && y == y2) break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    if (detail::Can_Blit_Pixels()) return detail::Plot_Pixels(pts.data(), static_cast<int>(pts.size()));
    SDL_RenderDrawPoints(r, pts.data(), static_cast<int>(pts.size()));
}

void Draw_Rect(float x, float y, float width, float height, bool filled) {
    SDL_Renderer* r = detail::Drawing_Renderer();
    if (!r) return;
    const auto& s = State();
    float w = width * s.scale_x, h = height * s.scale_y;
    if (w < 0) {
        x += w;
        w = -w;
    }
    if (h < 0) {
        y += h;
        h = -h;
    }
    const int x0 = Pixel_Of(x), y0 = Pixel_Of(y);
    const int x1 = Pixel_Of(x + w), y1 = Pixel_Of(y + h);
    if (x1 <= x0 || y1 <= y0) return;
    Apply_To_Renderer(r);
    if (filled) return Fill(r, x0, y0, x1 - x0, y1 - y0);
    // Four edges that do not share a pixel.
    Fill(r, x0, y0, x1 - x0, 1);
    if (y1 - y0 > 1) Fill(r, x0, y1 - 1, x1 - x0, 1);
    Fill(r, x0, y0 + 1, 1, y1 - y0 - 2);
    if (x1 - x0 > 1) Fill(r, x1 - 1, y0 + 1, 1, y1 - y0 - 2);
}

void Draw_Image(const Image* image, float x, float y, int frame) {
    if (!image || frame < 0 || frame >= image->Frames()) return;
    if (!detail::Drawing_Renderer()) return;
    const SDL_Rect whole{0, 0, image->Width(), image->Height()};
    const Placement p = Place(whole, x, y, image->Handle_X(), image->Handle_Y(), true);
    Draw_Placed(p, detail::ImageTextures::Pixels(*image, frame),
                [&](SDL_Rect& src) { return detail::ImageTextures::Frame(*image, frame, src); });
}

void Draw_Image_Rect(const Image* image, float x, float y, int rx, int ry, int rw, int rh, int frame) {
    if (!image || frame < 0 || frame >= image->Frames()) return;
    if (!detail::Drawing_Renderer()) return;
    // Cut the part to the frame; what is cut from its left or top moves the
    // rest by as much, so the part stays where it was asked for.
    const int cx0 = std::max(rx, 0), cy0 = std::max(ry, 0);
    const int cx1 = static_cast<int>(std::min<long>(static_cast<long>(rx) + rw, image->Width()));
    const int cy1 = static_cast<int>(std::min<long>(static_cast<long>(ry) + rh, image->Height()));
    if (cx1 <= cx0 || cy1 <= cy0) return;
    const float ox = image->Handle_X() - static_cast<float>(static_cast<long>(cx0) - rx);
    const float oy = image->Handle_Y() - static_cast<float>(static_cast<long>(cy0) - ry);
    detail::PixelRect part = detail::ImageTextures::Pixels(*image, frame);
    part.pixels += static_cast<std::ptrdiff_t>(cy0) * part.pitch + cx0;
    if (part.spans) part.spans += cy0;
    part.spans_x = cx0;
    part.texel_x = cx0;
    part.texel_y = cy0;
    part.w = cx1 - cx0;
    part.h = cy1 - cy0;
    const Placement p = Place(SDL_Rect{0, 0, part.w, part.h}, x, y, ox, oy, true);
    Draw_Placed(p, part, [&](SDL_Rect& src) {
        // The part's place in the frame's texture.
        SDL_Texture* t = detail::ImageTextures::Frame(*image, frame, src);
        src.x += cx0;
        src.y += cy0;
        src.w = cx1 - cx0;
        src.h = cy1 - cy0;
        return t;
    });
}

void Draw_Text(std::string_view text, float x, float y) {
    if (text.empty()) return;
    if (!detail::Drawing_Renderer()) return;
    const FontPtr& font = Get_Font();
    if (!font) return;
    Draw_Glyphs(*font, text, x, y);
}

int Text_Width(std::string_view text) {
    const FontPtr& font = Get_Font();
    return font ? font->Text_Width(text) : 0;
}

int Text_Height() {
    const FontPtr& font = Get_Font();
    return font ? font->Line_Height() : 0;
}

}  // namespace plat
