// Straight copies into the software back buffer: which blend applies,
// clipping to the viewport and to each row's span, then the row loops of
// blit_rows.h.
#include "platform/blit_fast.h"

#include <algorithm>

#include "platform/blit_rows.h"
#include "platform/render_context.h"

namespace plat::detail {

namespace {

enum class RowKind { None, BlendPlain, Blend, Add, Multiply };

// The row loop for the drawing state, as SDL's blitter would choose it.
RowKind Kind_Of(const DrawState& s) {
    if (s.blend == Blend::Solid) return RowKind::None;
    switch (s.sdl_blend) {
        case SDL_BLENDMODE_BLEND:
            return s.mod_r == 255 && s.mod_g == 255 && s.mod_b == 255 && s.mod_a == 255 ? RowKind::BlendPlain
                                                                                      : RowKind::Blend;
        case SDL_BLENDMODE_ADD:
            return RowKind::Add;
        case SDL_BLENDMODE_MUL:
            return RowKind::Multiply;
        default:
            return RowKind::None;
    }
}

bool& Straight_Copies_Allowed() {
    static bool allowed = true;
    return allowed;
}

}  // namespace

bool Can_Blit_Pixels() {
    const auto& screen = Screen();
    return Straight_Copies_Allowed() && screen.back_surface && screen.surface_renderer &&
           Kind_Of(State()) != RowKind::None;
}

void Allow_Straight_Copies(bool allowed) { Straight_Copies_Allowed() = allowed; }

bool Fill_Back_Buffer(std::uint32_t argb) {
    auto& screen = Screen();
    SDL_Surface* back = screen.back_surface.get();
    if (!Straight_Copies_Allowed() || !back || !screen.surface_renderer) return false;
    SDL_RenderFlush(screen.surface_renderer.get());
    auto* row = static_cast<std::uint32_t*>(back->pixels);
    for (int y = 0; y < back->h; ++y, row += back->pitch / 4) std::fill_n(row, back->w, argb);
    return true;
}

void Blit_Pixels(const PixelRect& src, int x, int y) {
    auto& screen = Screen();
    SDL_Surface* back = screen.back_surface.get();
    const DrawState& s = State();
    const RowKind kind = Kind_Of(s);
    if (!back || kind == RowKind::None || s.clip_empty || src.w <= 0 || src.h <= 0) return;

    // The viewport, kept inside the surface whatever happened to the screen.
    const long cx0 = std::max(s.clip.x, 0), cy0 = std::max(s.clip.y, 0);
    const long cx1 = std::min<long>(static_cast<long>(s.clip.x) + s.clip.w, back->w);
    const long cy1 = std::min<long>(static_cast<long>(s.clip.y) + s.clip.h, back->h);
    const long x0 = std::max<long>(x, cx0), y0 = std::max<long>(y, cy0);
    const long x1 = std::min<long>(static_cast<long>(x) + src.w, cx1);
    const long y1 = std::min<long>(static_cast<long>(y) + src.h, cy1);
    if (x1 <= x0 || y1 <= y0) return;

    // What SDL still holds queued lies under this picture.
    SDL_RenderFlush(screen.surface_renderer.get());

    const long n = x1 - x0;
    const long dst_pitch = back->pitch / 4;
    const std::uint32_t* from = src.pixels + (y0 - y) * static_cast<long>(src.pitch) + (x0 - x);
    std::uint32_t* to = static_cast<std::uint32_t*>(back->pixels) + y0 * dst_pitch + x0;
    const Modulation mod{s.mod_r, s.mod_g, s.mod_b, s.mod_a};
    for (long row = y0; row < y1; ++row, from += src.pitch, to += dst_pitch) {
        // Only the part of the row from its first to its last pixel that is
        // not transparent black: the rest would leave the back buffer as it is.
        long b = 0, e = n;
        if (src.spans) {
            const RowSpan& span = src.spans[row - y];
            const long skipped = src.spans_x + (x0 - x);
            b = std::max<long>(span.begin - skipped, 0);
            e = std::min<long>(span.end - skipped, n);
            if (e <= b) continue;
        }
        const int count = static_cast<int>(e - b);
        switch (kind) {
            case RowKind::BlendPlain: Blend_Plain_Row(to + b, from + b, count); break;
            case RowKind::Blend: Blend_Row(to + b, from + b, count, mod); break;
            case RowKind::Add: Add_Row(to + b, from + b, count, mod); break;
            case RowKind::Multiply: Multiply_Row(to + b, from + b, count, mod); break;
            case RowKind::None: break;
        }
    }
}

}  // namespace plat::detail
