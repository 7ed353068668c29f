// Straight copies into the back buffer: which row loop applies, clipping
// to the viewport and to each row's span, the placing and sampling of
// scaled and mirrored pictures, then the row loops of blit_rows.h.
#include "platform/blit_fast.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "platform/blit_rows.h"
#include "platform/render_context.h"

namespace plat::detail {

namespace {

using u32 = std::uint32_t;

enum class RowKind { Copy, TintCopy, BlendPlain, Blend, Add, Multiply };

struct RowOp {
    RowKind kind = RowKind::Copy;
    Modulation mod;
};

bool Untinted(const Modulation& m) { return m.r == 255 && m.g == 255 && m.b == 255 && m.a == 255; }

// The row loop SDL's blitter chooses for the drawing state. Its scaling
// blitter (`scaling`) has no loop of its own for an untinted blend.
RowOp Op_Of(const DrawState& s, bool scaling) {
    const Modulation m{s.mod_r, s.mod_g, s.mod_b, s.mod_a};
    switch (s.sdl_blend) {
        case SDL_BLENDMODE_NONE: return {Untinted(m) ? RowKind::Copy : RowKind::TintCopy, m};
        case SDL_BLENDMODE_BLEND: return {Untinted(m) && !scaling ? RowKind::BlendPlain : RowKind::Blend, m};
        case SDL_BLENDMODE_ADD: return {RowKind::Add, m};
        default: return {RowKind::Multiply, m};
    }
}

void Run_Row(const RowOp& op, u32* dst, const u32* src, int n) {
    switch (op.kind) {
        case RowKind::Copy: Copy_Row(dst, src, n); break;
        case RowKind::TintCopy: Tint_Copy_Row(dst, src, n, op.mod); break;
        case RowKind::BlendPlain: Blend_Plain_Row(dst, src, n); break;
        case RowKind::Blend: Blend_Row(dst, src, n, op.mod); break;
        case RowKind::Add: Add_Row(dst, src, n, op.mod); break;
        case RowKind::Multiply: Multiply_Row(dst, src, n, op.mod); break;
    }
}

// Whether a pixel of 0 (transparent black) leaves the back buffer as it is,
// so that rows may be cut to their spans.
bool Zero_Is_Nothing(RowKind kind) { return kind != RowKind::Copy && kind != RowKind::TintCopy; }

// Whether the row loop writes every pixel of the picture's rectangle
// whatever was there: copies do, and the blends do for a picture wholly
// opaque under no alpha modulation.
bool Covers(const RowOp& op, const PixelRect& src) {
    switch (op.kind) {
        case RowKind::Copy:
        case RowKind::TintCopy: return true;
        case RowKind::BlendPlain: return src.opaque;
        case RowKind::Blend: return src.opaque && op.mod.a == 255;
        default: return false;
    }
}

bool& Straight_Copies_Allowed() {
    static bool allowed = true;
    return allowed;
}

// A rectangle of back-buffer pixels, ends excluded.
struct Area {
    long x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
};

// The viewport, kept inside the surface whatever happened to the screen.
Area View_Of(const SDL_Surface* back, const DrawState& s) {
    return {std::max(s.clip.x, 0), std::max(s.clip.y, 0),
            std::min<long>(static_cast<long>(s.clip.x) + s.clip.w, back->w),
            std::min<long>(static_cast<long>(s.clip.y) + s.clip.h, back->h)};
}

Area Intersect(const Area& a, long x, long y, long w, long h) {
    return {std::max(a.x0, x), std::max(a.y0, y), std::min(a.x1, x + w), std::min(a.y1, y + h)};
}

u32* Back_Row(SDL_Surface* back, long y) {
    return reinterpret_cast<u32*>(static_cast<std::uint8_t*>(back->pixels) + y * back->pitch);
}

// What SDL's renderer still holds queued lies under what comes now.
void Flush_Renderer() { SDL_RenderFlush(Screen().surface_renderer.get()); }

// The owed clear's colour over the blocks of one row of blocks whose bits
// are set in `blocks`, a run of neighbouring blocks at a time.
void Fill_Blocks(SDL_Surface* back, const OwedClear& owed, int block_row, std::uint64_t blocks) {
    FillColour set;  // Kind::Set
    set.pixel = owed.colour;
    const long y0 = static_cast<long>(block_row) * kClearBlockH;
    const long y1 = std::min<long>(y0 + kClearBlockH, back->h);
    while (blocks) {
        const int first = std::countr_zero(blocks);
        const int count = std::countr_one(blocks >> first);
        blocks &= count == 64 ? 0 : ~(((std::uint64_t{1} << count) - 1) << first);
        const long x0 = static_cast<long>(first) * owed.block_w;
        const long x1 = std::min<long>(x0 + static_cast<long>(count) * owed.block_w, back->w);
        for (long y = y0; y < y1; ++y) Fill_Row(Back_Row(back, y) + x0, static_cast<int>(x1 - x0), set);
    }
}

// A draw is about to change the pixels of `area`: the owed clear is done
// first on the blocks it reaches, but for those lying wholly inside an area
// the draw `covers` (every pixel written whatever was there).
void Reach(const Area& area, bool covers) {
    auto& s = Screen();
    OwedClear& owed = s.owed_clear;
    if (owed.blocks_owed == 0 || area.Empty()) return;
    SDL_Surface* back = s.back_surface.get();
    const int bx0 = static_cast<int>(area.x0 / owed.block_w), bx1 = static_cast<int>((area.x1 - 1) / owed.block_w);
    const int by0 = static_cast<int>(area.y0 / kClearBlockH), by1 = static_cast<int>((area.y1 - 1) / kClearBlockH);
    const std::uint64_t reached = (bx1 - bx0 == 63 ? ~std::uint64_t{0} : ((std::uint64_t{1} << (bx1 - bx0 + 1)) - 1))
                                  << bx0;
    for (int by = by0; by <= by1; ++by) {
        std::uint64_t& row = owed.rows[static_cast<std::size_t>(by)];
        const std::uint64_t blocks = row & reached;
        if (!blocks) continue;
        std::uint64_t to_fill = blocks;
        if (covers) {
            // The blocks whose every pixel (within the screen) lies inside.
            const long top = static_cast<long>(by) * kClearBlockH;
            const long bottom = std::min<long>(top + kClearBlockH, back->h);
            if (area.y0 <= top && bottom <= area.y1) {
                for (int bx = bx0; bx <= bx1; ++bx) {
                    const long left = static_cast<long>(bx) * owed.block_w;
                    const long right = std::min<long>(left + owed.block_w, back->w);
                    if (area.x0 <= left && right <= area.x1) to_fill &= ~(std::uint64_t{1} << bx);
                }
            }
        }
        if (to_fill) Fill_Blocks(back, owed, by, to_fill);
        row &= ~blocks;
        owed.blocks_owed -= std::popcount(blocks);
    }
}

void Blit_With(const RowOp& op, const PixelRect& src, int x, int y) {
    SDL_Surface* back = Screen().back_surface.get();
    const DrawState& s = State();
    if (!back || s.clip_empty || src.w <= 0 || src.h <= 0) return;
    const Area area = Intersect(View_Of(back, s), x, y, src.w, src.h);
    if (area.Empty()) return;
    Flush_Renderer();
    Reach(area, Covers(op, src));

    const long n = area.x1 - area.x0;
    const u32* from = src.pixels + (area.y0 - y) * static_cast<long>(src.pitch) + (area.x0 - x);
    const bool use_spans = src.spans && Zero_Is_Nothing(op.kind);
    // The three blends most drawing uses take the whole block at once.
    Rows block;
    block.dst = Back_Row(back, area.y0) + area.x0;
    block.dst_pitch = back->pitch / static_cast<long>(sizeof(u32));
    block.src = from;
    block.src_pitch = src.pitch;
    block.count = static_cast<int>(area.y1 - area.y0);
    block.n = static_cast<int>(n);
    block.masked = src.masked;
    // Only the part of each row from its first to its last pixel that is
    // not transparent black: the rest would leave the back buffer as it is.
    if (use_spans) {
        block.spans = src.spans + (area.y0 - y);
        block.spans_skip = src.spans_x + (area.x0 - x);
    }
    switch (op.kind) {
        case RowKind::BlendPlain: return Blend_Plain_Rows(block);
        case RowKind::Blend: return Blend_Rows(block, op.mod);
        case RowKind::Add: return Add_Rows(block, op.mod);
        default: break;
    }
    for (long row = area.y0; row < area.y1; ++row, from += src.pitch) {
        u32* to = Back_Row(back, row) + area.x0;
        long b = 0, e = n;
        if (use_spans) {
            const RowSpan& span = src.spans[row - y];
            b = std::max<long>(span.begin - block.spans_skip, 0);
            e = std::min<long>(span.end - block.spans_skip, n);
            if (e <= b) continue;
        }
        Run_Row(op, to + b, from + b, static_cast<int>(e - b));
    }
}

// SDL's nearest-pixel sampling along one side: `count` pixels drawn from
// `source` pixels starting at `base`, the i-th (counted from the far end
// when mirrored) taking the source pixel base + (step / 2 + i * step) >> 16.
struct Axis {
    int base = 0;
    int source = 1;
    int count = 1;
    bool mirror = false;

    int Source_Of(long i) const {
        const u32 step = (static_cast<u32>(source) << 16) / static_cast<u32>(count);
        const u32 k = static_cast<u32>(mirror ? count - 1 - i : i);
        return base + static_cast<int>((step / 2 + k * step) >> 16);
    }
};

// Pixels prepared on their way in: the tint applied (`tint`), and pixels
// whose colour is white whatever their alpha left out as transparent black
// (`white_out`).
struct Prepare {
    bool tint = false;
    Modulation mod;
    bool white_out = false;
};

// Draws the part `area` of a picture `at` (x, y) of x_axis.count x
// y_axis.count pixels sampled from src, row by row.
void Blit_Sampled(const RowOp& op, const PixelRect& src, const Axis& x_axis, const Axis& y_axis, long at_x,
                  long at_y, const Area& area, const Prepare& prepare = {}) {
    SDL_Surface* back = Screen().back_surface.get();
    Flush_Renderer();
    Reach(area, op.kind == RowKind::Copy || op.kind == RowKind::TintCopy);
    const long n = area.x1 - area.x0;
    static std::vector<int> columns;
    static std::vector<u32> row_pixels;
    columns.resize(static_cast<std::size_t>(n));
    row_pixels.resize(static_cast<std::size_t>(n));
    for (long i = 0; i < n; ++i) columns[static_cast<std::size_t>(i)] = x_axis.Source_Of(area.x0 + i - at_x);
    // Whether a column or row past the pixels is sampled (only when SDL
    // cuts a scaled picture): those come from the texture around them.
    const bool beyond = std::max(columns.front(), columns.back()) >= src.w ||
                        std::max(y_axis.Source_Of(area.y0 - at_y), y_axis.Source_Of(area.y1 - 1 - at_y)) >= src.h;
    for (long row = area.y0; row < area.y1; ++row) {
        const int source_row = y_axis.Source_Of(row - at_y);
        const u32* line = src.pixels + static_cast<long>(source_row) * src.pitch;
        if (beyond) {
            for (long i = 0; i < n; ++i) {
                const int c = columns[static_cast<std::size_t>(i)];
                u32& p = row_pixels[static_cast<std::size_t>(i)];
                if (c >= src.w || source_row >= src.h) {
                    if (!src.Texel(c, source_row, p)) p = 0;
                } else {
                    p = line[c];
                }
            }
        } else {
            for (long i = 0; i < n; ++i) row_pixels[static_cast<std::size_t>(i)] = line[columns[static_cast<std::size_t>(i)]];
        }
        if (prepare.tint) Tint_Copy_Row(row_pixels.data(), row_pixels.data(), static_cast<int>(n), prepare.mod);
        if (prepare.white_out)
            for (auto& p : row_pixels)
                if ((p & 0x00FFFFFFu) == 0x00FFFFFFu) p = 0;
        Run_Row(op, Back_Row(back, row) + area.x0, row_pixels.data(), static_cast<int>(n));
    }
}

// A mirrored picture: SDL's renderer scales it into a picture of its own
// (tinting it first in the None and Mul modes), mirrors that and draws it
// unscaled; in the Mul mode it leaves out the white pixels, in the None
// mode it copies every pixel.
void Blit_Mirrored(const PixelRect& src, int x, int y, int w, int h, bool mirror_x, bool mirror_y) {
    SDL_Surface* back = Screen().back_surface.get();
    const DrawState& s = State();
    const Area area = Intersect(View_Of(back, s), x, y, w, h);
    if (area.Empty()) return;
    RowOp op = Op_Of(s, false);
    Prepare prepare;
    if (s.sdl_blend == SDL_BLENDMODE_NONE || s.sdl_blend == SDL_BLENDMODE_MUL) {
        prepare.tint = !Untinted(op.mod);
        prepare.mod = op.mod;
        prepare.white_out = s.sdl_blend == SDL_BLENDMODE_MUL;
        op.mod = Modulation{};
        if (op.kind == RowKind::TintCopy) op.kind = RowKind::Copy;
    }
    Blit_Sampled(op, src, {0, src.w, w, mirror_x}, {0, src.h, h, mirror_y}, x, y, area, prepare);
}

// A scaled picture wholly on the surface: SDL's renderer cuts the source
// to the viewport by its scale (in double, rounding both rectangles), then
// samples the cut source over the cut rectangle with its scaling blitter.
void Blit_Scaled_Inside(const PixelRect& src, int x, int y, int w, int h) {
    SDL_Surface* back = Screen().back_surface.get();
    const DrawState& s = State();
    const Area view = View_Of(back, s);
    // One side at a time, counted from the viewport's corner.
    struct Side {
        double src0, src1, dst0, dst1;
        void Cut(double scaling, double view) {
            if (dst0 < 0) {
                src0 -= dst0 / scaling;
                dst0 = 0;
            }
            if (dst1 > view) {
                src1 -= (dst1 - view) / scaling;
                dst1 = view;
            }
        }
    };
    Side across{0, static_cast<double>(src.w), static_cast<double>(x - view.x0), static_cast<double>(x - view.x0 + w)};
    Side down{0, static_cast<double>(src.h), static_cast<double>(y - view.y0), static_cast<double>(y - view.y0 + h)};
    across.Cut(static_cast<double>(w) / src.w, static_cast<double>(view.x1 - view.x0));
    down.Cut(static_cast<double>(h) / src.h, static_cast<double>(view.y1 - view.y0));
    const double src_x0 = across.src0, src_x1 = across.src1, src_y0 = down.src0, src_y1 = down.src1;
    const double dst_x0 = across.dst0 + view.x0, dst_x1 = across.dst1 + view.x0;
    const double dst_y0 = down.dst0 + view.y0, dst_y1 = down.dst1 + view.y0;
    auto round = [](double v) { return static_cast<long>(std::round(v)); };
    // The source cut to the texture (the rounding may take in a column or
    // a row past the picture), the rectangle to the viewport.
    std::uint32_t unused = 0;
    const long right = src.w + (src.Texel(src.w, 0, unused) ? 1 : 0);
    const long bottom = src.h + (src.Texel(0, src.h, unused) ? 1 : 0);
    const long sx0 = std::max(round(src_x0), 0L), sy0 = std::max(round(src_y0), 0L);
    const long sx1 = std::min(round(src_x0) + round(src_x1 - src_x0), right);
    const long sy1 = std::min(round(src_y0) + round(src_y1 - src_y0), bottom);
    const long dx = round(dst_x0), dy = round(dst_y0);
    const Area area = Intersect(view, dx, dy, round(dst_x1 - dst_x0), round(dst_y1 - dst_y0));
    if (area.Empty() || sx1 <= sx0 || sy1 <= sy0) return;
    const int aw = static_cast<int>(area.x1 - area.x0), ah = static_cast<int>(area.y1 - area.y0);
    const Axis x_axis{static_cast<int>(sx0), static_cast<int>(sx1 - sx0), aw, false};
    const Axis y_axis{static_cast<int>(sy0), static_cast<int>(sy1 - sy0), ah, false};
    Blit_Sampled(Op_Of(s, true), src, x_axis, y_axis, area.x0, area.y0, area);
}

// A turned picture is walked in fixed point, 16 bits of fraction.
std::int64_t Fixed(double value) { return static_cast<std::int64_t>(std::floor(value * 65536.0)); }

}  // namespace

bool Can_Blit_Pixels() { return Straight_Copies_Allowed() && Screen().back_surface; }

void Allow_Straight_Copies(bool allowed) {
    // SDL's renderer draws next: it must find the back buffer whole.
    if (!allowed) Settle_Back_Buffer();
    Straight_Copies_Allowed() = allowed;
}

bool Fill_Back_Buffer(std::uint32_t argb) {
    auto& screen = Screen();
    SDL_Surface* back = screen.back_surface.get();
    if (!Can_Blit_Pixels()) return false;
    Flush_Renderer();
    OwedClear& owed = screen.owed_clear;
    owed.colour = argb;
    owed.block_w = std::max(16, (back->w + 63) / 64);
    const int columns = (back->w + owed.block_w - 1) / owed.block_w;
    const int rows = (back->h + kClearBlockH - 1) / kClearBlockH;
    const std::uint64_t all = columns == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << columns) - 1;
    owed.rows.assign(static_cast<std::size_t>(rows), all);
    owed.blocks_owed = columns * rows;
    return true;
}

void Settle_Back_Buffer() {
    auto& screen = Screen();
    SDL_Surface* back = screen.back_surface.get();
    if (!back) return;
    Flush_Renderer();
    OwedClear& owed = screen.owed_clear;
    if (owed.blocks_owed == 0) return;
    for (std::size_t by = 0; by < owed.rows.size(); ++by)
        if (owed.rows[by]) Fill_Blocks(back, owed, static_cast<int>(by), owed.rows[by]);
    owed.rows.assign(owed.rows.size(), 0);
    owed.blocks_owed = 0;
}

void Blit_Pixels(const PixelRect& src, int x, int y) { Blit_With(Op_Of(State(), false), src, x, y); }

void Blit_Scaled(const PixelRect& src, const SDL_FRect& to, bool mirror_x, bool mirror_y) {
    SDL_Surface* back = Screen().back_surface.get();
    const DrawState& s = State();
    if (!back || s.clip_empty || src.w <= 0 || src.h <= 0) return;
    constexpr float kFar = 1e9f;
    if (!(std::fabs(to.x) < kFar && std::fabs(to.y) < kFar && to.w < kFar && to.h < kFar)) return;
    const bool mirrored = mirror_x || mirror_y;
    // SDL's renderer leaves out a picture that misses the surface, and
    // makes whole pixels of the rectangle by dropping the fractions.
    if (!mirrored && (to.w <= 0 || to.h <= 0 || std::min(to.x + to.w, static_cast<float>(back->w)) <= std::max(to.x, 0.0f) ||
                      std::min(to.y + to.h, static_cast<float>(back->h)) <= std::max(to.y, 0.0f)))
        return;
    const int x = static_cast<int>(to.x), y = static_cast<int>(to.y);
    const int w = static_cast<int>(to.w), h = static_cast<int>(to.h);
    // SDL's scaling blitters stop at 65535 pixels a side.
    if (w <= 0 || h <= 0 || w > 65535 || h > 65535) return;
    if (mirrored) return Blit_Mirrored(src, x, y, w, h, mirror_x, mirror_y);
    if (w == src.w && h == src.h) return Blit_Pixels(src, x, y);
    if (x < 0 || y < 0 || x + w > back->w || y + h > back->h) {
        // Across the surface's edge SDL scales into a picture of its own
        // first and draws that unscaled.
        const Area area = Intersect(View_Of(back, s), x, y, w, h);
        if (area.Empty()) return;
        Blit_Sampled(Op_Of(s, false), src, {0, src.w, w, false}, {0, src.h, h, false}, x, y, area);
        return;
    }
    Blit_Scaled_Inside(src, x, y, w, h);
}

void Fill_Pixels(int x, int y, int w, int h) {
    SDL_Surface* back = Screen().back_surface.get();
    const DrawState& s = State();
    if (!back || s.clip_empty || w <= 0 || h <= 0) return;
    const Area area = Intersect(View_Of(back, s), x, y, w, h);
    if (area.Empty()) return;
    Flush_Renderer();
    const FillColour colour = Make_Fill_Colour(s.mod_r, s.mod_g, s.mod_b, s.mod_a, s.sdl_blend);
    Reach(area, colour.kind == FillColour::Kind::Set || (colour.kind == FillColour::Kind::Blend && colour.a == 255));
    for (long row = area.y0; row < area.y1; ++row)
        Fill_Row(Back_Row(back, row) + area.x0, static_cast<int>(area.x1 - area.x0), colour);
}

void Plot_Pixels(const SDL_Point* points, int count) {
    SDL_Surface* back = Screen().back_surface.get();
    const DrawState& s = State();
    if (!back || s.clip_empty || count <= 0) return;
    const Area view = View_Of(back, s);
    Flush_Renderer();
    const FillColour colour = Make_Fill_Colour(s.mod_r, s.mod_g, s.mod_b, s.mod_a, s.sdl_blend);
    for (int i = 0; i < count; ++i) {
        const SDL_Point& p = points[i];
        if (p.x < view.x0 || p.x >= view.x1 || p.y < view.y0 || p.y >= view.y1) continue;
        Reach(Area{p.x, p.y, p.x + 1L, p.y + 1L}, false);
        Fill_Row(Back_Row(back, p.y) + p.x, 1, colour);
    }
}

void Blit_Turned(const PixelRect& src, const SDL_FRect& to, const SDL_FPoint& centre, double degrees, bool mirror_x,
                 bool mirror_y) {
    SDL_Surface* back = Screen().back_surface.get();
    const DrawState& s = State();
    if (!back || s.clip_empty || src.w <= 0 || src.h <= 0) return;
    constexpr float kFar = 1e9f;
    if (!(std::fabs(to.x) < kFar && std::fabs(to.y) < kFar && to.w > 0 && to.h > 0 && to.w < kFar && to.h < kFar) ||
        !std::isfinite(degrees))
        return;

    // Clockwise on the screen (y down) about the pivot.
    const double turn = degrees * std::numbers::pi / 180.0;
    const double c = std::cos(turn), n = std::sin(turn);
    const double pivot_x = static_cast<double>(to.x) + centre.x, pivot_y = static_cast<double>(to.y) + centre.y;
    // The rectangle's corners on the screen bound the pixels to look at.
    double left = 1e300, right = -1e300, top = 1e300, bottom = -1e300;
    for (const double lx : {0.0, static_cast<double>(to.w)}) {
        for (const double ly : {0.0, static_cast<double>(to.h)}) {
            const double dx = lx - centre.x, dy = ly - centre.y;
            const double px = pivot_x + dx * c - dy * n, py = pivot_y + dx * n + dy * c;
            left = std::min(left, px);
            right = std::max(right, px);
            top = std::min(top, py);
            bottom = std::max(bottom, py);
        }
    }
    const Area view = View_Of(back, s);
    const Area area{std::max<long>(static_cast<long>(std::floor(left)), view.x0),
                    std::max<long>(static_cast<long>(std::floor(top)), view.y0),
                    std::min<long>(static_cast<long>(std::ceil(right)), view.x1),
                    std::min<long>(static_cast<long>(std::ceil(bottom)), view.y1)};
    if (area.Empty()) return;
    Flush_Renderer();
    Reach(area, false);

    // From a pixel centre back into the rectangle (turned the other way
    // about the pivot), then into the picture: scaled, mirrored within the
    // rectangle as the renderer mirrors before turning.
    const double kx = src.w / static_cast<double>(to.w), ky = src.h / static_cast<double>(to.h);
    const double sign_x = mirror_x ? -1 : 1, sign_y = mirror_y ? -1 : 1;
    const auto picture_point = [&](double px, double py, double& u, double& v) {
        const double dx = px - pivot_x, dy = py - pivot_y;
        const double lx = centre.x + dx * c + dy * n, ly = centre.y - dx * n + dy * c;
        u = (mirror_x ? to.w - lx : lx) * kx;
        v = (mirror_y ? to.h - ly : ly) * ky;
    };
    const std::int64_t du = Fixed(c * kx * sign_x), dv = Fixed(-n * ky * sign_y);
    const std::uint64_t w_fixed = static_cast<std::uint64_t>(src.w) << 16;
    const std::uint64_t h_fixed = static_cast<std::uint64_t>(src.h) << 16;
    const RowOp op = Op_Of(s, false);
    const bool trim = Zero_Is_Nothing(op.kind);
    const long count = area.x1 - area.x0;
    static std::vector<u32> samples;
    samples.resize(static_cast<std::size_t>(count));
    for (long row = area.y0; row < area.y1; ++row) {
        double u = 0, v = 0;
        picture_point(static_cast<double>(area.x0) + 0.5, static_cast<double>(row) + 0.5, u, v);
        const std::int64_t u0 = Fixed(u), v0 = Fixed(v);
        const auto on_picture = [&](long i) {
            return static_cast<std::uint64_t>(u0 + du * i) < w_fixed && static_cast<std::uint64_t>(v0 + dv * i) < h_fixed;
        };
        // Along the row the walk is linear, so the pixels on the picture
        // are one run: find its ends, then sample without further tests.
        long b = 0, e = count;
        while (b < e && !on_picture(b)) ++b;
        while (e > b && !on_picture(e - 1)) --e;
        if (b == e) continue;
        std::int64_t uf = u0 + du * b, vf = v0 + dv * b;
        for (long i = b; i < e; ++i, uf += du, vf += dv)
            samples[static_cast<std::size_t>(i)] = src.pixels[(vf >> 16) * src.pitch + (uf >> 16)];
        if (trim) {
            while (b < e && samples[static_cast<std::size_t>(b)] == 0) ++b;
            while (e > b && samples[static_cast<std::size_t>(e - 1)] == 0) --e;
        }
        if (b < e) Run_Row(op, Back_Row(back, row) + area.x0 + b, samples.data() + b, static_cast<int>(e - b));
    }
}

}  // namespace plat::detail
