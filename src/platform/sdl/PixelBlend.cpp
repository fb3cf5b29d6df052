#include "platform/sdl/PixelBlend.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#elif defined(__ARM_NEON)
#include <arm_neon.h>
#endif

namespace gh {

// (v + 1 + (v >> 8)) >> 8 equals v / 255 for every product of two channel values, and no sum
// reaches 16 bits: each path below computes it per channel, two or eight channels at a time.

FillBlend FillBlend::Of(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    const uint32_t alpha = a;
    return {alpha << 24 | (r * alpha / 255u) << 16 | (g * alpha / 255u) << 8 | b * alpha / 255u,
            255u - alpha};
}

namespace {

// v / 255 for v up to 255 * 255.
uint32_t Div255(uint32_t v) {
    return (v + 1 + (v >> 8)) >> 8;
}

uint32_t BlendPixel(uint32_t d, FillBlend blend) {
    // Two channels per multiply, lanes eight bits apart so that none carries into the next.
    uint32_t rb = (d & 0x00ff00ffu) * blend.keep;
    rb = ((rb + 0x00010001u + ((rb >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
    uint32_t ag = ((d >> 8) & 0x00ff00ffu) * blend.keep;
    ag = (ag + 0x00010001u + ((ag >> 8) & 0x00ff00ffu)) & 0xff00ff00u;
    return (rb | ag) + blend.add;
}

}  // namespace

void BlendTintedSpanScalar(uint32_t* pixels, const uint32_t* source, int count, TintBlend tint) {
    const bool tinted = tint.Tinted();
    for (int i = 0; i < count; ++i) {
        const uint32_t s = source[i];
        uint32_t a = s >> 24;
        if (tint.a != 255)
            a = Div255(a * tint.a);
        if (a == 0)
            continue;  // adds nothing and keeps every channel whole
        uint32_t r = (s >> 16) & 0xffu, g = (s >> 8) & 0xffu, b = s & 0xffu;
        if (tinted) {
            r = Div255(r * tint.r);
            g = Div255(g * tint.g);
            b = Div255(b * tint.b);
        }
        const uint32_t d = pixels[i];
        if (a == 255) {
            pixels[i] = 0xff000000u | r << 16 | g << 8 | b;
            continue;
        }
        const uint32_t keep = 255 - a;
        r = Div255(r * a) + Div255(((d >> 16) & 0xffu) * keep);
        g = Div255(g * a) + Div255(((d >> 8) & 0xffu) * keep);
        b = Div255(b * a) + Div255((d & 0xffu) * keep);
        pixels[i] = (a + Div255((d >> 24) * keep)) << 24 | r << 16 | g << 8 | b;
    }
}

void BlendSpanScalar(uint32_t* pixels, int count, FillBlend blend) {
    for (int i = 0; i < count; ++i)
        pixels[i] = BlendPixel(pixels[i], blend);
}

#if defined(__SSE2__)

void BlendSpan(uint32_t* pixels, int count, FillBlend blend) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i keep = _mm_set1_epi16(static_cast<short>(blend.keep));
    const __m128i one = _mm_set1_epi16(1);
    const __m128i add = _mm_set1_epi32(static_cast<int>(blend.add));
    const auto scale = [&](__m128i v) {
        v = _mm_mullo_epi16(v, keep);
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, one), _mm_srli_epi16(v, 8)), 8);
    };
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        auto* p = reinterpret_cast<__m128i*>(pixels + i);
        const __m128i d = _mm_loadu_si128(p);
        const __m128i lo = scale(_mm_unpacklo_epi8(d, zero));
        const __m128i hi = scale(_mm_unpackhi_epi8(d, zero));
        // Each channel's sum stays below 256, so adding bytes adds the whole pixel.
        _mm_storeu_si128(p, _mm_add_epi8(_mm_packus_epi16(lo, hi), add));
    }
    BlendSpanScalar(pixels + i, count - i, blend);
}

const char* BlendSpanPath() {
    return "sse2";
}

// Two pixels per register, a channel in each 16-bit lane. A tint or fade of 255 and an alpha
// of 255 or 0 leave a channel as the plain path's branches do, so that every pixel takes the
// same steps.
void BlendTintedSpan(uint32_t* pixels, const uint32_t* source, int count, TintBlend tint) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i one = _mm_set1_epi16(1);
    const __m128i full = _mm_set1_epi16(255);
    const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const auto a16 = static_cast<short>(tint.a), r16 = static_cast<short>(tint.r);
    const auto g16 = static_cast<short>(tint.g), b16 = static_cast<short>(tint.b);
    const __m128i mod = _mm_set_epi16(a16, r16, g16, b16, a16, r16, g16, b16);
    const auto div255 = [&](__m128i v) {
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, one), _mm_srli_epi16(v, 8)), 8);
    };
    const auto blend = [&](__m128i s, __m128i d) {
        s = div255(_mm_mullo_epi16(s, mod));
        const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3)),
                                              _MM_SHUFFLE(3, 3, 3, 3));
        // The colour is scaled by the alpha, the alpha itself kept.
        const __m128i by =
            _mm_or_si128(_mm_andnot_si128(alphaLanes, a), _mm_and_si128(alphaLanes, full));
        s = div255(_mm_mullo_epi16(s, by));
        d = div255(_mm_mullo_epi16(d, _mm_sub_epi16(full, a)));
        return _mm_add_epi16(s, d);  // at most a + (255 - a)
    };
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(s, 24), zero)) == 0xffff)
            continue;  // four clear pixels, as in the gaps between glyphs
        auto* p = reinterpret_cast<__m128i*>(pixels + i);
        const __m128i d = _mm_loadu_si128(p);
        const __m128i lo = blend(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
        const __m128i hi = blend(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(p, _mm_packus_epi16(lo, hi));
    }
    BlendTintedSpanScalar(pixels + i, source + i, count - i, tint);
}

#elif defined(__ARM_NEON)

void BlendSpan(uint32_t* pixels, int count, FillBlend blend) {
    const uint8x8_t keep = vdup_n_u8(static_cast<uint8_t>(blend.keep));
    const uint16x8_t one = vdupq_n_u16(1);
    const uint8x16_t add = vreinterpretq_u8_u32(vdupq_n_u32(blend.add));
    const auto scale = [&](uint8x8_t d) {
        const uint16x8_t v = vmull_u8(d, keep);
        return vshrn_n_u16(vaddq_u16(vaddq_u16(v, one), vshrq_n_u16(v, 8)), 8);
    };
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        auto* p = reinterpret_cast<uint8_t*>(pixels + i);
        const uint8x16_t d = vld1q_u8(p);
        const uint8x16_t kept = vcombine_u8(scale(vget_low_u8(d)), scale(vget_high_u8(d)));
        vst1q_u8(p, vaddq_u8(kept, add));
    }
    BlendSpanScalar(pixels + i, count - i, blend);
}

const char* BlendSpanPath() {
    return "neon";
}

// As the SSE2 path: two pixels per step, a channel in each 16-bit lane of the products.
void BlendTintedSpan(uint32_t* pixels, const uint32_t* source, int count, TintBlend tint) {
    const uint8x8_t mod =
        vreinterpret_u8_u32(vdup_n_u32(tint.a << 24 | tint.r << 16 | tint.g << 8 | tint.b));
    const uint16x8_t one = vdupq_n_u16(1);
    const uint8x8_t full = vdup_n_u8(255);
    const uint8x8_t alphaLanes = vreinterpret_u8_u32(vdup_n_u32(0xff000000u));
    const uint8_t spread[8] = {3, 3, 3, 3, 7, 7, 7, 7};
    const uint8x8_t alphaOf = vld1_u8(spread);
    const auto times = [&](uint8x8_t x, uint8x8_t y) {
        const uint16x8_t v = vmull_u8(x, y);
        return vshrn_n_u16(vaddq_u16(vaddq_u16(v, one), vshrq_n_u16(v, 8)), 8);
    };
    const auto blend = [&](uint8x8_t s, uint8x8_t d) {
        s = times(s, mod);
        const uint8x8_t a = vtbl1_u8(s, alphaOf);
        s = times(s, vbsl_u8(alphaLanes, full, a));
        return vadd_u8(s, times(d, vsub_u8(full, a)));
    };
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        const uint32x4_t s = vld1q_u32(source + i);
        const uint32x4_t alpha = vshrq_n_u32(s, 24);
        const uint32x2_t any = vorr_u32(vget_low_u32(alpha), vget_high_u32(alpha));
        if (vget_lane_u64(vreinterpret_u64_u32(any), 0) == 0)
            continue;  // four clear pixels, as in the gaps between glyphs
        const uint8x16_t s8 = vreinterpretq_u8_u32(s);
        const uint8x16_t d8 = vld1q_u8(reinterpret_cast<const uint8_t*>(pixels + i));
        const uint8x16_t out = vcombine_u8(blend(vget_low_u8(s8), vget_low_u8(d8)),
                                           blend(vget_high_u8(s8), vget_high_u8(d8)));
        vst1q_u8(reinterpret_cast<uint8_t*>(pixels + i), out);
    }
    BlendTintedSpanScalar(pixels + i, source + i, count - i, tint);
}

#else

void BlendSpan(uint32_t* pixels, int count, FillBlend blend) {
    BlendSpanScalar(pixels, count, blend);
}

const char* BlendSpanPath() {
    return "scalar";
}

void BlendTintedSpan(uint32_t* pixels, const uint32_t* source, int count, TintBlend tint) {
    BlendTintedSpanScalar(pixels, source, count, tint);
}

#endif

}  // namespace gh
