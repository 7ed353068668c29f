#pragma once
// Inside the row loops only (blit_rows.cpp, blit_rows_avx2.cpp): the blend
// loops written once for a register of 16-bit lanes, SSE2's (four pixels
// a step) or AVX2's (eight), each channel of a pixel in a lane of its own
// (B, G, R, A as they lie in memory). `V` gives the register's operations;
// a row of at least one step is done in steps alone, shorter ones are
// left to the per-pixel loops of blit_rows.cpp, whose arithmetic the steps
// share to the last bit.
#include <cstdint>

#include "platform/blit_rows.h"

namespace plat::detail::simd {

enum class Group { Clear, Opaque, Masked, Mixed };

// A step of pixels: all of alpha 0, all of alpha 255, each of alpha 0 or
// 255 (a masked picture's edge: `opaque` then marks the pixels of alpha
// 255), or any alphas.
template <typename V>
Group Group_Of(typename V::R pixels, typename V::R& opaque) {
    const auto alpha_mask = V::Splat32(static_cast<int>(0xFF000000u));
    const auto alpha = V::And(pixels, alpha_mask);
    const auto clear = V::CmpEq32(alpha, V::Zero());
    if (V::All(clear)) return Group::Clear;
    opaque = V::CmpEq32(alpha, alpha_mask);
    if (V::All(opaque)) return Group::Opaque;
    if (V::All(V::Or(clear, opaque))) return Group::Masked;
    return Group::Mixed;
}

// The lanes of `a` where `mask` is set, of `b` elsewhere.
template <typename V>
typename V::R Select(typename V::R mask, typename V::R a, typename V::R b) {
    return V::Select(mask, a, b);
}

// v / 255 rounded down in each lane, exact for every 16-bit v:
// v * 0x8081 >> 23.
template <typename V>
typename V::R Div255(typename V::R v) {
    return V::Srl7(V::MulHiU(v, V::Splat16(0x8081)));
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
[[gnu::always_inline]] inline typename V::R Each_Half(typename V::R sv, typename V::R dv, Half half) {
    const auto zero = V::Zero();
    const auto lo = half(V::Unpack_Lo(sv, zero), V::Unpack_Lo(dv, zero));
    const auto hi = half(V::Unpack_Hi(sv, zero), V::Unpack_Hi(dv, zero));
    return V::Pack(lo, hi);
}

template <typename V>
typename V::R Mod_Lanes(Modulation m) {
    return V::Lanes(m.a, m.r, m.g, m.b);
}

// One step of a blend: whether it changes the back buffer's pixels at
// `dst` under the picture's `src`, and then their new value in `out`. The
// blends leave the pixels of alpha 0 as they are and, at full alpha, give
// the (tinted) picture's pixels of alpha 255: a step of such pixels only
// picks one or the other.
template <typename V>
struct Blend_Plain_Step {
    bool operator()(typename V::R sv, const std::uint32_t* dst, typename V::R& out) const {
        auto opaque = V::Zero();
        switch (Group_Of<V>(sv, opaque)) {
            case Group::Clear: return false;
            case Group::Opaque: out = sv; return true;
            case Group::Masked: out = Select<V>(opaque, sv, V::Load(dst)); return true;
            case Group::Mixed: out = Each_Half<V>(sv, V::Load(dst), Blend_Plain<V>); return true;
        }
        return false;
    }
};

template <typename V>
struct Blend_Step {
    explicit Blend_Step(Modulation m) : mod(Mod_Lanes<V>(m)), full_alpha(m.a == 255) {}
    typename V::R mod;
    bool full_alpha;

    bool operator()(typename V::R sv, const std::uint32_t* dst, typename V::R& out) const {
        auto opaque = V::Zero();
        const Group group = Group_Of<V>(sv, opaque);
        if (group == Group::Clear) return false;
        const auto m = mod;
        auto tint = [m](typename V::R s, typename V::R) { return Div255<V>(V::Mul(s, m)); };
        if (full_alpha && group == Group::Opaque) {
            out = Each_Half<V>(sv, sv, tint);  // opaque stays opaque: only the tint
        } else if (full_alpha && group == Group::Masked) {
            out = Select<V>(opaque, Each_Half<V>(sv, sv, tint), V::Load(dst));
        } else {
            out = Each_Half<V>(sv, V::Load(dst), [m](typename V::R s, typename V::R d) { return Blend<V>(s, d, m); });
        }
        return true;
    }
};

template <typename V>
struct Add_Step {
    explicit Add_Step(Modulation m) : mod(Mod_Lanes<V>(m)) {}
    typename V::R mod;

    bool operator()(typename V::R sv, const std::uint32_t* dst, typename V::R& out) const {
        auto opaque = V::Zero();
        if (Group_Of<V>(sv, opaque) == Group::Clear) return false;
        const auto m = mod;
        out = Each_Half<V>(sv, V::Load(dst), [m](typename V::R s, typename V::R d) { return Add<V>(s, d, m); });
        return true;
    }
};

// Masked pictures (every alpha 0 or 255, blit_rows.h): each pixel of
// alpha 255 takes the blend's opaque result, each of alpha 0 leaves the
// back buffer, picked lane by lane from the alpha's top bit without a
// branch. `opaque(sv, dv)` works out the step as if it were all opaque.
template <typename V, typename Opaque>
[[gnu::always_inline]] inline typename V::R Masked(typename V::R sv, typename V::R dv, Opaque opaque) {
    return V::Select_By_Alpha(sv, opaque(sv, dv), dv);
}

// The tinted picture: each channel times its factor / 255.
template <typename V>
typename V::R Tinted(typename V::R sv, typename V::R mod) {
    return Each_Half<V>(sv, sv, [mod](typename V::R s, typename V::R) { return Div255<V>(V::Mul(s, mod)); });
}

// The unmodulated blend of a masked picture: its pixel or the back buffer's.
template <typename V>
struct Blend_Plain_Masked_Step {
    bool operator()(typename V::R sv, const std::uint32_t* dst, typename V::R& out) const {
        out = V::Select_By_Alpha(sv, sv, V::Load(dst));
        return true;
    }
};

// The modulated blend of a masked picture at full alpha: the tinted pixel
// (alpha 255 stays 255) or the back buffer's.
template <typename V>
struct Blend_Masked_Opaque_Step {
    explicit Blend_Masked_Opaque_Step(Modulation m) : mod(Mod_Lanes<V>(m)) {}
    typename V::R mod;

    bool operator()(typename V::R sv, const std::uint32_t* dst, typename V::R& out) const {
        out = V::Select_By_Alpha(sv, Tinted<V>(sv, mod), V::Load(dst));
        return true;
    }
};

// The modulated blend of a masked picture under an alpha below 255: every
// opaque pixel's alpha becomes the modulation's, so the weights are the
// same for the whole picture. The colour is the tinted one times alpha /
// 255, the alpha lane keeps the tinted alpha (times 255 / 255), and what
// is there adds its share, (255 - alpha) / 255 of each channel.
template <typename V>
struct Blend_Masked_Step {
    explicit Blend_Masked_Step(Modulation m)
        : mod(Mod_Lanes<V>(m)), front(V::Lanes(255, m.a, m.a, m.a)), back(V::Splat16(255 - m.a)) {}
    typename V::R mod, front, back;

    bool operator()(typename V::R sv, const std::uint32_t* dst, typename V::R& out) const {
        const auto m = mod, f = front, b = back;
        out = Masked<V>(sv, V::Load(dst), [m, f, b](typename V::R s, typename V::R d) {
            return Each_Half<V>(s, d, [m, f, b](typename V::R sh, typename V::R dh) {
                const auto tinted = Div255<V>(V::Mul(sh, m));
                return V::Add(Div255<V>(V::Mul(tinted, f)), Div255<V>(V::Mul(dh, b)));
            });
        });
        return true;
    }
};

// Adding a masked picture: the tinted colour times the modulation's alpha
// / 255 added and held at 255, the back buffer's alpha kept (a weight of
// 0 in the alpha lane adds nothing to it).
template <typename V>
struct Add_Masked_Step {
    explicit Add_Masked_Step(Modulation m) : mod(Mod_Lanes<V>(m)), weight(V::Lanes(0, m.a, m.a, m.a)) {}
    typename V::R mod, weight;

    bool operator()(typename V::R sv, const std::uint32_t* dst, typename V::R& out) const {
        const auto m = mod, w = weight;
        out = Masked<V>(sv, V::Load(dst), [m, w](typename V::R s, typename V::R d) {
            return Each_Half<V>(s, d, [m, w](typename V::R sh, typename V::R dh) {
                const auto added = Div255<V>(V::Mul(Div255<V>(V::Mul(sh, m)), w));
                return V::Min(V::Add(added, dh), V::Splat16(255));
            });
        });
        return true;
    }
};

// A row of n pixels in whole steps: 0 when n is under a step (nothing
// done), else n. A row that is no whole number of steps ends on a step
// overlapping the one before; that step is worked out first, from the
// back buffer as it was, so its pixels come out as they would alone.
template <typename V, typename Step>
int Row_Steps(std::uint32_t* dst, const std::uint32_t* src, int n, const Step& step) {
    if (n < V::kPixels) return 0;
    const int last = n - V::kPixels;
    auto last_out = V::Zero();
    const bool last_changes = step(V::Load(src + last), dst + last, last_out);
    for (int i = 0; i < last; i += V::kPixels) {
        auto out = V::Zero();
        if (step(V::Load(src + i), dst + i, out)) V::Store(dst + i, out);
    }
    if (last_changes) V::Store(dst + last, last_out);
    return n;
}

// Each row of the block: the part of it to draw, then row(dst, src, n).
// The pixels around a row's span are transparent black, which leaves the
// back buffer as it is: the part drawn takes in as many of them, within
// the row, as make it whole steps of the widest register (eight pixels),
// so that no row ends in a partial step. (Always instantiated with a
// lambda of its own file, so the AVX2 file's copy stays its own.)
template <typename Row>
void For_Each_Row(const Rows& k, Row row) {
    constexpr long kStep = 8;
    std::uint32_t* dst = k.dst;
    const std::uint32_t* src = k.src;
    for (int r = 0; r < k.count; ++r, dst += k.dst_pitch, src += k.src_pitch) {
        long b = 0, e = k.n;
        if (k.spans) {
            const RowSpan& span = k.spans[r];
            b = span.begin - k.spans_skip;
            e = span.end - k.spans_skip;
            if (b < 0) b = 0;
            if (e > k.n) e = k.n;
            if (e <= b) continue;
            long len = (e - b + kStep - 1) / kStep * kStep;
            if (len > k.n) len = k.n;
            e = b + len < k.n ? b + len : k.n;
            b = e - len;
        }
        row(dst + b, src + b, static_cast<int>(e - b));
    }
}

// The block's rows in whole steps of `V`, rows shorter than a step by
// `short_row(dst, src, n)`; a masked picture's rows by `masked`, others by
// `any`. (Instantiated with each file's own register type.)
template <typename V, typename Masked_Step, typename Step, typename Short>
void Rows_In_Steps(const Rows& k, const Masked_Step& masked, const Step& any, Short short_row) {
    if (k.masked) {
        For_Each_Row(k, [&](std::uint32_t* dst, const std::uint32_t* src, int n) {
            if (Row_Steps<V>(dst, src, n, masked) == 0) short_row(dst, src, n);
        });
        return;
    }
    For_Each_Row(k, [&](std::uint32_t* dst, const std::uint32_t* src, int n) {
        if (Row_Steps<V>(dst, src, n, any) == 0) short_row(dst, src, n);
    });
}

// The three blends over a block of rows, each with the steps that fit the
// picture and the modulation, chosen once for the block.
template <typename V>
void Blend_Plain_Rows_Of(const Rows& k) {
    Rows_In_Steps<V>(k, Blend_Plain_Masked_Step<V>{}, Blend_Plain_Step<V>{}, Blend_Plain_Row);
}

template <typename V>
void Blend_Rows_Of(const Rows& k, Modulation m) {
    auto short_row = [m](std::uint32_t* dst, const std::uint32_t* src, int n) { Blend_Row(dst, src, n, m); };
    if (m.a == 255) Rows_In_Steps<V>(k, Blend_Masked_Opaque_Step<V>(m), Blend_Step<V>(m), short_row);
    else Rows_In_Steps<V>(k, Blend_Masked_Step<V>(m), Blend_Step<V>(m), short_row);
}

template <typename V>
void Add_Rows_Of(const Rows& k, Modulation m) {
    auto short_row = [m](std::uint32_t* dst, const std::uint32_t* src, int n) { Add_Row(dst, src, n, m); };
    Rows_In_Steps<V>(k, Add_Masked_Step<V>(m), Add_Step<V>(m), short_row);
}

// The AVX2 loops (blit_rows_avx2.cpp); only on a processor that has AVX2.
// The row loops do whole steps of eight and return 0 for a shorter row;
// the block loops hand such rows to the row loops of blit_rows.h.
int Blend_Plain_Steps_Avx2(std::uint32_t* dst, const std::uint32_t* src, int n);
int Blend_Steps_Avx2(std::uint32_t* dst, const std::uint32_t* src, int n, Modulation m);
int Add_Steps_Avx2(std::uint32_t* dst, const std::uint32_t* src, int n, Modulation m);
void Blend_Plain_Rows_Avx2(const Rows& k);
void Blend_Rows_Avx2(const Rows& k, Modulation m);
void Add_Rows_Avx2(const Rows& k, Modulation m);

}  // namespace plat::detail::simd
