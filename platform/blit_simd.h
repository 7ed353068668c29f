#pragma once
// Inside the row loops only (blit_rows.cpp, blit_rows_avx2.cpp): the blend
// loops written once for a register of 16-bit lanes, SSE2's (four pixels
// a step) or AVX2's (eight), each channel of a pixel in a lane of its own
// (B, G, R, A as they lie in memory). `V` gives the register's operations;
// each loop works whole steps from the start of the row and returns how
// many pixels it did, the caller finishing the rest pixel by pixel. Same
// arithmetic as the per-pixel loops of blit_rows.cpp, to the last bit.
#include <cstdint>

#include "platform/blit_rows.h"

namespace plat::detail::simd {

enum class Group { Clear, Opaque, Mixed };

// Whether a step of pixels are all of alpha 0, all of alpha 255, or neither.
template <typename V>
Group Group_Of(typename V::R pixels) {
    const auto alpha_mask = V::Splat32(static_cast<int>(0xFF000000u));
    const auto alpha = V::And(pixels, alpha_mask);
    if (V::All(V::CmpEq32(alpha, V::Zero()))) return Group::Clear;
    if (V::All(V::CmpEq32(alpha, alpha_mask))) return Group::Opaque;
    return Group::Mixed;
}

// v / 255 rounded down in each lane, exact for v up to 255 * 255.
template <typename V>
typename V::R Div255(typename V::R v) {
    return V::Srl8(V::Add(V::Add(v, V::Splat16(1)), V::Srl8(v)));
}

// Each lane of a pixel given its pixel's alpha lane.
template <typename V>
typename V::R Alpha_Of(typename V::R v) {
    return V::Broadcast_Alpha(v);
}

// The modulated blend: with an alpha of 0 or 255 the same sums leave the
// pixel or give the modulated picture, so no case needs telling apart.
template <typename V>
typename V::R Blend(typename V::R src, typename V::R dst, typename V::R mod) {
    const auto colour = V::Lanes(0, -1, -1, -1);
    const auto s = Div255<V>(V::Mul(src, mod));
    const auto a = Alpha_Of<V>(s);
    const auto front = Div255<V>(V::Mul(s, a));
    const auto back = Div255<V>(V::Mul(dst, V::Sub(V::Splat16(255), a)));
    return V::Add(V::Or(V::And(front, colour), V::AndNot(colour, s)), back);
}

// The unmodulated blend: the weighted sums, then the ends of the alpha
// range taken as they are; the picture's own alpha counts as opaque.
template <typename V>
typename V::R Blend_Plain(typename V::R src, typename V::R dst) {
    const auto alpha_lanes = V::Lanes(-1, 0, 0, 0);
    const auto full = V::Splat16(255);
    const auto a = Alpha_Of<V>(src);
    const auto s = V::Or(V::AndNot(alpha_lanes, src), V::And(alpha_lanes, full));
    const auto mixed = V::Add(V::Srl8(V::Mul(s, a)), V::Srl8(V::Mul(dst, V::Sub(full, a))));
    const auto clear = V::CmpEq16(a, V::Zero());
    const auto opaque = V::CmpEq16(a, full);
    const auto keep_mixed = V::AndNot(V::Or(clear, opaque), mixed);
    return V::Or(V::Or(keep_mixed, V::And(clear, dst)), V::And(opaque, src));
}

// Adding: the tinted colour weighted by the tinted alpha, added and held
// at 255; the back buffer's alpha kept.
template <typename V>
typename V::R Add(typename V::R src, typename V::R dst, typename V::R mod) {
    const auto colour = V::Lanes(0, -1, -1, -1);
    const auto s = Div255<V>(V::Mul(src, mod));
    const auto a = Alpha_Of<V>(s);
    const auto sum = V::Min(V::Add(Div255<V>(V::Mul(s, a)), dst), V::Splat16(255));
    return V::Or(V::And(colour, sum), V::AndNot(colour, dst));
}

// A step of pixels worked half at a time by `half(src, dst)` and packed back.
template <typename V, typename Half>
typename V::R Each_Half(typename V::R sv, typename V::R dv, Half half) {
    const auto zero = V::Zero();
    const auto lo = half(V::Unpack_Lo(sv, zero), V::Unpack_Lo(dv, zero));
    const auto hi = half(V::Unpack_Hi(sv, zero), V::Unpack_Hi(dv, zero));
    return V::Pack(lo, hi);
}

template <typename V>
typename V::R Mod_Lanes(Modulation m) {
    return V::Lanes(m.a, m.r, m.g, m.b);
}

template <typename V>
int Blend_Plain_Steps(std::uint32_t* dst, const std::uint32_t* src, int n) {
    int i = 0;
    for (; i + V::kPixels <= n; i += V::kPixels) {
        const auto sv = V::Load(src + i);
        switch (Group_Of<V>(sv)) {
            case Group::Clear: break;
            case Group::Opaque: V::Store(dst + i, sv); break;
            case Group::Mixed: V::Store(dst + i, Each_Half<V>(sv, V::Load(dst + i), Blend_Plain<V>)); break;
        }
    }
    return i;
}

template <typename V>
int Blend_Steps(std::uint32_t* dst, const std::uint32_t* src, int n, Modulation m) {
    const auto mod = Mod_Lanes<V>(m);
    auto tint = [mod](typename V::R s, typename V::R) { return Div255<V>(V::Mul(s, mod)); };
    auto blend = [mod](typename V::R s, typename V::R d) { return Blend<V>(s, d, mod); };
    int i = 0;
    for (; i + V::kPixels <= n; i += V::kPixels) {
        const auto sv = V::Load(src + i);
        const Group group = Group_Of<V>(sv);
        if (group == Group::Clear) continue;
        // Opaque stays opaque: only the tint.
        if (group == Group::Opaque && m.a == 255) V::Store(dst + i, Each_Half<V>(sv, sv, tint));
        else V::Store(dst + i, Each_Half<V>(sv, V::Load(dst + i), blend));
    }
    return i;
}

template <typename V>
int Add_Steps(std::uint32_t* dst, const std::uint32_t* src, int n, Modulation m) {
    const auto mod = Mod_Lanes<V>(m);
    auto add = [mod](typename V::R s, typename V::R d) { return Add<V>(s, d, mod); };
    int i = 0;
    for (; i + V::kPixels <= n; i += V::kPixels) {
        const auto sv = V::Load(src + i);
        if (Group_Of<V>(sv) != Group::Clear) V::Store(dst + i, Each_Half<V>(sv, V::Load(dst + i), add));
    }
    return i;
}

// The AVX2 steps (blit_rows_avx2.cpp); only on a processor that has AVX2.
int Blend_Plain_Steps_Avx2(std::uint32_t* dst, const std::uint32_t* src, int n);
int Blend_Steps_Avx2(std::uint32_t* dst, const std::uint32_t* src, int n, Modulation m);
int Add_Steps_Avx2(std::uint32_t* dst, const std::uint32_t* src, int n, Modulation m);

}  // namespace plat::detail::simd
