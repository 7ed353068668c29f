// The row loops: a function per pixel for each blend, and on machines with
// SSE2 the common cases four pixels at a time (a group wholly transparent
// is skipped, a wholly opaque one copied or tinted, others blended).
#include "platform/blit_rows.h"

#include <algorithm>
#include <array>

#include <SDL.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace plat::detail {

namespace {

using u32 = std::uint32_t;
using ProductRow = std::array<std::uint8_t, 256>;

// c * m / 255 rounded down, for every m and c: modulation and the blends'
// weights are all looked up here.
constexpr std::array<ProductRow, 256> Make_Products() {
    std::array<ProductRow, 256> of{};
    for (u32 m = 0; m < 256; ++m)
        for (u32 c = 0; c < 256; ++c) of[m][c] = static_cast<std::uint8_t>(c * m / 255);
    return of;
}
constexpr std::array<ProductRow, 256> kProducts = Make_Products();

// The modulation as rows of the table: r[c] is the red channel c
// modulated, a[c] a picture's alpha c modulated.
struct Tint {
    explicit Tint(Modulation m) : r(kProducts[m.r]), g(kProducts[m.g]), b(kProducts[m.b]), a(kProducts[m.a]) {}
    const ProductRow& r;
    const ProductRow& g;
    const ProductRow& b;
    const ProductRow& a;
};

u32 Red(u32 p) { return (p >> 16) & 0xFF; }
u32 Green(u32 p) { return (p >> 8) & 0xFF; }
u32 Blue(u32 p) { return p & 0xFF; }
u32 Pack(u32 a, u32 r, u32 g, u32 b) { return a << 24 | r << 16 | g << 8 | b; }

// SDL's unmodulated blend: the ends of the alpha range exact, between them
// each channel weighted by alpha / 256 and the rest by (255 - alpha) / 256,
// the picture's own alpha channel counted as opaque.
u32 Blend_Plain_Pixel(u32 sp, u32 dp) {
    const u32 a = sp >> 24;
    if (a == 0) return dp;
    if (a == 255) return sp;
    const u32 rest = 255 - a;
    auto mix = [a, rest](u32 s, u32 d) { return (s * a >> 8) + (d * rest >> 8); };
    return Pack(mix(255, dp >> 24), mix(Red(sp), Red(dp)), mix(Green(sp), Green(dp)), mix(Blue(sp), Blue(dp)));
}

// The modulated blend: the picture's colour weighted by its alpha (when
// not opaque) plus what is there weighted by the rest, over 255.
u32 Blend_Pixel(u32 sp, u32 dp, const Tint& t) {
    const u32 a = t.a[sp >> 24];
    if (a == 0) return dp;
    const u32 r = t.r[Red(sp)], g = t.g[Green(sp)], b = t.b[Blue(sp)];
    if (a == 255) return Pack(255, r, g, b);
    const ProductRow& front = kProducts[a];
    const ProductRow& back = kProducts[255 - a];
    return Pack(a + back[dp >> 24], front[r] + back[Red(dp)], front[g] + back[Green(dp)], front[b] + back[Blue(dp)]);
}

// Adding: the picture's colour weighted by its alpha (when not opaque),
// each channel stopping at 255; the back buffer's alpha stays.
u32 Add_Pixel(u32 sp, u32 dp, const Tint& t) {
    const u32 a = t.a[sp >> 24];
    if (a == 0) return dp;
    const ProductRow& front = kProducts[a];
    auto add = [&front](u32 s, u32 d) { return std::min<u32>(front[s] + d, 255); };
    return Pack(dp >> 24, add(t.r[Red(sp)], Red(dp)), add(t.g[Green(sp)], Green(dp)), add(t.b[Blue(sp)], Blue(dp)));
}

// Multiplying: what is there times the picture's colour plus what is there
// times the picture's transparency, over 255, each channel stopping at 255;
// the back buffer's alpha stays.
u32 Multiply_Pixel(u32 sp, u32 dp, const Tint& t) {
    const u32 rest = 255 - t.a[sp >> 24];
    auto mul = [rest](u32 s, u32 d) { return std::min<u32>((s + rest) * d / 255, 255); };
    return Pack(dp >> 24, mul(t.r[Red(sp)], Red(dp)), mul(t.g[Green(sp)], Green(dp)), mul(t.b[Blue(sp)], Blue(dp)));
}

#if defined(__SSE2__)

enum class Group { Clear, Opaque, Mixed };

// Whether four pixels are all of alpha 0, all of alpha 255, or neither.
Group Group_Of(__m128i pixels) {
    const __m128i alpha_mask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i alpha = _mm_and_si128(pixels, alpha_mask);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_setzero_si128())) == 0xFFFF) return Group::Clear;
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, alpha_mask)) == 0xFFFF) return Group::Opaque;
    return Group::Mixed;
}

// v / 255 rounded down in each 16-bit lane, exact for v up to 255 * 255.
__m128i Div255(__m128i v) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, _mm_set1_epi16(1)), _mm_srli_epi16(v, 8)), 8);
}

// Blend_Pixel for two pixels, a channel to each 16-bit lane (B, G, R, A as
// they lie in memory). With an alpha of 0 or 255 the same sums leave the
// pixel or give the modulated picture, so no case needs telling apart.
__m128i Blend2(__m128i src, __m128i dst, __m128i mod) {
    const __m128i colour = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
    const __m128i s = Div255(_mm_mullo_epi16(src, mod));
    const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
    const __m128i front = Div255(_mm_mullo_epi16(s, a));
    const __m128i back = Div255(_mm_mullo_epi16(dst, _mm_sub_epi16(_mm_set1_epi16(255), a)));
    return _mm_add_epi16(_mm_or_si128(_mm_and_si128(front, colour), _mm_andnot_si128(colour, s)), back);
}

// Blend_Plain_Pixel for two pixels, a channel to each 16-bit lane: the
// weighted sums, then the ends of the alpha range taken as they are.
__m128i Blend_Plain2(__m128i src, __m128i dst) {
    const __m128i alpha_lanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const __m128i full = _mm_set1_epi16(255);
    const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(src, 0xFF), 0xFF);
    // The picture's own alpha channel counts as opaque.
    const __m128i s = _mm_or_si128(_mm_andnot_si128(alpha_lanes, src), _mm_and_si128(alpha_lanes, full));
    const __m128i mixed = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s, a), 8),
                                        _mm_srli_epi16(_mm_mullo_epi16(dst, _mm_sub_epi16(full, a)), 8));
    const __m128i clear = _mm_cmpeq_epi16(a, _mm_setzero_si128());
    const __m128i opaque = _mm_cmpeq_epi16(a, full);
    const __m128i keep_mixed = _mm_andnot_si128(_mm_or_si128(clear, opaque), mixed);
    return _mm_or_si128(_mm_or_si128(keep_mixed, _mm_and_si128(clear, dst)), _mm_and_si128(opaque, src));
}

// Add_Pixel for two pixels, a channel to each 16-bit lane: the tinted
// colour weighted by the tinted alpha, added and held at 255; the back
// buffer's alpha kept.
__m128i Add2(__m128i src, __m128i dst, __m128i mod) {
    const __m128i colour = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
    const __m128i s = Div255(_mm_mullo_epi16(src, mod));
    const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
    const __m128i sum = _mm_min_epi16(_mm_add_epi16(Div255(_mm_mullo_epi16(s, a)), dst), _mm_set1_epi16(255));
    return _mm_or_si128(_mm_and_si128(colour, sum), _mm_andnot_si128(colour, dst));
}

// Four pixels worked two at a time by `two(src, dst)`, a channel to each
// 16-bit lane, and packed back.
template <typename Two>
__m128i Each_Pair(__m128i sv, __m128i dv, Two two) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i lo = two(_mm_unpacklo_epi8(sv, zero), _mm_unpacklo_epi8(dv, zero));
    const __m128i hi = two(_mm_unpackhi_epi8(sv, zero), _mm_unpackhi_epi8(dv, zero));
    return _mm_packus_epi16(lo, hi);
}

// The modulation's factors in the lanes of two pixels.
__m128i Mod_Lanes(Modulation m) { return _mm_set_epi16(m.a, m.r, m.g, m.b, m.a, m.r, m.g, m.b); }

__m128i Load4(const u32* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
void Store4(u32* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }

#endif

}  // namespace

void Blend_Plain_Row(u32* dst, const u32* src, int n) {
    int i = 0;
#if defined(__SSE2__)
    for (; i + 4 <= n; i += 4) {
        const __m128i sv = Load4(src + i);
        switch (Group_Of(sv)) {
            case Group::Clear: break;
            case Group::Opaque: Store4(dst + i, sv); break;
            case Group::Mixed: Store4(dst + i, Each_Pair(sv, Load4(dst + i), Blend_Plain2)); break;
        }
    }
#endif
    for (; i < n; ++i) dst[i] = Blend_Plain_Pixel(src[i], dst[i]);
}

void Blend_Row(u32* dst, const u32* src, int n, Modulation m) {
    const Tint t(m);
    int i = 0;
#if defined(__SSE2__)
    const __m128i mod = Mod_Lanes(m);
    auto tint = [mod](__m128i s, __m128i) { return Div255(_mm_mullo_epi16(s, mod)); };
    auto blend = [mod](__m128i s, __m128i d) { return Blend2(s, d, mod); };
    for (; i + 4 <= n; i += 4) {
        const __m128i sv = Load4(src + i);
        const Group group = Group_Of(sv);
        if (group == Group::Clear) continue;
        // Opaque stays opaque: only the tint.
        if (group == Group::Opaque && m.a == 255) Store4(dst + i, Each_Pair(sv, sv, tint));
        else Store4(dst + i, Each_Pair(sv, Load4(dst + i), blend));
    }
#endif
    for (; i < n; ++i) dst[i] = Blend_Pixel(src[i], dst[i], t);
}

void Add_Row(u32* dst, const u32* src, int n, Modulation m) {
    if (m.a == 0) return;  // adds nothing
    const Tint t(m);
    int i = 0;
#if defined(__SSE2__)
    const __m128i mod = Mod_Lanes(m);
    auto add = [mod](__m128i s, __m128i d) { return Add2(s, d, mod); };
    for (; i + 4 <= n; i += 4) {
        const __m128i sv = Load4(src + i);
        if (Group_Of(sv) != Group::Clear) Store4(dst + i, Each_Pair(sv, Load4(dst + i), add));
    }
#endif
    for (; i < n; ++i) dst[i] = Add_Pixel(src[i], dst[i], t);
}

void Multiply_Row(u32* dst, const u32* src, int n, Modulation m) {
    const Tint t(m);
    for (int i = 0; i < n; ++i)
        if (src[i] != 0) dst[i] = Multiply_Pixel(src[i], dst[i], t);  // 0 leaves the pixel as it is
}

}  // namespace plat::detail

namespace plat::detail {

void Copy_Row(u32* dst, const u32* src, int n) { std::copy_n(src, n, dst); }

void Tint_Copy_Row(u32* dst, const u32* src, int n, Modulation m) {
    const Tint t(m);
    for (int i = 0; i < n; ++i) {
        const u32 p = src[i];
        dst[i] = Pack(t.a[p >> 24], t.r[Red(p)], t.g[Green(p)], t.b[Blue(p)]);
    }
}

FillColour Make_Fill_Colour(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a, int sdl_blend) {
    FillColour c;
    c.r = r;
    c.g = g;
    c.b = b;
    c.a = a;
    switch (sdl_blend) {
        case SDL_BLENDMODE_BLEND: c.kind = FillColour::Kind::Blend; break;
        case SDL_BLENDMODE_ADD: c.kind = FillColour::Kind::Add; break;
        case SDL_BLENDMODE_MUL: c.kind = FillColour::Kind::Multiply; break;
        default: c.kind = FillColour::Kind::Set; break;
    }
    if (c.kind == FillColour::Kind::Blend || c.kind == FillColour::Kind::Add) {
        c.r = c.r * a / 255;
        c.g = c.g * a / 255;
        c.b = c.b * a / 255;
    }
    c.pixel = Pack(a, r, g, b);
    return c;
}

void Fill_Row(u32* dst, int n, const FillColour& c) {
    const u32 rest = 255 - c.a;
    switch (c.kind) {
        case FillColour::Kind::Set:
            std::fill_n(dst, n, c.pixel);
            break;
        case FillColour::Kind::Blend:
            for (int i = 0; i < n; ++i) {
                const u32 d = dst[i];
                dst[i] = Pack((d >> 24) * rest / 255 + c.a, Red(d) * rest / 255 + c.r, Green(d) * rest / 255 + c.g,
                              Blue(d) * rest / 255 + c.b);
            }
            break;
        case FillColour::Kind::Add:
            for (int i = 0; i < n; ++i) {
                const u32 d = dst[i];
                dst[i] = Pack(d >> 24, std::min<u32>(Red(d) + c.r, 255), std::min<u32>(Green(d) + c.g, 255),
                              std::min<u32>(Blue(d) + c.b, 255));
            }
            break;
        case FillColour::Kind::Multiply:
            for (int i = 0; i < n; ++i) {
                const u32 d = dst[i];
                auto mul = [rest](u32 ch, u32 by) { return std::min<u32>(ch * by / 255 + ch * rest / 255, 255); };
                dst[i] = Pack(mul(d >> 24, c.a), mul(Red(d), c.r), mul(Green(d), c.g), mul(Blue(d), c.b));
            }
            break;
    }
}

}  // namespace plat::detail
