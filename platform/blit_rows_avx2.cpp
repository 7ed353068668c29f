// The blend loops of blit_simd.h on AVX2's register: eight pixels a step.
// Built for AVX2 alone; called only when the processor has it.
#include "platform/blit_simd.h"

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace plat::detail::simd {

#if defined(__AVX2__)

namespace {

using u32 = std::uint32_t;

struct Avx2 {
    using R = __m256i;
    static constexpr int kPixels = 8;
    static R Load(const u32* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
    static void Store(u32* p, R v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }
    static R Zero() { return _mm256_setzero_si256(); }
    static R Splat16(int v) { return _mm256_set1_epi16(static_cast<short>(v)); }
    static R Splat32(int v) { return _mm256_set1_epi32(v); }
    static R Lanes(int a, int r, int g, int b) {
        const auto A = static_cast<short>(a), Rr = static_cast<short>(r), G = static_cast<short>(g),
                   B = static_cast<short>(b);
        return _mm256_set_epi16(A, Rr, G, B, A, Rr, G, B, A, Rr, G, B, A, Rr, G, B);
    }
    static R Add(R a, R b) { return _mm256_add_epi16(a, b); }
    static R Sub(R a, R b) { return _mm256_sub_epi16(a, b); }
    static R Mul(R a, R b) { return _mm256_mullo_epi16(a, b); }
    static R Min(R a, R b) { return _mm256_min_epi16(a, b); }
    static R Srl8(R a) { return _mm256_srli_epi16(a, 8); }
    static R Srl7(R a) { return _mm256_srli_epi16(a, 7); }
    static R MulHiU(R a, R b) { return _mm256_mulhi_epu16(a, b); }
    static R And(R a, R b) { return _mm256_and_si256(a, b); }
    static R Or(R a, R b) { return _mm256_or_si256(a, b); }
    static R AndNot(R a, R b) { return _mm256_andnot_si256(a, b); }
    static R CmpEq16(R a, R b) { return _mm256_cmpeq_epi16(a, b); }
    static R CmpEq32(R a, R b) { return _mm256_cmpeq_epi32(a, b); }
    // The bytes of `a` where `mask`'s are set (whole lanes here), else of `b`.
    static R Select(R mask, R a, R b) { return _mm256_blendv_epi8(b, a, mask); }
    // The lanes of `a` where the pixel of `pixels` has alpha's top bit set
    // (the sign of each 32-bit lane, as the float blend reads it).
    static R Select_By_Alpha(R pixels, R a, R b) {
        return _mm256_castps_si256(
            _mm256_blendv_ps(_mm256_castsi256_ps(b), _mm256_castsi256_ps(a), _mm256_castsi256_ps(pixels)));
    }
    static bool All(R mask) { return _mm256_movemask_epi8(mask) == -1; }
    static R Broadcast_Alpha(R v) { return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(v, 0xFF), 0xFF); }
    // Within each 128-bit half, as SSE2 does: the packing undoes it.
    static R Unpack_Lo(R a, R b) { return _mm256_unpacklo_epi8(a, b); }
    static R Unpack_Hi(R a, R b) { return _mm256_unpackhi_epi8(a, b); }
    static R Pack(R lo, R hi) { return _mm256_packus_epi16(lo, hi); }
};

}  // namespace

int Blend_Plain_Steps_Avx2(u32* dst, const u32* src, int n) {
    return Row_Steps<Avx2>(dst, src, n, Blend_Plain_Step<Avx2>{});
}

int Blend_Steps_Avx2(u32* dst, const u32* src, int n, Modulation m) {
    return Row_Steps<Avx2>(dst, src, n, Blend_Step<Avx2>(m));
}

int Add_Steps_Avx2(u32* dst, const u32* src, int n, Modulation m) {
    return Row_Steps<Avx2>(dst, src, n, Add_Step<Avx2>(m));
}

void Blend_Plain_Rows_Avx2(const Rows& k) { Blend_Plain_Rows_Of<Avx2>(k); }

void Blend_Rows_Avx2(const Rows& k, Modulation m) { Blend_Rows_Of<Avx2>(k, m); }

void Add_Rows_Avx2(const Rows& k, Modulation m) { Add_Rows_Of<Avx2>(k, m); }

#else

// Built without AVX2: no steps done here, SSE2's loops do them all.
int Blend_Plain_Steps_Avx2(std::uint32_t*, const std::uint32_t*, int) { return 0; }
int Blend_Steps_Avx2(std::uint32_t*, const std::uint32_t*, int, Modulation) { return 0; }
int Add_Steps_Avx2(std::uint32_t*, const std::uint32_t*, int, Modulation) { return 0; }
void Blend_Plain_Rows_Avx2(const Rows& k) {
    For_Each_Row(k, [](std::uint32_t* dst, const std::uint32_t* src, int n) { Blend_Plain_Row(dst, src, n); });
}
void Blend_Rows_Avx2(const Rows& k, Modulation m) {
    For_Each_Row(k, [m](std::uint32_t* dst, const std::uint32_t* src, int n) { Blend_Row(dst, src, n, m); });
}
void Add_Rows_Avx2(const Rows& k, Modulation m) {
    For_Each_Row(k, [m](std::uint32_t* dst, const std::uint32_t* src, int n) { Add_Row(dst, src, n, m); });
}

#endif

}  // namespace plat::detail::simd
