#pragma once

#include <cstdint>

namespace gh {

// Blends one colour over a run of ARGB8888 pixels the way SDL's software renderer blends a
// translucent fill: every channel becomes d * (255 - a) / 255 + c * a / 255, in integers.
struct FillBlend {
    uint32_t add = 0;   // the colour's share: a << 24 | r * a / 255 << 16 | …
    uint32_t keep = 0;  // 255 - a: the share of the pixel underneath

    static FillBlend Of(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
};

// Plain C++, one pixel at a time: the reference the vector paths must match.
void BlendSpanScalar(uint32_t* pixels, int count, FillBlend blend);
// SSE2 or NEON where the target has it, otherwise the plain path.
void BlendSpan(uint32_t* pixels, int count, FillBlend blend);
// Which path BlendSpan takes, for the benchmarks' labels.
const char* BlendSpanPath();

// Blends a run of ARGB8888 picture pixels, tinted and faded, over ARGB8888 pixels the way SDL's
// blitter does once a tint or a fade is set: each source channel is scaled by the tint, the
// source alpha by the fade, the colour by that alpha, then d * (255 - a) / 255 is added, all
// in integers. Without a tint or fade SDL blends by another rounding: not for that case.
struct TintBlend {
    uint32_t r = 255, g = 255, b = 255, a = 255;

    bool Tinted() const { return r != 255 || g != 255 || b != 255; }
};
// Plain C++ again the reference; the other takes SSE2 or NEON where there is one.
void BlendTintedSpanScalar(uint32_t* pixels, const uint32_t* source, int count, TintBlend tint);
void BlendTintedSpan(uint32_t* pixels, const uint32_t* source, int count, TintBlend tint);

}  // namespace gh
