#include "platform/sdl/PixelBlend.h"

#include <gtest/gtest.h>

#include <vector>

namespace gh {
namespace {

// Every alpha, over pixels that hold every channel value in every channel, through runs whose
// lengths leave every possible tail after the vector-wide part.
TEST(PixelBlend, VectorPathMatchesThePlainPathOnEveryAlpha) {
    std::vector<uint32_t> under;
    for (uint32_t v = 0; v < 256; ++v) {
        under.push_back(v << 24 | (255 - v) << 16 | ((v * 7) % 256) << 8 | ((v * 13 + 5) % 256));
        under.push_back(((v * 29) % 256) << 24 | v << 16 | (255 - v) << 8 | v);
    }
    const uint8_t colours[][3] = {{0, 0, 0}, {255, 255, 255}, {210, 42, 56}, {1, 254, 128}};
    for (int a = 0; a < 256; ++a) {
        for (const auto& c : colours) {
            const FillBlend blend = FillBlend::Of(c[0], c[1], c[2], static_cast<uint8_t>(a));
            for (int length : {static_cast<int>(under.size()), 1, 2, 3, 5, 6, 7}) {
                std::vector<uint32_t> fast(under.begin(), under.begin() + length);
                std::vector<uint32_t> plain = fast;
                BlendSpan(fast.data(), length, blend);
                BlendSpanScalar(plain.data(), length, blend);
                ASSERT_EQ(fast, plain)
                    << "alpha " << a << " length " << length << " via " << BlendSpanPath();
            }
        }
    }
}

// The plain path is the renderer's integer formula, channel by channel.
TEST(PixelBlend, PlainPathIsTheIntegerBlendFormula) {
    for (uint32_t a = 0; a < 256; ++a) {
        const uint32_t c = (a * 91 + 17) % 256;
        const FillBlend blend = FillBlend::Of(static_cast<uint8_t>(c), static_cast<uint8_t>(c),
                                              static_cast<uint8_t>(c), static_cast<uint8_t>(a));
        for (uint32_t d = 0; d < 256; ++d) {
            uint32_t pixel = d * 0x01010101u;
            BlendSpanScalar(&pixel, 1, blend);
            const uint32_t colour = d * (255 - a) / 255 + c * a / 255;
            const uint32_t alpha = d * (255 - a) / 255 + a;
            ASSERT_EQ(pixel, alpha << 24 | colour << 16 | colour << 8 | colour)
                << "alpha " << a << " under " << d;
        }
    }
}

}  // namespace
}  // namespace gh
