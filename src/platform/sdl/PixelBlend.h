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

}  // namespace gh
