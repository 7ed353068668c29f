// The row loops: a function per pixel for each blend, and on machines with
// SSE2 the common cases four pixels at a time, or eight with AVX2 (chosen
// once, on the first row): a step wholly transparent is skipped, a wholly
// opaque one copied or tinted, others blended; a masked picture's steps
// pick each pixel's result without looking at the step first
// (blit_simd.h).
#include "platform/blit_rows.h"

#include <algorithm>
#include <array>

#include <SDL.h>

#if defined(__SSE2__)
#include <emmintrin.h>

#include "platform/blit_simd.h"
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

// SSE2's register: four pixels a step, two to each half.
struct Sse2 {
    using R = __m128i;
    static constexpr int kPixels = 4;
    static R Load(const u32* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
    static void Store(u32* p, R v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }
    static R Zero() { return _mm_setzero_si128(); }
    static R Splat16(int v) { return _mm_set1_epi16(static_cast<short>(v)); }
    static R Splat32(int v) { return _mm_set1_epi32(v); }
    static R Lanes(int a, int r, int g, int b) {
        return _mm_set_epi16(static_cast<short>(a), static_cast<short>(r), static_cast<short>(g), static_cast<short>(b),
                             static_cast<short>(a), static_cast<short>(r), static_cast<short>(g), static_cast<short>(b));
    }
    static R Add(R a, R b) { return _mm_add_epi16(a, b); }
    static R Sub(R a, R b) { return _mm_sub_epi16(a, b); }
    static R Mul(R a, R b) { return _mm_mullo_epi16(a, b); }
    static R Min(R a, R b) { return _mm_min_epi16(a, b); }
    static R Srl8(R a) { return _mm_srli_epi16(a, 8); }
    static R Srl7(R a) { return _mm_srli_epi16(a, 7); }
    static R MulHiU(R a, R b) { return _mm_mulhi_epu16(a, b); }
    static R And(R a, R b) { return _mm_and_si128(a, b); }
    static R Or(R a, R b) { return _mm_or_si128(a, b); }
    static R AndNot(R a, R b) { return _mm_andnot_si128(a, b); }
    static R CmpEq16(R a, R b) { return _mm_cmpeq_epi16(a, b); }
    static R CmpEq32(R a, R b) { return _mm_cmpeq_epi32(a, b); }
    static R Select(R mask, R a, R b) { return _mm_or_si128(_mm_and_si128(mask, a), _mm_andnot_si128(mask, b)); }
    // The lanes of `a` where the pixel of `pixels` has alpha's top bit set.
    static R Select_By_Alpha(R pixels, R a, R b) { return Select(_mm_srai_epi32(pixels, 31), a, b); }
    static bool All(R mask) { return _mm_movemask_epi8(mask) == 0xFFFF; }
    static R Broadcast_Alpha(R v) { return _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, 0xFF), 0xFF); }
    static R Unpack_Lo(R a, R b) { return _mm_unpacklo_epi8(a, b); }
    static R Unpack_Hi(R a, R b) { return _mm_unpackhi_epi8(a, b); }
    static R Pack(R lo, R hi) { return _mm_packus_epi16(lo, hi); }
};

// Whether the processor has AVX2, asked once.
bool Have_Avx2() {
    static const bool have = __builtin_cpu_supports("avx2");
    return have;
}

#endif

}  // namespace

void Blend_Plain_Row(u32* dst, const u32* src, int n) {
    int i = 0;
#if defined(__SSE2__)
    if (Have_Avx2()) i = simd::Blend_Plain_Steps_Avx2(dst, src, n);
    if (i == 0) i = simd::Row_Steps<Sse2>(dst, src, n, simd::Blend_Plain_Step<Sse2>{});
#endif
    for (; i < n; ++i) dst[i] = Blend_Plain_Pixel(src[i], dst[i]);
}

void Blend_Row(u32* dst, const u32* src, int n, Modulation m) {
    int i = 0;
#if defined(__SSE2__)
    if (Have_Avx2()) i = simd::Blend_Steps_Avx2(dst, src, n, m);
    if (i == 0) i = simd::Row_Steps<Sse2>(dst, src, n, simd::Blend_Step<Sse2>(m));
#endif
    if (i == n) return;
    const Tint t(m);
    for (; i < n; ++i) dst[i] = Blend_Pixel(src[i], dst[i], t);
}

void Add_Row(u32* dst, const u32* src, int n, Modulation m) {
    if (m.a == 0) return;  // adds nothing
    int i = 0;
#if defined(__SSE2__)
    if (Have_Avx2()) i = simd::Add_Steps_Avx2(dst, src, n, m);
    if (i == 0) i = simd::Row_Steps<Sse2>(dst, src, n, simd::Add_Step<Sse2>(m));
#endif
    if (i == n) return;
    const Tint t(m);
    for (; i < n; ++i) dst[i] = Add_Pixel(src[i], dst[i], t);
}

#if defined(__SSE2__)

void Blend_Plain_Rows(const Rows& k) {
    if (Have_Avx2()) return simd::Blend_Plain_Rows_Avx2(k);
    simd::Blend_Plain_Rows_Of<Sse2>(k);
}

void Blend_Rows(const Rows& k, Modulation m) {
    if (Have_Avx2()) return simd::Blend_Rows_Avx2(k, m);
    simd::Blend_Rows_Of<Sse2>(k, m);
}

void Add_Rows(const Rows& k, Modulation m) {
    if (m.a == 0) return;  // adds nothing
    if (Have_Avx2()) return simd::Add_Rows_Avx2(k, m);
    simd::Add_Rows_Of<Sse2>(k, m);
}

#else

// Rows one by one without registers: the spans still cut them.
template <typename Row>
void Each_Row(const Rows& k, Row row) {
    for (int r = 0; r < k.count; ++r) {
        u32* dst = k.dst + r * k.dst_pitch;
        const u32* src = k.src + r * k.src_pitch;
        long b = 0, e = k.n;
        if (k.spans) {
            b = std::max<long>(k.spans[r].begin - k.spans_skip, 0);
            e = std::min<long>(k.spans[r].end - k.spans_skip, k.n);
        }
        if (b < e) row(dst + b, src + b, static_cast<int>(e - b));
    }
}
void Blend_Plain_Rows(const Rows& k) { Each_Row(k, Blend_Plain_Row); }
void Blend_Rows(const Rows& k, Modulation m) {
    Each_Row(k, [m](u32* dst, const u32* src, int n) { Blend_Row(dst, src, n, m); });
}
void Add_Rows(const Rows& k, Modulation m) {
    Each_Row(k, [m](u32* dst, const u32* src, int n) { Add_Row(dst, src, n, m); });
}

#endif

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
        case FillColour::Kind::Set: {
            int i = 0;
#if defined(__SSE2__)
            const __m128i four = _mm_set1_epi32(static_cast<int>(c.pixel));
            for (; i + 4 <= n; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), four);
#endif
            std::fill(dst + i, dst + n, c.pixel);
            break;
        }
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
