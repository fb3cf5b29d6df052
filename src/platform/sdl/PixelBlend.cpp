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

void BlendTintedSpan(uint32_t* pixels, const uint32_t* source, int count, TintBlend tint) {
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

#else

void BlendSpan(uint32_t* pixels, int count, FillBlend blend) {
    BlendSpanScalar(pixels, count, blend);
}

const char* BlendSpanPath() {
    return "scalar";
}

#endif

}  // namespace gh
